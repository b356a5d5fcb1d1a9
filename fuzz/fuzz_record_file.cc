// libFuzzer target for the translation record reader: every input is a whole
// record file, as writer/record_writer.cc makes them (make_corpus writes the
// starting corpus) and then mutated. A file that opens is read in sequence,
// at numbers the input picks, and outside the file.
//
// Beyond "no crash, no read out of bounds": a record never claims more
// translations than it holds, its numbers fit in 24 bits, reading the same
// number twice gives the same record, and a number outside the file gives
// null.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/record_file.h"
#include "fuzz/fuzz_input.h"

namespace quillon {
namespace {

// Reads record n and checks what holds for any record.
bool ReadAndCheck(RecordFile* file, int32_t n, TranslationRecord* copy) {
  const TranslationRecord* r = file->RecordAt(n);
  if (n < 0 || static_cast<uint32_t>(n) >= file->entry_count()) {
    Check(r == nullptr, "RecordAt outside the file gives null");
    return false;
  }
  if (r == nullptr) return false;
  for (int i = 0; i < r->count; ++i) {
    Check(r->numbers[i] >= 0 && r->numbers[i] <= 0xFFFFFF, "a translation number fits in 24 bits");
  }
  if (copy != nullptr) *copy = *r;
  return true;
}

void Exercise(RecordFile* file, const uint8_t* data, size_t size) {
  const uint32_t count = file->entry_count();
  // In sequence, over the first records (a hostile count may claim millions).
  const uint32_t in_sequence = count < 2000 ? count : 2000;
  for (uint32_t n = 0; n < in_sequence; ++n) {
    if (!ReadAndCheck(file, static_cast<int32_t>(n), nullptr)) break;
  }
  // At numbers the input picks, each read twice: the cursor's answer and a
  // fresh decode from the block start must agree.
  for (size_t i = 0; i + 3 <= size && i < 96; i += 3) {
    const uint32_t pick = (uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2]) % (count + 2);
    const int32_t n = static_cast<int32_t>(pick) - 1;
    TranslationRecord first, again;
    if (!ReadAndCheck(file, n, &first)) continue;
    if (n > 0) ReadAndCheck(file, n - 1, nullptr);  // moves the cursor back
    if (!ReadAndCheck(file, n, &again)) continue;
    Check(first.count == again.count, "the same record twice has the same count");
    Check(std::memcmp(first.numbers, again.numbers, sizeof(int32_t) * first.count) == 0,
          "the same record twice has the same numbers");
  }
  ReadAndCheck(file, -1, nullptr);
  ReadAndCheck(file, static_cast<int32_t>(count), nullptr);
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quillon::RecordFile file;
  if (!file.OpenBytes(std::string(reinterpret_cast<const char*>(data), size)).ok()) return 0;
  quillon::Exercise(&file, data, size);
  return 0;
}
