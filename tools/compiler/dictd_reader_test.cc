#include "tools/compiler/dictd_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/compiler/testing_dictd.h"

namespace quillon {
namespace {

using testing_dictd::DictdBase64;
using testing_dictd::Entry;
using testing_dictd::GzipMember;
using testing_dictd::ReadFile;
using testing_dictd::WriteDictd;
using testing_dictd::WriteFile;

const std::vector<Entry> kEntries = {
    {"00databaseshort", "00-database-short\nEnglish-Turkish test\n"},
    {"abandon", "abandon /ɐbˈandən/\n1. tamamıyle bırakmak, terketmek\n"},
    {"set", "set /sˈɛt/\n1. koymak\n"},
    {"set", "set /sˈɛt/\n1. takım, (mat.) küme\n"},
    {"ğış", "ğış\nçöü ĞİŞ €\n"},
};

class DictdReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_dictd::MakeTempDir();
    prefix_ = WriteDictd(dir_, "fixture", kEntries);
  }
  std::string index() const { return prefix_ + ".index"; }
  std::string dict() const { return prefix_ + ".dict.dz"; }

  std::string dir_, prefix_;
};

TEST_F(DictdReaderTest, ReadsEveryEntryInIndexOrder) {
  std::vector<DictdEntry> entries;
  ASSERT_TRUE(ReadDictd(index(), dict(), &entries).ok());
  ASSERT_EQ(entries.size(), kEntries.size());
  for (size_t i = 0; i < kEntries.size(); ++i) {
    EXPECT_EQ(entries[i].headword, kEntries[i].headword);
    EXPECT_EQ(entries[i].body, kEntries[i].body);
  }
}

TEST_F(DictdReaderTest, IndexLinesMayRepeatOverlapAndCarryAFourthField) {
  // Two lines naming the same bytes, one with dictd's optional original
  // headword, and Windows line ends: all read.
  WriteFile(index(), "b\tA\tF\r\nB\tA\tF\tB original\r\nc\tB\tC\n");
  std::vector<DictdEntry> entries;
  ASSERT_TRUE(ReadDictd(index(), dict(), &entries).ok());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].body, entries[1].body);
  EXPECT_EQ(entries[0].body, kEntries[0].body.substr(0, 5));
  EXPECT_EQ(entries[2].body, kEntries[0].body.substr(1, 2));
}

