// SynonymSplit finds the Turkish equivalents of eng-tur that are two
// synonyms whose comma the data lost ("bayrak sancak" under ensign,
// "savunmak müdafaa etmek" under defend), on the evidence of the data
// itself: each half is an equivalent of its own elsewhere, and the two
// halves translate at least kMinSharedEnglish of the same English words
// (bayrak and sancak both give banner, flag, standard, ...). A two-word term
// of an adjective and a noun ("dar geçit", "kara dut") seldom has halves
// that share two translations. The lexicon (lexicon.h) feeds it every pair
// of both dictionaries and asks it about each eng-tur pair.
//
// Not thread-safe while pairs are added; Split is read-only.

#ifndef QUILLON_TOOLS_COMPILER_SYNONYM_SPLIT_H_
#define QUILLON_TOOLS_COMPILER_SYNONYM_SPLIT_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillon {

constexpr size_t kMinSharedEnglish = 2;

class SynonymSplit {
 public:
  // One (English, Turkish) pair of the data, in UTF-8.
  void Add(std::string_view english, std::string_view turkish);

  // Sorts what Add gathered. REQUIRES: called once, after the last Add.
  void Finish();

  // The two halves of turkish when it is two synonyms run together, the
  // English word it translates not counted as evidence; empty otherwise.
  std::vector<std::string> Split(std::string_view english, std::string_view turkish) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> english_of_;  // Turkish text -> its English
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_SYNONYM_SPLIT_H_
