#include "assist/layout_retyping.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

bool Offers(const std::vector<Retyping>& retypings, KeyLayout typed_on, KeyLayout meant, const std::string& text) {
  for (const Retyping& r : retypings) {
    if (r.typed_on == typed_on && r.meant == meant && r.text == text) return true;
  }
  return false;
}

TEST(LayoutRetypingTest, TurkishFKeysGiveBackTheUsWord) {
  // The keys of "abandon" on a US keyboard, pressed while Turkish F is active.
  std::string typed;
  ASSERT_TRUE(RetypeOn("abandon", KeyLayout::kUs, KeyLayout::kTurkishF, &typed));
  EXPECT_NE(typed, "abandon");
  EXPECT_TRUE(Offers(Retype(typed), KeyLayout::kTurkishF, KeyLayout::kUs, "abandon"));
}

TEST(LayoutRetypingTest, RoundTripsBetweenEveryPair) {
  struct Case {
    KeyLayout from;
    KeyLayout to;
    const char* word;  // UTF-8, typable on `from`
  };
  const Case cases[] = {
      {KeyLayout::kTurkishQ, KeyLayout::kUs, "\xC5\x9F" "i\xC5\x9F" "man"},     // şişman
      {KeyLayout::kTurkishF, KeyLayout::kUs, "\xC3\xB6\xC4\x9F" "retmen"},      // öğretmen
      {KeyLayout::kTurkishQ, KeyLayout::kTurkishF, "I\xC5\x9EIK"},              // IŞIK: Shift levels too
      {KeyLayout::kUs, KeyLayout::kTurkishQ, "good morning"},                   // the blank stays
  };
  for (const Case& c : cases) {
    std::string there;
    std::string back;
    ASSERT_TRUE(RetypeOn(c.word, c.from, c.to, &there)) << c.word;
    ASSERT_TRUE(RetypeOn(there, c.to, c.from, &back)) << there;
    EXPECT_EQ(back, c.word);
    EXPECT_TRUE(Offers(Retype(there), c.to, c.from, c.word)) << there;
  }
}

TEST(LayoutRetypingTest, KeysOnTheTurkishQILetter) {
  // The US "i" key types dotless ı on Turkish Q; Turkish Q's i sits where
  // US has the apostrophe.
  std::string text;
  ASSERT_TRUE(RetypeOn("i", KeyLayout::kUs, KeyLayout::kTurkishQ, &text));
  EXPECT_EQ(text, "\xC4\xB1");
  ASSERT_TRUE(RetypeOn("i", KeyLayout::kTurkishQ, KeyLayout::kUs, &text));
  EXPECT_EQ(text, "'");
}

TEST(LayoutRetypingTest, TextNoLayoutTypesIsLeftAlone) {
  std::string text;
  EXPECT_FALSE(RetypeOn("\xE2\x82\xAC", KeyLayout::kUs, KeyLayout::kTurkishF, &text));  // €
  EXPECT_TRUE(Retype("\xE2\x82\xAC").empty());
  EXPECT_TRUE(Retype("").empty());
  EXPECT_STREQ(KeyLayoutName(KeyLayout::kTurkishF), "Turkish F");
}

}  // namespace
}  // namespace quillon