TEST(DictdNumberTest, DecodesMostSignificantDigitFirst) {
  struct Case {
    const char* text;
    uint64_t value;
  };
  const Case cases[] = {{"A", 0},  {"B", 1},   {"Z", 25},  {"a", 26}, {"z", 51},       {"0", 52},
                        {"9", 61}, {"+", 62},  {"/", 63},  {"BA", 64}, {"CAA", 2 * 4096}, {"AAAB", 1},
                        {"H//////////", 0x7FFFFFFFFFFFFFFFull}};
  for (const Case& c : cases) {
    uint64_t v = 12345;
    ASSERT_TRUE(DecodeDictdNumber(c.text, &v).ok()) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  for (uint64_t v : {uint64_t{0}, uint64_t{63}, uint64_t{64}, uint64_t{4825990}, uint64_t{1} << 40}) {
    uint64_t back = 0;
    ASSERT_TRUE(DecodeDictdNumber(DictdBase64(v), &back).ok());
    EXPECT_EQ(back, v);
  }
  for (const char* bad : {"", "A=", "-", "A B", "ü", "I//////////", "///////////////"}) {
    uint64_t v = 0;
    const Status s = DecodeDictdNumber(bad, &v);
    EXPECT_TRUE(s.IsCorruption()) << "'" << bad << "': " << s.ToString();
  }
}

TEST_F(DictdReaderTest, MissingFilesAreIOErrorsNamingTheFile) {
  std::vector<DictdEntry> entries;
  Status s = ReadDictd(dir_ + "/none.index", dict(), &entries);
  EXPECT_TRUE(s.IsIOError());
  EXPECT_NE(s.message().find(dir_ + "/none.index"), std::string::npos) << s.ToString();
  EXPECT_NE(s.message().find("No such file"), std::string::npos) << s.ToString();
  s = ReadDictd(index(), dir_ + "/none.dict.dz", &entries);
  EXPECT_TRUE(s.IsIOError());
  EXPECT_NE(s.message().find("none.dict.dz"), std::string::npos) << s.ToString();
  EXPECT_TRUE(entries.empty());
}

TEST_F(DictdReaderTest, BadIndexLinesAreCorruptionNamingFileAndLine) {
  struct Case {
    std::string index;
    std::string expected;  // in the message, after "<index>:"
  };
  // The data inflates to the bytes of kEntries; its length in base64:
  std::string all;
  for (const Entry& e : kEntries) all += e.body;
  const std::string size = DictdBase64(all.size());
  const Case cases[] = {
      {"a\tA\tB\nb\tA\n", "2: expected headword, offset and length"},
      {"a\tA\tB\nb\tA!\tB\n", "2: offset 'A!': bad base64 digit"},
      {"a\tA\t=\n", "1: length '=': bad base64 digit"},
      {"a\t\tB\n", "1: offset '': empty number"},
      {"a\t" + size + "\tB\n", "1: entry 'a' at offset " + std::to_string(all.size()) + ", length 1 runs past"},
      {"a\tA\t" + DictdBase64(all.size() + 1) + "\n", "1: entry 'a' at offset 0"},
      {"a\t///////////\tB\n", "1: offset '///////////': number too large"},
      {"\tA\tB\n", "1: empty headword"},
      {"a\xFF\tA\tB\n", "1: headword is not UTF-8 at byte 1"},
      {"a\tA\tB\n\n", "2: expected headword"},
      {"a\tA\tB\tc\td\n", "1: more than 4 fields"},
  };
  for (const Case& c : cases) {
    WriteFile(index(), c.index);
    std::vector<DictdEntry> entries;
    const Status s = ReadDictd(index(), dict(), &entries);
    EXPECT_TRUE(s.IsCorruption()) << c.expected << ": " << s.ToString();
    EXPECT_NE(s.message().find(index() + ":" + c.expected), std::string::npos) << s.ToString();
  }
}

TEST_F(DictdReaderTest, BodyThatIsNotUtf8IsCorruption) {
  const std::string prefix = WriteDictd(dir_, "latin1", {{"cafe", "caf\xE9\n"}});
  std::vector<DictdEntry> entries;
  const Status s = ReadDictd(prefix + ".index", prefix + ".dict.dz", &entries);
  EXPECT_TRUE(s.IsCorruption());
  EXPECT_NE(s.message().find("entry 'cafe' is not UTF-8 at byte 3"), std::string::npos) << s.ToString();
}

TEST_F(DictdReaderTest, EveryTruncationOfTheDataFileFailsCleanly) {
  const std::string whole = ReadFile(dict());
  ASSERT_GT(whole.size(), 20u);
  for (size_t n = 0; n < whole.size(); ++n) {
    WriteFile(dict(), whole.substr(0, n));
    std::vector<DictdEntry> entries;
    const Status s = ReadDictd(index(), dict(), &entries);
    EXPECT_TRUE(s.IsCorruption()) << "cut at " << n << ": " << s.ToString();
    EXPECT_NE(s.message().find(dict()), std::string::npos) << s.ToString();
  }
}

TEST_F(DictdReaderTest, DamagedDataFileIsCorruption) {
  const std::string whole = ReadFile(dict());
  struct Case {
    std::string bytes;
    const char* expected;
  };
  std::string flipped_body = whole;
  flipped_body[whole.size() / 2] = static_cast<char>(flipped_body[whole.size() / 2] ^ 0x20);
  std::string flipped_crc = whole;
  flipped_crc[whole.size() - 6] = static_cast<char>(flipped_crc[whole.size() - 6] ^ 0x01);  // CRC-32 of the trailer
  const Case cases[] = {
      {"00-database-short\nplain text\n", "not gzip data"},
      {"", "not gzip data"},
      {flipped_body, "bad compressed data"},
      {flipped_crc, "bad compressed data: incorrect data check"},
      {whole + "garbage!", "bad compressed data"},
  };
  for (const Case& c : cases) {
    WriteFile(dict(), c.bytes);
    std::vector<DictdEntry> entries;
    const Status s = ReadDictd(index(), dict(), &entries);
    EXPECT_TRUE(s.IsCorruption()) << s.ToString();
    EXPECT_NE(s.message().find(c.expected), std::string::npos) << s.ToString();
  }
}

TEST(InflateGzipTest, ReadsDictzipHeadersAndMembersInARow) {
  const std::string a = "first member\n", b = "second ğış\n";
  std::string out;
  ASSERT_TRUE(InflateGzip(GzipMember(a, /*with_extra_field=*/true), "x.dz", &out).ok());
  EXPECT_EQ(out, a);
  ASSERT_TRUE(InflateGzip(GzipMember(a, true) + GzipMember(b, false), "x.dz", &out).ok());
  EXPECT_EQ(out, a + b);
  ASSERT_TRUE(InflateGzip(GzipMember("", false), "x.dz", &out).ok());
  EXPECT_EQ(out, "");
  // Larger than one output chunk, to cross the buffer growth.
  std::string big;
  for (int i = 0; big.size() < 700000; ++i) big += "line " + std::to_string(i * 7919 % 10007) + "\n";
  ASSERT_TRUE(InflateGzip(GzipMember(big, false), "x.dz", &out).ok());
  EXPECT_EQ(out, big);
}

TEST(Utf8CheckTest, ReportsTheFirstBadByte) {
  size_t bad = 99;
  EXPECT_TRUE(IsWellFormedUtf8("ascii and ğış €", &bad));
  EXPECT_TRUE(IsWellFormedUtf8("", &bad));
  EXPECT_FALSE(IsWellFormedUtf8("ab\xC3", &bad));
  EXPECT_EQ(bad, 2u);
  EXPECT_FALSE(IsWellFormedUtf8("ğ\xED\xA0\x80", &bad));
  EXPECT_EQ(bad, 2u);
}

}  // namespace
}  // namespace quillon
