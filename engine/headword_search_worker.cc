// Case-blind substring search over one headword index; see
// headword_search_worker.h.

#include "engine/headword_search_worker.h"

#include <algorithm>
#include <cstring>

#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

std::string UpperCased(int language, std::string text) {
  if (language == kLanguageEnglish) {
    ToUpperLanguage1(text.data());
  } else {
    ToUpperLanguage2(text.data());
  }
  return text;
}

constexpr size_t kNoMatch = SIZE_MAX;

// Finds upper, an upper-cased text, in fold(stored) byte by byte, trying the
// places from `from` on; fold is the language's upper-case table. Returns
// where the first match found ends, or kNoMatch. The same as upper-casing a
// copy of stored and finding upper in it (the tables map each byte to one
// byte), but without the copy.
size_t FindFolded(const char* stored, size_t length, size_t from, const std::string& upper, const uint8_t* fold) {
  const size_t n = upper.size();
  if (n == 0) return 0;
  if (n > length) return kNoMatch;
  const auto* s = reinterpret_cast<const unsigned char*>(stored);
  const auto* q = reinterpret_cast<const unsigned char*>(upper.data());
  for (size_t at = from; at + n <= length; ++at) {
    if (fold[s[at]] != q[0]) continue;
    size_t j = 1;
    while (j < n && fold[s[at + j]] == q[j]) ++j;
    if (j == n) return at + n;
  }
  return kNoMatch;
}

// The search along a walk in order: each headword shares its first bytes
// with the one before, and what was found there (or not) stands, so only
// the places that reach past the shared bytes are tried.
class FoldedMatcher {
 public:
  FoldedMatcher(const std::string& upper, const uint8_t* fold) : upper_(upper), fold_(fold) {}

  bool Contains(const DictionaryDatabase::VisitedHeadword& h) {
    // The first match of the headword before lies within the shared bytes:
    // it is this one's first match too.
    if (h.shared > 0 && first_end_ != kNoMatch && first_end_ <= h.shared) return true;
    // Otherwise no match lies within them (it would have been found first
    // there), so only the places that reach past them are tried.
    const size_t n = upper_.size();
    const size_t from = h.shared >= n ? h.shared + 1 - n : 0;
    first_end_ = FindFolded(h.text, h.length, from, upper_, fold_);
    return first_end_ != kNoMatch;
  }

 private:
  const std::string& upper_;
  const uint8_t* fold_;
  size_t first_end_ = kNoMatch;  // where the first match in the headword before ended
};

// Whether the stored headword upper-cases to the continuation marker.
bool IsNextMarker(const char* stored, size_t length, const uint8_t* fold) {
  const size_t n = sizeof kNextMarker - 1;
  if (length != n) return false;
  for (size_t j = 0; j < n; ++j) {
    if (fold[static_cast<unsigned char>(stored[j])] != static_cast<unsigned char>(kNextMarker[j])) return false;
  }
  return true;
}

}  // namespace

uint32_t HeadwordSearchWorker(DictionaryDatabase* database, int source_language, const std::string& text,
                              const std::atomic<bool>& abort, const HeadwordSearchCallbacks& callbacks) {
  // The code pages have one byte per character, so a byte search is exact.
  const std::string query = UpperCased(source_language, text);
  const uint8_t* fold = source_language == kLanguageEnglish ? kLanguage1Upper : kLanguage2Upper;
  FoldedMatcher matcher(query, fold);
  const uint32_t count = database->currentCount();
  uint32_t listed = 0;
  uint32_t i = 0;
  while (i < count) {
    // Walk under one hold of the index lock up to the next progress point
    // or the next headword found, whichever comes first, so that each
    // callback runs outside the lock and at the point it always did, and the
    // abort flag is still read before every headword.
    const uint32_t stop = std::min(count, (i / kSearchProgressStride + 1) * kSearchProgressStride);
    bool aborted = false;
    bool hit = false;
    std::string headword;
    database->VisitHeadwords(source_language, i, stop - i, [&](const DictionaryDatabase::VisitedHeadword& h) {
      if (abort.load(std::memory_order_relaxed)) {
        aborted = true;
        return false;
      }
      ++i;
      if (matcher.Contains(h) && !IsNextMarker(h.text, h.length, fold)) {
        hit = true;
        headword.assign(h.text, h.length);
        return false;
      }
      return true;
    });
    if (hit) {
      ++listed;
      if (callbacks.found) callbacks.found(headword);
    }
    if (aborted) break;
    if (i % kSearchProgressStride == 0 && callbacks.progress) {
      callbacks.progress(static_cast<int>(i / 10));
    }
  }
  if (callbacks.progress) callbacks.progress(0);
  return listed;
}

}  // namespace quillon
