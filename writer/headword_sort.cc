// SortHeadwords: a key sort, then a pass that checks each neighbour pair with
// the comparator itself and leaves out the words that would break the order.

#include "writer/headword_sort.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/headword_index.h"

namespace quillon {

namespace {

constexpr uint8_t kLetterE = 'E', kLetterO = 'O', kLetterS = 'S';

// Letters that the English first level counts as two: OE, OE and SS.
bool IsLigature(uint8_t byte) { return byte == 140 || byte == 156 || byte == 223; }

bool HasLigature(const std::string& text) {
  for (char c : text) {
    if (IsLigature(static_cast<uint8_t>(c))) return true;
  }
  return false;
}

// The English comparator's two weight sequences, each ended by a 0: the first
// level with case and accents folded and ligatures as two letters, the
// second with case folded only.
std::string Language1Key(const std::string& text) {
  std::string key;
  key.reserve(2 * text.size() + 4);
  for (char c : text) {
    uint8_t letter = kLanguage1Upper[static_cast<uint8_t>(c)];
    if (letter > 127) letter = kAccentFold[letter];
    if (letter == 140 || letter == 156) {
      key.push_back(static_cast<char>(kLanguage1Weights[kLetterO]));
      key.push_back(static_cast<char>(kLanguage1Weights[kLetterE]));
    } else if (letter == 223) {
      key.push_back(static_cast<char>(kLanguage1Weights[kLetterS]));
      key.push_back(static_cast<char>(kLanguage1Weights[kLetterS]));
    } else {
      key.push_back(static_cast<char>(kLanguage1Weights[letter]));
    }
  }
  key.push_back('\0');
  for (char c : text) {
    key.push_back(static_cast<char>(kLanguage1Weights[kLanguage1Upper[static_cast<uint8_t>(c)]]));
  }
  key.push_back('\0');
  return key;
}

// The Turkish comparator's one weight sequence, ended by a 0; "#" ends a key.
std::string Language2Key(const std::string& text) {
  std::string key;
  key.reserve(text.size() + 1);
  for (char c : text) {
    const uint8_t letter = kLanguage2Upper[static_cast<uint8_t>(c)];
    if (letter == '#') break;
    key.push_back(static_cast<char>(kLanguage2Weights[letter]));
  }
  key.push_back('\0');
  return key;
}

// Cuts text at its first byte 0, as every C-string consumer would.
std::string UpToNul(const std::string& text) { return std::string(text.c_str()); }

}  // namespace

KeyComparator ComparatorForLanguage(int language) {
  if (language == 1) return CompareLanguage1Keys;
  if (language == 2) return CompareLanguage2Keys;
  return nullptr;
}

std::string NormalisedHeadword(const std::string& word) {
  std::vector<char> buffer(word.c_str(), word.c_str() + word.size() + 1);  // with the NUL
  NormaliseHeadword(buffer.data());
  return std::string(buffer.data());
}

std::string CollationKey(const std::string& text, int language) {
  // Weights compare as unsigned bytes: std::string compares as memcmp does.
  return language == 2 ? Language2Key(UpToNul(text)) : Language1Key(UpToNul(text));
}

bool MayFollow(KeyComparator compare, const std::string& norm_a, const std::string& norm_b) {
  return compare(norm_a.c_str(), norm_b.c_str()) <= 0 && compare(norm_b.c_str(), norm_a.c_str()) >= 0;
}

SortedHeadwords SortHeadwords(std::vector<std::string> words, int language) {
  SortedHeadwords result;
  const KeyComparator compare = ComparatorForLanguage(language);
  if (compare == nullptr) {
    result.unplaceable = std::move(words);
    return result;
  }

  struct Item {
    std::string norm_key;
    std::string raw_key;
    std::string norm;
    std::string* word;
  };
  std::vector<Item> items;
  items.reserve(words.size());
  for (std::string& word : words) {
    std::string norm = NormalisedHeadword(word);
    items.push_back({CollationKey(norm, language), CollationKey(word, language), std::move(norm), &word});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.norm_key != b.norm_key) return a.norm_key < b.norm_key;
    if (a.raw_key != b.raw_key) return a.raw_key < b.raw_key;
    return *a.word < *b.word;
  });

  // placed holds the words kept so far; each one may follow the one before.
  std::vector<const Item*> placed;
  placed.reserve(items.size());
  for (const Item& item : items) {
    while (true) {
      if (placed.empty() || MayFollow(compare, placed.back()->norm, item.norm)) {
        placed.push_back(&item);
        break;
      }
      // A clash needs a ligature on one side. Leave out the ligature word,
      // and if that was the one before, try again against the one before it.
      if (language == 1 && HasLigature(placed.back()->norm) && !HasLigature(item.norm)) {
        result.unplaceable.push_back(std::move(*placed.back()->word));
        placed.pop_back();
        continue;
      }
      result.unplaceable.push_back(std::move(*item.word));
      break;
    }
  }

  result.words.reserve(placed.size());
  for (const Item* item : placed) result.words.push_back(std::move(*item->word));
  return result;
}

}  // namespace quillon
