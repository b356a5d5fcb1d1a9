#include "engine/fold_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "writer/fold_writer.h"

namespace quillon {
namespace {

// Turkish headwords in Windows-1254: "\xFE" ş, "\xDE" Ş, "\xFD" ı, "\xDD" İ,
// "\xE7" ç, "\xF6" ö, "\xF0" ğ.
const std::vector<std::string> kTurkish = {
    "\xFE" "i\xFE" "man", "I\xFEIK", "\xFD\xFE\xFDk", "i\xFEik", "\xE7ocuk", "\xF6\xF0retmen",
    "sisman", "good morning", "good-morning", "ev", "ev#2", "\xDD" "stanbul",
};

struct Built {
  std::string index, records;
  FoldFileStats stats;
};

Built Build(const std::vector<std::string>& words, int slot, int language) {
  Built b;
  EXPECT_TRUE(BuildFoldFiles(words, slot, language, &b.index, &b.records, &b.stats).ok());
  return b;
}

TEST(FoldIndexTest, FindsEveryHeadwordThatFoldsAlike) {
  const Built b = Build(kTurkish, 2, kLanguageTurkish);
  FoldIndex folds;
  ASSERT_TRUE(folds.OpenBytes(b.index, b.records, 2, kTurkish.size()).ok());
  ASSERT_TRUE(folds.present());
  EXPECT_EQ(b.stats.left_out, 0u);
  const struct {
    std::string key;
    std::vector<int32_t> numbers;
  } kCases[] = {
      {"sisman", {0, 6}},        // şişman and sisman
      {"isik", {1, 2, 3}},       // IŞIK, ışık, işik: the four I's meet
      {"cocuk", {4}},            //
      {"ogretmen", {5}},         //
      {"good morning", {7}},     // blanks and hyphens stay: two keys that
      {"good-morning", {8}},     // normalise alike are told apart
      {"goodmorning", {}},       //
      {"ev", {9, 10}},           // the homograph number goes
      {"istanbul", {11}},        //
      {"sis", {}},               // a prefix is no match
      {"zzz", {}},               // past the last key
      {"", {}},                  //
  };
  for (const auto& c : kCases) {
    std::vector<int32_t> numbers = {99};
    ASSERT_TRUE(folds.Find(c.key, &numbers).ok()) << c.key;
    EXPECT_EQ(numbers, c.numbers) << c.key;
  }
  EXPECT_EQ(folds.key_count(), b.stats.keys);
}

TEST(FoldIndexTest, EnglishKeysInTheEnglishCollation) {
  const std::vector<std::string> words = {"cafe", "caf\xE9", "Caf\xE9", "na\xEFve", "stra\xDF" "e", "\x9C" "uvre"};
  const Built b = Build(words, 1, kLanguageEnglish);
  FoldIndex folds;
  ASSERT_TRUE(folds.OpenBytes(b.index, b.records, 1, words.size()).ok());
  std::vector<int32_t> numbers;
  ASSERT_TRUE(folds.Find("cafe", &numbers).ok());
  EXPECT_EQ(numbers, (std::vector<int32_t>{0, 1, 2}));
  ASSERT_TRUE(folds.Find("naive", &numbers).ok());
  EXPECT_EQ(numbers, (std::vector<int32_t>{3}));
  ASSERT_TRUE(folds.Find("strasse", &numbers).ok());
  EXPECT_EQ(numbers, (std::vector<int32_t>{4}));
  ASSERT_TRUE(folds.Find("oeuvre", &numbers).ok());
  EXPECT_EQ(numbers, (std::vector<int32_t>{5}));
}

TEST(FoldIndexTest, DamagedFilesAreErrorsNotCrashes) {
  const Built b = Build(kTurkish, 2, kLanguageTurkish);
  FoldIndex folds;
  // Numbers past the language's index: the files belong to another database.
  ASSERT_TRUE(folds.OpenBytes(b.index, b.records, 2, 3).ok());
  std::vector<int32_t> numbers;
  EXPECT_FALSE(folds.Find("sisman", &numbers).ok());
  EXPECT_TRUE(numbers.empty());
  // Key and record counts that differ.
  const Built english = Build({"cafe"}, 1, kLanguageEnglish);
  EXPECT_FALSE(folds.OpenBytes(b.index, english.records, 2, kTurkish.size()).ok());
  EXPECT_FALSE(folds.present());
  // Every truncation of either file fails to open or fails a search, cleanly.
  for (size_t cut = 0; cut < b.index.size(); cut += 3) {
    if (folds.OpenBytes(b.index.substr(0, cut), b.records, 2, kTurkish.size()).ok()) {
      for (const char* key : {"sisman", "isik", "ev", "zzz"}) folds.Find(key, &numbers).ok();
    }
  }
  for (size_t cut = 0; cut < b.records.size(); ++cut) {
    if (folds.OpenBytes(b.index, b.records.substr(0, cut), 2, kTurkish.size()).ok()) {
      for (const char* key : {"sisman", "isik", "ev", "zzz"}) folds.Find(key, &numbers).ok();
    }
  }
}

TEST(FoldIndexTest, MissingFilesAreAbsentAndOneWithoutThePairIsAnError) {
  TempDir dir("quillon-fold");
  ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), dir.Sub("db"), nullptr).ok());
  FoldIndex folds;
  ASSERT_TRUE(folds.Open(dir.Sub("db"), 1, 11).ok());
  EXPECT_FALSE(folds.present());

  FoldFileStats stats[2];
  ASSERT_TRUE(WriteFoldFiles(dir.Sub("db"), kLanguageEnglish, kLanguageTurkish, stats).ok());
  ASSERT_TRUE(folds.Open(dir.Sub("db"), 2, 12).ok());
  ASSERT_TRUE(folds.present());
  std::vector<int32_t> numbers;
  ASSERT_TRUE(folds.Find("kiyi", &numbers).ok());  // kıyı
  EXPECT_EQ(numbers.size(), 1u);
  EXPECT_GT(stats[0].index_size, 0u);
  EXPECT_GT(stats[1].records_size, 0u);

  std::filesystem::remove(std::filesystem::path(dir.Sub("db")) / kFoldFileNames[1][1]);
  EXPECT_FALSE(folds.Open(dir.Sub("db"), 2, 12).ok());
  EXPECT_FALSE(folds.present());
}

