#include "tools/compiler/dictionary_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "tools/compiler/testing_dictd.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing_dictd::Entry;

std::vector<std::string> Translations(DictionaryDatabase* db, const std::string& word, int source,
                                      int target) {
  const int32_t n = db->FindEntry(word.c_str(), source, true);
  std::vector<std::string> out;
  if (n < 0) return out;
  const TranslationResult r = db->GetTranslation(n, source, target, false);
  for (int i = 0; i < r.stored_texts; ++i) out.push_back(r.Text(i));
  return out;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

class DictionaryBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_dictd::MakeTempDir();
    options_.eng_tur =
        testing_dictd::WriteDictd(dir_, "eng-tur",
                                  {{"00-database-info", "00-database-info\nA test dictionary.\n"},
                                   {"abandon",
                                    "abandon /\xC9\x90"
                                    "b\xCB\x88"
                                    "and\xC9\x99n/\n1. terketmek, b\xC4\xB1rakmak\n2. vazge\xC3\xA7mek.\n"},
                                   {"apple",
                                    "apple /\xCB\x88"
                                    "ap\xC9\x99l/\nelma\n"}});
    options_.tur_eng = testing_dictd::WriteDictd(dir_, "tur-eng",
                                                 {{"elma", "elma /elma/\napple\n"},
                                                  {"\xC5\x9F"
                                                   "ark\xC4\xB1",
                                                   "\xC5\x9F"
                                                   "ark\xC4\xB1 /x/\nsong\n"}});
    options_.output_dir = dir_ + "/data";
    options_.correct_typos = false;  // the answers must not hang on the installed spelling dictionary
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string dir_;
  DictionaryBuildOptions options_;
};

TEST_F(DictionaryBuildTest, BuildsBothFullDirections) {
  DictionaryBuildReport report;
  Status s = BuildDictionary(options_, &report);
  ASSERT_TRUE(s.ok()) << s.ToString();
  EXPECT_EQ(report.database.headwords[0], 3u);  // abandon, apple, song
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(options_.output_dir, kLanguageEnglish, kLanguageTurkish).ok());
  const auto abandon = Translations(&db, "abandon", kLanguageEnglish, kLanguageTurkish);
  EXPECT_TRUE(Contains(abandon, "terketmek"));
  EXPECT_TRUE(Contains(abandon, "b\xFDrakmak"));  // cp1254 dotless i
  EXPECT_TRUE(Contains(Translations(&db, "terketmek", kLanguageTurkish, kLanguageEnglish), "abandon"));
  EXPECT_TRUE(Contains(Translations(&db, "song", kLanguageEnglish, kLanguageTurkish),
                       "\xFE"
                       "ark\xFD"));
  EXPECT_TRUE(Contains(Translations(&db, "elma", kLanguageTurkish, kLanguageEnglish), "apple"));
  EXPECT_EQ(Translations(&db, "00-database-info", kLanguageEnglish, kLanguageTurkish).size(), 0u);

  const std::string text = FormatBuildReport(report);
  EXPECT_NE(text.find("Headwords: 3 English"), std::string::npos) << text;
  EXPECT_NE(text.find("l1_key.bin"), std::string::npos) << text;
}

TEST_F(DictionaryBuildTest, SameInputGivesByteIdenticalFiles) {
  DictionaryBuildReport report;
  ASSERT_TRUE(BuildDictionary(options_, &report).ok());
  DictionaryBuildOptions again = options_;
  again.output_dir = dir_ + "/again";
  ASSERT_TRUE(BuildDictionary(again, &report).ok());
  for (const char* name : kDatabaseFileNames) {
    EXPECT_EQ(testing_dictd::ReadFile(options_.output_dir + "/" + name),
              testing_dictd::ReadFile(again.output_dir + "/" + name))
        << name;
  }
}

TEST_F(DictionaryBuildTest, FailuresNameTheCauseAndKeepTheOldDatabase) {
  DictionaryBuildReport report;
  ASSERT_TRUE(BuildDictionary(options_, &report).ok());
  const std::string before = testing_dictd::ReadFile(options_.output_dir + "/l1_key.bin");

  DictionaryBuildOptions missing = options_;
  missing.tur_eng = dir_ + "/nowhere";
  Status s = BuildDictionary(missing, &report);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.ToString().find("nowhere"), std::string::npos) << s.ToString();

  DictionaryBuildOptions corrupt = options_;
  testing_dictd::WriteFile(dir_ + "/eng-tur.dict.dz", "not gzip at all");
  s = BuildDictionary(corrupt, &report);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.ToString().find("eng-tur.dict.dz"), std::string::npos) << s.ToString();
  // The database from before is whole and unchanged.
  EXPECT_EQ(testing_dictd::ReadFile(options_.output_dir + "/l1_key.bin"), before);
  EXPECT_FALSE(fs::exists(options_.output_dir + ".new"));
}

