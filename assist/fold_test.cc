#include "assist/fold.h"

#include <gtest/gtest.h>

#include "assist/edit_distance.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

TEST(FoldTest, TurkishIsAndMarksAndCaseFoldAlike) {
  struct Case {
    const char* utf8;
    const char* folded;
  };
  const Case cases[] = {
      {"sisman", "sisman"},
      {"SISMAN", "sisman"},
      {"\xC5\x9E\xC4\xB0\xC5\x9E" "MAN", "sisman"},  // ŞİŞMAN
      {"\xC5\x9E" "i\xC5\x9F" "man", "sisman"},      // Şişman
      {"\xC3\xB6\xC4\x9F" "retmen", "ogretmen"},    // öğretmen
      {"\xC4\xB1\xC5\x9F\xC4\xB1k", "isik"},        // ışık
      {"ISIK", "isik"},
      {"caf\xC3\xA9", "cafe"},                      // café
      {"C\xC5\x92UR", "coeur"},                     // CŒUR
      {"stra\xC3\x9F" "e", "strasse"},              // straße
      {"y\xC3\xBCz#2", "yuz"},                      // a homograph number goes
      {"good morning", "good morning"},
      {"it\xE2\x80\x99s", "it's"},                  // typographic apostrophe
  };
  for (const Case& c : cases) EXPECT_EQ(FoldUtf8(c.utf8), c.folded) << c.utf8;
}

TEST(FoldTest, StoredTextsFoldByTheirCodePage) {
  EXPECT_EQ(FoldStored("\xFE" "i\xFE" "man", kLanguageTurkish), "sisman");  // şişman in Windows-1254
  EXPECT_EQ(FoldStored("\xDD" "stanbul", kLanguageTurkish), "istanbul");    // İstanbul
  EXPECT_EQ(FoldStored("caf\xE9", kLanguageEnglish), "cafe");                // café in Windows-1252
  // The same byte is another letter in the other page: 0xFE is þ in 1252.
  EXPECT_EQ(FoldStored("\xFE", kLanguageEnglish), "th");
}

TEST(FoldTest, LowerCasingFollowsTheLanguage) {
  EXPECT_EQ(LowerCodePoint('I', kLanguageTurkish), 0x0131u);  // ı
  EXPECT_EQ(LowerCodePoint('I', kLanguageEnglish), static_cast<uint32_t>('i'));
  EXPECT_EQ(LowerCodePoint(0x0130, kLanguageTurkish), static_cast<uint32_t>('i'));  // İ
  EXPECT_EQ(LowerCodePoint(0x015E, kLanguageTurkish), 0x015Fu);                     // Ş -> ş
}

TEST(FoldTest, MarkDifferencesNameEachChangeOnceAsTyped) {
  int count = 0;
  // ISIK against ışık: in Turkish, I lowers to ı, so only s -> ş differs.
  EXPECT_EQ(MarkDifferences(CodePointsOfUtf8("ISIK"), CodePointsOfUtf8("\xC4\xB1\xC5\x9F\xC4\xB1k"),
                            kLanguageTurkish, &count),
            "S \xE2\x86\x92 \xC5\x9F");
  EXPECT_EQ(count, 1);
  // Against işik three letters differ, and the capital I is named as typed.
  EXPECT_EQ(MarkDifferences(CodePointsOfUtf8("ISIK"), CodePointsOfUtf8("i\xC5\x9Fik"), kLanguageTurkish, &count),
            "I \xE2\x86\x92 i, S \xE2\x86\x92 \xC5\x9F");
  EXPECT_EQ(count, 3);
  MarkDifferences(CodePointsOfUtf8("strasse"), CodePointsOfUtf8("stra\xC3\x9F" "e"), kLanguageEnglish, &count);
  EXPECT_GT(count, 100);  // lengths differ: ranked last
}

TEST(EditDistanceTest, CountsSwapsOfNeighboursAsOneEdit) {
  struct Case {
    const char* a;
    const char* b;
    int limit;
    int distance;
  };
  const Case cases[] = {
      {"abandon", "abandon", 2, 0},  {"abandon", "abadnon", 2, 1},  // swap
      {"abandon", "abanon", 2, 1},   {"abandon", "abanddon", 2, 1}, {"abandon", "abamdon", 2, 1},
      {"abandon", "baadnon", 2, 2},  {"ca", "abc", 3, 3},           // no swap across an edit
      {"abandon", "xyz", 2, 3},      {"", "ab", 2, 2},              {"kitap", "", 1, 2},  // limit + 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoundedEditDistance(c.a, c.b, c.limit), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(BoundedEditDistance(c.b, c.a, c.limit), c.distance) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace quillon
