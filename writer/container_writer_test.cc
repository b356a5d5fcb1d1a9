#include "writer/container_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/block_index.h"

namespace quillon {
namespace {

// Entry i is (i % 7) + 1 bits of a pattern that depends on i, so blocks start
// at every bit index and a misplaced address reads the wrong bits.
int EntryBits(uint32_t i) { return static_cast<int>(i % 7) + 1; }
uint32_t EntryValue(uint32_t i) { return (i * 2654435761u >> 7) & ((1u << EntryBits(i)) - 1); }

class ContainerWriterTest : public ::testing::Test {
 protected:
  ContainerOptions Options(uint32_t entries, int block_size) {
    ContainerOptions o;
    o.magic = "TEST";
    o.flags = 0x02;
    o.block_size = block_size;
    o.entry_count = entries;
    return o;
  }

  Status Write(const ContainerOptions& o, const std::string& kind_part) {
    starts_.clear();
    return WriteContainer(
        o,
        [this, &o](uint32_t i, BitWriter* out) {
          if (i % static_cast<uint32_t>(o.block_size) == 0) starts_.push_back(out->Tell());
          out->WriteBits(EntryValue(i), EntryBits(i));
          return Status::OK();
        },
        [&kind_part](BitWriter* out) {
          out->WriteBytes(kind_part);
          out->WriteBits(1, 1);  // padded to a byte by the container
          return Status::OK();
        },
        &file_, &layout_);
  }