TEST(FoldIndexTest, KeysThatCannotBeStoredAreCountedNotFatal) {
  // A headword that is only a homograph number folds to nothing.
  const std::vector<std::string> words = {"#2", "ev"};
  const Built b = Build(words, 2, kLanguageTurkish);
  EXPECT_EQ(b.stats.left_out, 1u);
  EXPECT_EQ(b.stats.keys, 1u);
  std::string index, records;
  FoldFileStats stats;
  EXPECT_FALSE(BuildFoldFiles({"#1"}, 2, kLanguageTurkish, &index, &records, &stats).ok());
}

// The compiler writes the fold files from the headwords WriteDatabase
// reports; they must be the files made from the indexes read back.
TEST(FoldIndexTest, ReportedHeadwordsGiveTheFilesTheIndexesGive) {
  TempDir dir("quillon-fold");
  DatabaseStats database;
  ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), dir.Sub("read"), nullptr).ok());
  ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), dir.Sub("reported"), &database).ok());
  ASSERT_FALSE(database.words[1].empty());
  ASSERT_TRUE(WriteFoldFiles(dir.Sub("read"), kLanguageEnglish, kLanguageTurkish, nullptr).ok());
  ASSERT_TRUE(WriteFoldFiles(dir.Sub("reported"), kLanguageEnglish, kLanguageTurkish, database.words, nullptr).ok());
  const auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  for (const auto& names : kFoldFileNames) {
    for (const char* name : names) {
      const std::string read = bytes(std::filesystem::path(dir.Sub("read")) / name);
      EXPECT_FALSE(read.empty()) << name;
      EXPECT_EQ(read, bytes(std::filesystem::path(dir.Sub("reported")) / name)) << name;
    }
  }
}

}  // namespace
}  // namespace quillon
