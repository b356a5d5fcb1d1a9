#include "engine/bit_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/huffman_tree.h"
#include "engine/test_bits.h"

namespace quillon {
namespace {

// The reader's answers are checked against the simplest possible model: the
// file as a string of bits, read one at a time.
class BitModel {
 public:
  explicit BitModel(const std::string& bytes) : bytes_(bytes) {}
  void Seek(uint64_t bit) { bit_ = bit; }
  unsigned Read(int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i, ++bit_) {
      const unsigned char byte = bytes_[bit_ / 8];
      v = (v << 1) | ((byte >> (7 - bit_ % 8)) & 1u);
    }
    return v;
  }
  uint64_t bit() const { return bit_; }

 private:
  std::string bytes_;
  uint64_t bit_ = 0;
};

std::string RandomBytes(size_t n, unsigned salt) {
  std::mt19937 rng(salt);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

TEST(BitReaderTest, MixedReadsMatchBitByBitModelAcrossBytesAndWindows) {
  // 700 bytes: reads straddle byte boundaries and the 256- and 512-byte marks.
  const std::string bytes = RandomBytes(700, 7);
  for (const AddressForm form : {AddressForm::Narrow(), AddressForm::Wide()}) {
    BitReader reader;
    reader.OpenBytes(bytes);
    if (form.width == 4) reader.UseWideAddresses();
    BitModel model(bytes);
    std::mt19937 rng(11);
    uint64_t start = 0;
    reader.Seek(0);
    while (model.bit() + 40 < bytes.size() * 8) {
      if (rng() % 50 == 0) {  // now and then jump somewhere
        start = rng() % (bytes.size() * 8 - 64);
        reader.Seek(form.Make(static_cast<uint32_t>(start / 8), static_cast<int>(start % 8)));
        model.Seek(start);
      }
      const int n = 1 + static_cast<int>(rng() % 8);
      ASSERT_EQ(reader.ReadBits(n), model.Read(n)) << "at bit " << model.bit();
      const BitAddress at = reader.Tell();
      ASSERT_EQ(form.ByteOffset(at) * 8u + form.BitIndex(at), model.bit());
    }
    EXPECT_FALSE(reader.overrun());
  }
}

TEST(BitReaderTest, SeekWithBitIndexFiveLeavesThreeBits) {
  BitReader reader;
  reader.OpenBytes(Bits("00000000 10110101"));
  reader.Seek((5u << 21) | 1u);    // narrow form: top bits 101
  EXPECT_EQ(reader.ReadBits(3), 0b101u);  // the three lowest bits of byte 1
  EXPECT_EQ(reader.Tell(), 2u);    // used up: the next byte, bit index 0

  reader.UseWideAddresses();
  reader.Seek((5u << 29) | 1u);
  EXPECT_EQ(reader.ReadBits(3), 0b101u);
}

// A narrow address is 24 bits, but a 32-bit value may carry more: bits 24-31
// set once made bit indexes of 8 and above, a negative count of bits left and
// shifts by negative amounts. Only bits 21-23 are the bit index.
TEST(BitReaderTest, NarrowSeekIgnoresBitsAboveTheBitIndex) {
  BitReader reader;
  reader.OpenBytes(Bits("00000000 10110101"));
  for (const uint32_t high : {0x01000000u, 0x80000000u, 0xFF000000u}) {
    reader.Seek(high | (5u << 21) | 1u);
    EXPECT_EQ(reader.ReadBits(3), 0b101u) << std::hex << high;
    EXPECT_FALSE(reader.overrun());
  }
}

TEST(BitReaderTest, ReadByteAtEightBitsLeftThenTell) {
  BitReader reader;
  reader.OpenBytes("\x11\x22\x33\x44");
  reader.Seek(2);
  EXPECT_EQ(reader.ReadByte(), 0x33u);
  EXPECT_EQ(reader.Tell(), 3u);
  EXPECT_EQ(reader.ReadByte(), 0x44u);
}

TEST(BitReaderTest, ReadByteOffByteBoundaryAndMultiByteNumbers) {
  BitReader reader;
  reader.OpenBytes(Bits("101 | 00010010 00110100 01010110 01111000 | 10010000 00000"));
  reader.Seek(0);
  EXPECT_EQ(reader.ReadBits(3), 0b101u);
  EXPECT_EQ(reader.Read32(), 0x12345678u);
  EXPECT_EQ(reader.ReadByte(), 0x90u);
  EXPECT_EQ(reader.Tell(), (3u << 21) | 5u);
  reader.Seek((3u << 21) | 0u);
  EXPECT_EQ(reader.Read24(), 0x123456u);
  EXPECT_EQ(reader.ReadNibble(), 0x7u);
}

TEST(BitReaderTest, ReadingPastTheEndYieldsZerosAndFlagsOverrun) {
  BitReader reader;
  reader.OpenBytes("\xFF");
  reader.Seek(0);
  EXPECT_EQ(reader.ReadBits(6), 0x3Fu);
  EXPECT_FALSE(reader.overrun());
  EXPECT_EQ(reader.ReadBits(4), 0b1100u);  // two real bits, two past the end
  EXPECT_TRUE(reader.overrun());
  EXPECT_EQ(reader.Read32(), 0u);
  reader.Seek(0x1FFFFF);  // far beyond the file: still no access outside it
  EXPECT_FALSE(reader.overrun());
  EXPECT_EQ(reader.ReadByte(), 0u);
  EXPECT_TRUE(reader.overrun());
}

TEST(BitReaderTest, MagicAndMissingFile) {
  BitReader reader;
  reader.OpenBytes("DAP \x01");
  EXPECT_TRUE(reader.CheckMagic("DAP "));
  EXPECT_FALSE(reader.CheckMagic("DAL\""));
  reader.OpenBytes("DA");
  EXPECT_FALSE(reader.CheckMagic("DAP "));  // too short to hold a magic

  EXPECT_TRUE(reader.Open("/nonexistent/l1_key.bin").IsIOError());
}

TEST(BitReaderTest, DecodeWalksTheTreeOneBitPerLevel) {
  // Node 0: 'b' | 'c'; node 1 (root): 'a' | node 0. Codes a=0, b=10, c=11.
  HuffmanTree tree;
  ASSERT_TRUE(tree.Assign({{'b', 'c'}, {'a', 256}}).ok());
  BitReader reader;
  // a b c c a, then a code cut off by the end of the file.
  reader.OpenBytes(Bits("0 10 11 11 0 1"));
  reader.Seek(0);
  std::string decoded;
  for (int i = 0; i < 5; ++i) decoded += static_cast<char>(reader.Decode(tree));
  EXPECT_EQ(decoded, "abcca");
  EXPECT_EQ(reader.Decode(tree), 'b');  // "1" then a padding zero
  for (int i = 0; i < 6; ++i) EXPECT_EQ(reader.Decode(tree), 'a');  // the rest of the padding
  EXPECT_EQ(reader.Decode(tree), -1);  // past the end
}

}  // namespace
}  // namespace quillon
