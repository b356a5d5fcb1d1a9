// Mends Turkish words that lost a diacritic; the rule is in diacritic_typos.h.

#include "tools/compiler/diacritic_typos.h"

#include <string_view>
#include <unordered_map>

#include "tools/compiler/text_util.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {

namespace {

bool SmallLettersOnly(const std::string& word) {
  for (const char c : word) {
    if (c >= 'A' && c <= 'Z') return false;
  }
  return word.size() >= 3;
}

// How often each run of letters occurs in texts.
std::unordered_map<std::string, int> CountWords(const std::vector<std::string*>& texts) {
  std::unordered_map<std::string, int> occurrences;
  for (const std::string* text : texts) {
    ForEachLetterRun(*text, [&](size_t at, size_t n) { ++occurrences[text->substr(at, n)]; });
  }
  return occurrences;
}

// The small Turkish letters with the circumflexed vowels.
const char* const kAlphabet[] = {"a", "b", "c", "ç", "d", "e", "f", "g", "ğ", "h", "ı", "i", "j", "k", "l", "m",
                                 "n", "o", "ö", "p", "r", "s", "ş", "t", "u", "ü", "v", "y", "z", "â", "î", "û"};

// True when one character of word left out, added or changed gives a word
// the speller knows among `frequent`, the words the data uses
// kDiacriticMajority times or more.
bool NearCommonWord(const std::string& word, const std::unordered_set<std::string_view>& frequent,
                    TurkishSpeller* speller) {
  const auto common = [&](const std::string& variant) {
    return frequent.count(variant) > 0 && speller->Knows(variant);
  };
  std::string variant;  // one buffer for all the variants
  const auto changed = [&](size_t at, const char* letter, size_t from) {
    variant.assign(word, 0, at);
    variant += letter;
    variant.append(word, from, std::string::npos);
    return common(variant);
  };
  for (size_t at = 0; at <= word.size();) {
    size_t next = at + 1;  // the end of the UTF-8 character at `at`
    while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) ++next;
    if (at < word.size() && changed(at, "", next)) return true;
    for (const char* letter : kAlphabet) {
      if (changed(at, letter, at)) return true;
      if (at < word.size() && changed(at, letter, next)) return true;
    }
    at = next;
  }
  return false;
}

}  // namespace

std::unordered_set<std::string> FindScanningTypos(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                                                  const std::unordered_set<std::string>* foreign) {
  static const std::pair<const char*, const char*> kMisreadings[] = {
      {"s", "ş"}, {"c", "ç"}, {"g", "ğ"}, {"o", "ö"}, {"u", "ü"}, {"i", "ı"}, {"l", "ı"}, {"t", "ı"}, {"n", "rı"}};
  const std::unordered_map<std::string, int> occurrences = CountWords(texts);
  std::unordered_set<std::string> typos;
  // Words that make a whole text: a loanword alone ("volfram", "osanna") is
  // a translation the speller merely lacks.
  std::unordered_set<std::string> alone;
  for (const std::string* text : texts) {
    int runs = 0;
    ForEachLetterRun(*text, [&](size_t, size_t) { ++runs; });
    if (runs == 1) ForEachLetterRun(*text, [&](size_t at, size_t n) { alone.insert(text->substr(at, n)); });
  }
  // The few words the variants may hit, in a table far smaller than all the words'.
  std::unordered_set<std::string_view> frequent;
  for (const auto& [word, count] : occurrences) {
    if (count >= kDiacriticMajority) frequent.insert(word);
  }
  for (const auto& [word, count] : occurrences) {
    if (count > 2 || !SmallLettersOnly(word) || (foreign != nullptr && foreign->count(word) > 0)) continue;
    // A word the speller knows is no typo; asked first, as the variants below cost far more.
    if (speller->Knows(word)) continue;
    if (count == 1 && alone.count(word) == 0 && NearCommonWord(word, frequent, speller)) {
      typos.insert(word);
      continue;
    }
    bool misread = false;
    for (size_t i = 0; i < word.size() && !misread; ++i) {
      for (const auto& [seen, meant] : kMisreadings) {
        if (word[i] != seen[0]) continue;
        const std::string variant = word.substr(0, i) + meant + word.substr(i + 1);
        const auto it = occurrences.find(variant);
        if (it != occurrences.end() && it->second >= kDiacriticMajority && speller->Knows(variant)) {
          misread = true;
          break;
        }
      }
    }
    if (misread) typos.insert(word);
  }
  return typos;
}

void MendLostDiacritics(const std::vector<std::string*>& texts, TurkishSpeller* speller,
                        const std::unordered_set<std::string>* foreign, CompileStats* stats) {
  static const std::pair<char, const char*> kDiacritics[] = {
      {'s', "ş"}, {'c', "ç"}, {'g', "ğ"}, {'o', "ö"}, {'u', "ü"}};
  const std::unordered_map<std::string, int> occurrences = CountWords(texts);
  std::unordered_map<std::string, std::string> corrections;
  for (const auto& [word, count] : occurrences) {
    if (!SmallLettersOnly(word) || (foreign != nullptr && foreign->count(word) > 0)) continue;
    std::string found;
    int candidates = 0;
    for (size_t i = 0; i < word.size(); ++i) {
      for (const auto& [plain, marked] : kDiacritics) {
        if (word[i] != plain) continue;
        const std::string variant = word.substr(0, i) + marked + word.substr(i + 1);
        const auto it = occurrences.find(variant);
        if (it != occurrences.end() && it->second >= kDiacriticMajority * count) {
          found = variant;
          ++candidates;
        }
      }
    }
    if (candidates != 1 || speller->Knows(word) || speller->SingleCorrection(word) != found) continue;
    corrections.emplace(word, found);
  }
  stats->Add(Fix::kDiacriticRestored, static_cast<int64_t>(ReplaceWords(texts, corrections)));
}

void MendDigitOne(const std::vector<std::string*>& texts, TurkishSpeller* speller, CompileStats* stats) {
  int64_t mended = 0;
  for (std::string* text : texts) {
    for (size_t at = text->find('1'); at != std::string::npos; at = text->find('1', at + 1)) {
      if (at == 0 || at + 1 >= text->size() || !IsLetterByte((*text)[at - 1]) || !IsLetterByte((*text)[at + 1])) {
        continue;
      }
      size_t begin = at, end = at + 1;
      while (begin > 0 && IsLetterByte((*text)[begin - 1])) --begin;
      while (end < text->size() && IsLetterByte((*text)[end])) ++end;
      if ((begin > 0 && (*text)[begin - 1] >= '0' && (*text)[begin - 1] <= '9') ||
          (end < text->size() && (*text)[end] >= '0' && (*text)[end] <= '9')) {
        continue;  // a figure: "2a1b"
      }
      const std::string head = text->substr(begin, at - begin), tail = text->substr(at + 1, end - at - 1);
      std::string found;
      int candidates = 0;
      for (const char* letter : kAlphabet) {
        if (speller->Knows(head + letter + tail)) {
          found = letter;
          ++candidates;
        }
      }
      if (candidates != 1) continue;
      text->replace(at, 1, found);
      ++mended;
    }
  }
  stats->Add(Fix::kTypoCorrected, mended);
}

}  // namespace quillon
