#include "tools/compiler/synonym_split.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillon {
namespace {

// The rest of the data: what each half translates elsewhere.
const std::vector<std::pair<const char*, const char*>> kData = {
    {"flag", "bayrak"},         {"banner", "bayrak"},        {"standard", "bayrak"},
    {"flag", "sancak"},         {"banner", "sancak"},        {"standard", "sancak"},
    {"defend", "savunmak"},     {"advocate", "savunmak"},    {"champion", "savunmak"},
    {"advocate", "müdafaa etmek"}, {"champion", "müdafaa etmek"},
    {"narrow", "dar"},          {"strait", "dar"},           {"pass", "geçit"},   {"strait", "geçit"},
    {"render", "iade"},         {"render", "etmek"},         {"do", "etmek"},     {"return", "iade"},
    {"beautiful", "güzel"},     {"good", "güzel"},           {"good", "çok"},     {"much", "çok"},
    {"beautiful", "çok"},       {"toward", "-e"},            {"for", "-e"},       {"toward", "karşı"},
    {"for", "karşı"},           {"ensign", "bayrak"},        {"ensign", "sancak"},
};

TEST(SynonymSplitTest, SplitsOnlyHalvesThatShareTranslations) {
  SynonymSplit split;
  for (const auto& [english, turkish] : kData) split.Add(english, turkish);
  split.Finish();
  struct Case {
    const char* english;
    const char* turkish;
    std::vector<std::string> halves;
  };
  const Case cases[] = {
      {"ensign", "bayrak sancak", {"bayrak", "sancak"}},
      {"defend", "savunmak müdafaa etmek", {"savunmak", "müdafaa etmek"}},
      // One shared translation (strait) is an adjective and a noun as often as two synonyms.
      {"lane", "dar geçit", {}},
      {"flag", "bayrak sancak", {"bayrak", "sancak"}},
      // A noun and a light verb are one verb.
      {"return", "iade etmek", {}},
      // A degree word and a case ending make a phrase with their neighbour.
      {"exquisite", "çok güzel", {}},
      {"towards", "-e karşı", {}},
      // A half the data does not know, a label or a comma: no evidence or not one text.
      {"ensign", "bayrak bandıra", {}},
      {"ensign", "bayrak (den.) sancak", {}},
      {"ensign", "bayrak", {}},
      {"ensign", "bayrak bayrak", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split.Split(c.english, c.turkish), c.halves) << c.english << " / " << c.turkish;
  }
}

}  // namespace
}  // namespace quillon
