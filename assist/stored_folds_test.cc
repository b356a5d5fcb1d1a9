#include "assist/stored_folds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assist/assistant.h"
#include "assist/stem_source.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "writer/database_writer.h"
#include "writer/fold_writer.h"

namespace quillon {
namespace {

// Code-page bytes: Windows-1252 English, Windows-1254 Turkish ("\xFE" ş,
// "\xFD" ı, "\xDD" İ, "\xE7" ç, "\xF6" ö, "\xF0" ğ, "\xE9" é).
const char* const kEnglish[] = {"abaddon", "abandon", "caf\xE9", "cafe", "cart", "cat", "go", "good morning",
                                "kitchen", "mouse", "re-enter", "reenter", "ziti", "\32710"};
const char* const kTurkish[] = {"ev", "ev", "i\xFE" "ik", "\xFD\xFE\xFDk", "kitap", "\xE7" "ocuk", "\xF6\xF0" "retmen",
                                "pi\xFE" "man", "\xFE" "i\xFE" "man", "\xDD" "stanbul", "kedi", "k\xF6pek"};

class TableStems : public StemSource {
 public:
  std::vector<StemAnalysis> Analyze(const std::string& word, int language) const override {
    if (word == "evlerimizden" && language == kLanguageTurkish) return {{"ev", "lerimizden", {"-ler", "-imiz", "-den"}}};
    if (word == "kitaplar" && language == kLanguageTurkish) return {{"kitap", "lar", {}}};
    return {};
  }
};

class StoredFoldsTest : public testing::Test {
 protected:
  void SetUp() override {
    DictionarySource source;
    for (const char* w : kEnglish) source.entries[0].push_back({w, {{kTurkish[0], 1}}});
    for (const char* w : kTurkish) source.entries[1].push_back({w, {{kEnglish[0], 1}}});
    ASSERT_TRUE(WriteDatabase(source, dir_.Sub("db"), nullptr).ok());
    ASSERT_TRUE(plain_.OpenDirectory(dir_.Sub("db"), kLanguageEnglish, kLanguageTurkish).ok());
    without_ = std::make_unique<Assistant>(&plain_, dir_.Sub("db"));
    ASSERT_FALSE(without_->uses_fold_files());
    ASSERT_TRUE(WriteFoldFiles(dir_.Sub("db"), kLanguageEnglish, kLanguageTurkish, nullptr).ok());
    ASSERT_TRUE(folded_.OpenDirectory(dir_.Sub("db"), kLanguageEnglish, kLanguageTurkish).ok());
    with_ = std::make_unique<Assistant>(&folded_, dir_.Sub("db"));
  }

  static std::vector<std::string> Lines(const Suggestions& suggestions) {
    std::vector<std::string> lines;
    for (const Suggestion& s : suggestions) {
      lines.push_back(std::string(SuggestionKindName(s.kind)) + " " + std::to_string(s.language) + " " +
                      std::to_string(s.index) + " " + s.headword + " (" + s.reason + ")");
    }
    return lines;
  }

  TempDir dir_{"quillon-stored-folds"};
  DictionaryDatabase plain_, folded_;
  std::unique_ptr<Assistant> without_, with_;
};

TEST_F(StoredFoldsTest, SameSuggestionsWithAndWithoutTheFoldFiles) {
  ASSERT_TRUE(with_->uses_fold_files());
  const TableStems stems;
  const struct {
    const char* typed;
    int source;
  } kCases[] = {
      {"sisman", kLanguageTurkish},        // folded, and pişman one edit away
      {"SISMAN", kLanguageTurkish},        //
      {"ISIK", kLanguageTurkish},          // both ışık and işik
      {"cafe", kLanguageEnglish},          // found as typed: nothing
      {"CAFE", kLanguageEnglish},          // found up to case: nothing
      {"caf\xC3\xA9", kLanguageTurkish},   // English words, typed with Turkish as the source
      {"kitap", kLanguageEnglish},         // the other direction
      {"\xC5\x9Fi\xC5\x9Fman", kLanguageEnglish},  // a Turkish-only letter: the other direction first
      {"evlerimizden", kLanguageTurkish},  // inflected
      {"kitaplar", kLanguageEnglish},      // inflected, other language
      {"uçuzehz", kLanguageEnglish},       // typed on Turkish F
      {"abadnon", kLanguageEnglish},       // two letters swapped
      {"mousse", kLanguageEnglish},        // one letter too many
      {"kitcen", kLanguageEnglish},        // one left out
      {"abndn", kLanguageEnglish},         // two edits: the tables answer
      {"reentre", kLanguageEnglish},       // punctuation in the keys
      {"goodmorning", kLanguageEnglish},   //
      {"\xC3\x97" "11", kLanguageEnglish}, // not ASCII once folded: the tables answer
      {"zzzzzz", kLanguageTurkish},        // nothing anywhere
      {"\xFF\xFE", kLanguageTurkish},      // bad UTF-8
      {"", kLanguageEnglish},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Lines(with_->Suggest(c.typed, c.source, &stems)), Lines(without_->Suggest(c.typed, c.source, &stems)))
        << c.typed;
  }
}

TEST_F(StoredFoldsTest, AFoldedMissBuildsNoTables) {
  ASSERT_TRUE(with_->uses_fold_files());
  // Four letters: one edit away at most, which the files answer.
  const Suggestions found = with_->Suggest("ISIK", kLanguageTurkish, nullptr);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().kind, SuggestionKind::kFolded);
  EXPECT_FALSE(with_->tables_built());
  with_->Suggest("abndn", kLanguageEnglish, nullptr);  // two edits away
  EXPECT_TRUE(with_->tables_built());
  EXPECT_TRUE(without_->tables_built());
}

TEST_F(StoredFoldsTest, DamagedFoldFilesFallBackToTheTables) {
  // The two languages' files swapped: they name headwords that do not fold to their keys.
  namespace fs = std::filesystem;
  const fs::path db = dir_.Sub("db");
  fs::copy_file(db / kFoldFileNames[1][0], db / "l2_saved.bin");
  fs::remove(db / kFoldFileNames[1][0]);
  fs::copy_file(db / kFoldFileNames[0][0], db / kFoldFileNames[1][0]);
  fs::remove(db / kFoldFileNames[1][1]);
  fs::copy_file(db / kFoldFileNames[0][1], db / kFoldFileNames[1][1]);
  DictionaryDatabase database;
  ASSERT_TRUE(database.OpenDirectory(dir_.Sub("db"), kLanguageEnglish, kLanguageTurkish).ok());
  Assistant damaged(&database, dir_.Sub("db"));
  EXPECT_FALSE(damaged.uses_fold_files());
  for (const char* typed : {"sisman", "ISIK", "kitcen", "cart"}) {
    EXPECT_EQ(Lines(damaged.Suggest(typed, kLanguageTurkish, nullptr)),
              Lines(without_->Suggest(typed, kLanguageTurkish, nullptr)))
        << typed;
  }
}

}  // namespace
}  // namespace quillon
