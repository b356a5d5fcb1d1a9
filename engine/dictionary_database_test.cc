#include "engine/dictionary_database.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "engine/script_class.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

constexpr int kEn = kLanguageEnglish;
constexpr int kTr = kLanguageTurkish;

class DictionaryDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Status s = WriteDatabase(SmallDictionarySource(), dir_.Sub("data"), nullptr);
    ASSERT_TRUE(s.ok()) << s.ToString();
    s = db_.OpenDirectory(dir_.Sub("data"), kEn, kTr);
    ASSERT_TRUE(s.ok()) << s.ToString();
    db_.SetCurrentCount(db_.count1());
  }
  int32_t Number(const std::string& headword, int language) {
    return db_.FindEntry(headword.c_str(), language, true);
  }

  TempDir dir_{"quillon-db"};
  DictionaryDatabase db_;
};

TEST_F(DictionaryDatabaseTest, CountsAndHeadwordsByNumber) {
  EXPECT_EQ(db_.count1(), 11u);
  EXPECT_EQ(db_.count2(), 12u);
  EXPECT_EQ(db_.GetHeadword(0, kEn), "abandon");
  EXPECT_EQ(db_.GetHeadword(static_cast<int32_t>(db_.count1()), kEn), "<Error>");
  EXPECT_EQ(db_.GetHeadword(-1, kTr), "<Error>");
  // Any id other than the first language's reads the second index.
  EXPECT_EQ(db_.GetHeadword(0, 99), db_.GetHeadword(0, kTr));
}

TEST_F(DictionaryDatabaseTest, FindEntryExactAndNearest) {
  struct Case {
    const char* text;
    int language;
    bool exact;
    const char* want;  // nullptr: -1
  };
  const Case cases[] = {
      {"ABANDON", kEn, true, "abandon"},            // case does not matter
      {"aband", kEn, true, nullptr},               // a prefix is no exact hit
      {"aband", kEn, false, "abandon"},            // but the nearest is the word it starts
      {"good morning", kEn, true, "good morning"},
      {"goodmorning", kEn, true, nullptr},         // normalises alike, differs raw
      {"K\xDDY\xDD", kTr, true, "k\xFDy\xFD"},     // Turkish capitals
      {"zzz", kEn, false, "zebra"},                // above everything: the last
      {"", kEn, false, "abandon"},
  };
  for (const Case& c : cases) {
    const int32_t n = db_.FindEntry(c.text, c.language, c.exact);
    if (c.want == nullptr) {
      EXPECT_EQ(n, -1) << c.text;
    } else {
      ASSERT_GE(n, 0) << c.text;
      EXPECT_EQ(db_.GetHeadword(n, c.language), c.want) << c.text;
    }
  }
  EXPECT_EQ(db_.FindEntry(nullptr, kEn, false), -1);
  EXPECT_EQ(db_.FindEntry(nullptr, kEn, true), -1);
}

TEST_F(DictionaryDatabaseTest, NearestHitBeyondCurrentCountIsAMiss) {
  db_.SetCurrentCount(3);
  EXPECT_EQ(db_.FindEntry("zebra", kEn, false), -1);
  EXPECT_GE(db_.FindEntry("zebra", kEn, true), 0);  // exact mode checks the index's own count
  EXPECT_EQ(db_.FindEntry("abandon", kEn, false), 0);
}

// With headwords of the longest length the index allows, the index does not
// cut the query first: only a cut at exactly 255 bytes makes the long query an
// exact hit of the 255-byte headword it starts with (a shorter cut finds no
// such headword, a longer one no longer equals it).
TEST(DictionaryDatabaseQueryTest, QueryIsCutAt255Bytes) {
  const std::string longest = std::string(254, 'a') + "b";
  ASSERT_EQ(longest.size(), 255u);
  DictionarySource source = SmallDictionarySource();
  source.entries[0].push_back({std::string(255, 'a'), {}});
  source.entries[0].push_back({longest, {}});
  TempDir dir("quillon-db-255");
  ASSERT_TRUE(WriteDatabase(source, dir.Sub("data"), nullptr).ok());
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(dir.Sub("data"), kEn, kTr).ok());
  db.SetCurrentCount(db.count1());

  const std::string query = longest + std::string(100, 'x');
  const int32_t exact = db.FindEntry(query.c_str(), kEn, true);
  ASSERT_GE(exact, 0);
  EXPECT_EQ(db.GetHeadword(exact, kEn), longest);
  EXPECT_EQ(db.FindEntry(query.c_str(), kEn, false), exact);
  // One byte less is a different query, with no exact hit.
  EXPECT_EQ(db.FindEntry(longest.substr(0, 254).c_str(), kEn, true), -1);
}

