#include "tools/compiler/transliterate.h"

#include <gtest/gtest.h>

#include "engine/code_page.h"

namespace quillon {
namespace {

TEST(TransliteratorTest, ConvertsExactlyWhatThePageHolds) {
  struct Case {
    int page;
    const char* utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {kCodePageTurkish, "koşmak, ığdır, İŞĞ çöü âîû", "ko\xFEmak, \xFD\xF0" "d\xFDr, \xDD\xDE\xD0 \xE7\xF6\xFC \xE2\xEE\xFB"},
      {kCodePageWestern, "à la mode, café, Zürich", "\xE0 la mode, caf\xE9, Z\xFCrich"},
      {kCodePageWestern, "€ “x” – ’", "\x80 \x93x\x94 \x96 \x92"},
      {kCodePageTurkish, "€ “x” – ’", "\x80 \x93x\x94 \x96 \x92"},
      {kCodePageWestern, "", ""},
  };
  for (const Case& c : cases) {
    CompileStats stats;
    Transliterator t(c.page, &stats);
    ASSERT_TRUE(t.status().ok()) << t.status().ToString();
    std::string out;
    ASSERT_TRUE(t.Convert(c.utf8, &out).ok()) << c.utf8;
    EXPECT_EQ(out, c.bytes) << c.utf8;
    EXPECT_TRUE(stats.transliterations().empty()) << c.utf8;
  }
}

TEST(TransliteratorTest, AgreesWithTheEngineTables) {
  // Every character the engine's table gives a byte (the undefined bytes
  // aside) is that same byte for iconv, and needs no replacement.
  for (const int page : {kCodePageWestern, kCodePageTurkish}) {
    CompileStats stats;
    Transliterator t(page, &stats);
    ASSERT_TRUE(t.status().ok());
    const uint16_t* table = CodePageTable(page);
    for (int b = 1; b < 256; ++b) {
      if (table[b] >= 0x80 && table[b] < 0xA0) continue;  // an undefined byte's C1 control
      const std::string byte(1, static_cast<char>(b));
      std::string out;
      ASSERT_TRUE(t.Convert(CodePageToUtf8(byte, page), &out).ok());
      EXPECT_EQ(out, byte) << page << " byte " << b;
    }
    EXPECT_TRUE(stats.transliterations().empty()) << page;
  }
}

TEST(TransliteratorTest, ReplacesAndCountsWhatThePageLacks) {
  struct Case {
    int page;
    const char* utf8;
    std::string bytes;
    uint32_t cp;  // one of the replaced characters
    const char* replacement;
    const char* method;
    int64_t count;
  };
  const Case cases[] = {
      // Our table: Turkish letters in English text, hyphens, Icelandic letters in Turkish text.
      {kCodePageWestern, "Kıbrıs", "Kibris", 0x0131, "i", "table", 2},
      {kCodePageWestern, "Şişli ağa", "Sisli aga", 0x015F, "s", "table", 1},
      {kCodePageWestern, "İğde", "Igde", 0x0130, "I", "table", 1},
      {kCodePageWestern, "lamp‐shade", "lamp-shade", 0x2010, "-", "table", 1},
      {kCodePageTurkish, "þorn ðe ýes", "thorn de yes", 0x00FE, "th", "table", 1},
      {kCodePageTurkish, "Žižek", "Zizek", 0x017D, "Z", "table", 1},
      // Then iconv's own transliteration.
      {kCodePageWestern, "ĳ → ok", "ij -> ok", 0x2192, "->", "iconv", 1},
      // Then '?', counted all the same.
      {kCodePageTurkish, "kanji 漢", "kanji ?", 0x6F22, "?", "last resort", 1},
  };
  for (const Case& c : cases) {
    CompileStats stats;
    Transliterator t(c.page, &stats);
    std::string out;
    ASSERT_TRUE(t.Convert(c.utf8, &out).ok()) << c.utf8;
    EXPECT_EQ(out, c.bytes) << c.utf8;
    const auto& changes = stats.transliterations().at(c.page);
    ASSERT_EQ(changes.count(c.cp), 1u) << c.utf8;
    const Transliteration& change = changes.at(c.cp);
    EXPECT_EQ(change.replacement, c.replacement) << c.utf8;
    EXPECT_EQ(change.method, c.method) << c.utf8;
    EXPECT_EQ(change.count, c.count) << c.utf8;
  }
}

TEST(TransliteratorTest, CountsAcrossCallsAndAfterAReplacementGoesOn) {
  CompileStats stats;
  Transliterator t(kCodePageWestern, &stats);
  std::string out;
  ASSERT_TRUE(t.Convert("ı", &out).ok());
  ASSERT_TRUE(t.Convert("aıbıcı, ğ", &out).ok());
  EXPECT_EQ(out, "aibici, g");
  EXPECT_EQ(stats.transliterations().at(kCodePageWestern).at(0x0131).count, 4);
  EXPECT_EQ(stats.transliterations().at(kCodePageWestern).at(0x011F).count, 1);
}

TEST(TransliteratorTest, IllFormedInputAndUnknownPagesFail) {
  CompileStats stats;
  Transliterator t(kCodePageTurkish, &stats);
  std::string out;
  for (const char* bad : {"ab\xC3", "\x80", "x\xED\xA0\x80", "\xC0\xAF"}) {
    const Status s = t.Convert(bad, &out);
    EXPECT_TRUE(s.IsInvalidArgument()) << s.ToString();
  }
  Transliterator none(437, &stats);
  EXPECT_FALSE(none.status().ok());
  EXPECT_FALSE(none.Convert("a", &out).ok());
}

}  // namespace
}  // namespace quillon
