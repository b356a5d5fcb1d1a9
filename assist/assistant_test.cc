#include "assist/assistant.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "assist/layout_retyping.h"
#include "assist/stem_source.h"
#include "engine/code_page.h"
#include "engine/dictionary_database.h"
#include "engine/record_file.h"
#include "engine/script_class.h"
#include "writer/database_writer.h"

namespace quillon {
namespace {

// Headwords in code-page bytes: Windows-1252 English, Windows-1254 Turkish
// ("\xFE" ş, "\xFD" ı, "\xDD" İ, "\xE7" ç, "\xF6" ö, "\xF0" ğ).
const char* const kEnglish[] = {"abaddon", "abandon", "caf\xE9", "cart", "cat", "go", "kitchen", "mouse", "ziti"};
const char* const kTurkish[] = {"ev",   "i\xFE" "ik", "\xFD\xFE\xFDk", "kitap", "\xE7" "ocuk",
                                "\xF6\xF0" "retmen", "pi\xFE" "man", "\xFE" "i\xFE" "man", "\xDD" "stanbul"};

// The tests' stand-in for the Hunspell stemmer: a fixed table.
class TableStems : public StemSource {
 public:
  std::vector<StemAnalysis> Analyze(const std::string& word, int language) const override {
    auto it = table_.find({word, language});
    return it == table_.end() ? std::vector<StemAnalysis>{} : it->second;
  }
  std::map<std::pair<std::string, int>, std::vector<StemAnalysis>> table_ = {
      {{"evlerimizden", kLanguageTurkish}, {{"ev", "lerimizden", {"-ler", "-imiz", "-den"}}}},
      {{"mice", kLanguageEnglish}, {{"mouse", "", {}}}},
      {{"kitaplar", kLanguageTurkish}, {{"kitap", "lar", {}}}},
      {{"gitti", kLanguageTurkish}, {{"gitmek", "ti", {}}}},  // not a headword here
  };
};

class AssistantTest : public testing::Test {
 protected:
  void SetUp() override {
    DictionarySource source;
    // Every word translates to the first of the other side: only headwords count here.
    for (const char* w : kEnglish) source.entries[0].push_back({w, {{kTurkish[0], MakeWordClassTag(1, 0)}}});
    for (const char* w : kTurkish) source.entries[1].push_back({w, {{kEnglish[0], MakeWordClassTag(1, 0)}}});
    DatabaseStats stats;
    std::string files[4];
    const Status built = BuildDatabaseFiles(source, files, &stats);
    ASSERT_TRUE(built.ok()) << built.ToString();
    DatabaseBytes bytes;
    bytes.index[0] = files[0];
    bytes.index[1] = files[1];
    bytes.records[0] = files[2];
    bytes.records[1] = files[3];
    ASSERT_TRUE(database_.OpenBytes(std::move(bytes), kLanguageEnglish, kLanguageTurkish).ok());
    assistant_ = std::make_unique<Assistant>(&database_);
  }

  // "kind language headword (reason)" of each suggestion, headwords in UTF-8.
  std::vector<std::string> Suggest(const std::string& typed, int source, const StemSource* stems = nullptr) {
    std::vector<std::string> lines;
    for (const Suggestion& s : assistant_->Suggest(typed, source, stems)) {
      EXPECT_EQ(database_.GetHeadword(s.index, s.language), s.headword);
      lines.push_back(std::string(SuggestionKindName(s.kind)) + (s.language == kLanguageTurkish ? " tr " : " en ") +
                      Utf8Of(s.headword, s.language) + " (" + s.reason + ")");
    }
    return lines;
  }
  static std::string Utf8Of(const std::string& stored, int language) {
    return CodePageToUtf8(stored, LanguageCodePage(language));
  }

