// Repairs of damage that the FreeDict English-Turkish data carries from its
// conversions, done on UTF-8 text before an entry is parsed:
//
// - Glued labels. The converter wrapped every piece of text that looked like a
//   usage label in parentheses, inside words too: "kısa" became "(kıs.)a",
//   "eden" "e(den.)", "chukker" "c(huk.)ker", "colloquial" "(colloq.)uial".
//   A period-ended group glued to a letter on its left (or to "-" or "'") is
//   always such a word and is joined back. Glued only on its right it may
//   also be a real label that lost its space ("(zool.)Acanthophis",
//   "(mat.)asimptot"): it is joined when the joined word occurs elsewhere in
//   the data, spaced when the glued tail is a word of its own or starts with a
//   capital, and otherwise joined.
// - Mojibake in English headwords: Turkish letters that were read as
//   Windows-1252 ("(ýng.)", "evengeliþt"): ý Ý þ Þ ð Ð become i I s S g G.
//   English headwords hold none of these letters in earnest.
// - Unbalanced parentheses: an unmatched ")" is removed, an unclosed "(" is
//   closed at the end of the text; an unmatched "[" or "]" is removed.
// - A small l read as a capital I in Turkish text ("öIçü", "Iokanta").
// - ": " inside a text is closed up to ":", since readers show only what
//   follows the first ": " of a translation.
// - Leftovers in the Turkish of English-Turkish: a word split by a stray
//   space or hyphen ("et mek", "çekme - me"), a lone letter or suffix from a
//   neighbouring line ("b kuyruksuz", "-li böcek"), English forms in a group
//   ("(bade, bidden, bidding)"), an English sentence glued after a period
//   ("etmek.He is meddling") and the glued label "kdili".
//
// Thread-safe: pure functions; a WordSet is read-only once built.

#ifndef QUILLON_TOOLS_COMPILER_TEXT_REPAIR_H_
#define QUILLON_TOOLS_COMPILER_TEXT_REPAIR_H_

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "tools/compiler/compile_stats.h"
#include "tools/compiler/text_util.h"

namespace quillon {

// A set of words, case as written.
using WordSet = std::unordered_set<std::string>;

// Adds to *words every token of text that is made of letters only and stands
// outside parentheses, without surrounding punctuation. Tokens touching a
// parenthesis are left out, so glued labels do not vouch for themselves.
// REQUIRES: words != nullptr.
void AddWords(std::string_view text, WordSet* words);

// Joins or spaces glued label groups as described above. vocabulary may be
// null: then a right-glued group is joined unless a capital follows. In a
// headword (in_headword) a glued group is always joined, except a word-class
// or "(İng.)" marker glued on its right, which is spaced so that the caller
// can take it out.
// REQUIRES: stats != nullptr.
std::string RepairGluedLabels(std::string_view text, const WordSet* vocabulary, bool in_headword,
                              CompileStats* stats);

// ý Ý þ Þ ð Ð to i I s S g G, each counted.
// REQUIRES: stats != nullptr.
std::string RepairHeadwordMojibake(std::string_view text, CompileStats* stats);

// Removes unmatched ")", "[" and "]" and closes unclosed "(" at the end,
// each counted.
// REQUIRES: stats != nullptr.
std::string BalanceParentheses(std::string_view text, CompileStats* stats);

// A small l that the scan read as a capital I in Turkish text: "öIçü",
// "kibarIık", "RomaIıların" (an I after a small letter, which no Turkish
// word writes; ASCII words that open with a capital keep it: "McIntosh";
// an ı where only the word with ı occurs in vocabulary: "çIkan"),
// and "Iokanta", "Iomboz" (an I opening a word before a small letter, when
// the word with l occurs in vocabulary: "Ismarladık", "Irmak" stay). Each
// mended word is counted.
// REQUIRES: stats != nullptr.
std::string MendMisreadCapitalI(std::string_view text, const WordSet& vocabulary, CompileStats* stats);

// "Luka 1: 4655" to "Luka 1:4655", each counted. The program shows only the
// part of a text after its first ": ", so no text may keep one.
// REQUIRES: text != nullptr, stats != nullptr.
void CloseUpColons(std::string* text, CompileStats* stats);

// Whether the spelling dictionary accepts a word (UTF-8).
using KnowsWord = std::function<bool(const std::string&)>;

// Mends the leftovers listed above in one Turkish text. A split word is
// joined when the joined word occurs in vocabulary and knows accepts it, and
// the two parts are not both words (knows is asked only then, so the pass
// stays cheap); particles ("de", "mi", "ki") stay apart. Each mend is counted.
// REQUIRES: stats != nullptr.
std::string MendTurkishLeftovers(std::string_view text, const WordSet& vocabulary, const KnowsWord& knows,
                                 CompileStats* stats);

// An English phrase of two words or more (words of english_words that knows
// rejects, two at least) inside a Turkish text, the head of a sub-entry the
// parser did not see: at the start it is taken off when two words remain
// ("good will iyi niyet"); after Turkish the text is cut before it
// ("iaşe ve ibateş confined to bed yatağa düşmüş"). Each cut is counted.
// REQUIRES: stats != nullptr.
std::string CutEnglishRun(std::string_view text, const WordSet& english_words, const KnowsWord& knows,
                          CompileStats* stats);

// A sub-entry head that ends in a word no English phrase ends in ("and",
// "or", "the", "a", "an") lost its last words to the Turkish: "between you
// and" -> "me söz aramızda". The ASCII words that open the Turkish and that
// knows rejects move to the end of the head while a word stays ("between
// you and me" -> "söz aramızda"). Returns whether anything moved.
bool CompleteOpenHead(std::string* english, std::string* turkish, const KnowsWord& knows);

// The end of a plural or a spelling of the English headword left at the
// start of its Turkish: "vae tırtıl" under larva (larvae), "gia tohum kabı"
// under sporangium (sporangia), "si ayak bileği" under tarsus. The first
// word, of two to four ASCII letters that knows rejects, goes when its first
// letter is one of the headword's last four and two words remain. Returns
// whether it went.
bool StripHeadwordEnding(const std::string& english, std::string* turkish, const KnowsWord& knows);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_TEXT_REPAIR_H_
