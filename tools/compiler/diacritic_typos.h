// Mends the recurring scanning typos of eng-tur's Turkish that lost a
// diacritic: "buyük", "gecirmek", "yapılmıs", "kemigi". CorrectTypos
// (turkish_speller.h) leaves a word that occurs more than twice, since a real
// word that the speller lacks recurs too; a word that lost a cedilla or an
// umlaut recurs as well, but then the data writes the right word far more
// often. A word is mended when
//
// - the speller rejects it, and it is no word of an English headword;
// - exactly one of its letters s c g o u, given its diacritic (ş ç ğ ö ü),
//   makes a word that the data uses at least kDiacriticMajority times as
//   often (and at least that many times);
// - the speller's one correction one letter away is that word.
//
// Counted as "recurring typo corrected". Runs before CorrectTypos, so the
// words it mends are not counted as left.

#ifndef QUILLON_TOOLS_COMPILER_DIACRITIC_TYPOS_H_
#define QUILLON_TOOLS_COMPILER_DIACRITIC_TYPOS_H_

#include <string>
#include <unordered_set>
#include <vector>

#include "tools/compiler/compile_stats.h"

namespace quillon {

class TurkishSpeller;

constexpr int kDiacriticMajority = 3;

// REQUIRES: speller != nullptr, stats != nullptr; foreign may be null.
void MendLostDiacritics(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                        const std::unordered_set<std::string>* foreign, CompileStats* stats);

// The scanning typos that no rule may mend, since the speller has several
// corrections or none one letter away: words the speller rejects that occur
// at most twice, are no words of an English headword, and become a word that
// the speller knows and the data uses at least kDiacriticMajority times by
// one of the scan's usual misreadings: a lost diacritic (s c g o u i for
// ş ç ğ ö ü ı), l or t for ı, n for rı ("neseli", "akltmak", "hastalıklan",
// "kanşık"); and words the speller rejects that occur once, inside a text of
// several words, one character (left out, added or changed) from such a
// frequent known word ("siçek sapı", "kamu oyui", "dorusunu bilmek"; a word
// that is a whole text alone is a loanword as often as a typo: "volfram").
// The lexicon drops a translation holding one when its headword keeps
// another.
// REQUIRES: speller != nullptr; foreign may be null.
std::unordered_set<std::string> FindScanningTypos(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                                                  const std::unordered_set<std::string>* foreign);

// Mends a figure 1 that the scan read for a letter inside a Turkish word
// ("baş1ık", "sağ1amak", "parı1damak"): the word becomes the one word the
// speller knows with a letter in its place, when there is exactly one.
// Counted as "typo corrected".
// REQUIRES: speller != nullptr, stats != nullptr.
void MendDigitOne(const std::vector<std::string*>& texts, TurkishSpeller* speller, CompileStats* stats);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_DIACRITIC_TYPOS_H_
