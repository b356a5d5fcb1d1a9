#include "engine/code_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillon {
namespace {

// The input copied into a heap block of exactly its size, so that a decoder
// reading one byte too far touches memory that the address sanitizer guards.
class ExactBuffer {
 public:
  explicit ExactBuffer(const std::string& bytes)
      : size_(bytes.size()), data_(new char[bytes.size() == 0 ? 1 : bytes.size()]) {
    bytes.copy(data_.get(), size_);
  }
  std::string_view view() const { return std::string_view(data_.get(), size_); }

 private:
  size_t size_;
  std::unique_ptr<char[]> data_;
};

const int kPages[] = {kCodePageWestern, kCodePageTurkish};

TEST(CodePageTest, EveryByteRoundTripsThroughUtf8) {
  for (const int page : kPages) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
      const std::string one(1, static_cast<char>(b));
      const std::string utf8 = CodePageToUtf8(one, page);
      std::string back;
      EXPECT_TRUE(Utf8ToCodePage(utf8, page, &back)) << page << " byte " << b;
      EXPECT_EQ(back, one) << page << " byte " << b;
      all += one;
    }
    std::string back;
    EXPECT_TRUE(Utf8ToCodePage(CodePageToUtf8(all, page), page, &back));
    EXPECT_EQ(back, all) << page;
  }
}

TEST(CodePageTest, EveryCodePointHasOneByteAtMost) {
  // Two bytes of one page sharing a code point would make the reverse lookup
  // pick one of them and break the round trip of the other.
  for (const int page : kPages) {
    const uint16_t* table = CodePageTable(page);
    ASSERT_NE(table, nullptr);
    for (int a = 0; a < 256; ++a) {
      for (int b = a + 1; b < 256; ++b) EXPECT_NE(table[a], table[b]) << page << ": " << a << ", " << b;
    }
  }
}

TEST(CodePageTest, KnownCharacters) {
  struct Case {
    const char* utf8;
    int page;
    std::string bytes;
    bool exact;
  };
  const Case cases[] = {
      {"", kCodePageWestern, "", true},
      {"plain ASCII ~", kCodePageWestern, "plain ASCII ~", true},
      {"\xE2\x82\xAC", kCodePageWestern, "\x80", true},  // euro sign
      {"\xE2\x82\xAC", kCodePageTurkish, "\x80", true},
      {"ğışİŞĞ", kCodePageTurkish, "\xF0\xFD\xFE\xDD\xDE\xD0", true},
      {"çöüÇÖÜâ", kCodePageTurkish, "\xE7\xF6\xFC\xC7\xD6\xDC\xE2", true},
      {"çöüÇÖÜâ", kCodePageWestern, "\xE7\xF6\xFC\xC7\xD6\xDC\xE2", true},
      // The Turkish letters where Western has Icelandic ones, and back.
      {"ğışİŞĞ", kCodePageWestern, "??????", false},
      {"ðýþÐÝÞ", kCodePageWestern, "\xF0\xFD\xFE\xD0\xDD\xDE", true},
      {"ðýþÐÝÞ", kCodePageTurkish, "??????", false},
      {"“quoted” – ‘x’ … ™", kCodePageTurkish, "\x93quoted\x94 \x96 \x91x\x92 \x85 \x99", true},
      {"Žž", kCodePageWestern, "\x8E\x9E", true},
      {"Žž", kCodePageTurkish, "??", false},  // 1254 left 8E and 9E undefined
      {"\xC2\x81", kCodePageWestern, "\x81", true},  // an undefined byte's C1 control
      {"a\xE2\x80\x90" "b", kCodePageWestern, "a?b", false},  // U+2010 HYPHEN: in neither page
      {"\xF0\x9F\x98\x80", kCodePageTurkish, "?", false},     // outside the BMP
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Utf8ToCodePage(c.utf8, c.page, &out), c.exact) << c.utf8 << " in " << c.page;
    EXPECT_EQ(out, c.bytes) << c.utf8 << " in " << c.page;
    if (c.exact) {
      EXPECT_EQ(CodePageToUtf8(c.bytes, c.page), c.utf8) << c.page;
    }
  }
}

TEST(CodePageTest, NulBytesTravelBothWays) {
  const std::string bytes("a\0b", 3);
  const std::string utf8 = CodePageToUtf8(bytes, kCodePageTurkish);
  EXPECT_EQ(utf8, bytes);
  std::string back;
  EXPECT_TRUE(Utf8ToCodePage(utf8, kCodePageTurkish, &back));
  EXPECT_EQ(back, bytes);
}

