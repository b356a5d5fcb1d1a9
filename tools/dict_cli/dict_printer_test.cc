// Tests of the people's face: lookups in both directions with labels,
// misses with the nearest headwords, UTF-8 in and out, lists, searches and
// phrases, all on the test dictionary (whose texts are code-page bytes, so
// every Turkish letter seen here in UTF-8 went through a conversion).

#include "tools/dict_cli/dict_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "assist/assistant.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "tools/dict_cli/test_fixture.h"

namespace quillon {
namespace {

const std::vector<int> kBothDirections = {kLanguageEnglish, kLanguageTurkish};

class DictPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteTestDictionary(dir_.Sub("data")).ok());
    const Status status = database_.OpenDirectory(dir_.Sub("data"), kLanguageEnglish, kLanguageTurkish);
    ASSERT_TRUE(status.ok()) << status.ToString();
  }

  // The output of looking word up; *found gets the answer.
  std::string LookUp(const std::string& word, bool* found = nullptr,
                     const std::vector<int>& sources = kBothDirections) {
    std::ostringstream out;
    const bool f = PrintWordLookup(&database_, word, sources, out);
    if (found != nullptr) *found = f;
    return out.str();
  }

  ScratchDir dir_;
  DictionaryDatabase database_;
};

struct LookupCase {
  const char* word;  // UTF-8, as typed
  const char* output;
};

const LookupCase kHits[] = {
    {"abandon", "abandon (English → Turkish)\n  1. terk etmek [V]\n  2. bırakmak [V]\n"},
    {"ABANDON", "abandon (English → Turkish)\n  1. terk etmek [V]\n  2. bırakmak [V]\n"},
    // Part of speech and gender together.
    {"actress", "actress (English → Turkish)\n  1. aktris [N, F]\n"},
    // Turkish letters typed in UTF-8 find the Windows-1254 headword, and the
    // English answer comes back.
    {"şarkı", "şarkı (Turkish → English)\n  1. song [N]\n"},
    {"ELMA", "elma (Turkish → English)\n  1. apple [N]\n"},
    {"ağaç", "ağaç (Turkish → English)\n  1. tree [N]\n"},
    {"bırakmak", "bırakmak (Turkish → English)\n  1. leave [V]\n  2. abandon [V]\n"},
    // English headwords in Windows-1252, Turkish translations in 1254.
    {"song", "song (English → Turkish)\n  1. şarkı [N]\n"},
    {"café", "café (English → Turkish)\n  1. kafe [N]\n"},
    {"kafe", "kafe (Turkish → English)\n  1. café [N]\n"},
    {"good morning", "good morning (English → Turkish)\n  1. günaydın [PHR]\n"},
    // "context: word" shows only the word.
    {"run", "run (English → Turkish)\n  1. koşmak [V]\n  2. çalışmak [V]\n"},
    // A headword of both languages is shown in both directions.
    {"film", "film (English → Turkish)\n  1. film [N]\n\nfilm (Turkish → English)\n  1. film [N]\n"},
    // Both entries of a homograph.
    {"bank", "bank (English → Turkish)\n  1. banka [N]\n\nbank (English → Turkish)\n  1. kıyı [N]\n"},
    // A headword without translations is still a hit.
    {"xylophone", "xylophone (English → Turkish)\n  (no translations)\n"},
};

TEST_F(DictPrinterTest, HitsShowTranslationsWithLabels) {
  for (const LookupCase& c : kHits) {
    bool found = false;
    EXPECT_EQ(LookUp(c.word, &found), c.output) << "word: " << c.word;
    EXPECT_TRUE(found) << "word: " << c.word;
  }
}

TEST_F(DictPrinterTest, OneSourceLanguageOnly) {
  EXPECT_EQ(LookUp("film", nullptr, {kLanguageTurkish}), "film (Turkish → English)\n  1. film [N]\n");
  bool found = true;
  const std::string output = LookUp("abandon", &found, {kLanguageTurkish});
  EXPECT_FALSE(found);
  EXPECT_EQ(output.find("Nearest English"), std::string::npos) << output;
}

TEST_F(DictPrinterTest, MissShowsTheHeadwordsAroundTheNearestInEachLanguage) {
  bool found = true;
  EXPECT_EQ(LookUp("cat", &found),
            "\"cat\" is not in the dictionary.\n"
            "Nearest English headwords:\n"
            "    bank\n"
            "    café\n"
            "  > film\n"
            "    friend\n"
            "    good\n"
            "Nearest Turkish headwords:\n"
            "    banka\n"
            "    bırakmak\n"
            "  > elma\n"
            "    film\n"
            "    günaydın\n");
  EXPECT_FALSE(found);
}

TEST_F(DictPrinterTest, NearestHeadwordsStayInsideTheIndex) {
  const struct {
    const char* word;
    const char* english;  // the English part of the output
  } kCases[] = {
      {"aaa", "Nearest English headwords:\n  > abandon\n    actress\n    apple\n    bank\n    bank\n"},
      {"act", "Nearest English headwords:\n    abandon\n  > actress\n    apple\n    bank\n    bank\n"},
      {"zzz", "Nearest English headwords:\n    morning\n    run\n    song\n    tree\n  > xylophone\n"},
  };
  for (const auto& c : kCases) {
    const std::string output = LookUp(c.word, nullptr, {kLanguageEnglish});
    EXPECT_EQ(output, "\"" + std::string(c.word) + "\" is not in the dictionary.\n" + c.english);
  }
}