TEST_F(DictionaryDatabaseTest, GetTranslation) {
  const int32_t abandon = Number("abandon", kEn);
  TranslationResult all = db_.GetTranslation(abandon, kEn, kTr, false);
  EXPECT_EQ(all.count, 3);
  EXPECT_EQ(all.direction, 0);
  ASSERT_EQ(all.stored_texts, 3);
  EXPECT_STREQ(all.Text(0), "terketmek");
  EXPECT_STREQ(all.Text(1), "b\xFDrakmak");
  EXPECT_STREQ(all.Text(2), "vazge\xE7mek");
  EXPECT_STREQ(all.Text(3), "");
  EXPECT_EQ(all.tags[0], kTagVerb);

  TranslationResult first = db_.GetTranslation(abandon, kEn, kTr, true);
  EXPECT_EQ(first.count, 3);  // the record's full count
  EXPECT_EQ(first.stored_texts, 1);
  EXPECT_STREQ(first.Text(0), "terketmek");
  EXPECT_STREQ(first.Text(1), "");

  TranslationResult back = db_.GetTranslation(Number("terketmek", kTr), kTr, kEn, false);
  EXPECT_EQ(back.direction, 1);
  ASSERT_EQ(back.count, 1);
  EXPECT_STREQ(back.Text(0), "abandon");

  for (const TranslationResult& none : {db_.GetTranslation(-1, kEn, kTr, false),
                                        db_.GetTranslation(Number("zebra", kEn), kEn, kTr, false),
                                        db_.GetTranslation(1 << 20, kEn, kTr, false)}) {
    EXPECT_EQ(none.count, 0);
    EXPECT_STREQ(none.text, "???");
    EXPECT_EQ(none.stored_texts, 0);
  }
  EXPECT_EQ(db_.GetTranslation(-1, kTr, kEn, false).direction, 0);
}

TEST(DictionaryDatabaseTextAreaTest, OverflowKeepsTheTextsThatFit) {
  // 255 translations of 100 bytes each need 25,755 bytes: far over 5,000.
  DictionarySource source;
  SourceEntry big{"many", {}};
  for (int i = 0; i < 255; ++i) {
    std::string word(100, static_cast<char>('a' + i % 26));
    word += std::to_string(1000 + i);
    source.entries[1].push_back({word, {{"many", 0}}});
    big.translations.push_back({word, 0});
  }
  source.entries[0].push_back(big);
  TempDir dir("quillon-db-overflow");
  ASSERT_TRUE(WriteDatabase(source, dir.Sub("data"), nullptr).ok());
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(dir.Sub("data"), kEn, kTr).ok());
  TranslationResult r = db.GetTranslation(0, kEn, kTr, false);
  EXPECT_EQ(r.count, 5000 / 105);  // each text takes 104 bytes and a NUL
  EXPECT_EQ(r.stored_texts, r.count);
  for (int i = 0; i < r.count; ++i) EXPECT_EQ(std::strlen(r.Text(i)), 104u) << i;
}