  std::string file_;
  ContainerLayout layout_;
  std::vector<BitPosition> starts_;  // what the entry encoder saw at block starts
};

uint32_t Get24(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8 | static_cast<uint8_t>(s[at + 2]);
}

TEST_F(ContainerWriterTest, EngineReadsHeaderBlocksAndEntries) {
  struct Case {
    uint32_t entries;
    int block_size;
    bool force_wide;
  };
  const Case cases[] = {{1, 2, false},     {2, 2, false},     {3, 2, false},    {64, 4, false},
                        {100, 8, true},    {256, 256, false}, {257, 256, true}, {1000, 16, false},
                        {1000, 128, true}, {5, 256, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.entries << " entries, block size " << c.block_size << (c.force_wide ? ", wide" : ""));
    ContainerOptions o = Options(c.entries, c.block_size);
    o.force_wide = c.force_wide;
    ASSERT_TRUE(Write(o, "KIND").ok());
    EXPECT_EQ(layout_.wide, c.force_wide);
    EXPECT_EQ(layout_.file_size, file_.size());

    // Header, drawn by hand.
    EXPECT_EQ(file_.substr(0, 4), "TEST");
    EXPECT_EQ(static_cast<uint8_t>(file_[4]), c.force_wide ? 0x03 : 0x02);
    EXPECT_EQ(Get24(file_, 5), layout_.index_address);
    EXPECT_EQ(Get24(file_, 8), c.entries);
    EXPECT_EQ(static_cast<uint8_t>(file_[layout_.index_address]), c.block_size & 0xFF);
    const size_t width = c.force_wide ? 4 : 3;
    const size_t blocks =
        (c.entries + static_cast<uint32_t>(c.block_size) - 1) / static_cast<uint32_t>(c.block_size);
    const size_t kind_at = layout_.index_address + 1 + width * blocks;
    EXPECT_EQ(file_.substr(kind_at), "KIND\x80");
    EXPECT_EQ(starts_.front().byte_offset, kContainerHeaderSize);

    BitReader reader;
    reader.OpenBytes(file_);
    BlockIndex index;
    ASSERT_TRUE(index.Read(&reader).ok());
    EXPECT_EQ(index.entry_count, c.entries);
    EXPECT_EQ(index.block_size, c.block_size);
    EXPECT_EQ(index.flags & kFlagWideAddresses, c.force_wide ? kFlagWideAddresses : 0u);
    ASSERT_EQ(index.block_addresses, layout_.block_addresses);
    ASSERT_EQ(starts_.size(), blocks);
    EXPECT_EQ(reader.Tell(), reader.form().Make(static_cast<uint32_t>(kind_at), 0));

    // Every block decodes from its address, and runs on into the next one.
    for (size_t b = 0; b < blocks; ++b) {
      EXPECT_EQ(layout_.block_addresses[b],
                reader.form().Make(static_cast<uint32_t>(starts_[b].byte_offset), starts_[b].bit_index));
      reader.Seek(index.block_addresses[b]);
      for (uint32_t i = static_cast<uint32_t>(b) * static_cast<uint32_t>(c.block_size); i < c.entries; ++i) {
        uint32_t value = 0;
        for (int bit = 0; bit < EntryBits(i); ++bit) value = value << 1 | reader.ReadBits(1);
        ASSERT_EQ(value, EntryValue(i)) << "entry " << i << " read from block " << b;
      }
    }
  }
}

TEST_F(ContainerWriterTest, BlockSize256IsStoredAsZero) {
  ASSERT_TRUE(Write(Options(300, 256), "").ok());
  EXPECT_EQ(file_[layout_.index_address], '\0');
  EXPECT_EQ(layout_.block_addresses.size(), 2u);
}

// The narrow form holds while the last byte of the file has a narrow offset.
TEST_F(ContainerWriterTest, WideAddressesBeginWhereNarrowOnesEnd) {
  const uint32_t entries = 4;  // two blocks of two
  ASSERT_TRUE(Write(Options(entries, 2), "").ok());
  const uint64_t fixed = layout_.file_size - 1;  // everything but the kind part's padded bit
  const uint64_t narrow_max = AddressForm::Narrow().max_file_size();

  ASSERT_TRUE(Write(Options(entries, 2), std::string(narrow_max - fixed - 1, 'k')).ok());
  EXPECT_EQ(file_.size(), narrow_max);
  EXPECT_FALSE(layout_.wide);

  ASSERT_TRUE(Write(Options(entries, 2), std::string(narrow_max - fixed, 'k')).ok());
  EXPECT_TRUE(layout_.wide);
  EXPECT_EQ(file_.size(), narrow_max + 1 + 2);  // one more kind byte, one more byte per address
  EXPECT_EQ(static_cast<uint8_t>(file_[4]) & kFlagWideAddresses, kFlagWideAddresses);
  BitReader reader;
  reader.OpenBytes(file_);
  BlockIndex index;
  ASSERT_TRUE(index.Read(&reader).ok());
  EXPECT_EQ(index.block_addresses, layout_.block_addresses);
}

// Writers compare candidate layouts by their measured size: it must be the
// written size, on either side of the narrow form's limit and of every
// padding, and fail where writing fails.
TEST_F(ContainerWriterTest, MeasuredSizeIsTheWrittenSize) {
  const uint64_t narrow_max = AddressForm::Narrow().max_file_size();
  struct Case {
    uint32_t entries;
    int block_size;
    size_t kind_bytes;  // and one bit
    bool force_wide;
  };
  std::vector<Case> cases;
  for (uint32_t entries : {1u, 2u, 7u, 8u, 9u, 100u, 1001u}) {
    for (int block_size : {2, 8, 256}) {
      for (size_t kind_bytes : {size_t{0}, size_t{1}, size_t{5}}) {
        for (bool force_wide : {false, true}) cases.push_back({entries, block_size, kind_bytes, force_wide});
      }
    }
  }
  for (size_t near_limit = narrow_max - 40; near_limit <= narrow_max - 20; ++near_limit) {
    cases.push_back({4, 2, near_limit, false});
  }
  cases.push_back({4, 2, size_t{17} << 20, false});  // too large for either form
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entries << " entries, block size " << c.block_size << ", kind part "
                                      << c.kind_bytes << (c.force_wide ? ", wide" : ""));
    ContainerOptions o = Options(c.entries, c.block_size);
    o.force_wide = c.force_wide;
    const Status written = Write(o, std::string(c.kind_bytes, 'k'));
    uint64_t entry_bits = 0;
    for (uint32_t i = 0; i < c.entries; ++i) entry_bits += static_cast<uint64_t>(EntryBits(i));
    ContainerLayout measured;
    const Status s = MeasureContainer(o, entry_bits, 8 * c.kind_bytes + 1, &measured);
    ASSERT_EQ(s.ok(), written.ok()) << s.ToString() << " / " << written.ToString();
    if (!s.ok()) continue;
    EXPECT_EQ(measured.file_size, file_.size());
    EXPECT_EQ(measured.wide, layout_.wide);
  }
}

