// One language's headwords as the fallbacks search them. See
// headword_table.h. The headwords come from the database's index, written by
// writer/ (tools/quillon_build); nothing here reads a file itself.

#include "assist/headword_table.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "assist/edit_distance.h"
#include "assist/fold.h"
#include "engine/collation.h"
#include "engine/dictionary_database.h"

namespace quillon {

namespace {

constexpr uint32_t kHashStart = 2166136261u;  // FNV-1a

uint32_t HashOn(uint32_t h, std::string_view text) {
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

// One bit per letter a-z and one for anything else: two edits change at
// most four bits of it.
uint32_t LetterMask(std::string_view text) {
  uint32_t mask = 0;
  for (char c : text) mask |= (c >= 'a' && c <= 'z') ? 1u << (c - 'a') : 1u << 26;
  return mask;
}

// The hashes of text and of text less each one character, each once, into
// *hashes (cleared first).
void DeletionHashes(std::string_view text, std::vector<uint32_t>* hashes) {
  hashes->clear();
  hashes->push_back(HashOn(kHashStart, text));
  uint32_t prefix = kHashStart;  // the hash of text[0, i)
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || text[i] != text[i - 1]) hashes->push_back(HashOn(prefix, text.substr(i + 1)));
    prefix = HashOn(prefix, text.substr(i, 1));
  }
  std::sort(hashes->begin(), hashes->end());
  hashes->erase(std::unique(hashes->begin(), hashes->end()), hashes->end());
}

// The comparison form of the plain exact lookup: the database upper-cases
// both sides with the language-2 table, whatever the language.
std::string ExactForm(std::string_view text) {
  std::string buffer(text);
  ToUpperLanguage2(buffer.data());
  return buffer;
}

}  // namespace

HeadwordTable::HeadwordTable(DictionaryDatabase* database, int language) : language_(language) {
  const uint32_t count = database->CountOf(language);
  headwords_.reserve(count);
  database->VisitHeadwords(language, 0, count, [this](const DictionaryDatabase::VisitedHeadword& headword) {
    headwords_.emplace_back(headword.text, headword.length);
    return true;
  });
  folded_.reserve(headwords_.size());
  for (const std::string& headword : headwords_) folded_.push_back(FoldStored(headword, language));
  by_fold_.resize(folded_.size());
  for (size_t i = 0; i < by_fold_.size(); ++i) by_fold_[i] = static_cast<int32_t>(i);
  std::stable_sort(by_fold_.begin(), by_fold_.end(),
                   [this](int32_t a, int32_t b) { return folded_[a] < folded_[b]; });
  IndexDeletions();
  IndexLengths();
}

void HeadwordTable::IndexDeletions() {
  std::vector<uint32_t> hashes;
  deletions_.reserve(folded_.size() * 10);
  for (size_t i = 0; i < folded_.size(); ++i) {
    if (folded_[i].size() > kMaxNearLength) continue;
    DeletionHashes(folded_[i], &hashes);
    for (uint32_t hash : hashes) deletions_.emplace_back(hash, static_cast<int32_t>(i));
  }
  std::sort(deletions_.begin(), deletions_.end());
}

void HeadwordTable::IndexLengths() {
  by_length_.resize(kMaxNearLength + 1);
  for (size_t i = 0; i < folded_.size(); ++i) {
    const std::string& form = folded_[i];
    if (form.size() <= kMaxNearLength) by_length_[form.size()].emplace_back(LetterMask(form), static_cast<int32_t>(i));
  }
}

std::vector<int32_t> HeadwordTable::FoldedAlike(std::string_view folded) const {
  auto range = std::equal_range(by_fold_.begin(), by_fold_.end(), folded, [this](const auto& a, const auto& b) {
    if constexpr (std::is_same_v<std::decay_t<decltype(a)>, int32_t>) {
      return std::string_view(folded_[a]) < b;
    } else {
      return a < std::string_view(folded_[b]);
    }
  });
  std::vector<int32_t> numbers(range.first, range.second);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool HeadwordTable::IsHeadword(std::string_view stored, int32_t* index) const {
  const std::string wanted = ExactForm(stored);
  for (int32_t n : FoldedAlike(FoldStored(stored, language_))) {
    if (ExactForm(headwords_[n]) != wanted) continue;
    if (index != nullptr) *index = n;
    return true;
  }
  return false;
}

void HeadwordTable::AddOneEditAway(std::string_view folded, std::vector<int32_t>* found) const {
  std::vector<uint32_t> hashes;
  DeletionHashes(folded, &hashes);
  for (uint32_t hash : hashes) {
    auto it = std::lower_bound(deletions_.begin(), deletions_.end(), std::make_pair(hash, INT32_MIN));
    for (; it != deletions_.end() && it->first == hash; ++it) {
      if (BoundedEditDistance(folded, folded_[it->second], 1) == 1) found->push_back(it->second);
    }
  }
}

void HeadwordTable::AddTwoEditsAway(std::string_view folded, std::vector<int32_t>* found) const {
  const uint32_t mask = LetterMask(folded);
  const size_t low = folded.size() >= 2 ? folded.size() - 2 : 0;
  const size_t high = std::min(folded.size() + 2, kMaxNearLength);
  for (size_t length = low; length <= high; ++length) {
    for (const auto& [other_mask, n] : by_length_[length]) {
      if (std::bitset<32>(mask ^ other_mask).count() > 4) continue;
      if (BoundedEditDistance(folded, folded_[n], 2) == 2) found->push_back(n);
    }
  }
}

std::vector<int32_t> HeadwordTable::Near(std::string_view folded, int distance) const {
  std::vector<int32_t> found;
  if (folded.empty() || folded.size() > kMaxNearLength) return found;
  if (distance == 1) {
    AddOneEditAway(folded, &found);
  } else {
    AddTwoEditsAway(folded, &found);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace quillon
