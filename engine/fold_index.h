// FoldIndex reads the optional fold files of one language beside a
// database's four: "l1_fold.bin" with "l1_fold_rc.bin" (English) and
// "l2_fold.bin" with "l2_fold_rc.bin" (Turkish). The first is a headword
// index (engine/headword_index.h) whose entries are the distinct folded keys
// of the language's headwords (engine/fold.h, in the language's code page);
// the second a translation record file (engine/record_file.h) whose record i
// lists, as translation numbers, the headwords of the language's own index
// that fold to key i, ascending. Tags are 0. The writer is
// writer/fold_writer.h; docs/format.md says how the fields are used.
//
// The files are optional: a database without them opens as before, and
// FoldIndex then reports itself absent. Both files or neither: one without
// the other, a damaged file or a headword number past the language's index
// is an error, never a crash.
//
// Not thread-safe: one reader with one cursor per file, as the engine's.

#ifndef QUILLON_ENGINE_FOLD_INDEX_H_
#define QUILLON_ENGINE_FOLD_INDEX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headword_index.h"
#include "engine/record_file.h"
#include "engine/status.h"

namespace quillon {

// [slot - 1][0]: the folded keys' index, [slot - 1][1]: its records; slot 1
// is the database's first language (l1_key.bin), slot 2 its second.
extern const char* const kFoldFileNames[2][2];

class FoldIndex {
 public:
  FoldIndex() = default;
  FoldIndex(const FoldIndex&) = delete;
  FoldIndex& operator=(const FoldIndex&) = delete;

  // Opens dir's fold files of slot (1 or 2), whose headword index holds
  // headword_count headwords. Neither file there: OK and !present().
  Status Open(const std::string& dir, int slot, uint32_t headword_count);
  // The same over bytes in memory (tests, the fuzzer).
  Status OpenBytes(std::string index, std::string records, int slot, uint32_t headword_count);
  void Close();

  bool present() const { return present_; }
  uint32_t key_count() const { return present_ ? keys_.entry_count() : 0; }

  // The headword numbers whose folded form is `key` (bytes in the
  // language's code page), ascending; none when no headword folds to it.
  // Fails with Corruption when the files turn out to be damaged.
  // REQUIRES: present().
  Status Find(std::string_view key, std::vector<int32_t>* numbers);

  // The folded key number `number` and its headwords: for tests and tools
  // that walk the whole file. False past the end or when damaged.
  bool KeyAt(int32_t number, std::string* key, std::vector<int32_t>* numbers);

 private:
  // Checks that the two files agree, once both are open.
  Status FinishOpen(uint32_t headword_count);
  Status ReadRecord(int32_t key_number, std::vector<int32_t>* numbers);

  bool present_ = false;
  KeyComparator comparator_ = nullptr;
  uint32_t headword_count_ = 0;
  HeadwordIndex keys_;
  RecordFile records_;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_FOLD_INDEX_H_
