// Test helper: spells out bytes bit by bit, so that hand-built fixtures show
// every field. "0101 1" becomes the byte 0x58 (padded with zero bits).
// Spaces, '|' and newlines are ignored; anything else but 0 and 1 is a bug.

#ifndef QUILLON_ENGINE_TEST_BITS_H_
#define QUILLON_ENGINE_TEST_BITS_H_

#include <cassert>
#include <string>

namespace quillon {

inline std::string Bits(const std::string& spelled) {
  std::string out;
  int used = 8;
  for (char c : spelled) {
    if (c == ' ' || c == '|' || c == '\n') continue;
    assert(c == '0' || c == '1');
    if (used == 8) {
      out.push_back('\0');
      used = 0;
    }
    if (c == '1') out.back() = static_cast<char>(out.back() | (0x80 >> used));
    ++used;
  }
  return out;
}

// The 9-bit spelling of one stored Huffman child: flag, then the value.
inline std::string Leaf(unsigned symbol) {
  std::string s = "0";
  for (int b = 7; b >= 0; --b) s += ((symbol >> b) & 1) ? '1' : '0';
  return s + " ";
}
inline std::string Node(unsigned number) {
  std::string s = Leaf(number);
  s[0] = '1';
  return s;
}
inline std::string Byte(unsigned value) { return Leaf(value).substr(1); }

}  // namespace quillon

#endif  // QUILLON_ENGINE_TEST_BITS_H_
