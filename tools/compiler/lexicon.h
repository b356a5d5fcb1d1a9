// Lexicon is the two-way English-Turkish word list that the dictionary
// compiler builds from FreeDict's eng-tur and tur-eng dictd files, in the code
// pages of the engine: English headwords in Windows-1252 with their Turkish
// translations, Turkish headwords in Windows-1254 with their English ones.
// The database writer numbers its headwords and writes the four files.
//
// How it is built:
// - Both dictionaries are parsed (entry_parser.h). An eng-tur entry gives
//   (English, Turkish, tag) pairs; a tur-eng entry gives (Turkish, English,
//   tag) pairs. English run together in tur-eng is put back in the shape an
//   eng-tur headword gives it ("humanbeing" -> "human being"), or cut into
//   eng-tur words and function words ("layholdof" -> "lay hold of"), or split
//   at an inner capital ("theNetherlands").
// - eng-tur's Turkish is mended: a small l scanned as a capital I
//   (text_repair.h), recurring words that lost a diacritic
//   (diacritic_typos.h), scanning typos (turkish_speller.h); two synonyms
//   that lost their comma become two pairs (synonym_split.h).
// - Every text goes through its Transliterator; identity is decided on the
//   resulting bytes, case included (eng-tur writes its headwords in small
//   letters, tur-eng writes "Africa": both stay, side by side in the index).
// - The pairs of both dictionaries are one relation. The English headwords
//   are every English text in a pair, the Turkish ones every Turkish text, so
//   every translation is a headword of the other side and both directions
//   hold the same pairs: an English record lists its eng-tur translations in
//   source order, then those that only tur-eng gives; a Turkish record lists
//   its tur-eng translations first, then those from eng-tur. Repeated
//   headwords (eng-tur's several "set" entries) are one headword. A pair's
//   tag is the first non-zero tag any source gives it.
// - A record holds at most kMaxTranslations (engine/record_file.h)
//   translations whose texts, each with a NUL, fit the text area of a
//   TranslationResult (engine/dictionary_database.h); a pair past either limit
//   in one direction is removed from both, so the directions stay mirror
//   images. A text longer than kMaxHeadwordLength (engine/headword_index.h)
//   cannot be a headword and its pairs are dropped.
// - An entry that only points to another ("froze: (bak.) freeze") takes the
//   translations of the one it names, in the English record only: donmak
//   lists freeze, not froze. This is the one exception to the mirror rule.
// - Headwords are sorted by their bytes; translations name the other side's
//   headwords by position.
//
// Same input, same lexicon: nothing depends on hashing order, time or locale.
//
// Thread-safe once built: read-only.

#ifndef QUILLON_TOOLS_COMPILER_LEXICON_H_
#define QUILLON_TOOLS_COMPILER_LEXICON_H_

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/status.h"
#include "tools/compiler/compile_stats.h"
#include "tools/compiler/head_ending.h"
#include "tools/compiler/dictd_reader.h"

namespace quillon {

struct LexiconTranslation {
  uint32_t target = 0;  // position of the translation among the other side's headwords
  uint8_t tag = 0;      // WordClassTag
};

struct LexiconEntry {
  std::string headword;  // code-page bytes
  std::vector<LexiconTranslation> translations;
};

struct LexiconCounts {
  size_t english_headwords = 0;
  size_t turkish_headwords = 0;
  size_t pairs = 0;  // translations per direction: each pair once in each
};

class Lexicon {
 public:
  enum Side { kEnglish = 0, kTurkish = 1 };

  Lexicon() = default;

  // Reads and builds from the four files. Any reader failure is returned as
  // it is, naming the file.
  Status BuildFromFiles(const std::string& eng_tur_index, const std::string& eng_tur_dict,
                        const std::string& tur_eng_index, const std::string& tur_eng_dict);

  // Builds from entries already read. Fails only when a transliterator
  // cannot be opened or a text is not UTF-8.
  Status Build(const std::vector<DictdEntry>& eng_tur, const std::vector<DictdEntry>& tur_eng);

  // Headwords of one side in byte order, each with its translations.
  const std::vector<LexiconEntry>& entries(Side side) const { return entries_[side]; }
  // The text of translation t of an entry on side `side`: a headword of the other side.
  const std::string& TranslationText(Side side, const LexiconTranslation& t) const {
    return entries_[1 - side][t.target].headword;
  }
  LexiconCounts counts() const;
  // (English, Turkish) pairs in UTF-8 that the sources lack ("computer",
  // "bilgisayar"), added by the next build as if tur-eng gave them.
  void SetSupplement(std::vector<std::pair<std::string, std::string>> pairs) { supplement_ = std::move(pairs); }
  // Keep up to n dropped texts per reason in stats() (see CompileStats::Examples).
  void KeepExamples(size_t n) { examples_ = n; }
  // Where the Turkish spellers come from that mend typos of eng-tur's Turkish
  // (turkish_speller.h), one per thread to ask them on. Called once a build
  // has parsed its entries, so a caller may still be loading them then; it
  // may give none. Unset: no typo is mended.
  void SetTurkishSpellers(std::function<std::vector<class TurkishSpeller*>()> spellers) {
    spellers_ = std::move(spellers);
  }
  // The Hunspell .dic of English stems that tells a sub-entry head's last
  // word from Turkish (head_ending.h); used with the spellers. Missing: no
  // word is given back.
  void SetEnglishWordList(std::string dic) { english_dic_ = std::move(dic); }
  const CompileStats& stats() const { return stats_; }

 private:
  std::vector<LexiconEntry> entries_[2];
  CompileStats stats_;
  size_t examples_ = 0;
  std::function<std::vector<TurkishSpeller*>()> spellers_;
  std::vector<std::pair<std::string, std::string>> supplement_;
  std::string english_dic_ = kDefaultEnglishDic;
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_LEXICON_H_