TEST_F(DictionaryBuildTest, UnwritableOutputFolderIsAnError) {
  testing_dictd::WriteFile(dir_ + "/a-file", "x");
  DictionaryBuildOptions options = options_;
  options.output_dir = dir_ + "/a-file/data";  // a folder inside a plain file
  DictionaryBuildReport report;
  Status s = BuildDictionary(options, &report);
  EXPECT_TRUE(s.IsIOError()) << s.ToString();
  EXPECT_NE(s.ToString().find("a-file"), std::string::npos) << s.ToString();
}

// The real dictionary, from Debian's FreeDict packages.
TEST(RealDictionaryBuildTest, CompilesFreeDictAndLooksUpBothWays) {
  DictionaryBuildOptions options;
  if (!fs::exists(options.eng_tur + ".index") || !fs::exists(options.tur_eng + ".index")) {
    GTEST_SKIP() << "FreeDict packages not installed (apt-get install dict-freedict-eng-tur "
                    "dict-freedict-tur-eng): the real dictionary is not checked";
  }
  const std::string dir = testing_dictd::MakeTempDir();
  options.output_dir = dir + "/data";
  options.supplement = QUILLON_SUPPLEMENT;
  DictionaryBuildReport report;
  Status s = BuildDictionary(options, &report);
  ASSERT_TRUE(s.ok()) << s.ToString();
  EXPECT_GT(report.database.headwords[0], 30000u);
  EXPECT_GT(report.database.headwords[1], 30000u);

  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(options.output_dir, kLanguageEnglish, kLanguageTurkish).ok());
  EXPECT_TRUE(Contains(Translations(&db, "abandon", kLanguageEnglish, kLanguageTurkish), "terketmek"));
  EXPECT_TRUE(Contains(Translations(&db, "terketmek", kLanguageTurkish, kLanguageEnglish), "abandon"));
  EXPECT_TRUE(Contains(Translations(&db, "apple", kLanguageEnglish, kLanguageTurkish), "elma"));
  EXPECT_TRUE(Contains(Translations(&db, "elma", kLanguageTurkish, kLanguageEnglish), "apple"));

  // Plain words are found as typed: labels are no part of a headword, long
  // only senses and cross-references keep their words, derived words are
  // headwords, and the supplement adds what the sources lack.
  struct Word {
    const char* text;  // code-page bytes
    int source;
    const char* translation;  // one of its translations, or "" for any
  };
  const Word words[] = {
      {"merhaba", kLanguageTurkish, ""},
      {"hi", kLanguageEnglish, "merhaba"},
      {"bilgisayar", kLanguageTurkish, "computer"},
      {"ozon", kLanguageTurkish, "ozone"},
      {"ginkgo", kLanguageEnglish, ""},
      {"froze", kLanguageEnglish, "donmak"},
      {"abatement", kLanguageEnglish, "azaltma"},
      {"faker", kLanguageEnglish, "sahtek\xE2r"},
      {"computer", kLanguageEnglish, "bilgisayar"},
  };
  for (const Word& w : words) {
    const int target = w.source == kLanguageEnglish ? kLanguageTurkish : kLanguageEnglish;
    const std::vector<std::string> found = Translations(&db, w.text, w.source, target);
    EXPECT_FALSE(found.empty()) << w.text;
    if (*w.translation != '\0') {
      EXPECT_TRUE(Contains(found, w.translation)) << w.text;
    }
  }
  // The source headwords it could not keep are few, and the report says why.
  EXPECT_LT(report.stats.LostHeadwordCount(), 1000u);
  EXPECT_NE(FormatBuildReport(report).find("source headwords not kept: "), std::string::npos);
  fs::remove_all(dir);
}

TEST_F(DictionaryBuildTest, SupplementAddsPairsAndBadLinesNameTheirLine) {
  testing_dictd::WriteFile(dir_ + "/extra.tsv", "# comment\n\ncomputer\tbilgisayar\r\n");
  options_.supplement = dir_ + "/extra.tsv";
  DictionaryBuildReport report;
  ASSERT_TRUE(BuildDictionary(options_, &report).ok());
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(options_.output_dir, kLanguageEnglish, kLanguageTurkish).ok());
  EXPECT_TRUE(Contains(Translations(&db, "bilgisayar", kLanguageTurkish, kLanguageEnglish), "computer"));
  EXPECT_TRUE(Contains(Translations(&db, "computer", kLanguageEnglish, kLanguageTurkish), "bilgisayar"));

  for (const char* bad : {"computer bilgisayar\n", "a\tb\tc\n", "\tb\n", "a\t\n", "a\t\xFF\n"}) {
    testing_dictd::WriteFile(dir_ + "/bad.tsv", std::string("ok\ttamam\n") + bad);
    std::vector<std::pair<std::string, std::string>> pairs;
    const Status s = ReadSupplement(dir_ + "/bad.tsv", &pairs);
    EXPECT_TRUE(s.IsCorruption()) << bad;
    EXPECT_NE(s.ToString().find("bad.tsv:2:"), std::string::npos) << s.ToString();
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  EXPECT_TRUE(ReadSupplement(dir_ + "/missing.tsv", &pairs).IsIOError());
}

}  // namespace
}  // namespace quillon
