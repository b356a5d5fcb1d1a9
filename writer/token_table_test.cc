#include "writer/token_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/headword_index.h"

namespace quillon {
namespace {

std::string Join(const TokenTable& table, const std::vector<TextItem>& items) {
  std::string out;
  for (TextItem item : items) {
    if (item < kFirstTokenItem) {
      out.push_back(static_cast<char>(item));
    } else {
      out += table.tokens()[item - kFirstTokenItem];
    }
  }
  return out;
}

int Cost(const std::vector<TextItem>& items) {
  int cost = 0;
  for (TextItem item : items) cost += item < kFirstTokenItem ? 1 : 2;
  return cost;
}

TEST(TokenTableTest, SplitTakesTheCheapestCover) {
  const TokenTable table({"ab", "abc", "bcd", "cde", "xyzxyz"});
  struct Case {
    const char* text;
    int cost;  // 1 per byte, 2 per token
  };
  const Case cases[] = {
      {"", 0},          {"ab", 2},  // a two-byte token costs what its bytes cost: bytes
      {"abc", 2},                   // token
      {"abcde", 4},                 // abc + d + e or a + b + cde: 4 either way
      {"abcdcde", 5},               // a + bcd + cde
      {"xyzxyzxyz", 5},             // xyzxyz + x + y + z
      {"qqq", 3},
  };
  for (const Case& c : cases) {
    std::vector<TextItem> items = {999};  // replaced, not appended to
    table.Split(c.text, &items);
    EXPECT_EQ(Join(table, items), c.text);
    EXPECT_EQ(Cost(items), c.cost) << c.text;
  }
  std::vector<TextItem> items;
  table.Split("ab", &items);
  EXPECT_EQ(items, (std::vector<TextItem>{'a', 'b'}));
  TokenTable().Split("abc", &items);
  EXPECT_EQ(items, (std::vector<TextItem>{'a', 'b', 'c'}));
}

std::vector<WeightedText> SuffixLikeTexts() {
  std::vector<WeightedText> texts;
  const char* stems[] = {"na", "sta", "rela", "crea", "nego", "termina", "dicta", "educa"};
  const char* endings[] = {"tion", "tions", "tional", "ness", "able", "ably"};
  for (const char* stem : stems) {
    for (const char* ending : endings) texts.push_back({std::string(stem) + ending, 1});
  }
  texts.push_back({"q", 50});  // too short to hold a pair
  texts.push_back({"zz", 0});  // no weight
  return texts;
}

TEST(TokenTableTest, LearnsFrequentPiecesWithinTheLimits) {
  const TokenTable table = TokenTable::Learn(SuffixLikeTexts(), /*require_gain=*/true);
  ASSERT_FALSE(table.empty());
  EXPECT_LE(table.size(), kMaxTokens);
  std::set<std::string> distinct(table.tokens().begin(), table.tokens().end());
  EXPECT_EQ(distinct.size(), table.tokens().size());
  for (const std::string& token : table.tokens()) {
    EXPECT_GE(token.size(), 3u) << token;  // two-byte tokens never pay
    EXPECT_LE(token.size(), static_cast<size_t>(kMaxTokenLength));
    EXPECT_EQ(token.find("zz"), std::string::npos);
  }
  // "tion" is in 32 of the 48 texts; some token must cover it.
  EXPECT_TRUE(std::any_of(table.tokens().begin(), table.tokens().end(),
                          [](const std::string& t) { return t.find("tion") != std::string::npos; }));
  // Splitting with the table makes the texts cheaper than their bytes.
  int bytes = 0, coded = 0;
  std::vector<TextItem> items;
  for (const WeightedText& t : SuffixLikeTexts()) {
    table.Split(t.first, &items);
    EXPECT_EQ(Join(table, items), t.first);
    bytes += static_cast<int>(t.first.size());
    coded += Cost(items);
  }
  EXPECT_LT(coded, bytes * 3 / 4);
}

TEST(TokenTableTest, LearningIgnoresTheOrderOfTheTexts) {
  std::vector<WeightedText> texts = SuffixLikeTexts();
  const TokenTable first = TokenTable::Learn(texts, true);
  std::mt19937 rng(9);
  for (int round = 0; round < 3; ++round) {
    std::shuffle(texts.begin(), texts.end(), rng);
    EXPECT_EQ(TokenTable::Learn(texts, true).tokens(), first.tokens());
  }
}

TEST(TokenTableTest, TokensStopAtTheLengthLimit) {
  // One long text repeated: merging would grow a token of 300 bytes.
  std::string long_text;
  for (int i = 0; i < 150; ++i) long_text += "ab";
  const TokenTable table = TokenTable::Learn({{long_text, 40}}, true);
  ASSERT_FALSE(table.empty());
  for (const std::string& token : table.tokens()) {
    EXPECT_LE(token.size(), static_cast<size_t>(kMaxTokenLength)) << token.size();
  }
}

TEST(TokenTableTest, TableHoldsAtMost256Tokens) {
  // 20 pairs, each followed by 15 endings: 300 three-byte pieces, every one
  // worth a token, for 256 places.
  std::vector<WeightedText> texts;
  const std::string endings = "0123456789vwxyz";
  for (char i = 0; i < 20; ++i) {
    for (char ending : endings)
      texts.push_back({std::string{static_cast<char>('A' + i), static_cast<char>('a' + i), ending}, 100});
  }
  const TokenTable table = TokenTable::Learn(texts, true);
  EXPECT_EQ(table.size(), kMaxTokens);
  for (const std::string& token : table.tokens()) EXPECT_EQ(token.size(), 3u) << token;
}

TEST(TokenTableTest, WithoutRequiredGainAnyUsedPieceIsKept) {
  EXPECT_TRUE(TokenTable::Learn({{"ab", 1}, {"cd", 1}}, true).empty());
  const TokenTable table = TokenTable::Learn({{"ab", 1}, {"cd", 1}}, false);
  EXPECT_EQ(table.tokens(), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_TRUE(TokenTable::Learn({{"a", 9}, {"b", 9}}, false).empty());
}

}  // namespace
}  // namespace quillon
