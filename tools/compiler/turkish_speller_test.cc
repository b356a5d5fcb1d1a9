#include "tools/compiler/turkish_speller.h"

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

// A speller over a small word list of our own, so that the answers do not
// depend on the installed dictionary.
class TurkishSpellerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_dictd::MakeTempDir();
    testing_dictd::WriteFile(dir_ + "/tr.aff", "SET UTF-8\n");
    testing_dictd::WriteFile(dir_ + "/tr.dic",
                             "9\nsıkıntı\nfırtınalı\nyıllık\nkibarlık\nkaş\nkaz\nkara\nevet\nsapma\n");
    // A plain word list: SuffixDictionary reads it, with or without libhunspell.
    speller_ = TurkishSpeller::Open(dir_ + "/tr.aff", dir_ + "/tr.dic");
    ASSERT_NE(speller_, nullptr);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir_;
  std::unique_ptr<TurkishSpeller> speller_;
};

TEST_F(TurkishSpellerTest, OneCandidateOneLetterAwayOrNone) {
  struct Case {
    const char* word;
    const char* correction;  // "" when the word must stay
  };
  const Case cases[] = {
      {"sıktntı", "sıkıntı"},      // a letter changed
      {"fırtlnalı", "fırtınalı"},  // l for ı
      {"ylllık", "yıllık"},        // one l of three for ı
      {"ylllk", ""},               // two letters away
      {"kibarIık", "kibarlık"},    // a capital I for l
      {"yıllk", "yıllık"},         // a letter left out
      {"evett", "evet"},           // a letter added
      {"kam", ""},                 // kaş and kaz: two candidates
      {"bambaşka", ""},            // nothing near
  };
  for (const Case& c : cases) EXPECT_EQ(speller_->SingleCorrection(c.word), c.correction) << c.word;
  EXPECT_TRUE(speller_->Knows("kara"));
  EXPECT_FALSE(speller_->Knows("kam"));
}

TEST_F(TurkishSpellerTest, CorrectsRareWordsInPlaceAndCountsTheRest) {
  std::vector<std::string> texts = {"sıktntı çekmek",
                                    "fırtlnalı hava, yıllk",
                                    "sapmx",
                                    "sapmx",
                                    "sapmx",  // three times: a word, not a typo
                                    "kam kam",
                                    "İstanbl",
                                    "1x2",
                                    "evett",  // evet occurs nowhere: left
                                    "sapmy",  // an English word: left
                                    "kibarIık",
                                    "kibarIık",
                                    "kibarIık",  // a capital inside: an error however often
                                    "sıkıntı",
                                    "fırtınalı",
                                    "yıllık",
                                    "kaş",
                                    "kaz",
                                    "kibarlık"};
  std::vector<std::string*> pointers;
  for (std::string& t : texts) pointers.push_back(&t);
  CompileStats stats;
  const std::unordered_set<std::string> english = {"sapmy"};
  CorrectTypos(pointers, speller_.get(), &english, &stats);
  EXPECT_EQ(texts, (std::vector<std::string>{"sıkıntı çekmek", "fırtınalı hava, yıllık", "sapmx", "sapmx",
                                             "sapmx", "kam kam", "İstanbl", "1x2", "evett", "sapmy",
                                             "kibarlık", "kibarlık", "kibarlık", "sıkıntı", "fırtınalı",
                                             "yıllık", "kaş", "kaz", "kibarlık"}));
  EXPECT_EQ(stats.Count(Fix::kTypoCorrected), 6);
  EXPECT_EQ(stats.Count(Fix::kTypoLeft), 6);  // çekmek, hava, kam twice, evett, sapmy
}

TEST_F(TurkishSpellerTest, SeveralSpellersGiveTheSameResult) {
  std::unique_ptr<TurkishSpeller> second = TurkishSpeller::Open(dir_ + "/tr.aff", dir_ + "/tr.dic");
  ASSERT_NE(second, nullptr);
  const std::vector<std::string> source = {"sıktntı", "fırtlnalı", "yıllk", "kam", "kibarIık", "sıkıntı",
                                           "fırtınalı",   "yıllık",    "kaş",   "kaz", "kibarlık"};
  std::vector<std::string> one = source, two = source;
  std::vector<std::string*> one_pointers, two_pointers;
  for (std::string& t : one) one_pointers.push_back(&t);
  for (std::string& t : two) two_pointers.push_back(&t);
  CompileStats one_stats, two_stats;
  CorrectTypos(one_pointers, speller_.get(), nullptr, &one_stats);
  CorrectTypos(two_pointers, {speller_.get(), second.get()}, nullptr, &two_stats);
  EXPECT_EQ(one, two);
  EXPECT_EQ(one_stats.Count(Fix::kTypoCorrected), 4);
  EXPECT_EQ(two_stats.Count(Fix::kTypoCorrected), 4);
  EXPECT_EQ(one_stats.Count(Fix::kTypoLeft), two_stats.Count(Fix::kTypoLeft));
}

#ifdef QUILLON_HAVE_HUNSPELL
// A dictionary with more than suffixes is read by libhunspell, for a clone
// too; a plain one leaves to it only the words SuffixDictionary does not
// model.
TEST(TurkishSpellerLibraryTest, LibhunspellReadsWhatSuffixDictionaryCannot) {
  const std::string dir = testing_dictd::MakeTempDir();
  testing_dictd::WriteFile(dir + "/prefix.aff", "SET UTF-8\nFLAG num\nPFX 1 N 1\nPFX 1 0 ön .\n");
  testing_dictd::WriteFile(dir + "/prefix.dic", "1\nsöz/1\n");
  const auto speller = TurkishSpeller::Open(dir + "/prefix.aff", dir + "/prefix.dic");
  ASSERT_NE(speller, nullptr);
  EXPECT_TRUE(speller->Knows("önsöz"));
  EXPECT_FALSE(speller->Knows("sonsöz"));
  const auto clone = speller->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->Knows("önsöz"));

  testing_dictd::WriteFile(dir + "/plain.aff", "SET UTF-8\nLANG tr_TR\n");
  testing_dictd::WriteFile(dir + "/plain.dic", "2\nİstanbul\nırmak\n");
  const auto plain = TurkishSpeller::Open(dir + "/plain.aff", dir + "/plain.dic");
  ASSERT_NE(plain, nullptr);
  Hunspell hunspell((dir + "/plain.aff").c_str(), (dir + "/plain.dic").c_str());
  for (const std::string word : {"İSTANBUL", "IRMAK", "İstanbul", "ırmak", "Irmak", "istanbul"}) {
    EXPECT_EQ(plain->Knows(word), hunspell.spell(word)) << word;
  }
  std::filesystem::remove_all(dir);
}
#endif

TEST(TurkishSpellerMissingTest, NoFilesNoSpeller) {
  EXPECT_EQ(TurkishSpeller::Open("/nonexistent/tr.aff", "/nonexistent/tr.dic"), nullptr);
}

}  // namespace
}  // namespace quillon
