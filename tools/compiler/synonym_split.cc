// Splits two Turkish synonyms run together; the evidence is described in
// synonym_split.h.

#include "tools/compiler/synonym_split.h"

#include <algorithm>

#include "tools/compiler/text_util.h"

namespace quillon {

namespace {

// Words that make a phrase with the word beside them rather than stand
// alone: degree words, numbers and particles ("çok güzel", "pek çok",
// "bir tek", "yine de"). A half that opens or ends with one is no synonym.
bool IsBoundWord(std::string_view word) {
  static const char* const kBound[] = {"çok", "pek", "en", "daha", "bir", "oldukça", "tamamen", "gayet", "biraz",
                                       "fazla", "az", "tam", "hep", "yine", "iyice", "hiç", "şöyle", "epey",
                                       "epeyce", "bütün", "gayri", "tek", "son", "de", "da", "ki", "ile", "gibi"};
  if (StartsWith(word, "-")) return true;  // "-e karşı": a case ending
  for (const char* b : kBound) {
    if (word == b) return true;
  }
  return false;
}

bool EndsInInfinitive(std::string_view text) { return EndsWith(text, "mak") || EndsWith(text, "mek"); }

// How many English words the two sorted lists share, other than `except`.
size_t SharedEnglish(const std::vector<std::string>& a, const std::vector<std::string>& b, std::string_view except) {
  size_t n = 0;
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i < *j) {
      ++i;
    } else if (*j < *i) {
      ++j;
    } else {
      if (*i != except) ++n;
      ++i;
      ++j;
    }
  }
  return n;
}

}  // namespace

void SynonymSplit::Add(std::string_view english, std::string_view turkish) {
  english_of_[std::string(turkish)].emplace_back(english);
}

void SynonymSplit::Finish() {
  for (auto& [turkish, english] : english_of_) {
    std::sort(english.begin(), english.end());
    english.erase(std::unique(english.begin(), english.end()), english.end());
  }
}

std::vector<std::string> SynonymSplit::Split(std::string_view english, std::string_view turkish) const {
  if (turkish.find_first_of("(),;:") != std::string_view::npos) return {};
  const std::vector<std::string_view> words = SplitWords(turkish);
  if (words.size() < 2 || IsBoundWord(words.front()) || IsBoundWord(words.back())) return {};
  for (size_t k = 1; k < words.size(); ++k) {
    const std::string_view first = turkish.substr(0, words[k - 1].data() + words[k - 1].size() - turkish.data());
    const std::string_view second = turkish.substr(words[k].data() - turkish.data());
    // A verb and a noun are one verb ("iade etmek", "oyun oynamak"); two verbs may be synonyms.
    if (first == second || EndsInInfinitive(first) != EndsInInfinitive(second)) continue;
    const auto a = english_of_.find(std::string(first));
    const auto b = english_of_.find(std::string(second));
    if (a == english_of_.end() || b == english_of_.end()) continue;
    if (SharedEnglish(a->second, b->second, english) >= kMinSharedEnglish) {
      return {std::string(first), std::string(second)};
    }
  }
  return {};
}

}  // namespace quillon
