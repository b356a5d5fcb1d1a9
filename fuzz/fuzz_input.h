// How a fuzz target splits one input into several files. An input is
//
//   length:32 (little-endian) file, repeated parts - 1 times, then the last file
//
// so that a mutation of the lengths moves bytes between the files. A length
// beyond the input takes what is left. make_corpus joins its files the same
// way (JoinParts), so the starting corpus splits back into whole files.

#ifndef QUILLON_FUZZ_FUZZ_INPUT_H_
#define QUILLON_FUZZ_FUZZ_INPUT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quillon {

inline std::vector<std::string> SplitParts(const uint8_t* data, size_t size, size_t parts) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t p = 0; p + 1 < parts; ++p) {
    uint32_t length = 0;
    for (int b = 0; b < 4; ++b) {
      if (at < size) length |= static_cast<uint32_t>(data[at++]) << (8 * b);
    }
    const size_t take = length < size - at ? length : size - at;
    out.emplace_back(reinterpret_cast<const char*>(data) + at, take);
    at += take;
  }
  out.emplace_back(reinterpret_cast<const char*>(data) + at, size - at);
  return out;
}

inline std::string JoinParts(const std::vector<std::string>& files) {
  std::string out;
  for (size_t p = 0; p + 1 < files.size(); ++p) {
    const uint32_t length = static_cast<uint32_t>(files[p].size());
    for (int b = 0; b < 4; ++b) out += static_cast<char>((length >> (8 * b)) & 0xFF);
    out += files[p];
  }
  if (!files.empty()) out += files.back();
  return out;
}

// A broken promise is a crash the fuzzer reports with its input.
inline void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

}  // namespace quillon

#endif  // QUILLON_FUZZ_FUZZ_INPUT_H_