  DictionaryDatabase database_;
  std::unique_ptr<Assistant> assistant_;
};

TEST_F(AssistantTest, FoundAsTypedGetsNothing) {
  EXPECT_TRUE(Suggest("abandon", kLanguageEnglish).empty());
  EXPECT_TRUE(Suggest("  ABANDON ", kLanguageEnglish).empty());
  EXPECT_TRUE(Suggest("\xC5\x9E" "i\xC5\x9F" "man", kLanguageTurkish).empty());  // Şişman: case only
  EXPECT_TRUE(Suggest("", kLanguageEnglish).empty());
}

TEST_F(AssistantTest, FoldedLettersFindTheHeadword) {
  struct Case {
    const char* typed;
    int source;
    const char* first;
  };
  const Case cases[] = {
      {"sisman", kLanguageTurkish, "folded tr \xC5\x9F" "i\xC5\x9F" "man (s \xE2\x86\x92 \xC5\x9F)"},
      {"SISMAN", kLanguageTurkish, "folded tr \xC5\x9F" "i\xC5\x9F" "man (S \xE2\x86\x92 \xC5\x9F, I \xE2\x86\x92 i)"},
      // The plain lookup's upper-casing leaves i as I, so it misses ŞİŞMAN.
      {"\xC5\x9E\xC4\xB0\xC5\x9E" "MAN", kLanguageTurkish, "folded tr \xC5\x9F" "i\xC5\x9F" "man (same word, other case)"},
      {"cocuk", kLanguageTurkish, "folded tr \xC3\xA7ocuk (c \xE2\x86\x92 \xC3\xA7)"},
      {"ogretmen", kLanguageTurkish, "folded tr \xC3\xB6\xC4\x9Fretmen (o \xE2\x86\x92 \xC3\xB6, g \xE2\x86\x92 \xC4\x9F)"},
      {"istanbul", kLanguageTurkish, "folded tr \xC4\xB0stanbul (same word, other case)"},
      {"cafe", kLanguageEnglish, "folded en caf\xC3\xA9 (e \xE2\x86\x92 \xC3\xA9)"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Suggest(c.typed, c.source);
    if (*c.first == '\0') {
      EXPECT_TRUE(lines.empty()) << c.typed;
    } else {
      ASSERT_FALSE(lines.empty()) << c.typed;
      EXPECT_EQ(lines[0], c.first);
    }
  }
}

TEST_F(AssistantTest, AllThatFoldAlikeAreShownNearestFirst) {
  const std::vector<std::string> lines = Suggest("ISIK", kLanguageTurkish);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "folded tr \xC4\xB1\xC5\x9F\xC4\xB1k (S \xE2\x86\x92 \xC5\x9F)");  // ışık: I is ı in Turkish
  EXPECT_EQ(lines[1], "folded tr i\xC5\x9Fik (I \xE2\x86\x92 i, S \xE2\x86\x92 \xC5\x9F)");
}

TEST_F(AssistantTest, InflectedFormsLeadToHeadwordStems) {
  const TableStems stems;
  EXPECT_EQ(Suggest("evlerimizden", kLanguageTurkish, &stems).at(0), "inflected tr ev (ev + -ler + -imiz + -den)");
  EXPECT_EQ(Suggest("kitaplar", kLanguageTurkish, &stems).at(0), "inflected tr kitap (kitap + lar)");
  EXPECT_EQ(Suggest("mice", kLanguageEnglish, &stems).at(0), "inflected en mouse (mice \xE2\x86\x92 mouse)");
  // Typed in the wrong direction, the stem is still found, in its language.
  EXPECT_EQ(Suggest("evlerimizden", kLanguageEnglish, &stems).at(0), "inflected tr ev (ev + -ler + -imiz + -den)");
  // A stem that is no headword is not offered.
  for (const std::string& line : Suggest("gitti", kLanguageTurkish, &stems)) EXPECT_NE(line.rfind("inflected", 0), 0u);
}

// Where the stem source knows no stem (or there is none), the Turkish noun
// suffix table splits the word, and a headword must confirm the stem.
TEST_F(AssistantTest, TheSuffixTableSplitsWhatTheStemSourceDoesNotKnow) {
  const struct {
    const char* typed;
    int source;
    const char* first;
  } kCases[] = {
      {"evlerimizden", kLanguageTurkish, "inflected tr ev (ev + -ler + -imiz + -den)"},
      {"kitaplardan", kLanguageTurkish, "inflected tr kitap (kitap + -lar + -dan)"},
      // A softened last consonant is restored: çocuğ- is çocuk.
      {"\xC3\xA7ocu\xC4\x9F" "umuzu", kLanguageTurkish, "inflected tr \xC3\xA7ocuk (\xC3\xA7ocuk + -umuz + -u)"},
      {"kitaplardan", kLanguageEnglish, "inflected tr kitap (kitap + -lar + -dan)"},
  };
  for (const auto& c : kCases) {
    const std::vector<std::string> lines = Suggest(c.typed, c.source);
    ASSERT_FALSE(lines.empty()) << c.typed;
    EXPECT_EQ(lines[0], c.first) << c.typed;
  }
  // A verb form is no noun of the table.
  for (const std::string& line : Suggest("gitti", kLanguageTurkish)) EXPECT_NE(line.rfind("inflected", 0), 0u);
}

TEST_F(AssistantTest, WordsOfTheOtherLanguageAreOffered) {
  EXPECT_EQ(Suggest("kitap", kLanguageEnglish).at(0), "other direction tr kitap (Turkish word)");
  EXPECT_EQ(Suggest("kitchen", kLanguageTurkish).at(0), "other direction en kitchen (English word)");
  EXPECT_EQ(Suggest("sisman", kLanguageEnglish).at(0),
            "other direction tr \xC5\x9F" "i\xC5\x9F" "man (Turkish word, s \xE2\x86\x92 \xC5\x9F)");
}

TEST_F(AssistantTest, ATurkishOnlyLetterPutsTheOtherDirectionFirst) {
  // "kıtap" is one letter off English nothing, but a Turkish word folded.
  const std::vector<std::string> lines = Suggest("k\xC4\xB1tap", kLanguageEnglish);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "other direction tr kitap (Turkish word, \xC4\xB1 \xE2\x86\x92 i)");
}

TEST_F(AssistantTest, TheWrongLayoutIsUndone) {
  std::string typed;
  ASSERT_TRUE(RetypeOn("abandon", KeyLayout::kUs, KeyLayout::kTurkishF, &typed));
  EXPECT_EQ(Suggest(typed, kLanguageEnglish).at(0), "wrong layout en abandon (typed on Turkish F instead of US)");
  // şişman typed with US active on a Turkish Q keyboard's keys.
  ASSERT_TRUE(RetypeOn("\xC5\x9F" "i\xC5\x9F" "man", KeyLayout::kTurkishQ, KeyLayout::kUs, &typed));
  EXPECT_EQ(Suggest(typed, kLanguageTurkish).at(0),
            "wrong layout tr \xC5\x9F" "i\xC5\x9F" "man (typed on US instead of Turkish Q)");
}

TEST_F(AssistantTest, NearSpellingsInBothLanguages) {
  EXPECT_EQ(Suggest("abadnon", kLanguageEnglish).at(0), "did you mean en abandon (two letters swapped)");
  EXPECT_EQ(Suggest("kitao", kLanguageEnglish).at(0), "did you mean tr kitap (one letter off)");
  EXPECT_EQ(Suggest("abndn", kLanguageEnglish).at(0), "did you mean en abandon (two letters off)");
  // One edit from both "cat" and "cart": a letter left out is a likelier
  // slip than a key far from the one meant ...
  std::vector<std::string> lines = Suggest("crt", kLanguageEnglish);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "did you mean en cart (one letter off)");
  EXPECT_EQ(lines[1], "did you mean en cat (one letter off)");
  // ... and a neighbouring key (s beside a) likelier still.
  lines = Suggest("cst", kLanguageEnglish);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "did you mean en cat (one letter off)");
  // Short texts get one edit only, and nothing far away is offered.
  EXPECT_TRUE(Suggest("qqq", kLanguageEnglish).empty());
  EXPECT_TRUE(Suggest(std::string(300, 'a'), kLanguageEnglish).empty());
}

TEST_F(AssistantTest, EachHeadwordIsOfferedOnce) {
  const Suggestions all = assistant_->Suggest("sisman", kLanguageTurkish, nullptr);
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_FALSE(all[i].language == all[j].language && all[i].index == all[j].index) << all[i].reason;
    }
  }
  // şişman folded, pişman one letter off.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].kind, SuggestionKind::kDidYouMean);
}

TEST_F(AssistantTest, BadBytesInTheTypedTextAreHarmless) {
  EXPECT_NO_FATAL_FAILURE(Suggest("\xFF\xFE\x80", kLanguageEnglish));
  EXPECT_NO_FATAL_FAILURE(Suggest("ab\xC3", kLanguageTurkish));
}

}  // namespace
}  // namespace quillon
