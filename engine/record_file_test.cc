#include "engine/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/test_bits.h"
#include "writer/record_writer.h"

namespace quillon {
namespace {

// --- Files built by hand, bit by bit, so the reader is not only checked
// against our own writer.

// The four trees of the hand-built files, each spelled as its stored form.
struct Trees {
  // run count: 1 = 00, 2 = 01, 0 = 10, 128 = 11
  std::string run_count = Byte(2) + Leaf(1) + Leaf(2) + Leaf(0) + Leaf(128) + Node(0) + Node(1);
  // run length: 1 = 0, 2 = 1
  std::string run_length = Byte(0) + Leaf(1) + Leaf(2);
  // tag: N = 00, V|M = 01, N|F = 10, ADV|PL = 11
  std::string tag = Byte(2) + Leaf(0x01) + Leaf(0x24) + Leaf(0x41) + Leaf(0x82) + Node(0) + Node(1);
  // number format, three bits each: absolute f = 0 000, f = 1 001, f = 2 010,
  // f = 5 011, decrease k = 0 100, increase k = 2 101, repeat 110, absolute f = 6 111
  std::string format = Byte(6) + Leaf(0) + Leaf(1) + Leaf(2) + Leaf(5) + Leaf(64) + Leaf(130) + Leaf(192) +
                       Leaf(6) + Node(0) + Node(1) + Node(2) + Node(3) + Node(4) + Node(5);
};

// A whole record file around a spelled entry stream that begins at byte 11.
// block_starts are the bit offsets of the blocks' first records within the
// stream; the narrow addresses are worked out from them.
std::string RecordFileBytes(const std::string& entries, uint32_t entry_count, int block_size,
                            const std::vector<int>& block_starts, const Trees& trees = Trees()) {
  const std::string stream = Bits(entries);
  const uint32_t index_address = 11 + static_cast<uint32_t>(stream.size());
  std::string file = "DAL\"";
  file += Bits(Byte(0x00));  // flags: narrow addresses
  file += Bits(Byte(index_address >> 16) + Byte((index_address >> 8) & 0xFF) + Byte(index_address & 0xFF));
  file += Bits(Byte(entry_count >> 16) + Byte((entry_count >> 8) & 0xFF) + Byte(entry_count & 0xFF));
  file += stream;
  file += Bits(Byte(static_cast<unsigned>(block_size) & 0xFF));
  for (int start : block_starts) {
    const uint32_t a = ((static_cast<uint32_t>(start) % 8) << 21) | static_cast<uint32_t>(11 + start / 8);
    file += Bits(Byte(a >> 16) + Byte((a >> 8) & 0xFF) + Byte(a & 0xFF));
  }
  file += Bits(trees.run_count + trees.run_length + trees.tag + trees.format);
  return file;
}

// Five records, block size 2, so blocks start mid-byte at stream bits 35 and 71.
std::string HandBuiltRecords() {
  return RecordFileBytes(
      // Record 0: one run of two N; absolute f = 0 byte 5; repeat.        -> 5, 5
      "00 | 1 00 | 000 00000101 | 110"
      // Record 1: run count 128 (two N again); decrease k = 0; increase k = 2
      // with nibbles 3 then 1: 4 + (3 + 1 x 16) + 1.                      -> 4, 24
      "11 | 100 | 101 0011 0001"
      // Record 2, block 1: two runs, V|M and N|F; absolute f = 1 byte 0xAB;
      // absolute f = 2 byte 0x34 nibble 2 = 5.                           -> 171, 0x534
      "01 | 0 01 | 0 10 | 001 10101011 | 010 00110100 0101"
      // Record 3: run count 0, no translations.
      "10"
      // Record 4, block 2: one ADV|PL; absolute f = 5 byte 0x56 and
      // nibbles 4, 3, 2, 1 for bits 8-11, 12-15, 16-19, 20-23.            -> 0x123456
      "00 | 0 11 | 011 01010110 0100 0011 0010 0001",
      5, 2, {0, 35, 71});
}

struct ExpectedRecord {
  std::vector<WordClassTag> tags;
  std::vector<int32_t> numbers;
};

const ExpectedRecord kHandBuilt[] = {
    {{0x01, 0x01}, {5, 5}},
    {{0x01, 0x01}, {4, 24}},
    {{0x24, 0x41}, {171, 0x534}},
    {{}, {}},
    {{0x82}, {0x123456}},
};

void ExpectRecord(const TranslationRecord* got, const ExpectedRecord& want, int32_t i) {
  ASSERT_NE(got, nullptr) << "record " << i;
  ASSERT_EQ(got->count, want.tags.size()) << "record " << i;
  for (size_t t = 0; t < want.tags.size(); ++t) {
    EXPECT_EQ(got->tags[t], want.tags[t]) << "record " << i << " translation " << t;
    EXPECT_EQ(got->numbers[t], want.numbers[t]) << "record " << i << " translation " << t;
  }
}

TEST(RecordFileTest, ReadsHandBuiltFile) {
  RecordFile file;
  Status s = file.OpenBytes(HandBuiltRecords());
  ASSERT_TRUE(s.ok()) << s.ToString();
  EXPECT_EQ(file.entry_count(), 5u);
  EXPECT_EQ(file.blocks().block_size, 2);
  // Block 1 at byte 15 bit index 3, block 2 at byte 19 bit index 7.
  EXPECT_EQ(file.blocks().block_addresses, (std::vector<BitAddress>{0x00000B, 0x60000F, 0xE00013}));
  for (int32_t i : {0, 1, 2, 3, 4, 3, 1, 0, 4, 2}) {
    ExpectRecord(file.RecordAt(i), kHandBuilt[i], i);
    EXPECT_EQ(file.end_marker(), i == 3) << i;
  }
}

TEST(RecordFileTest, EmptyRecordReportsNoTranslations) {
  RecordFile file;
  ASSERT_TRUE(file.OpenBytes(HandBuiltRecords()).ok());
  ASSERT_NE(file.RecordAt(2), nullptr);  // two translations in the current record
  const TranslationRecord* empty = file.RecordAt(3);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->count, 0);
  EXPECT_TRUE(file.end_marker());
}

TEST(RecordFileTest, NumbersOutsideTheFileFailWithoutMovingTheCursor) {
  RecordFile file;
  ASSERT_TRUE(file.OpenBytes(HandBuiltRecords()).ok());
  ASSERT_NE(file.RecordAt(2), nullptr);
  for (int32_t i : {-1, 5, 6, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(file.RecordAt(i), nullptr) << i;
    EXPECT_EQ(file.cursor(), 2) << i;
  }
  RecordFile closed;
  EXPECT_EQ(closed.RecordAt(0), nullptr);
  file.Close();
  EXPECT_EQ(file.RecordAt(0), nullptr);
  EXPECT_EQ(file.entry_count(), 0u);
}

TEST(RecordFileTest, CursorMovesDecodeWhatTheyMust) {
  RecordFile file;
  ASSERT_TRUE(file.OpenBytes(HandBuiltRecords()).ok());
  struct Move {
    int32_t to;
    uint64_t decoded;
  };
  const Move moves[] = {
      {1, 2},  // no cursor: block 0 from its start
      {1, 0},  // the same number: nothing
      {0, 1},  // backwards: from the block start
      {1, 1},  // the next in the same block
      {2, 1},  // the next, but in block 1: a seek to its start
      {4, 1},  // block 2
      {3, 2},  // backwards into block 1
  };
  for (const Move& m : moves) {
    const uint64_t before = file.records_decoded();
    ExpectRecord(file.RecordAt(m.to), kHandBuilt[m.to], m.to);
    EXPECT_EQ(file.records_decoded() - before, m.decoded) << "to " << m.to;
    EXPECT_EQ(file.cursor(), m.to);
  }
}

TEST(RecordFileTest, WordClassLabels) {
  const struct {
    WordClassTag tag;
    const char* part_of_speech;
    const char* gender_number;
  } cases[] = {
      {0x00, "", ""},         {0x01, "N", ""},          {0x24, "V", "M"},     {0x41, "N", "F"},
      {0x62, "ADV", "N"},     {0x82, "ADV", "PL"},      {0xA3, "PREP", "MF"}, {0x05, "A", ""},
      {0x06, "PREF", ""},     {0x07, "ABBR", ""},       {0x08, "CONJ", ""},   {0x09, "INTRJ", ""},
      {0x0A, "PRON", ""},     {0x0B, "ID", ""},         {0x0C, "SUFF", ""},   {0x0D, "PHR", ""},
      {0x0E, "AUX", ""},      {0x0F, "", ""},           {0x1F, "", ""},       {0xC1, "N", ""},
      {0xFF, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(PartOfSpeechLabel(c.tag), c.part_of_speech) << int{c.tag};
    EXPECT_STREQ(GenderNumberLabel(c.tag), c.gender_number) << int{c.tag};
  }
  EXPECT_EQ(MakeWordClassTag(4, 1), 0x24);
  EXPECT_EQ(PartOfSpeech(0xA3), 3u);
  EXPECT_EQ(GenderNumber(0xA3), 5u);
}

// Streams that break a rule of the format, and a few that only come close.
// Unless a case gives its own trees, the trees are those of Trees above.
TEST(RecordFileTest, MalformedRecordsFailCleanly) {
  Trees long_runs;  // run length: 1 = 0, 255 = 1
  long_runs.run_length = Byte(0) + Leaf(1) + Leaf(255);
  Trees zero_runs;  // run length: 0 = 0, 1 = 1
  zero_runs.run_length = Byte(0) + Leaf(0) + Leaf(1);
  struct Case {
    const char* what;
    std::string entries;
    uint32_t count;
    Trees trees;
    std::vector<ExpectedRecord> want;  // empty: record count - 1 fails
  };
  const Case cases[] = {
      {"run count 128 at a block's first record", "11 000 00000001", 1, Trees(), {}},
      {"run lengths summing past 255", "01 | 1 00 | 0 00", 1, long_runs, {}},
      {"a run of 255 fills a record", "00 | 1 00" + std::string(255 * 11, '0'), 1, long_runs,
       {{std::vector<WordClassTag>(255, 0x01), std::vector<int32_t>(255, 0)}}},
      {"a run of length 0", "00 | 0 00 | 000 00000001", 1, zero_runs, {}},
      {"decrease first in a block", "00 0 00 | 100", 1, Trees(), {}},
      {"repeat first in a block", "00 0 00 | 110", 1, Trees(), {}},
      {"increase first in a block, after an empty record", "10 | 00 0 00 | 101 0011 0001", 2, Trees(), {}},
      {"increase after an empty record carries the number",
       "00 0 00 000 00000111 | 10 | 00 0 00 101 0000 0000", 3, Trees(),
       {{{0x01}, {7}}, {{}, {}}, {{0x01}, {8}}}},
      {"decrease below 0", "00 1 00 | 000 00000000 | 100", 1, Trees(), {}},
      {"increase past 16,777,215", "00 1 00 | 011 11111111 1111 1111 1111 1111 | 101 0000 0000", 1, Trees(),
       {}},
      {"absolute f = 6 with a bit above 24", "00 0 00 | 111 00000000 0000 0000 0000 0000 0001", 1, Trees(),
       {}},
      {"absolute f = 6 with its top nibble 0", "00 0 00 | 111 00000001 0000 0000 0000 0001 0000", 1, Trees(),
       {{{0x01}, {0x100001}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordFile file;
    Status s = file.OpenBytes(RecordFileBytes(c.entries, c.count, 4, {0}, c.trees));
    ASSERT_TRUE(s.ok()) << s.ToString();
    if (c.want.empty()) {
      EXPECT_EQ(file.RecordAt(static_cast<int32_t>(c.count) - 1), nullptr);
      EXPECT_EQ(file.cursor(), -1);
      continue;
    }
    for (size_t i = 0; i < c.want.size(); ++i) {
      ExpectRecord(file.RecordAt(static_cast<int32_t>(i)), c.want[i], static_cast<int32_t>(i));
    }
  }
}

TEST(RecordFileTest, BlockStartsDoNotLeanOnEarlierBlocks) {
  // Records 0 and 1 (block 0) are sound; block 1 begins with a decrease, or
  // with run count 128, which only the record before could explain. Reading
  // block 0 first must not make either acceptable.
  const std::string sound = "00 0 00 000 00000111 | 00 0 00 000 00000111 | ";
  for (const std::string& bad : {std::string("00 0 00 100"), std::string("11 000 00000001")}) {
    RecordFile file;
    ASSERT_TRUE(file.OpenBytes(RecordFileBytes(sound + bad, 3, 2, {0, 32})).ok());
    ExpectRecord(file.RecordAt(1), {{0x01}, {7}}, 1);
    EXPECT_EQ(file.RecordAt(2), nullptr) << bad;
    ExpectRecord(file.RecordAt(0), {{0x01}, {7}}, 0);
    EXPECT_EQ(file.RecordAt(2), nullptr) << bad;
  }
}

TEST(RecordFileTest, ReadingPastTheEndFails) {
  // Block 2 moved to the last bit of the file: its run count has 2 bits.
  std::string bytes = HandBuiltRecords();
  const uint32_t last = static_cast<uint32_t>(bytes.size() - 1);
  bytes.replace(31, 3, Bits(Byte(0xE0) + Byte(last >> 8) + Byte(last & 0xFF)));
  RecordFile file;
  ASSERT_TRUE(file.OpenBytes(bytes).ok());
  ExpectRecord(file.RecordAt(3), kHandBuilt[3], 3);
  EXPECT_EQ(file.RecordAt(4), nullptr);
  EXPECT_EQ(file.cursor(), -1);
  ExpectRecord(file.RecordAt(0), kHandBuilt[0], 0);  // the rest of the file still reads
}

TEST(RecordFileTest, RejectsBrokenFiles) {
  const std::string good = HandBuiltRecords();
  struct Case {
    const char* what;
    size_t offset;
    std::string bytes;
  };
  // The index starts at byte 24: block size, three addresses, then the trees.
  const Case cases[] = {
      {"headword index magic", 0, "DAP "},
      {"zero entries", 8, std::string("\0\0\0", 3)},
      {"block size 3", 24, "\x03"},
      {"block address beyond the end", 28, std::string("\x00\x40\x00", 3)},
      {"index address beyond the end", 5, std::string("\x00\x10\x00", 3)},
      // Byte 34 is the run-count tree's n; its first child (flag, then 8
      // value bits) starts at byte 35 and becomes node 0x41 of a 3-node table.
      {"tree naming a node beyond its table", 35, "\xA0"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.offset, c.bytes.size(), c.bytes);
    RecordFile file;
    Status s = file.OpenBytes(bad);
    EXPECT_TRUE(s.IsCorruption()) << c.what << ": " << s.ToString();
    EXPECT_EQ(file.RecordAt(0), nullptr) << c.what;
  }
  RecordFile file;
  EXPECT_TRUE(file.Open("/nonexistent/l1l2_rc.bin").IsIOError());
}

// --- Round trips through the writer, checked against the records written.

// Random records with what the writer must handle: runs of equal tags, the
// tags of the record before (run count 128), numbers that repeat, step a
// little, jump far or are small, empty records, records of 255 translations,
// and records whose tags fall into exactly 128 runs.
std::vector<TranslationList> RandomRecords(size_t count, unsigned salt) {
  std::mt19937 rng(salt);
  auto below = [&rng](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
  const WordClassTag tags[] = {0x01, 0x02, 0x04, 0x05, 0x21, 0x41, 0x61, 0x84, 0xA1, 0x0D, 0x00, 0xFF};
  auto fill = [&](TranslationList* record, size_t size) {
    while (record->size() < size) {
      const WordClassTag tag = tags[below(sizeof tags)];
      const size_t run = 1 + below(below(4) == 0 ? 40 : 3);
      for (size_t r = 0; r < run && record->size() < size; ++r) record->push_back({tag, 0});
    }
  };
  std::vector<TranslationList> records(count);
  int32_t number = 0;
  for (size_t i = 0; i < count; ++i) {
    TranslationList& record = records[i];
    const uint32_t kind = below(100);
    if (kind < 10) {
      continue;  // empty
    } else if (kind < 13) {
      fill(&record, kMaxTranslations);
    } else if (kind < 15) {
      // Alternating tags, then a pair: 129 translations in 128 runs.
      for (size_t t = 0; t < 127; ++t) record.push_back({tags[t % 2], 0});
      record.push_back({tags[2], 0});
      record.push_back({tags[2], 0});
    } else if (kind < 27 && i > 0 && !records[i - 1].empty()) {
      record = records[i - 1];  // the same tags; new numbers below
    } else {
      fill(&record, 1 + below(12));
    }
    for (RecordTranslation& t : record) {
      const uint32_t step = below(100);
      if (step < 15) {
        // the same number again
      } else if (step < 55) {
        number += static_cast<int32_t>(below(40)) - 20;
      } else if (step < 70) {
        number += static_cast<int32_t>(below(5000)) - 2500;
      } else if (step < 85) {
        number = static_cast<int32_t>(below(256));
      } else {
        number = static_cast<int32_t>(below(kMaxTargetNumber + 1u));
      }
      number = std::max(0, std::min(kMaxTargetNumber, number));
      t.number = number;
    }
  }
  return records;
}

void ExpectSame(const TranslationRecord* got, const TranslationList& want, int32_t i) {
  ASSERT_NE(got, nullptr) << "record " << i;
  ASSERT_EQ(got->count, want.size()) << "record " << i;
  for (size_t t = 0; t < want.size(); ++t) {
    ASSERT_EQ(got->tags[t], want[t].tag) << "record " << i << " translation " << t;
    ASSERT_EQ(got->numbers[t], want[t].number) << "record " << i << " translation " << t;
  }
}

struct RoundTrip {
  int block_size;  // 0: the writer chooses
  bool wide;
  size_t count;
};

class RecordFileRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RecordFileRoundTripTest, ReadsBackWhatWasWritten) {
  const RoundTrip& p = GetParam();
  const std::vector<TranslationList> records = RandomRecords(p.count, 7 + p.block_size);
  RecordFileOptions options;
  options.block_size = p.block_size;
  options.force_wide = p.wide;
  std::string bytes;
  RecordFileStats stats;
  Status s = BuildRecordFile(records, options, &bytes, &stats);
  ASSERT_TRUE(s.ok()) << s.ToString();

  RecordFile file;
  s = file.OpenBytes(bytes);
  ASSERT_TRUE(s.ok()) << s.ToString();
  ASSERT_EQ(file.entry_count(), records.size());
  EXPECT_EQ(file.blocks().block_size, stats.block_size);
  if (p.block_size != 0) {
    EXPECT_EQ(stats.block_size, p.block_size);
  }
  EXPECT_EQ(file.blocks().flags & kFlagWideAddresses, p.wide ? kFlagWideAddresses : 0u);

  for (size_t i = 0; i < records.size(); ++i) {  // in sequence
    ExpectSame(file.RecordAt(static_cast<int32_t>(i)), records[i], static_cast<int32_t>(i));
    ASSERT_EQ(file.end_marker(), records[i].empty());
  }
  std::mt19937 rng(11);
  for (int n = 0; n < 1000; ++n) {  // at random
    const int32_t i = static_cast<int32_t>(rng() % records.size());
    ExpectSame(file.RecordAt(i), records[i], i);
  }
  for (size_t i = records.size(); i-- > 0;) {  // backwards
    ExpectSame(file.RecordAt(static_cast<int32_t>(i)), records[i], static_cast<int32_t>(i));
  }
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, RecordFileRoundTripTest,
                         ::testing::Values(RoundTrip{2, false, 1}, RoundTrip{2, false, 301},
                                           RoundTrip{4, true, 256}, RoundTrip{16, false, 1000},
                                           RoundTrip{64, true, 777}, RoundTrip{256, false, 1000},
                                           RoundTrip{256, true, 3}, RoundTrip{0, false, 2000}));

TEST(RecordFileRoundTripTest, EmptyAndRepeatedRecordsAtBlockEdges) {
  // Empty records first in a block, and a record with the tags of the one
  // before it first in a block, where run count 128 may not be used.
  const TranslationList pair = {{0x01, 70000}, {0x24, 70000}};
  const std::vector<TranslationList> records = {pair, {},   {},   {},           pair, pair,
                                                {},   pair, pair, {{0x01, 3}}, pair};
  for (int block_size : {2, 4, 8}) {
    RecordFileOptions options;
    options.block_size = block_size;
    std::string bytes;
    ASSERT_TRUE(BuildRecordFile(records, options, &bytes).ok());
    RecordFile file;
    ASSERT_TRUE(file.OpenBytes(bytes).ok());
    for (int32_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 8, 4, 1, 10, 3}) {
      ExpectSame(file.RecordAt(i), records[i], i);
    }
  }
}

// --- Cursor rules, counted in decoded records.

class RecordFileCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    records_ = RandomRecords(64, 99);
    RecordFileOptions options;
    options.block_size = 16;
    std::string bytes;
    ASSERT_TRUE(BuildRecordFile(records_, options, &bytes).ok());
    ASSERT_TRUE(file_.OpenBytes(bytes).ok());
  }
  uint64_t Cost(int32_t i) {
    const uint64_t before = file_.records_decoded();
    ExpectSame(file_.RecordAt(i), records_[i], i);
    EXPECT_EQ(file_.cursor(), i);
    return file_.records_decoded() - before;
  }
  std::vector<TranslationList> records_;
  RecordFile file_;
};

TEST_F(RecordFileCursorTest, EachMoveDecodesWhatItMust) {
  EXPECT_EQ(Cost(20), 5u);   // no cursor yet: block 1 from its start
  EXPECT_EQ(Cost(20), 0u);   // the same number: nothing
  EXPECT_EQ(Cost(21), 1u);   // the next one
  EXPECT_EQ(Cost(24), 3u);   // cursor + 3 in the same block
  EXPECT_EQ(Cost(23), 8u);   // backwards: from the block start
  EXPECT_EQ(Cost(31), 8u);   // forwards to the last of the block
  EXPECT_EQ(Cost(32), 1u);   // the next block: from its start, which is the same
  EXPECT_EQ(Cost(50), 3u);   // a later block: from its start
  EXPECT_EQ(Cost(63), 13u);  // the last record, on from 50
  EXPECT_EQ(Cost(48), 1u);   // back to the block's first
  EXPECT_EQ(file_.RecordAt(64), nullptr);
  EXPECT_EQ(file_.cursor(), 48);  // a failed call leaves the cursor
}

// --- States kept inside a block that a jump went deep into.

// The file of records at block_size; "" when the writer fails.
std::string RecordsFile(const std::vector<TranslationList>& records, int block_size) {
  RecordFileOptions options;
  options.block_size = block_size;
  std::string bytes;
  return BuildRecordFile(records, options, &bytes).ok() ? bytes : std::string();
}

TEST(RecordFileKeptTest, ADeepJumpKeepsTheBlockAndLaterJumpsAreShort) {
  const std::vector<TranslationList> records = RandomRecords(1024, 31);
  RecordFile file;
  ASSERT_TRUE(file.OpenBytes(RecordsFile(records, 128)).ok());
  ExpectSame(file.RecordAt(256 + 100), records[256 + 100], 256 + 100);  // block 2, kept whole
  struct Case {
    uint32_t j;         // record within block 2
    uint64_t decoded;   // from the nearest kept state before it
  };
  const Case cases[] = {{9, 1}, {16, 8}, {17, 1}, {127, 7}, {5, 6}, {100, 4}};
  for (const Case& c : cases) {
    ExpectSame(file.RecordAt(0), records[0], 0);  // the cursor elsewhere
    const uint64_t before = file.records_decoded();
    ExpectSame(file.RecordAt(static_cast<int32_t>(256 + c.j)), records[256 + c.j], 256 + c.j);
    EXPECT_EQ(file.records_decoded() - before, c.decoded) << c.j;
  }
}

TEST(RecordFileKeptTest, DroppingWhatIsKeptChangesNoAnswer) {
  const std::vector<TranslationList> records = RandomRecords(2000, 41);
  const std::string bytes = RecordsFile(records, 64);
  RecordFile roomy, tight;
  ASSERT_TRUE(roomy.OpenBytes(bytes).ok());
  ASSERT_TRUE(tight.OpenBytes(bytes).ok());
  tight.LimitKeptBytes(1);  // everything kept is dropped before each block is decoded whole
  std::mt19937 rng(12);
  for (int n = 0; n < 3000; ++n) {
    const int32_t i = static_cast<int32_t>(rng() % records.size());
    ExpectSame(roomy.RecordAt(i), records[i], i);
    ExpectSame(tight.RecordAt(i), records[i], i);
  }
}

// --- Malformed files: every truncation and many byte flips must fail cleanly.

TEST(RecordFileCorruptionTest, TruncationsAndFlipsNeverCrash) {
  const std::vector<TranslationList> records = RandomRecords(200, 21);
  RecordFileOptions options;
  options.block_size = 8;
  std::string bytes;
  ASSERT_TRUE(BuildRecordFile(records, options, &bytes).ok());

  auto exercise = [](const std::string& damaged) {
    RecordFile file;
    if (!file.OpenBytes(damaged).ok()) return;
    const int32_t n = static_cast<int32_t>(file.entry_count());
    auto check = [&file](int32_t i) {
      const TranslationRecord* r = file.RecordAt(i);
      if (r == nullptr) return;
      for (int t = 0; t < r->count; ++t) {
        ASSERT_GE(r->numbers[t], 0);
        ASSERT_LE(r->numbers[t], kMaxTargetNumber);
      }
    };
    for (int32_t i = 0; i < n && i < 300; ++i) check(i);
    for (int32_t i : {n - 1, n / 2, n / 3, n / 2 + 1, 0, n}) check(i);
  };
  for (size_t len = 0; len < bytes.size(); ++len) exercise(bytes.substr(0, len));
  std::mt19937 rng(5);
  for (int n = 0; n < 3000; ++n) {
    std::string bad = bytes;
    const int flips = 1 + static_cast<int>(rng() % 3);
    for (int f = 0; f < flips; ++f) bad[rng() % bad.size()] ^= static_cast<char>(1 << (rng() % 8));
    exercise(bad);
  }
}

}  // namespace
}  // namespace quillon
