#include "assist/utf8_text.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Utf8TextTest, RoundTripsEveryLength) {
  const std::u32string text = U"aşğ€𝄞İı";  // one to four bytes a letter
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("evlerimizden")), "evlerimizden");
}

// Each malformed sequence gives U+FFFD for its lead byte and decoding goes
// on after it; none reads past the end.
TEST(Utf8TextTest, MalformedSequences) {
  const struct {
    std::string bytes;
    std::u32string expected;
  } kCases[] = {
      {"\xC5", U"\uFFFD"},                    // a lead byte alone at the end
      {"a\xE2\x82", U"a\uFFFD\uFFFD"},        // a three-byte sequence cut short
      {"\xF0\x9D\x84", U"\uFFFD\uFFFD\uFFFD"},
      {"\x80z", U"\uFFFDz"},                  // a continuation byte first
      {"\xC5z", U"\uFFFDz"},                  // a lead byte before an ASCII letter
      {"\xFF\xFE", U"\uFFFD\uFFFD"},
      {"", U""},
  };
  for (const auto& c : kCases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes.size();
}

TEST(Utf8TextTest, TurkishSmallLetters) {
  EXPECT_EQ(TurkishSmallLetters(U"IİÇĞÖŞÜÂÎÛ"), U"ıiçğöşüâîû");
  EXPECT_EQ(TurkishSmallLetters(U"EVLERİMİZDEN"), U"evlerimizden");
  EXPECT_EQ(TurkishSmallLetters(U"ISIK"), U"ısık");
  EXPECT_EQ(TurkishSmallLetter(U'Ä'), U'Ä');  // not a Turkish letter: unchanged
  EXPECT_EQ(TurkishSmallLetter(U'7'), U'7');
}

}  // namespace
}  // namespace quillon
