#include "engine/phrase_translation_worker.h"

#include <gtest/gtest.h>

#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

constexpr int kEn = kLanguageEnglish;
constexpr int kTr = kLanguageTurkish;

TEST(PhraseTranslationTextTest, PunctuationAndLineBreaksBecomeWords) {
  std::atomic<bool> abort{false};
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"good morning, friend", {"good", "morning", ",", "friend"}},
      {"Hi!What?", {"Hi", "!What", "?"}},
      {"one\r\ntwo", {"one", "\r\n", "two"}},
      {"one\ntwo", {"one", "\r\n", "two"}},  // a bare line feed keeps the letter before it
      {"\nx", {"\r\n", "x"}},
      {"  a\tb   c  ", {"a\tb", "c"}},          // a tab inside a word does not split it
      {"", {}},
      {" \t ", {}},
  };
  for (const auto& [text, want] : cases) {
    EXPECT_EQ(SplitPhraseWords(SeparatePhrasePunctuation(text, abort), abort), want) << text;
  }
}

TEST(PhraseTranslationTextTest, CopyRuleByScript) {
  const struct {
    int source, target;
    bool copies;
  } cases[] = {
      {kEn, kTr, true}, {kTr, kEn, true},  // Western and Turkish: the Turkish bit alone
      {kEn, 2, true},                      // English to German: the Western bit alone
      {3, kTr, false},                     // Cyrillic and Turkish: two bits
      {6, 2, false},                       // Arabic as a source stands for eight scripts
      {2, 6, false},                       // Western and Arabic: two bits
      {kEn, 22, false},                    // no bit at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopiesUntranslatedWords(c.source, c.target), c.copies) << c.source << "->" << c.target;
  }
}

class PhraseTranslationWorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteDatabase(SmallDictionarySource(), dir_.Sub("data"), nullptr).ok());
    ASSERT_TRUE(db_.OpenDirectory(dir_.Sub("data"), kEn, kTr).ok());
  }
  std::string Translate(const std::string& text, int source = kEn, int target = kTr) {
    std::atomic<bool> abort{false};
    shown_.clear();
    return PhraseTranslationWorker(&db_, source, target, text, abort,
                                   [this](const std::string& s) { shown_.push_back(s); });
  }
  TempDir dir_{"quillon-phrase"};
  DictionaryDatabase db_;
  std::vector<std::string> shown_;
};

TEST_F(PhraseTranslationWorkerTest, LongestGroupWinsAndUnknownWordsAreCopied) {
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"good morning, friend", "g\xFCnayd\xFDn , arkada\xFE "},
      {"Good friend", "iyi arkada\xFE "},
      {"abandon the bank", "terketmek the banka "},   // first translation only
      {"bat", "yarasa "},                              // "context: word" gives the word
      {"apple\r\napple", "elma \r\n elma "},            // line breaks survive
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Translate(c.text), c.want) << c.text;
    ASSERT_FALSE(shown_.empty()) << c.text;
    EXPECT_EQ(shown_.back(), c.want) << c.text;
  }
  EXPECT_EQ(Translate("iyi arkada\xFE", kTr, kEn), "good friend ");
}

TEST_F(PhraseTranslationWorkerTest, OutputIsShownEverySixteenWordsAndStopsOnAbort) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "apple ";
  std::atomic<bool> abort{false};
  std::vector<std::string> shown;
  const std::string out = PhraseTranslationWorker(&db_, kEn, kTr, text, abort, [&](const std::string& s) {
    shown.push_back(s);
    if (shown.size() == 2) abort = true;  // stop after the 32nd word
  });
  ASSERT_EQ(shown.size(), 2u);
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "elma ";
  EXPECT_EQ(shown[0], sixteen);
  EXPECT_EQ(shown[1], sixteen + sixteen);
  EXPECT_EQ(out, sixteen + sixteen);  // no final update after a stop
}

}  // namespace
}  // namespace quillon