TEST(CodePageTest, MalformedUtf8BecomesOneQuestionMarkPerMaximalSubpart) {
  struct Case {
    std::string utf8;
    std::string bytes;  // in 1252
  };
  const Case cases[] = {
      // Truncated by the end of the input.
      {"\xC3", "?"},
      {"a\xE2\x82", "a?"},
      {"\xF0\x9F\x98", "?"},
      {"\xF0\x9F", "?"},
      // Truncated by a byte that is not a continuation: it starts again there.
      {"\xC3" "a", "?a"},
      {"\xE2\x82" "b", "?b"},
      {"\xE2\x82\xC3\xA9", "?\xE9"},
      {"\xF0\x9F\x98\xC3\xA9", "?\xE9"},
      // Lone continuation bytes.
      {"\x80", "?"},
      {"\xBF\xBF", "??"},
      {"x\x80y", "x?y"},
      // Overlong forms: the lead byte (C0, C1) or its second byte is impossible.
      {"\xC0\xAF", "??"},
      {"\xC1\xBF", "??"},
      {"\xE0\x80\xAF", "???"},
      {"\xE0\x9F\xBF", "???"},
      {"\xF0\x80\x80\xAF", "????"},
      {"\xF0\x8F\xBF\xBF", "????"},
      // Surrogates and values beyond U+10FFFF.
      {"\xED\xA0\x80", "???"},
      {"\xED\xBF\xBF", "???"},
      {"\xF4\x90\x80\x80", "????"},
      {"\xF5\x80\x80\x80", "????"},
      {"\xFF", "?"},
      {"\xFE\xFF", "??"},
  };
  for (const Case& c : cases) {
    const ExactBuffer input(c.utf8);
    std::string out;
    EXPECT_FALSE(Utf8ToCodePage(input.view(), kCodePageWestern, &out)) << testing::PrintToString(c.utf8);
    EXPECT_EQ(out, c.bytes) << testing::PrintToString(c.utf8);
  }
}

TEST(CodePageTest, EveryPrefixOfACharacterFailsCleanly) {
  // Every character of both pages, cut at each length short of whole: the
  // cut must be noticed inside the bound, never completed from beyond it.
  for (const int page : kPages) {
    for (int b = 0x80; b < 0x100; ++b) {
      const std::string whole = CodePageToUtf8(std::string(1, static_cast<char>(b)), page);
      for (size_t n = 1; n < whole.size(); ++n) {
        const ExactBuffer input(whole.substr(0, n));
        std::string out;
        EXPECT_FALSE(Utf8ToCodePage(input.view(), page, &out)) << page << " byte " << b << " cut at " << n;
        EXPECT_EQ(out, "?");
      }
    }
  }
}

TEST(CodePageTest, DecoderAgreesWithTheEncoderOnEveryShortSequence) {
  // Model: a sequence is well-formed exactly when it is the encoding of a
  // scalar value. Checked for every sequence of one to three bytes.
  auto check = [](std::string_view s) {
    uint32_t cp = 0;
    const int n = DecodeUtf8(s, &cp);
    ASSERT_NE(n, 0);
    if (n > 0) {
      std::string again;
      AppendUtf8(cp, &again);
      ASSERT_EQ(again, s.substr(0, static_cast<size_t>(n))) << testing::PrintToString(std::string(s));
      ASSERT_FALSE(cp >= 0xD800 && cp <= 0xDFFF);
    } else {
      ASSERT_LE(static_cast<size_t>(-n), s.size());
      // No well-formed sequence may start the input.
      for (uint32_t len = 1; len <= s.size(); ++len) {
        uint32_t c2 = 0;
        const int m = DecodeUtf8(s.substr(0, len), &c2);
        ASSERT_LT(m, 0) << testing::PrintToString(std::string(s));
      }
    }
  };
  std::string s(3, '\0');
  for (int a = 0x80; a < 0x100; ++a) {
    s.resize(1);
    s[0] = static_cast<char>(a);
    check(s);
    for (int b = 0; b < 0x100; ++b) {
      s.resize(2);
      s[1] = static_cast<char>(b);
      check(s);
      if (a < 0xE0) continue;  // a third byte changes nothing for shorter leads
      s.resize(3);
      for (int c = 0; c < 0x100; ++c) {
        s[2] = static_cast<char>(c);
        check(s);
      }
    }
  }
  // Every scalar value survives encoding and decoding.
  for (uint32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string e;
    AppendUtf8(cp, &e);
    uint32_t back = 0;
    ASSERT_EQ(DecodeUtf8(e, &back), static_cast<int>(e.size()));
    ASSERT_EQ(back, cp);
  }
}

TEST(CodePageTest, UnknownCodePage) {
  EXPECT_EQ(CodePageTable(437), nullptr);
  EXPECT_EQ(CodePageToUtf8("abc", 437), "");
  std::string out = "old";
  EXPECT_FALSE(Utf8ToCodePage("abc", 437, &out));
  EXPECT_EQ(out, "");
  EXPECT_EQ(CodePointToCodePageByte('a', 437), -1);
}

TEST(CodePageTest, LanguageCodePage) {
  EXPECT_EQ(LanguageCodePage(11), kCodePageTurkish);
  EXPECT_EQ(LanguageCodePage(1), kCodePageWestern);
}

}  // namespace
}  // namespace quillon
