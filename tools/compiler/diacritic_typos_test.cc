#include "tools/compiler/diacritic_typos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/compiler/testing_dictd.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {
namespace {

// Each word as a text of its own, `times` times over.
void AddTexts(std::vector<std::string>* texts, const std::string& word, int times) {
  for (int i = 0; i < times; ++i) texts->push_back(word);
}

TEST(LostDiacriticsTest, MendsRecurringWordsWhoseOneCorrectionTheDataPrefers) {
  const std::unique_ptr<TurkishSpeller> speller =
      testing_dictd::OpenSpeller({"büyük", "sus", "süs", "geçirmek", "kaş", "kaz"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: no typo is mended";
#endif
  ASSERT_NE(speller, nullptr);

  std::vector<std::string> texts;
  AddTexts(&texts, "buyük ev", 3);     // three times: CorrectTypos would leave it
  AddTexts(&texts, "büyük", 9);
  AddTexts(&texts, "sus", 2);          // a word of its own
  AddTexts(&texts, "süs", 9);
  AddTexts(&texts, "gecirmek", 3);     // the right word is not three times as frequent
  AddTexts(&texts, "geçirmek", 6);
  AddTexts(&texts, "kas", 3);          // kaş and kaz: the speller has no single correction
  AddTexts(&texts, "kaş", 9);
  AddTexts(&texts, "bingo oyunu", 3);  // an English word
  AddTexts(&texts, "bingö", 9);
  std::vector<std::string*> pointers;
  for (std::string& t : texts) pointers.push_back(&t);
  const std::unordered_set<std::string> english = {"bingo"};
  CompileStats stats;
  MendLostDiacritics(pointers, speller.get(), &english, &stats);

  EXPECT_EQ(texts[0], "büyük ev");
  EXPECT_EQ(stats.Count(Fix::kDiacriticRestored), 3);
  for (const char* kept : {"sus", "gecirmek", "kas", "bingo oyunu"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), kept), texts.end()) << kept;
  }
}

TEST(ScanningTyposTest, RareRejectedWordsOneMisreadingFromAFrequentWord) {
  const std::unique_ptr<TurkishSpeller> speller =
      testing_dictd::OpenSpeller({"neşeli", "akıtmak", "sıkıntı", "karışık", "sus", "süs"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: no typo is found";
#endif
  ASSERT_NE(speller, nullptr);
  std::vector<std::string> texts;
  for (const char* word : {"neşeli", "akıtmak", "sıkıntı", "karışık", "süs"}) AddTexts(&texts, word, 3);
  // A lost diacritic, l or t for ı, n for rı; a word of its own; a recurring
  // word; one the data has no frequent neighbour of; an English word.
  for (const char* word : {"neseli", "akltmak", "sıktntı", "kanşık", "sus", "bingo"}) AddTexts(&texts, word, 1);
  AddTexts(&texts, "kanşıklık", 1);
  AddTexts(&texts, "akltma", 3);
  std::vector<std::string*> pointers;
  for (std::string& t : texts) pointers.push_back(&t);
  const std::unordered_set<std::string> english = {"bingo"};
  const std::unordered_set<std::string> typos = FindScanningTypos(pointers, speller.get(), &english);
  EXPECT_EQ(typos, (std::unordered_set<std::string>{"neseli", "akltmak", "sıktntı", "kanşık"}));
}

TEST(ScanningTyposTest, WordsOnceInAPhraseOneLetterFromAFrequentWord) {
  const std::unique_ptr<TurkishSpeller> speller =
      testing_dictd::OpenSpeller({"çiçek", "sapı", "kamu", "oyu", "doğrusunu", "bilmek", "vinç", "ev"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: no typo is found";
#endif
  ASSERT_NE(speller, nullptr);
  std::vector<std::string> texts;
  for (const char* word : {"çiçek", "oyu", "doğrusunu"}) AddTexts(&texts, word, 3);
  struct Case {
    const char* text;
    int times;
    const char* typo;  // the word found, or null
  };
  const Case kCases[] = {
      {"siçek sapı", 1, "siçek"},            // a letter changed
      {"kamu oyui", 1, "oyui"},              // a letter added
      {"dorusunu bilmek", 1, "dorusunu"},    // a letter left out
      {"volfram", 1, nullptr},               // a loanword alone is a translation
      {"denksiz vinç", 1, nullptr},          // no frequent word one letter away
      {"oyuu ev", 2, nullptr},               // a recurring word
  };
  for (const Case& c : kCases) AddTexts(&texts, c.text, c.times);
  std::vector<std::string*> pointers;
  for (std::string& t : texts) pointers.push_back(&t);
  const std::unordered_set<std::string> typos = FindScanningTypos(pointers, speller.get(), nullptr);
  std::unordered_set<std::string> expected;
  for (const Case& c : kCases) {
    if (c.typo != nullptr) expected.insert(c.typo);
  }
  EXPECT_EQ(typos, expected);
}

TEST(DigitOneTest, AFigureOneInsideAWordIsTheOneLetterThatMakesAWord) {
  const std::unique_ptr<TurkishSpeller> speller =
      testing_dictd::OpenSpeller({"başlık", "sağlamak", "kal", "kel", "kol"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: nothing is mended";
#endif
  ASSERT_NE(speller, nullptr);
  const std::pair<const char*, const char*> kCases[] = {
      {"baş1ık geçirmek", "başlık geçirmek"},
      {"sağ1amak, baş1ık", "sağlamak, başlık"},
      {"k1l", "k1l"},              // kal, kel, kol: no single word
      {"1a bölümü", "1a bölümü"},  // a figure, no letter before it
      {"2a1b", "2a1b"},            // a figure among letters
      {"zzz1zzz", "zzz1zzz"},      // no known word
  };
  std::vector<std::string> texts;
  for (const auto& c : kCases) texts.push_back(c.first);
  std::vector<std::string*> pointers;
  for (std::string& t : texts) pointers.push_back(&t);
  CompileStats stats;
  MendDigitOne(pointers, speller.get(), &stats);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], kCases[i].second) << kCases[i].first;
  EXPECT_EQ(stats.Count(Fix::kTypoCorrected), 3);
}

}  // namespace
}  // namespace quillon
