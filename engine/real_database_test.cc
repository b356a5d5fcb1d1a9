// Checks on the dictionary the build compiles from FreeDict (build/data/):
// what the engine's limits for hostile files must never cut in real data, and
// the look-alike headwords that must be found as typed. Skipped when the
// build had no FreeDict packages to compile.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/headword_index.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

const std::string kDataDir = QUILLON_REAL_DATABASE_DIR;

bool HaveRealDatabase() { return std::filesystem::exists(kDataDir + "/l1_key.bin"); }

// The longest run of neighbours whose normalised forms compare equal.
uint32_t LongestEqualRun(const std::string& path, KeyComparator comparator) {
  HeadwordIndex index;
  if (!index.Open(path, comparator).ok()) return UINT32_MAX;
  char previous[kHeadwordBufferSize] = "";
  char current[kHeadwordBufferSize];
  uint32_t run = 0, longest = 0;
  for (uint32_t i = 0; i < index.entry_count(); ++i) {
    if (!index.HeadwordAt(static_cast<int32_t>(i), current)) return UINT32_MAX;
    NormaliseHeadword(current);
    run = (i > 0 && comparator(previous, current) == 0) ? run + 1 : 1;
    if (run > longest) longest = run;
    std::memcpy(previous, current, sizeof previous);
  }
  return longest;
}

TEST(RealDatabaseTest, EqualRunsStayFarBelowTheScanBound) {
  if (!HaveRealDatabase()) GTEST_SKIP() << "no compiled dictionary in " << kDataDir;
  const struct {
    const char* file;
    KeyComparator comparator;
  } indexes[] = {{"/l1_key.bin", CompareLanguage1Keys}, {"/l2_key.bin", CompareLanguage2Keys}};
  for (const auto& index : indexes) {
    const uint32_t longest = LongestEqualRun(kDataDir + index.file, index.comparator);
    ASSERT_NE(longest, UINT32_MAX) << index.file;
    std::printf("%s: longest run of equal normalised forms %u\n", index.file, longest);
    EXPECT_LT(longest * 8, HeadwordIndex::kMaxEqualRunScan) << index.file;
  }
}

TEST(RealDatabaseTest, LookAlikesAreFoundAsTyped) {
  if (!HaveRealDatabase()) GTEST_SKIP() << "no compiled dictionary in " << kDataDir;
  DictionaryDatabase db;
  ASSERT_TRUE(db.OpenDirectory(kDataDir, kLanguageEnglish, kLanguageTurkish).ok());
  db.SetCurrentCount(db.count2());
  const struct {
    int language;
    const char* typed;  // code-page bytes
  } cases[] = {
      {kLanguageTurkish, "hik\xE2ye"}, {kLanguageTurkish, "hikaye"}, {kLanguageTurkish, "\xE2" "det"},
      {kLanguageTurkish, "adet"},      {kLanguageEnglish, "Turkey"}, {kLanguageEnglish, "turkey"},
  };
  for (const auto& c : cases) {
    db.SetCurrentCount(c.language == kLanguageEnglish ? db.count1() : db.count2());
    for (bool exact : {true, false}) {
      const int32_t n = db.FindEntry(c.typed, c.language, exact);
      ASSERT_GE(n, 0) << c.typed;
      EXPECT_EQ(db.GetHeadword(n, c.language), c.typed) << (exact ? "exact" : "nearest");
    }
  }
}

}  // namespace
}  // namespace quillon
