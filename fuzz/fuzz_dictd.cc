// libFuzzer target for the dictionary compiler's dictd reader: every input is
// a .index and a .dict.dz joined as fuzz/fuzz_input.h says, made by
// make_corpus from small dictionaries the way dictfmt and dictzip write them,
// and then mutated. The reader must turn anything into entries or a Status:
// an offset past the data, a bad base64 number, a broken gzip stream, a
// deflate bomb or bytes that are not UTF-8.
//
// Beyond "no crash, no read out of bounds": every entry it accepts is
// well-formed UTF-8 with a headword.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/compiler/dictd_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = quillon::SplitParts(data, size, 2);
  std::vector<quillon::DictdEntry> entries;
  const quillon::Status s = quillon::ParseDictd(parts[0], "fuzz.index", parts[1], "fuzz.dict.dz", &entries);
  if (!s.ok()) {
    quillon::Check(!s.message().empty(), "a failure says what went wrong");
    return 0;
  }
  for (const quillon::DictdEntry& e : entries) {
    size_t bad = 0;
    quillon::Check(!e.headword.empty(), "an entry has a headword");
    quillon::Check(quillon::IsWellFormedUtf8(e.headword, &bad), "a headword is UTF-8");
    quillon::Check(quillon::IsWellFormedUtf8(e.body, &bad), "a body is UTF-8");
  }
  return 0;
}
