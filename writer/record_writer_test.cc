#include "writer/record_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/block_index.h"
#include "engine/huffman_tree.h"
#include "writer/container_writer.h"
#include "writer/headword_index_writer.h"

namespace quillon {
namespace {

// --- Number formats.

TEST(RecordWriterTest, ChoosesTheFormatWithFewestNibbles) {
  struct Case {
    int32_t previous;  // -1: first after a block address
    int32_t number;
    unsigned format;
    int nibbles;
  };
  const Case cases[] = {
      {-1, 0, 0, 2},           {-1, 255, 0, 2},          {-1, 256, 2, 3},
      {-1, 0xFFF, 2, 3},       {-1, 0x1000, 3, 4},       {-1, 0xFFFFFF, 5, 6},
      {-1, 7, 0, 2},           {7, 7, 192, 0},           {10, 11, 128, 0},
      {10, 9, 64, 0},          {10, 12, 129, 1},         {10, 26, 129, 1},
      {10, 27, 130, 2},        {4, 24, 130, 2},          {20, 5, 65, 1},
      // A small number far from the one before: the byte is shorter.
      {1000, 5, 0, 2},         {300, 5, 0, 2},           {0x100000, 200, 0, 2},
      // Ties go to the relative form.
      {5, 300, 131, 3},        {0, 0xFFFFFF, 134, 6},    {0xFFFFFF, 0, 0, 2},
      {5, 0x10000, 132, 4},    {0x10000, 0x10010, 129, 1}, {300, 44, 66, 2},
  };
  for (const Case& c : cases) {
    const NumberCode code = ChooseNumberFormat(c.previous, c.number);
    EXPECT_EQ(code.format, c.format) << c.previous << " -> " << c.number;
    EXPECT_EQ(code.nibbles, c.nibbles) << c.previous << " -> " << c.number;
  }
}

// Every format that can carry number after previous, with its nibbles, as
// the reader decodes them.
int FewestNibbles(int32_t previous, int32_t number) {
  int best = 1000;
  for (unsigned f = 0; f < 64; ++f) {
    const unsigned bits = 4 * (f < 2 ? 2 : f + 1);
    if (bits >= 32 || static_cast<uint32_t>(number) < (1u << bits)) {
      best = std::min(best, f < 2 ? 2 : static_cast<int>(f) + 1);
    }
  }
  if (previous < 0) return best;
  if (number == previous) return 0;
  const int64_t step = (number > previous ? int64_t{number} - previous : int64_t{previous} - number) - 1;
  for (int k = 0; k < 64; ++k) {
    if (k >= 8 || step < (int64_t{1} << (4 * k))) {
      best = std::min(best, k);
      break;
    }
  }
  return best;
}

// True when format, as the reader decodes it, can give number after previous.
bool Carries(unsigned format, int32_t previous, int32_t number) {
  const unsigned value = format & kFormatValueMask;
  const int64_t limit = int64_t{1} << (4 * value);
  switch (format & kFormatKindMask) {
    case kFormatAbsolute:
      return number < (int64_t{1} << (4 * (value < 2 ? 2 : value + 1)));
    case kFormatIncrease:
      return previous >= 0 && number > previous && number - previous - 1 < limit;
    case kFormatDecrease:
      return previous >= 0 && number < previous && previous - number - 1 < limit;
    default:
      return previous >= 0 && number == previous;
  }
}

TEST(RecordWriterTest, FormatChoiceIsMinimalAndDecodable) {
  std::mt19937 rng(17);
  auto pick = [&rng]() {
    const int bits = 1 + static_cast<int>(rng() % 24);
    return static_cast<int32_t>(rng() & ((1u << bits) - 1));
  };
  for (int n = 0; n < 20000; ++n) {
    const int32_t previous = n % 10 == 0 ? -1 : pick();
    int32_t number = pick();
    if (n % 7 == 0 && previous >= 0) number = previous;
    if (n % 5 == 0 && previous >= 0) {
      number = std::clamp(previous + static_cast<int32_t>(rng() % 41) - 20, 0, kMaxTargetNumber);
    }
    const NumberCode code = ChooseNumberFormat(previous, number);
    ASSERT_TRUE(Carries(code.format, previous, number)) << previous << " -> " << number;
    ASSERT_EQ(code.nibbles, FewestNibbles(previous, number)) << previous << " -> " << number;
    if (previous < 0) {
      ASSERT_EQ(code.format & kFormatKindMask, kFormatAbsolute);
    }
  }
}

// --- What the trees of a written file hold.

// The leaves of tree `which` (0 run count, 1 run length, 2 tag, 3 format).
std::set<unsigned> TreeLeaves(const std::string& bytes, int which) {
  BitReader reader;
  reader.OpenBytes(bytes);
  BlockIndex blocks;
  EXPECT_TRUE(reader.CheckMagic(kRecordFileMagic));
  EXPECT_TRUE(blocks.Read(&reader).ok());
  HuffmanTree tree;
  for (int t = 0; t <= which; ++t) EXPECT_TRUE(tree.Read(&reader).ok());
  std::set<unsigned> leaves;
  for (const HuffmanTree::Node& node : tree.nodes()) {
    for (uint16_t child : node) {
      if (child < 256) leaves.insert(child);
    }
  }
  return leaves;
}

std::string Build(const std::vector<TranslationList>& records, int block_size) {
  RecordFileOptions options;
  options.block_size = block_size;
  std::string bytes;
  const Status s = BuildRecordFile(records, options, &bytes);
  EXPECT_TRUE(s.ok()) << s.ToString();
  return bytes;
}

TEST(RecordWriterTest, RepeatsTagsWithRunCount128ExceptAtBlockStarts) {
  const std::vector<TranslationList> same(8, TranslationList{{0x01, 10}, {0x01, 11}, {0x24, 12}});
  // Each block's first record has 2 runs; the others repeat it.
  EXPECT_EQ(TreeLeaves(Build(same, 4), 0), (std::set<unsigned>{2, 128}));
  EXPECT_EQ(TreeLeaves(Build(same, 4), 1), (std::set<unsigned>{1, 2}));
  // Block size 2 with every other record empty: no record has the tags of
  // the record before it.
  std::vector<TranslationList> gaps = same;
  for (size_t i = 1; i < gaps.size(); i += 2) gaps[i].clear();
  EXPECT_EQ(TreeLeaves(Build(gaps, 2), 0), (std::set<unsigned>{0, 2}));
}

TEST(RecordWriterTest, EqualAndNearbyNumbersUseShortFormats) {
  // All numbers equal: the first of each block absolute, then repeats.
  const std::vector<TranslationList> equal(16, TranslationList{{0x01, 7}, {0x01, 7}});
  EXPECT_EQ(TreeLeaves(Build(equal, 4), 3), (std::set<unsigned>{kFormatAbsolute, kFormatRepeat}));
  // Counting up by one across records: increases with no nibbles.
  std::vector<TranslationList> counting(16);
  for (int i = 0; i < 16; ++i) counting[i] = {{0x01, 5000 + 2 * i}, {0x01, 5001 + 2 * i}};
  EXPECT_EQ(TreeLeaves(Build(counting, 8), 3), (std::set<unsigned>{3, kFormatIncrease}));
}

TEST(RecordWriterTest, SplitsARunWhenTagsFallInto128Runs) {
  TranslationList record;
  for (int t = 0; t < 127; ++t) record.push_back({static_cast<WordClassTag>(t % 2 + 1), 1});
  record.push_back({0x05, 1});
  record.push_back({0x05, 1});
  record.push_back({0x05, 1});  // 127 runs of one, one of three: 128 runs
  const std::string bytes = Build({record}, 2);
  EXPECT_EQ(TreeLeaves(bytes, 0).count(129), 1u);
  EXPECT_EQ(TreeLeaves(bytes, 0).count(128), 0u);
  EXPECT_EQ(TreeLeaves(bytes, 1), (std::set<unsigned>{1, 2}));
}

// --- Errors.

TEST(RecordWriterTest, RejectsWhatCannotBeStored) {
  TranslationList single_runs;  // 128 runs of one translation each
  for (int t = 0; t < 128; ++t) single_runs.push_back({static_cast<WordClassTag>(t % 2 + 1), 1});
  struct Case {
    const char* what;
    std::vector<TranslationList> records;
    int block_size;
  };
  const Case cases[] = {
      {"no records", {}, 0},
      {"256 translations", {TranslationList(256, {0x01, 1})}, 0},
      {"a negative number", {{{0x01, 5}, {0x01, -1}}}, 0},
      {"a number past 16,777,215", {{{0x01, 0x1000000}}}, 0},
      {"block size 3", {{{0x01, 1}}}, 3},
      {"block size 1", {{{0x01, 1}}}, 1},
      {"block size 512", {{{0x01, 1}}}, 512},
      {"128 single runs", {single_runs}, 0},
      {"128 single runs after a record with the same tags", {single_runs, single_runs}, 4},
      {"more than 32,767 blocks", std::vector<TranslationList>(2 * 32768), 2},
  };
  for (const Case& c : cases) {
    RecordFileOptions options;
    options.block_size = c.block_size;
    std::string bytes = "stale";
    const Status s = BuildRecordFile(c.records, options, &bytes);
    EXPECT_TRUE(s.IsInvalidArgument()) << c.what << ": " << s.ToString();
    EXPECT_TRUE(bytes.empty()) << c.what;
  }
}

// --- Determinism and the block size choice.

std::vector<TranslationList> SomeRecords(size_t count, unsigned salt) {
  std::mt19937 rng(salt);
  std::vector<TranslationList> records(count);
  int32_t number = 0;
  for (TranslationList& record : records) {
    const size_t size = rng() % 6;
    for (size_t t = 0; t < size; ++t) {
      if (rng() % 4 == 0) {
        number = static_cast<int32_t>(rng() % 60000);  // a jump
      } else {
        number += static_cast<int32_t>(rng() % 30);  // a step
      }
      record.push_back({static_cast<WordClassTag>(1 + rng() % 3), std::min(number, kMaxTargetNumber)});
    }
  }
  return records;
}

TEST(RecordWriterTest, SameInputGivesTheSameBytes) {
  const std::vector<TranslationList> records = SomeRecords(3000, 4);
  std::string first, second;
  RecordFileStats stats;
  ASSERT_TRUE(BuildRecordFile(records, RecordFileOptions(), &first, &stats).ok());
  ASSERT_TRUE(BuildRecordFile(records, RecordFileOptions(), &second).ok());
  EXPECT_EQ(first, second);
  EXPECT_EQ(stats.file_size, first.size());
  EXPECT_FALSE(stats.wide);
}

TEST(RecordWriterTest, ChoosesTheSmallestBlockSizeWithinTheSlack) {
  for (unsigned salt : {1u, 2u, 3u}) {
    const std::vector<TranslationList> records = SomeRecords(1500 * salt, salt);
    std::string chosen;
    RecordFileStats stats;
    ASSERT_TRUE(BuildRecordFile(records, RecordFileOptions(), &chosen, &stats).ok());
    size_t smallest = SIZE_MAX;
    std::vector<std::pair<int, std::string>> explicit_files;
    for (int size = 2; size <= 256; size *= 2) {
      explicit_files.push_back({size, Build(records, size)});
      smallest = std::min(smallest, explicit_files.back().second.size());
    }
    for (const auto& [size, bytes] : explicit_files) {
      const bool within = bytes.size() * 100 <= smallest * (100 + kBlockSizeSlackPercent);
      if (size < stats.block_size) {
        EXPECT_FALSE(within) << "block size " << size;
      }
      if (size == stats.block_size) {
        EXPECT_TRUE(within);
        EXPECT_EQ(bytes, chosen);
      }
    }
  }
}

TEST(RecordWriterTest, WideAddressesOnRequest) {
  const std::vector<TranslationList> records = SomeRecords(100, 8);
  RecordFileOptions options;
  options.block_size = 8;
  options.force_wide = true;
  std::string bytes;
  RecordFileStats stats;
  ASSERT_TRUE(BuildRecordFile(records, options, &bytes, &stats).ok());
  EXPECT_TRUE(stats.wide);
  EXPECT_EQ(stats.block_size, 8);
  EXPECT_EQ(static_cast<unsigned>(bytes[4]) & kFlagWideAddresses, kFlagWideAddresses);
  // 13 blocks of 4-byte addresses against 3-byte ones.
  EXPECT_EQ(bytes.size(), Build(records, 8).size() + BlockCount(100, 8));
}

}  // namespace
}  // namespace quillon
