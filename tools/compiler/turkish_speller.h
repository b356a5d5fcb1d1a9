// TurkishSpeller: the Turkish word list a user would trust, Hunspell's Turkish
// dictionary (Debian's hunspell-tr, /usr/share/hunspell/tr_TR.{aff,dic}).
// The compiler uses it to mend scanning typos of the FreeDict data
// ("sıktntı", "fırtlnalı") and to tell a Turkish word from an English one
// where the data runs the two together.
//
// hunspell-tr only appends suffixes, and SuffixDictionary
// (suffix_dictionary.h) reads it in half the time libhunspell takes and
// answers as libhunspell does, twice as fast; libhunspell reads any other
// dictionary, and answers the few words SuffixDictionary leaves to it.
//
// It is optional: Open() gives null when the dictionary is not installed, or
// when it needs libhunspell and the compiler was built without it
// (QUILLON_HAVE_HUNSPELL unset). Then no typo is corrected and nothing else
// changes.
//
// Not thread-safe: Hunspell keeps state between calls, and answers are cached.
// Clone() gives a speller for another thread.

#ifndef QUILLON_TOOLS_COMPILER_TURKISH_SPELLER_H_
#define QUILLON_TOOLS_COMPILER_TURKISH_SPELLER_H_

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/compiler/compile_stats.h"

namespace quillon {

constexpr const char kDefaultTurkishAff[] = "/usr/share/hunspell/tr_TR.aff";
constexpr const char kDefaultTurkishDic[] = "/usr/share/hunspell/tr_TR.dic";

class TurkishSpeller {
 public:
  // Null when the compiler lacks libhunspell or either file cannot be read.
  static std::unique_ptr<TurkishSpeller> Open(const std::string& aff, const std::string& dic);
  ~TurkishSpeller();
  TurkishSpeller(const TurkishSpeller&) = delete;
  TurkishSpeller& operator=(const TurkishSpeller&) = delete;

  // Another speller of the same dictionary, with its own answers cached, to
  // be asked on another thread. Shares the dictionary when SuffixDictionary
  // reads it; opens it again when libhunspell does. Null when that fails.
  std::unique_ptr<TurkishSpeller> Clone() const;

  // True when the dictionary accepts word (UTF-8), in any of its forms.
  bool Knows(const std::string& word);

  // The one word the dictionary accepts that is one letter away from word
  // (a letter changed, added or left out), or "" when there is none or more
  // than one. The letters tried are the small Turkish alphabet with â î û.
  std::string SingleCorrection(const std::string& word);

 private:
  struct Impl;
  explicit TurkishSpeller(std::unique_ptr<Impl> impl);
  bool Spell(const std::string& word);  // uncached

  std::unique_ptr<Impl> impl_;
  std::unordered_map<std::string, bool> known_;
};

// Mends scanning typos in Turkish texts, in place: a word of small letters
// (an inner capital I is a scanned l) that the speller rejects becomes the
// one known word one letter away, when there is exactly one, it occurs in
// the texts too, and the rejected word occurs at most twice (a real word the
// speller lacks recurs; a scanning error seldom does). A rejected word that
// is two known words run together is no letter typo. Every other rejected
// word is left as it is, and so is a word of `foreign` (English headwords:
// "bingo oyunu" is no typo of "bingi"). Counted as typo corrected / typo left.
// REQUIRES: speller != nullptr, stats != nullptr; foreign may be null.
void CorrectTypos(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                  const std::unordered_set<std::string>* foreign, CompileStats* stats);

// The same with several spellers of the same dictionary, each asked on a
// thread of its own; the result does not depend on their number.
// REQUIRES: spellers is not empty and holds no null.
void CorrectTypos(const std::vector<std::string*>& texts, const std::vector<TurkishSpeller*>& spellers,
                  const std::unordered_set<std::string>* foreign, CompileStats* stats);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_TURKISH_SPELLER_H_
