// EntryParser turns the body of one dictd entry of the FreeDict
// English-Turkish or Turkish-English dictionary (as dictd_reader.h reads it)
// into the entry's headwords and its list of translations, in UTF-8.
//
// A body is a headword line, "word /pronunciation/", followed by one line per
// sense, numbered "1. " ... when there are several. A sense lists equivalents
// separated by commas, semicolons or colons, with usage labels in
// parentheses, and often runs on into examples and sub-entries of derived
// words. The rules, in the order they apply, are listed in docs/compiler.md;
// in short:
//
// - The headword line gives the headwords (headword_line.h): the pronunciation
//   goes; an English line may give several spellings ("agouti, agouty").
// - A sense keeps its first sentence. A later sentence is kept only when it
//   opens with a double space and not with the headword (the source's mark
//   for "the same word, another use"); the rest are sub-entries and examples.
// - Inside a sentence, a word that starts with the headword's stem begins a
//   sub-entry when it is not the first word of its equivalent or a double
//   space follows it ("hükmü kalmamak abatement  azaltma"): cut there.
// - Equivalents split at depth-0 ",", ";" and ":". Labels before a word move
//   after it ("(bot.) pelin otu" -> "pelin otu (bot.)"); labels at the start
//   of a sense qualify every equivalent of the sense. Word-class labels set the
//   tag and leave the text; "(bak.) x" is a cross-reference and is dropped.
// - Inflection notes ("(-ped, -ping)") and glosses of more than three words
//   are removed; an equivalent of more than kMaxWords words or
//   kMaxTranslationBytes bytes is run-on text and is dropped.
//
// Every drop and repair is counted in the CompileStats given to the parser.
//
// Not thread-safe: a parser writes to its CompileStats.

#ifndef QUILLON_TOOLS_COMPILER_ENTRY_PARSER_H_
#define QUILLON_TOOLS_COMPILER_ENTRY_PARSER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/compiler/compile_stats.h"
#include "tools/compiler/headword_line.h"
#include "tools/compiler/text_repair.h"

namespace quillon {

struct ParsedTranslation {
  std::string text;  // UTF-8
  uint8_t tag = 0;   // WordClassTag: part of speech in bits 0-4, gender/number in bits 5-7
  // Empty: a translation of the entry's headwords. Otherwise the derived word
  // or phrase of a sub-entry ("abatement"), a headword of its own.
  std::string headword;
};

struct ParsedEntry {
  std::vector<std::string> headwords;             // UTF-8, at least one unless the entry is skipped
  std::vector<ParsedTranslation> translations;    // in the order of the source, without repeats
  std::vector<std::string> see_also;              // "(bak.) freeze": headwords whose translations serve
};

// What the parser may know of the whole dictionary. Both are optional.
struct ParserContext {
  const WordSet* vocabulary = nullptr;     // words of all bodies: decides glued labels
  const WordSet* english_words = nullptr;  // English headwords in lower case: inflection notes
};

constexpr int kMaxWords = 8;                // words of a translation, labels not counted
constexpr size_t kMaxTranslationBytes = 100;   // UTF-8 bytes of a translation, labels included
constexpr int kMaxGlossWords = 3;          // longer parenthesised explanations are removed

class EntryParser {
 public:
  // REQUIRES: stats != nullptr and outlives the parser; so do the sets in context.
  EntryParser(HeadwordLanguage language, ParserContext context, CompileStats* stats);

  // True for the dictionary's own notes (00-database-info and its family).
  static bool IsDatabaseEntry(std::string_view index_headword);

  // Parses one entry. index_headword stands in when the headword line yields
  // no headword. Database entries come back empty and are counted.
  // REQUIRES: body is well-formed UTF-8.
  ParsedEntry Parse(std::string_view index_headword, std::string_view body);

  // True when a Turkish text is an infinitive, i.e. a verb: its last word ends
  // in -mak or -mek and is not one of the few nouns that do ("ırmak").
  static bool IsTurkishInfinitive(std::string_view text);

 private:
  struct Sense;
  struct Piece;

  void ParseSense(std::string_view line, const std::string& stem, uint8_t entry_tag,
                  std::vector<ParsedTranslation>* out);
  // The equivalents of one sentence, for the entry (headword empty) or for
  // a sub-entry's headword; a sub-entry inside it is taken too.
  void ParseSentence(std::string_view sentence, const std::string& stem, const std::string& headword,
                     uint8_t entry_tag, Sense* sense, std::vector<ParsedTranslation>* out, int depth);
  // The sentence up to a sub-entry; the sub-entry itself goes to *rest.
  std::string CutSubEntry(std::string_view sentence, const std::string& stem, std::string* rest);
  // "abatement  azaltma, azaltılma": a derived word or an English phrase and
  // its equivalents, added under the word. False when text opens with none.
  // When the sense opens with a one-word sub-entry ("hooka  nargile" under
  // hookah), the word is a spelling of the headword: also_own gives the
  // equivalents to the entry too.
  bool TakeSubEntry(std::string_view text, const std::string& stem, std::vector<ParsedTranslation>* out,
                    int depth, bool also_own = false);
  bool IsEnglishWord(std::string_view word) const;
  // "-goes ulusçuluk ..." -> "ulusçuluk ...": an English or Latin ending
  // (no Turkish suffix such as "-den" or "-e") before the Turkish, counted.
  std::string StripForeignEnding(const std::string& item);
  // An English word or a plural or -ing/-ed form of one ("jewels", "tools",
  // "utilities", "poisoning"): the words of a phrase's head ("crown jewels").
  bool IsEnglishForm(std::string_view word) const;
  bool IsInflectionNote(std::string_view content, uint8_t* hint) const;
  // True when gloss, written after a Turkish verb, is an English word that
  // starts like verb (an English headword) or like verb without a prefix
  // such as un- or over-: a past form alone, an inflection note all the
  // same ("burup sıkmak (wrung)" under wring, "çıkmak (stuck)" under unstick).
  bool IsPastForm(std::string_view gloss, std::string_view verb) const;
  void AddItem(std::string_view item, Sense* sense, uint8_t entry_tag, const std::string& headword,
               std::vector<ParsedTranslation>* out);

  const HeadwordLanguage language_;
  const ParserContext context_;
  CompileStats* const stats_;
  // Of the entry being parsed: equivalents too long to keep unless they are
  // all it has, and the headwords it refers to.
  std::vector<std::pair<Drop, ParsedTranslation>> held_;
  std::vector<std::string> see_also_;
  std::string headword_;  // the entry's first headword
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_ENTRY_PARSER_H_
