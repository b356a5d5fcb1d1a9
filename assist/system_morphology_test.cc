#include "assist/system_morphology.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/script_class.h"

namespace quillon {
namespace {

using Parts = std::vector<std::string>;

bool HaveFile(const std::string& path) { return std::filesystem::exists(path); }

// The system's data: hunspell-en-us, hunspell-tr and wordnet-base.
bool HaveSystemData() {
  return MorphologyHasHunspell() && HaveFile("/usr/share/hunspell/en_US.dic") &&
         HaveFile("/usr/share/hunspell/tr_TR.dic") && HaveFile("/usr/share/wordnet/verb.exc");
}

struct Case {
  int language;
  const char* word;
  const char* stem;      // the first reading's
  const char* stripped;
  Parts suffixes;
};

const Case kCases[] = {
    {kLanguageTurkish, "evlerimizden", "ev", "lerimizden", {"-ler", "-imiz", "-den"}},
    {kLanguageTurkish, "kitaplarımızı", "kitap", "larımızı", {"-lar", "-ımız", "-ı"}},
    {kLanguageTurkish, "EVLERİMİZDEN", "ev", "LERİMİZDEN", {"-ler", "-imiz", "-den"}},
    {kLanguageTurkish, "masasında", "masa", "sında", {"-sı", "-nda"}},
    {kLanguageTurkish, "arabaya", "araba", "ya", {"-ya"}},
    {kLanguageTurkish, "İstanbul'dan", "İstanbul", "'dan", {"-dan"}},
    // Softened stems: Hunspell lists their forms as words; the table splits them.
    {kLanguageTurkish, "kitabımızdan", "kitap", "ımızdan", {"-ımız", "-dan"}},
    {kLanguageTurkish, "çocuğun", "çocuk", "un", {"-un"}},
    {kLanguageTurkish, "köpeğimle", "köpek", "imle", {"-im", "-le"}},
    {kLanguageTurkish, "ağzımız", "ağız", "ımız", {"-ımız"}},
    {kLanguageEnglish, "abandoned", "abandon", "ed", {}},
    {kLanguageEnglish, "Abandoned", "abandon", "ed", {}},
    {kLanguageEnglish, "studies", "study", "ies", {}},
    {kLanguageEnglish, "running", "run", "ing", {}},
    {kLanguageEnglish, "went", "go", "", {}},
    {kLanguageEnglish, "mice", "mouse", "", {}},
    {kLanguageEnglish, "geese", "goose", "", {}},
};

TEST(SystemMorphologyTest, StemsAndSplits) {
  if (!HaveSystemData()) GTEST_SKIP() << "libhunspell, hunspell-en-us, hunspell-tr or wordnet-base missing";
  const std::unique_ptr<StemSource> morphology = OpenSystemMorphology();
  ASSERT_NE(morphology, nullptr);
  for (const Case& c : kCases) {
    const std::vector<StemAnalysis> analyses = morphology->Analyze(c.word, c.language);
    ASSERT_FALSE(analyses.empty()) << c.word;
    // A softened stem's listed forms (kitabı, kitabımız) are no readings.
    if (std::string(c.word) == "kitabımızdan") {
      EXPECT_EQ(analyses.size(), 1u);
    }
    EXPECT_EQ(analyses[0].stem, c.stem) << c.word;
    EXPECT_EQ(analyses[0].stripped, c.stripped) << c.word;
    EXPECT_EQ(analyses[0].suffixes, c.suffixes) << c.word;
  }
}

TEST(SystemMorphologyTest, DictionaryFormsAndStrangersHaveNoReading) {
  if (!HaveSystemData()) GTEST_SKIP() << "libhunspell, hunspell-en-us, hunspell-tr or wordnet-base missing";
  const std::unique_ptr<StemSource> morphology = OpenSystemMorphology();
  ASSERT_NE(morphology, nullptr);
  const struct {
    int language;
    const char* word;
  } kNone[] = {
      {kLanguageTurkish, "ev"},    {kLanguageTurkish, "kitap"}, {kLanguageTurkish, "xqzw"},
      {kLanguageTurkish, ""},      {kLanguageEnglish, "abandon"}, {kLanguageEnglish, "go"},
      {kLanguageEnglish, "xqzw"},  {kLanguageEnglish, ""},      {2, "evlerimizden"},
      {kLanguageTurkish, "\xff\xfe"},
  };
  for (const auto& c : kNone) {
    for (const StemAnalysis& analysis : morphology->Analyze(c.word, c.language)) {
      ADD_FAILURE() << c.word << " -> " << analysis.stem;
    }
  }
}

class MorphologyDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/system_morphology_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Everything looked for in the test's folder.
  MorphologyPaths Paths() const {
    MorphologyPaths paths;
    paths.hunspell_dirs = {dir_ + "/missing", dir_};
    paths.wordnet_dir = dir_;
    return paths;
  }

  std::string dir_;
};

TEST_F(MorphologyDataTest, NothingToReadGivesNull) {
  EXPECT_EQ(OpenMorphology(Paths()), nullptr);
}

TEST_F(MorphologyDataTest, WordNetAloneAnswersEnglishOnly) {
  std::ofstream(dir_ + "/verb.exc") << "went go\n";
  const std::unique_ptr<StemSource> morphology = OpenMorphology(Paths());
  ASSERT_NE(morphology, nullptr);
  const std::vector<StemAnalysis> went = morphology->Analyze("went", kLanguageEnglish);
  ASSERT_EQ(went.size(), 1u);
  EXPECT_EQ(went[0].stem, "go");
  EXPECT_TRUE(morphology->Analyze("abandoned", kLanguageEnglish).empty());
  EXPECT_TRUE(morphology->Analyze("evlerimizden", kLanguageTurkish).empty());
}

// A small Hunspell dictionary of our own: the answers come from the files
// found under the given folder, not from the system's.
TEST_F(MorphologyDataTest, ReadsTheDictionaryFromTheGivenFolder) {
  if (!MorphologyHasHunspell()) GTEST_SKIP() << "built without libhunspell";
  std::ofstream(dir_ + "/tr_TR.aff") << "SET UTF-8\nSFX A Y 1\nSFX A 0 lerimizden .\n";
  std::ofstream(dir_ + "/tr_TR.dic") << "1\nev/A\n";
  const std::unique_ptr<StemSource> morphology = OpenMorphology(Paths());
  ASSERT_NE(morphology, nullptr);
  const std::vector<StemAnalysis> analyses = morphology->Analyze("evlerimizden", kLanguageTurkish);
  ASSERT_EQ(analyses.size(), 1u);
  EXPECT_EQ(analyses[0].stem, "ev");
  EXPECT_EQ(analyses[0].suffixes, (Parts{"-ler", "-imiz", "-den"}));
  EXPECT_TRUE(morphology->Analyze("went", kLanguageEnglish).empty());
}

TEST_F(MorphologyDataTest, ADictionaryNotInUtf8IsNotUsed) {
  if (!MorphologyHasHunspell()) GTEST_SKIP() << "built without libhunspell";
  std::ofstream(dir_ + "/tr_TR.aff") << "SET ISO8859-9\nSFX A Y 1\nSFX A 0 ler .\n";
  std::ofstream(dir_ + "/tr_TR.dic") << "1\nev/A\n";
  EXPECT_EQ(OpenMorphology(Paths()), nullptr);
}

}  // namespace
}  // namespace quillon
