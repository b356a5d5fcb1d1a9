#include "tools/compiler/suffix_dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/compiler/testing_dictd.h"

#ifdef QUILLON_HAVE_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

namespace quillon {
namespace {

// A small dictionary in the form of hunspell-tr: numbered classes of one
// suffix each, a stem listed twice, names and an abbreviation in capitals.
const char kAffixes[] =
    "LANG tr_TR\n"
    "SET UTF-8\n"
    "TRY abc\n"
    "FLAG num\n"
    "\n"
    "SFX 0 N 1\n"
    "SFX 0 0 lar .\n"
    "\n"
    "SFX 1 N 1\n"
    "SFX 1 0 ı .\n"
    "\n"
    "SFX 2 N 2\n"
    "SFX 2 0 da .\n"
    "SFX 2 0 'da .\n"
    "\n"
    "SFX 3 N 1\n"
    "SFX 3 0 ler .\n";
const char kStems[] =
    "9\n"
    "kitap/0,1\n"
    "kitap/2\n"
    "ev/3\n"
    "ılık\n"
    "İstanbul/2\n"
    "Irmak\n"
    "NATO/2\n"
    "McDonald/0\n"
    "a\n";

class SuffixDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing_dictd::MakeTempDir(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<SuffixDictionary> Open(const std::string& affixes, const std::string& stems) {
    testing_dictd::WriteFile(dir_ + "/d.aff", affixes);
    testing_dictd::WriteFile(dir_ + "/d.dic", stems);
    return SuffixDictionary::Open(dir_ + "/d.aff", dir_ + "/d.dic");
  }

  std::string dir_;
};

// Words with what Hunspell 1.7 answers for them (checked against it below).
struct Case {
  const char* word;
  bool accepted;
};
const Case kCases[] = {
    {"kitap", true},       {"kitaplar", true},    {"kitapı", true},       {"kitapda", true},  // both lines' classes
    {"kitapler", false},   {"evler", true},       {"evlar", false},       {"ev", true},
    {"lar", false},        {"kitaplarlar", false},                                            // one suffix, a stem before it
    {"ılık", true},        {"Ilık", true},        {"ILIK", true},         {"İlık", false},    // I is the capital of ı
    {"İstanbul", true},    {"istanbul", false},   {"İstanbul'da", true},  {"İstanbulda", true},
    {"Irmak", true},       {"IRMAK", true},       {"ırmak", false},       {"Kitap", true},
    {"KİTAPLAR", true},    {"KITAP", false},      {"NATO", true},         {"NATOda", true},
    {"Natoda", false},     {"NATODA", true},      {"McDonald", true},     {"MCDONALD", true},
    {"Mcdonald", false},   {"MCDONALDLAR", true}, {"mcdonald", false},    {"kİtap", false},
    {"123", true},         {"1.5", true},         {"1..5", false},        {"a", true},
    {"A", true},           {"kitab", false},
};

TEST_F(SuffixDictionaryTest, AcceptsStemsWithTheirSuffixesInEveryCase) {
  const auto dictionary = Open(kAffixes, kStems);
  ASSERT_NE(dictionary, nullptr);
  for (const Case& c : kCases) {
    const std::optional<bool> accepted = dictionary->Accepts(c.word);
    ASSERT_TRUE(accepted.has_value()) << c.word;
    EXPECT_EQ(*accepted, c.accepted) << c.word;
  }
  // Left to libhunspell: capitals with an apostrophe, or İ first.
  EXPECT_FALSE(dictionary->Accepts("İSTANBUL'DA").has_value());
  EXPECT_FALSE(dictionary->Accepts("İSTANBUL").has_value());
}

#ifdef QUILLON_HAVE_HUNSPELL
TEST_F(SuffixDictionaryTest, AnswersAsLibhunspellDoes) {
  const auto dictionary = Open(kAffixes, kStems);
  ASSERT_NE(dictionary, nullptr);
  Hunspell hunspell((dir_ + "/d.aff").c_str(), (dir_ + "/d.dic").c_str());
  for (const Case& c : kCases) EXPECT_EQ(hunspell.spell(std::string(c.word)), c.accepted) << c.word;
}
#endif

TEST_F(SuffixDictionaryTest, LeavesOtherDictionariesToLibhunspell) {
  struct Other {
    const char* name;
    std::string affixes;
    std::string stems;
  };
  const std::string plain_stems = "1\nev/0\n";
  const std::string head = "SET UTF-8\nFLAG num\n";
  const Other others[] = {
      {"a prefix", head + "PFX 0 N 1\nPFX 0 0 ön .\n", plain_stems},
      {"a stripped ending", head + "SFX 0 N 1\nSFX 0 v lar .\n", plain_stems},
      {"a condition", head + "SFX 0 N 1\nSFX 0 0 lar [^a]\n", plain_stems},
      {"flags on a suffix", head + "SFX 0 N 1\nSFX 0 0 lar/1 .\n", plain_stems},
      {"cross products", head + "SFX 0 Y 1\nSFX 0 0 lar .\n", plain_stems},
      {"compounds", head + "COMPOUNDFLAG 1\n", plain_stems},
      {"fewer rules than announced", head + "SFX 0 N 2\nSFX 0 0 lar .\n", plain_stems},
      {"letter flags", "SET UTF-8\nSFX A N 1\nSFX A 0 lar .\n", "1\nev/A\n"},
      {"another encoding", "SET ISO8859-9\nFLAG num\n", plain_stems},
      {"a morphological field", head, "1\nev\tpo:noun\n"},
      {"a digit in a word", head, "1\nev2\n"},
      {"no count", head, "ev\n"},
  };
  for (const Other& o : others) EXPECT_EQ(Open(o.affixes, o.stems), nullptr) << o.name;
  EXPECT_EQ(SuffixDictionary::Open(dir_ + "/missing.aff", dir_ + "/missing.dic"), nullptr);
  EXPECT_NE(Open(head + "SFX 0 N 1\nSFX 0 0 lar .\n", plain_stems), nullptr);
}

}  // namespace
}  // namespace quillon
