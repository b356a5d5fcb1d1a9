#include "engine/file_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/bit_reader.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

constexpr uint64_t kPage = FilePages::kPageSize;

// Byte i of the test files is i mod 251, so a page read from the wrong
// place shows.
std::string Pattern(uint64_t size) {
  std::string bytes(size, '\0');
  for (uint64_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FilePagesTest, ReadsOnlyThePagesAskedFor) {
  TempDir dir("quillon-file-pages");
  const std::string path = dir.Sub("f.bin");
  const uint64_t size = 3 * kPage + 100;
  WriteFile(path, Pattern(size));
  FilePages pages;
  ASSERT_TRUE(pages.Open(path, size).ok());
  EXPECT_EQ(pages.size(), size);
  EXPECT_EQ(pages.bytes_read(), 0u) << "opening reads nothing";

  struct Case {
    uint64_t offset, begin, length, read_after;
  };
  const Case cases[] = {
      {kPage + 5, kPage, kPage, kPage},                 // a middle page
      {kPage, kPage, kPage, kPage},                     // the same page: kept
      {3 * kPage + 99, 3 * kPage, 100, kPage + 100},    // the short last page
      {0, 0, kPage, 2 * kPage + 100},                   // the first
  };
  for (const Case& c : cases) {
    uint64_t begin = 0, length = 0;
    const unsigned char* page = pages.PageAt(c.offset, &begin, &length);
    EXPECT_EQ(begin, c.begin) << c.offset;
    EXPECT_EQ(length, c.length) << c.offset;
    EXPECT_EQ(page[c.offset - begin], c.offset % 251) << c.offset;
    EXPECT_EQ(pages.bytes_read(), c.read_after) << c.offset;
  }
  EXPECT_FALSE(pages.failed());
}

TEST(FilePagesTest, KeepsAtMostTheCacheLimitOfALargeFile) {
  TempDir dir("quillon-file-pages");
  const std::string path = dir.Sub("large.bin");
  const uint64_t size = 2 * FilePages::kMaxCachedBytes;
  WriteFile(path, "");
  std::filesystem::resize_file(path, size);  // sparse: costs nothing
  FilePages pages;
  ASSERT_TRUE(pages.Open(path, size).ok());
  uint64_t begin, length;
  pages.PageAt(0, &begin, &length);
  pages.PageAt(FilePages::kMaxCachedBytes, &begin, &length);  // takes page 0's place
  EXPECT_EQ(pages.bytes_read(), 2 * kPage);
  pages.PageAt(0, &begin, &length);
  EXPECT_EQ(pages.bytes_read(), 3 * kPage) << "page 0 had to be read again";
}

TEST(FilePagesTest, AFileThatShrankReadsAsZerosAndFails) {
  TempDir dir("quillon-file-pages");
  const std::string path = dir.Sub("f.bin");
  WriteFile(path, Pattern(2 * kPage));
  BitReader reader;
  ASSERT_TRUE(reader.Open(path).ok());
  std::filesystem::resize_file(path, kPage / 2);
  reader.Seek(kPage + 10);
  EXPECT_EQ(reader.ReadByte(), 0u);
  EXPECT_TRUE(reader.overrun());
  reader.Seek(0);
  EXPECT_TRUE(reader.overrun()) << "a failed read stays failed";
}

TEST(FilePagesTest, RefusesWhatIsNotARegularFileOrTooLarge) {
  TempDir dir("quillon-file-pages");
  FilePages pages;
  EXPECT_TRUE(pages.Open(dir.path(), 1000).IsIOError());
  EXPECT_TRUE(pages.Open(dir.Sub("missing.bin"), 1000).IsIOError());
  const std::string path = dir.Sub("f.bin");
  WriteFile(path, Pattern(1001));
  EXPECT_TRUE(pages.Open(path, 1000).IsCorruption());
  EXPECT_FALSE(pages.is_open());
}

TEST(FilePagesTest, BitReaderReadsAcrossPageEdgesAsFromMemory) {
  TempDir dir("quillon-file-pages");
  const std::string path = dir.Sub("f.bin");
  const std::string bytes = Pattern(3 * kPage);
  WriteFile(path, bytes);
  BitReader file, memory;
  ASSERT_TRUE(file.Open(path).ok());
  memory.OpenBytes(bytes);
  // Odd widths walk every bit offset over both page edges.
  for (BitReader* r : {&file, &memory}) r->Seek(static_cast<BitAddress>(kPage - 3));
  for (int n = 0; n < 15000; ++n) {  // about 7,500 bytes
    const int width = 1 + n % 7;
    ASSERT_EQ(file.ReadBits(width), memory.ReadBits(width)) << n;
    ASSERT_EQ(file.Tell(), memory.Tell()) << n;
  }
  EXPECT_FALSE(file.overrun());
}

TEST(FilePagesTest, ReadBytesIsReadByteOverAndOver) {
  TempDir dir("quillon-file-pages");
  const std::string path = dir.Sub("f.bin");
  const std::string bytes = Pattern(2 * kPage + 7);
  WriteFile(path, bytes);
  struct Case {
    const char* what;
    BitAddress start;
    int skip_bits;  // read before ReadBytes
    size_t n;
  };
  const Case cases[] = {
      {"aligned, over a page edge", static_cast<BitAddress>(kPage - 5), 0, 100},
      {"after a whole byte", 10, 8, 3 * kPage / 2},
      {"mid-byte", 10, 3, kPage + 9},
      {"past the end", static_cast<BitAddress>(2 * kPage), 0, 20},
  };
  for (const Case& c : cases) {
    BitReader file, memory;
    ASSERT_TRUE(file.Open(path).ok());
    memory.OpenBytes(bytes);
    file.Seek(c.start);
    memory.Seek(c.start);
    if (c.skip_bits > 0) {
      file.ReadBits(c.skip_bits);
      memory.ReadBits(c.skip_bits);
    }
    std::string got(c.n, '\0');
    file.ReadBytes(reinterpret_cast<unsigned char*>(got.data()), c.n);
    std::string want;
    for (size_t i = 0; i < c.n; ++i) want += static_cast<char>(memory.ReadByte());
    EXPECT_EQ(got, want) << c.what;
    EXPECT_EQ(file.overrun(), memory.overrun()) << c.what;
    EXPECT_EQ(file.Tell(), memory.Tell()) << c.what;
  }
}

}  // namespace
}  // namespace quillon