TEST_F(DictPrinterTest, MissWithLettersOfOneLanguageShowsOnlyThatLanguage) {
  // "ğ" exists in Windows-1254 only.
  const std::string output = LookUp("ğğ");
  EXPECT_EQ(output.find("Nearest English"), std::string::npos) << output;
  EXPECT_NE(output.find("Nearest Turkish headwords:\n"), std::string::npos) << output;
}

TEST_F(DictPrinterTest, MissWithLettersOfNeitherLanguageSaysSo) {
  bool found = true;
  for (const char* word : {"слово", "\xFF\xFE", "日本"}) {
    const std::string output = LookUp(word, &found);
    EXPECT_FALSE(found);
    EXPECT_NE(output.find("It has letters that no language of this dictionary is written in."),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Nearest"), std::string::npos) << output;
  }
}

TEST_F(DictPrinterTest, WordLongerThanAnyHeadwordIsAMiss) {
  // Only its first 255 bytes would reach the index.
  bool found = true;
  LookUp("apple" + std::string(300, ' '), &found);
  EXPECT_FALSE(found);
}

TEST_F(DictPrinterTest, ListNumbersEveryHeadwordInUtf8) {
  std::ostringstream out;
  PrintHeadwordList(&database_, kLanguageTurkish, out);
  const std::string output = out.str();
  EXPECT_EQ(output.substr(0, output.find("\n 2")), "Turkish headwords (16):\n 0  ağaç\n 1  aktris");
  EXPECT_NE(output.find("\n14  şarkı\n15  terk etmek\n"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 17);
}

TEST_F(DictPrinterTest, SearchListsMatchesInAnyCase) {
  const struct {
    const char* text;
    int language;
    const char* output;
  } kCases[] = {
      {"OO", kLanguageEnglish, "English headwords containing \"OO\" (2):\n  good\n  good morning\n"},
      {"ş", kLanguageTurkish,
       "Turkish headwords containing \"ş\" (4):\n  arkadaş\n  koşmak\n  makine: çalışmak\n  şarkı\n"},
      {"qq", kLanguageTurkish, "Turkish headwords containing \"qq\" (0):\n"},
      // English cannot write "ş": nothing can match.
      {"ş", kLanguageEnglish, "English headwords containing \"ş\" (0):\n"},
  };
  for (const auto& c : kCases) {
    std::ostringstream out;
    PrintHeadwordSearch(&database_, c.text, c.language, out);
    EXPECT_EQ(out.str(), c.output) << c.text;
  }
}

TEST_F(DictPrinterTest, PhraseTranslatesBothWaysInUtf8) {
  const struct {
    const char* text;
    int source;
    const char* output;
  } kCases[] = {
      {"good morning, friend", kLanguageEnglish, "günaydın , arkadaş\n"},
      // The unknown Turkish word is copied and must still read as Turkish.
      {"şarkı şeker", kLanguageTurkish, "song şeker\n"},
      {"Günaydın arkadaş", kLanguageTurkish, "good morning friend\n"},
      // Lines stay lines, without the spaces around the breaks.
      {"apple\ntree\r\nsong", kLanguageEnglish, "elma\nağaç\nşarkı\n"},
      {"apple\n", kLanguageEnglish, "elma\n"},
  };
  for (const auto& c : kCases) {
    std::ostringstream out;
    EXPECT_TRUE(PrintPhraseTranslation(&database_, c.text, c.source, out));
    EXPECT_EQ(out.str(), c.output) << c.text;
  }
}

TEST_F(DictPrinterTest, PhraseTheSourceCannotWriteIsRefused) {
  std::ostringstream out;
  EXPECT_FALSE(PrintPhraseTranslation(&database_, "ağaç", kLanguageEnglish, out));
  EXPECT_EQ(out.str(), "The text has letters that English is not written in.\n");
}

TEST_F(DictPrinterTest, AMissShowsWhatItMayHaveMeantBeforeTheNearestHeadwords) {
  Assistant assistant(&database_);
  int built = 0;
  MissHelp help;
  help.assistant = [&assistant, &built]() {
    ++built;
    return &assistant;
  };
  std::ostringstream out;
  EXPECT_FALSE(PrintWordLookup(&database_, "AGAC", {kLanguageTurkish}, out, help));
  const std::string text = out.str();
  EXPECT_EQ(text.rfind("\"AGAC\" is not in the dictionary.\nDid you mean:\n"
                       "  ağaç (Turkish → English): G → ğ, C → ç\nNearest Turkish headwords:\n", 0),
            0u)
      << text;
  // Typed on a Turkish F keyboard while the US one was meant: "abandon".
  out.str("");
  EXPECT_FALSE(PrintWordLookup(&database_, "uçuzehz", kBothDirections, out, help));
  EXPECT_NE(out.str().find("  abandon (English → Turkish): typed on Turkish F instead of US\n"), std::string::npos)
      << out.str();
  // A hit never builds the fallbacks.
  built = 0;
  out.str("");
  EXPECT_TRUE(PrintWordLookup(&database_, "abandon", kBothDirections, out, help));
  EXPECT_EQ(built, 0);
  EXPECT_EQ(out.str().find("Did you mean"), std::string::npos);
}

}  // namespace
}  // namespace quillon