TEST_F(ContainerWriterTest, RejectsBadOptionsWithEmptyOutput) {
  struct Case {
    const char* name;
    ContainerOptions options;
  };
  auto with = [this](uint32_t entries, int block_size) { return Options(entries, block_size); };
  ContainerOptions short_magic = with(4, 2);
  short_magic.magic = "DAP";
  ContainerOptions wide_flag = with(4, 2);
  wide_flag.flags = kFlagWideAddresses;
  ContainerOptions big_flags = with(4, 2);
  big_flags.flags = 0x100;
  const Case cases[] = {
      {"no entries", with(0, 2)},         {"too many entries", with(kMaxEntryCount + 1, 256)},
      {"block size 0", with(4, 0)},       {"block size 1", with(4, 1)},
      {"block size 3", with(4, 3)},       {"block size 48", with(4, 48)},
      {"block size 512", with(4, 512)},   {"32,768 blocks", with(2 * 32768, 2)},
      {"short magic", short_magic},       {"wide flag from the caller", wide_flag},
      {"flags beyond a byte", big_flags},
  };
  for (const Case& c : cases) {
    file_ = "stale";
    const Status s = Write(c.options, "");
    EXPECT_TRUE(s.IsInvalidArgument()) << c.name << ": " << s.ToString();
    EXPECT_TRUE(file_.empty()) << c.name;
  }
  // The largest block count, at the smallest and the largest block size.
  EXPECT_TRUE(Write(with(2 * 32767, 2), "").ok());
  EXPECT_TRUE(Write(with(256 * 32767, 256), "").ok());
  EXPECT_TRUE(Write(with(256 * 32767 + 1, 256), "").IsInvalidArgument());
}

TEST_F(ContainerWriterTest, RejectsEntriesBeyondA24BitIndexAddress) {
  const std::string big(8u << 20, 'e');  // two of these end past byte 16,777,215
  ContainerOptions o = Options(2, 2);
  const Status s = WriteContainer(
      o,
      [&big](uint32_t, BitWriter* out) {
        out->WriteBytes(big);
        return Status::OK();
      },
      [](BitWriter*) { return Status::OK(); }, &file_);
  EXPECT_TRUE(s.IsInvalidArgument()) << s.ToString();
  EXPECT_TRUE(file_.empty());
}

TEST_F(ContainerWriterTest, CallbackFailuresAreReturned) {
  const Status entry_failure = WriteContainer(
      Options(10, 4),
      [](uint32_t i, BitWriter*) { return i == 6 ? Status::Corruption("bad entry") : Status::OK(); },
      [](BitWriter*) { return Status::OK(); }, &file_);
  EXPECT_TRUE(entry_failure.IsCorruption());
  EXPECT_EQ(entry_failure.message(), "entry 6: bad entry");
  EXPECT_TRUE(file_.empty());

  const Status kind_failure = WriteContainer(
      Options(10, 4),
      [](uint32_t, BitWriter* out) {
        out->WriteBits(1, 1);
        return Status::OK();
      },
      [](BitWriter*) { return Status::Corruption("bad tree"); }, &file_);
  EXPECT_TRUE(kind_failure.IsCorruption());
  EXPECT_TRUE(file_.empty());
}

}  // namespace
}  // namespace quillon
