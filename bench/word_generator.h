// Made-up words for the benchmarks and the synthetic-database generator:
// English-like words of one to four syllables and Turkish-like ones
// (Windows-1254 letters, often with a suffix), drawn from a seeded
// std::mt19937 so that every run makes the same dictionary.

#ifndef QUILLON_BENCH_WORD_GENERATOR_H_
#define QUILLON_BENCH_WORD_GENERATOR_H_

#include <cstddef>
#include <random>
#include <string>

namespace quillon {

using Random = std::mt19937;

inline size_t Pick(Random& random, size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

template <size_t N>
const char* PickFrom(Random& random, const char* const (&table)[N]) {
  return table[Pick(random, N)];
}

// Onset, vowel, optional coda; one to four syllables.
inline std::string EnglishWord(Random& random) {
  static const char* const kOnsets[] = {"",   "b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",
                                        "n",  "p",  "r",  "s",  "t",  "v",  "w",  "br", "ch", "cl", "cr",
                                        "dr", "fl", "gr", "pl", "pr", "sh", "sl", "st", "th", "tr"};
  static const char* const kVowels[] = {"a", "e", "i", "o", "u", "y", "ea", "ee", "oo", "ou", "ai"};
  static const char* const kCodas[] = {"", "", "", "n", "r", "s", "t", "l", "m", "ck", "ng", "st", "nd"};
  std::discrete_distribution<int> syllables({0, 20, 45, 25, 10});
  std::string w;
  for (int n = syllables(random); n > 0; --n) {
    w += PickFrom(random, kOnsets);
    w += PickFrom(random, kVowels);
    w += PickFrom(random, kCodas);
  }
  return w;
}

// A root of one to three syllables with Turkish letters (Windows-1254: E7 c
// cedilla, F0 soft g, FD dotless i, F6 o umlaut, FE s cedilla, FC u umlaut),
// often followed by a suffix.
inline std::string TurkishWord(Random& random) {
  static const char* const kOnsets[] = {"",  "b", "c", "\xE7", "d", "f", "g", "h", "k", "l",    "m",
                                        "n", "p", "r", "s",    "t", "v", "y", "z", "",  "\xFE", "k"};
  static const char* const kVowels[] = {"a", "e", "\xFD", "i", "o", "\xF6", "u", "\xFC", "a", "e"};
  static const char* const kCodas[] = {"", "", "", "n", "r", "l", "k", "m", "s", "t", "\xFE", "z", "\xF0"};
  static const char* const kSuffixes[] = {"",         "",    "",    "",    "lar", "ler", "mak",
                                          "mek",      "lik", "c\xFD", "ci",  "siz", "s\xFDz",
                                          "l\xFDk", "da",  "den"};
  std::discrete_distribution<int> syllables({0, 30, 50, 20});
  std::string w;
  for (int n = syllables(random); n > 0; --n) {
    w += PickFrom(random, kOnsets);
    w += PickFrom(random, kVowels);
    w += PickFrom(random, kCodas);
  }
  return w + PickFrom(random, kSuffixes);
}

}  // namespace quillon

#endif  // QUILLON_BENCH_WORD_GENERATOR_H_
