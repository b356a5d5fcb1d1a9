#include "tools/compiler/head_ending.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include "tools/compiler/testing_dictd.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {
namespace {

TEST(HeadEndingTest, ReadsTheStemsOfADicFile) {
  const std::string dir = testing_dictd::MakeTempDir();
  testing_dictd::WriteFile(dir + "/en.dic", "3\nrate/SM\nKeeps\nposta\n");
  EXPECT_EQ(ReadEnglishStems(dir + "/en.dic"), (std::unordered_set<std::string>{"rate", "keeps", "posta"}));
  EXPECT_TRUE(ReadEnglishStems(dir + "/missing.dic").empty());
  std::filesystem::remove_all(dir);
}

TEST(HeadEndingTest, ATurkishLastWordGoesBackToTheTurkish) {
  const std::unique_ptr<TurkishSpeller> speller =
      testing_dictd::OpenSpeller({"her", "nasılsa", "eski", "sevgili", "posta", "pulu", "milli", "his", "belli", "rate"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: nothing moves";
#endif
  ASSERT_NE(speller, nullptr);
  const std::unordered_set<std::string> stems = {"at", "any", "rate", "old", "flame", "postage", "stamp", "beard",
                                                 "the", "lion", "in", "casus", "ministry", "of", "education"};
  struct Case {
    const char* english;
    const char* turkish;
    bool first;  // the first translation of its head
    const char* english_after;
    const char* turkish_after;
  };
  const Case kCases[] = {
      {"at any rate her", "nasılsa", true, "at any rate", "her nasılsa"},  // "her" is English too
      {"at any rate her", "halde", false, "at any rate", "halde"},         // the word was the first one's
      {"an old flame eski", "sevgili", true, "an old flame", "eski sevgili"},
      {"postage stamp posta", "pulu", true, "postage stamp", "posta pulu"},
      {"Ministry of Education Milli", "Eğitim Bakanlığı", true, "Ministry of Education",
       "Milli Eğitim Bakanlığı"},
      {"at any rate", "nasılsa", true, "at any rate", "nasılsa"},            // an English word
      {"casus belli", "savaş sebebi", true, "casus belli", "savaş sebebi"},  // one word would be left
      {"beard the lion in his", "birine", true, "beard the lion in his", "birine"},  // the pronoun
      {"old flame sevgilim", "aşk", true, "old flame sevgilim", "aşk"},    // no word the speller knows
  };
  for (const Case& c : kCases) {
    std::string english = c.english, turkish = c.turkish;
    const bool moved = GiveBackTurkishEnding(&english, &turkish, c.first, stems, speller.get());
    EXPECT_EQ(english, c.english_after) << c.english;
    EXPECT_EQ(turkish, c.turkish_after) << c.english;
    EXPECT_EQ(moved, english != c.english) << c.english;
  }
  std::string english = "an old flame eski", turkish = "sevgili";
  EXPECT_FALSE(GiveBackTurkishEnding(&english, &turkish, true, {}, speller.get()));  // no English list
}

}  // namespace
}  // namespace quillon
