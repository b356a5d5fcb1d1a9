#include "writer/bit_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/test_bits.h"

namespace quillon {
namespace {

using Write = std::pair<uint32_t, int>;  // value, bits

std::string Written(const std::vector<Write>& writes) {
  BitWriter w;
  for (const Write& x : writes) w.WriteBits(x.first, x.second);
  return w.bytes();
}

TEST(BitWriterTest, LaysOutBitsMostSignificantFirst) {
  struct Case {
    const char* name;
    std::vector<Write> writes;
    std::string expected;
  };
  const Case cases[] = {
      {"single bits then three", {{1, 1}, {0, 1}, {5, 3}}, Bits("1 0 101")},
      {"a byte after two bits straddles", {{3, 2}, {0xFF, 8}}, Bits("11 11111111")},
      {"24 bits at bit 3 are big-endian", {{5, 3}, {0x123456, 24}}, Bits("101 | 00010010 00110100 01010110")},
      {"32 bits at a byte boundary", {{0xDEADBEEF, 32}}, "\xDE\xAD\xBE\xEF"},
      {"32 bits at bit 1", {{1, 1}, {0x80000001, 32}}, Bits("1 | 10000000 00000000 00000000 00000001")},
      {"bits above n are ignored", {{0xFFFFFFF0, 4}, {0xF0, 4}}, Bits("0000 0000")},
      {"zero bits write nothing", {{0xFF, 0}, {1, 1}}, Bits("1")},
      {"a 9-bit Huffman child", {{0x141, 9}, {0x041, 9}}, Bits("1 01000001 | 0 01000001")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Written(c.writes), c.expected) << c.name;
  }
}

TEST(BitWriterTest, TellCountsBitsLikeTheReader) {
  BitWriter w;
  EXPECT_EQ(w.Tell().byte_offset, 0u);
  EXPECT_EQ(w.Tell().bit_index, 0);
  w.WriteBits(0x7FF, 11);
  EXPECT_EQ(w.Tell().byte_offset, 1u);
  EXPECT_EQ(w.Tell().bit_index, 3);
  EXPECT_FALSE(w.byte_aligned());
  w.PadToByte();
  EXPECT_EQ(w.Tell().byte_offset, 2u);
  EXPECT_EQ(w.Tell().bit_index, 0);
  w.PadToByte();  // already there: nothing
  EXPECT_EQ(w.bit_count(), 16u);
  EXPECT_EQ(w.bytes(), Bits("11111111 111"));
}

TEST(BitWriterTest, PatchOverwritesOnlyTheNamedBytes) {
  BitWriter w;
  w.WriteBytes("abcdefghi");
  w.WriteBits(1, 1);  // a partly filled last byte must survive patches
  w.PatchByte(0, 'X');
  w.Patch24(1, 0x313233);
  w.Patch32(4, 0x34353637);
  EXPECT_EQ(w.bytes(), std::string("X1234567i") + Bits("1"));
  w.WriteBits(0x7F, 7);
  EXPECT_EQ(w.bytes(), std::string("X1234567i\xFF"));
}

TEST(BitWriterTest, AppendAndWriteBytesMatchBitByBitWriting) {
  std::mt19937 rng(7);
  const std::string raw = "\x01\x80\xFF";
  for (int round = 0; round < 200; ++round) {
    std::vector<Write> head, tail;
    for (int i = static_cast<int>(rng() % 3); i > 0; --i)
      head.push_back({rng(), static_cast<int>(rng() % 13)});
    for (int i = static_cast<int>(rng() % 6); i > 0; --i)
      tail.push_back({rng(), static_cast<int>(rng() % 33)});

    BitWriter expected, joined, tail_writer;
    for (const Write& x : head) {
      expected.WriteBits(x.first, x.second);
      joined.WriteBits(x.first, x.second);
    }
    for (const Write& x : tail) {
      expected.WriteBits(x.first, x.second);
      tail_writer.WriteBits(x.first, x.second);
    }
    for (char c : raw) expected.WriteBits(static_cast<uint8_t>(c), 8);
    joined.Append(tail_writer);
    joined.WriteBytes(raw);
    ASSERT_EQ(joined.bytes(), expected.bytes()) << "round " << round;
    ASSERT_EQ(joined.bit_count(), expected.bit_count()) << "round " << round;
  }
}

TEST(BitWriterTest, ReleaseEmptiesTheWriter) {
  BitWriter w;
  w.WriteBits(5, 3);
  EXPECT_EQ(w.Release(), Bits("101"));
  EXPECT_EQ(w.bit_count(), 0u);
  EXPECT_TRUE(w.bytes().empty());
  w.WriteByte(0x41);
  EXPECT_EQ(w.bytes(), "A");
}

// The twin check: whatever is written, BitReader reads back, and both agree
// on every position.
TEST(BitWriterTest, BitReaderReadsBackEveryWriteAndPosition) {
  std::mt19937 rng(11);
  std::vector<Write> writes;
  std::vector<BitPosition> before;
  BitWriter w;
  for (int i = 0; i < 2000; ++i) {
    const int n = 1 + static_cast<int>(rng() % 32);
    const uint32_t value = n == 32 ? rng() : rng() & ((1u << n) - 1);
    before.push_back(w.Tell());
    w.WriteBits(value, n);
    writes.push_back({value, n});
  }
  BitReader r;
  r.OpenBytes(w.bytes());
  const AddressForm narrow = AddressForm::Narrow();
  for (size_t i = 0; i < writes.size(); ++i) {
    if (i % 97 == 0) r.Seek(narrow.Make(static_cast<uint32_t>(before[i].byte_offset), before[i].bit_index));
    ASSERT_EQ(r.Tell(), narrow.Make(static_cast<uint32_t>(before[i].byte_offset), before[i].bit_index))
        << "write " << i;
    uint32_t value = 0;
    for (int left = writes[i].second; left > 0;) {
      const int n = left < 8 ? left : 8;
      value = (value << n) | r.ReadBits(n);
      left -= n;
    }
    ASSERT_EQ(value, writes[i].first) << "write " << i;
  }
  EXPECT_FALSE(r.overrun());
}

}  // namespace
}  // namespace quillon
