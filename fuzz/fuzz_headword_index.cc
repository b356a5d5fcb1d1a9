// libFuzzer target for the headword index reader: every input is a whole index
// file, as the writer makes them (fuzz/make_corpus.cc writes the starting
// corpus) and then mutated. A file that opens is read under both comparators:
// HeadwordAt at numbers that take each cursor path (first use, same number,
// next number, a jump inside a block, a jump to another block, backwards, out
// of range) and FindHeadword on queries chosen to reach every search step.
//
// Beyond "no crash, no read out of bounds", the checks below hold for any file
// the reader accepts, well-formed or not: they are what callers rely on.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/collation.h"
#include "engine/headword_index.h"

namespace quillon {
namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

class Exerciser {
 public:
  Exerciser(HeadwordIndex* index, KeyComparator comparator, const uint8_t* data, size_t size)
      : index_(index),
        comparator_(comparator),
        data_(data),
        size_(size),
        count_(static_cast<int32_t>(index->entry_count())) {}

  void At(int32_t number) {
    char out[kHeadwordBufferSize];
    std::memset(out, 'x', sizeof(out));
    const int32_t before = index_->cursor();
    const bool ok = index_->HeadwordAt(number, out);
    Check(std::memchr(out, '\0', sizeof(out)) != nullptr, "HeadwordAt leaves a NUL-terminated text");
    if (number < 0 || number >= count_) {
      Check(!ok, "HeadwordAt fails outside the index");
      Check(out[0] == '\0', "HeadwordAt outside the index leaves an empty text");
      Check(index_->cursor() == before, "HeadwordAt outside the index leaves the cursor");
      return;
    }
    if (!ok) {
      Check(out[0] == '\0', "a failed HeadwordAt leaves an empty text");
      return;
    }
    Check(index_->cursor() == number, "HeadwordAt moves the cursor to the number");
    Check(std::strlen(out) <= static_cast<size_t>(index_->max_length()),
          "a headword fits the maximum length");
    Check(std::strcmp(out, index_->current_headword()) == 0, "HeadwordAt copies the current headword");

    // The same number again decodes nothing and gives the same text.
    const uint64_t decoded = index_->entries_decoded();
    char again[kHeadwordBufferSize];
    Check(index_->HeadwordAt(number, again), "HeadwordAt of the cursor succeeds");
    Check(std::strcmp(out, again) == 0, "HeadwordAt of the cursor gives the same text");
    Check(index_->entries_decoded() == decoded, "HeadwordAt of the cursor decodes nothing");
  }

  void Find(const char* query) {
    char out[kHeadwordBufferSize];
    const int32_t found = index_->FindHeadword(query, out);
    Check(found >= -1 && found < count_, "FindHeadword returns -1 or a headword number");
    // The block first headwords the index keeps from earlier searches change
    // no answer: a fresh index, which keeps none yet, answers alike.
    HeadwordIndex fresh;
    Check(fresh.OpenBytes(std::string(reinterpret_cast<const char*>(data_), size_), comparator_).ok() &&
              fresh.EnableNormalisedSearch(true),
          "the same bytes open again");
    char fresh_out[kHeadwordBufferSize];
    Check(fresh.FindHeadword(query, fresh_out) == found, "a fresh index finds the same number");
    Check(found < 0 || std::strcmp(out, fresh_out) == 0, "a fresh index finds the same headword");
    if (found < 0) return;
    Check(index_->cursor() == found, "FindHeadword moves the cursor to its result");
    Check(std::strcmp(out, index_->current_headword()) == 0, "FindHeadword leaves its result as current");
    char again[kHeadwordBufferSize];
    Check(index_->HeadwordAt(found, again), "HeadwordAt of the found number succeeds");
    Check(std::strcmp(out, again) == 0, "HeadwordAt of the found number gives the found text");
  }

  void Run() {
    const int32_t last = count_ - 1;
    const int32_t middle = count_ / 2;
    const int32_t block = index_->blocks().block_size;

    // Cursor paths: first use, same, next, forward in the block, forward to
    // another block, backwards, and back to the start.
    for (int32_t n : {0, 0, 1, 2, 5, block - 1, block, block + 3, 3 * block + 1, middle, middle + 1,
                      middle - 1, middle + 2, last, last - 1, last, 0}) {
      At(n);
    }
    // A forward walk from the middle, one step at a time.
    for (int32_t n = middle; n < count_ && n < middle + 2 * block + 2; ++n) At(n);
    // Out of range, with a cursor set and after it.
    for (int32_t n : {-1, count_, count_ + 1, INT32_MIN, INT32_MAX}) At(n);
    // Numbers picked by the input itself.
    for (size_t i = 0; i + 3 < size_ && i < 64; i += 4) {
      const uint32_t v = static_cast<uint32_t>(data_[i]) | static_cast<uint32_t>(data_[i + 1]) << 8 |
                         static_cast<uint32_t>(data_[i + 2]) << 16;
      At(static_cast<int32_t>(v % (static_cast<uint32_t>(count_) + 2)) - 1);
    }

    Check(index_->FindHeadword(nullptr, nullptr) == -1, "FindHeadword of no query returns -1");
    Find("");
    Find("a");
    Find("re-enter");
    Find("re enter");
    Find("(to) be");
    Find("[b]");
    Find("\xFF\xFF\xFF");
    const std::string long_query(kMaxHeadwordLength + 40, 'm');
    Find(long_query.c_str());

    // Headwords of the index itself, whole, cut short, and run on.
    char headword[kHeadwordBufferSize];
    for (int32_t n : {0, middle, last}) {
      if (!index_->HeadwordAt(n, headword)) continue;
      std::string text = headword;
      Find(text.c_str());
      Find(text.substr(0, text.size() / 2).c_str());
      Find((text + "z").c_str());
      index_->FindHeadword(text.c_str(), nullptr);
    }

    // Queries made of input bytes: its tail, where mutations often land.
    const size_t take = size_ < 48 ? size_ : 48;
    Find(std::string(reinterpret_cast<const char*>(data_ + size_ - take), take).c_str());
  }

 private:
  HeadwordIndex* index_;
  KeyComparator comparator_;
  const uint8_t* data_;
  size_t size_;
  int32_t count_;
};

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using quillon::HeadwordIndex;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (quillon::KeyComparator comparator : {quillon::CompareLanguage1Keys, quillon::CompareLanguage2Keys}) {
    HeadwordIndex index;
    if (!index.OpenBytes(bytes, comparator).ok()) return 0;
    // Positioned access works before the search buffers exist.
    char first[quillon::kHeadwordBufferSize];
    index.HeadwordAt(0, first);
    if (!index.EnableNormalisedSearch(true)) continue;
    quillon::Exerciser(&index, comparator, data, size).Run();
    // Turned off, the search fails cleanly.
    index.EnableNormalisedSearch(false);
    const int32_t found = index.FindHeadword("a", nullptr);
    quillon::Check(found == -1, "FindHeadword without normalised search returns -1");
  }
  return 0;
}