TEST(DictionaryDatabaseOpenTest, FailuresNameTheFile) {
  TempDir dir("quillon-db-open");
  ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), dir.Sub("data"), nullptr).ok());
  struct Case {
    const char* what;
    const char* file;
    std::string contents;  // empty: remove the file
    bool english_opens, turkish_opens, records_open;
  };
  const Case cases[] = {
      {"missing index", "l2_key.bin", "", true, false, true},
      {"wrong magic", "l1l2_rc.bin", "XXXX0000000000000000", true, true, false},
      {"truncated index", "l1_key.bin", "DAP ", false, true, true},
  };
  for (const Case& c : cases) {
    TempDir broken("quillon-db-broken");
    std::filesystem::copy(dir.Sub("data"), broken.Sub("data"));
    const std::string path = broken.Sub("data") + "/" + c.file;
    if (c.contents.empty()) {
      std::filesystem::remove(path);
    } else {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << c.contents;
    }
    DictionaryDatabase db;
    Status s = db.OpenDirectory(broken.Sub("data"), kEn, kTr);
    EXPECT_FALSE(s.ok()) << c.what;
    EXPECT_NE(s.ToString().find(c.file), std::string::npos) << c.what << ": " << s.ToString();
    EXPECT_EQ(db.open_status().ToString(), s.ToString());

    // Whatever did open still answers right, and what did not answers with
    // the failure values, never with another file's data.
    db.SetCurrentCount(db.count1());
    EXPECT_EQ(db.GetHeadword(0, kEn), c.english_opens ? "abandon" : "<Error>") << c.what;
    const int32_t elma = db.FindEntry("elma", kTr, true);
    if (c.turkish_opens) {
      ASSERT_GE(elma, 0) << c.what;
      EXPECT_EQ(db.GetHeadword(elma, kTr), "elma") << c.what;
    } else {
      EXPECT_EQ(elma, -1) << c.what;
    }
    const TranslationResult abandon = db.GetTranslation(0, kEn, kTr, false);
    if (!c.records_open) {
      EXPECT_EQ(abandon.count, 0) << c.what;
      EXPECT_STREQ(abandon.text, "???") << c.what;
    } else {
      ASSERT_EQ(abandon.count, 3) << c.what;
      EXPECT_STREQ(abandon.Text(0), c.turkish_opens ? "terketmek" : "<Error>") << c.what;
    }
  }
  // The plain form reads data/ in the current directory.
  DictionaryDatabase db;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(db.Open(kEn, kTr), 1);
  std::filesystem::current_path(dir.Sub("data"));
  DictionaryDatabase elsewhere;
  EXPECT_EQ(elsewhere.Open(kEn, kTr), 0);
  std::filesystem::current_path(cwd);
}

// Files that must be refused before a byte is read: a read would block (a
// FIFO), never end (/dev/zero) or allocate gigabytes (a sparse file).
TEST(DictionaryDatabaseOpenTest, RefusesWhatIsNotARegularFileOfAddressableSize) {
  TempDir dir("quillon-db-kinds");
  ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), dir.Sub("data"), nullptr).ok());
  const std::string index = dir.Sub("data") + "/l1_key.bin";
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> make;
    const char* message;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "not a regular file"},
      {"a link to /dev/zero",
       [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; }, "not a regular file"},
      {"a folder", [](const std::string& p) { return std::filesystem::create_directory(p); }, "not a regular file"},
      {"a 3 GB sparse file",
       [](const std::string& p) {
         std::ofstream(p, std::ios::binary).put('D');
         return truncate(p.c_str(), 3LL << 30) == 0;
       },
       "larger than the format can address"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(index);
    ASSERT_TRUE(c.make(index)) << c.what;
    DictionaryDatabase db;
    const Status s = db.OpenDirectory(dir.Sub("data"), kEn, kTr);
    EXPECT_FALSE(s.ok()) << c.what;
    EXPECT_NE(s.ToString().find("l1_key.bin"), std::string::npos) << s.ToString();
    EXPECT_NE(s.ToString().find(c.message), std::string::npos) << s.ToString();
    EXPECT_EQ(db.GetHeadword(0, kEn), "<Error>");
  }
}

TEST(DictionaryDatabaseOpenTest, RecordFileMustCoverEveryHeadword) {
  TempDir a("quillon-db-a"), b("quillon-db-b");
  DictionarySource bigger = SmallDictionarySource();
  bigger.entries[0].push_back({"zulu", {}});
  ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), a.Sub("data"), nullptr).ok());
  ASSERT_TRUE(WriteDatabase(bigger, b.Sub("data"), nullptr).ok());
  std::filesystem::copy_file(b.Sub("data") + "/l1l2_rc.bin", a.Sub("data") + "/l1l2_rc.bin",
                             std::filesystem::copy_options::overwrite_existing);
  DictionaryDatabase db;
  Status s = db.OpenDirectory(a.Sub("data"), kEn, kTr);
  EXPECT_TRUE(s.IsCorruption()) << s.ToString();
  EXPECT_NE(s.ToString().find("l1l2_rc.bin"), std::string::npos);
}

}  // namespace
}  // namespace quillon
