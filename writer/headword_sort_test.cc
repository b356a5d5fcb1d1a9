#include "writer/headword_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/collation.h"

namespace quillon {
namespace {

using Words = std::vector<std::string>;

TEST(HeadwordSortTest, OrdersByNormalisedFormWithEqualFormsTogether) {
  struct Case {
    const char* name;
    int language;
    Words input;
    Words expected;
  };
  const Case cases[] = {
      {"case and punctuation fold; equal forms by raw key, then bytes",
       1,
       {"cherry", "reenter", "banana", "apple", "Apple", "re-enter", "apple"},
       {"Apple", "apple", "apple", "banana", "cherry", "re-enter", "reenter"}},
      {"normalised: parentheses vanish, brackets become parentheses",
       1,
       {"(to) be", "tobe", "a [b]", "a(b)", "ab"},
       {"a [b]", "a(b)", "ab", "(to) be", "tobe"}},
      {"a base letter before its accented forms",
       1,
       {"r\xE9sum\xE9", "resume", "RESUME", "resumes"},
       {"RESUME", "resume", "r\xE9sum\xE9", "resumes"}},
      {"the empty word first", 1, {"a", "", "-"}, {"", "-", "a"}},
      // Windows-1254: 231 c-cedilla, 240 g-breve, 221 dotted capital I, 253
      // dotless small i (upper-cased to 221), 246 o-diaeresis, 254 s-cedilla.
      {"Turkish letters follow their base letters",
       2,
       {"\xFE"
        "a",
        "sa",
        "\xF6"
        "l",
        "ol",
        "\xE7"
        "am",
        "cam", "da\xF0", "dag", "dah"},
       {"cam",
        "\xE7"
        "am",
        "dag", "da\xF0", "dah", "ol",
        "\xF6"
        "l",
        "sa",
        "\xFE"
        "a"}},
      {"dotless capital I before dotted capital I",
       2,
       {"\xFDg", "\xDDg", "ig", "Ig", "ih"},
       {"Ig", "ig", "ih", "\xDDg", "\xFDg"}},
      {"# ends a Turkish key", 2, {"kar#2", "kara", "KAR", "kar#1"}, {"KAR", "kar#1", "kar#2", "kara"}},
  };
  for (const Case& c : cases) {
    const SortedHeadwords sorted = SortHeadwords(c.input, c.language);
    EXPECT_EQ(sorted.words, c.expected) << c.name;
    EXPECT_TRUE(sorted.unplaceable.empty()) << c.name;
  }
}

// Code 156 (oe) counts as O, E at the first level, but a query of code 156
// alone stops comparing after two letters: against "oedema" it finds the
// words equal at the first level and itself greater at the second, and
// "oedema" against it is greater too. No place suits the lone ligature.
TEST(HeadwordSortTest, LigatureWordThatClashesIsLeftOut) {
  const SortedHeadwords sorted =
      SortHeadwords({"of", "\x9C", "oedema", "oeuvre", "\x9Cuvre", "OEUVRE", "od"}, 1);
  EXPECT_EQ(sorted.words, (Words{"od", "oedema", "OEUVRE", "oeuvre", "\x9Cuvre", "of"}));
  EXPECT_EQ(sorted.unplaceable, (Words{"\x9C"}));

  // Code 223 (sharp s) before "strassen": the same clash.
  const SortedHeadwords sharp_s = SortHeadwords({"strassen",
                                                 "stra\xDF"
                                                 "e",
                                                 "strasse"},
                                                1);
  EXPECT_EQ(sharp_s.words, (Words{"strasse", "strassen"}));
  EXPECT_EQ(sharp_s.unplaceable, (Words{"stra\xDF"
                                        "e"}));

  // Without a clashing neighbour the ligature word stays.
  const SortedHeadwords alone = SortHeadwords({"strasse",
                                               "stra\xDF"
                                               "e",
                                               "strat"},
                                              1);
  EXPECT_EQ(alone.words, (Words{"strasse",
                                "stra\xDF"
                                "e",
                                "strat"}));
  EXPECT_TRUE(alone.unplaceable.empty());
}

TEST(HeadwordSortTest, UnknownLanguagePlacesNothing) {
  const SortedHeadwords sorted = SortHeadwords({"b", "a"}, 3);
  EXPECT_TRUE(sorted.words.empty());
  EXPECT_EQ(sorted.unplaceable, (Words{"b", "a"}));
  EXPECT_TRUE(SortHeadwords({}, 1).words.empty());
}

// Random words from letters that stress both comparators: case, accents,
// ligatures, ignored punctuation, brackets and "#".
Words RandomWords(std::mt19937* rng, int count) {
  static const std::string kLetters = "aAeEoOsSxz-' #[](\x8C\x9C\xDF\xE9\xC9\xE7\xFD\xDD\xFE";
  Words words;
  for (int i = 0; i < count; ++i) {
    std::string w;
    for (int n = static_cast<int>((*rng)() % 7); n > 0; --n) w += kLetters[(*rng)() % kLetters.size()];
    words.push_back(w);
  }
  return words;
}

TEST(HeadwordSortTest, EveryNeighbourPairSatisfiesTheComparator) {
  std::mt19937 rng(5);
  for (int language : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "language " << language);
    const KeyComparator compare = ComparatorForLanguage(language);
    const Words input = RandomWords(&rng, 400);
    const SortedHeadwords sorted = SortHeadwords(input, language);

    // Nothing lost, nothing made up.
    Words all = sorted.words;
    all.insert(all.end(), sorted.unplaceable.begin(), sorted.unplaceable.end());
    Words expected = input;
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
    // The Turkish comparator is a true order: everything finds a place.
    if (language == 2) {
      EXPECT_TRUE(sorted.unplaceable.empty());
    }
    EXPECT_LT(sorted.unplaceable.size(), input.size() / 10);

    std::vector<std::string> norm;
    for (const std::string& w : sorted.words) norm.push_back(NormalisedHeadword(w));
    for (size_t i = 1; i < norm.size(); ++i) {
      ASSERT_TRUE(MayFollow(compare, norm[i - 1], norm[i]))
          << "\"" << sorted.words[i - 1] << "\" then \"" << sorted.words[i] << "\"";
    }
    // Equal normalised forms are one run: nothing else stands between them.
    for (size_t i = 0; i < norm.size(); ++i) {
      size_t last_equal = i;
      for (size_t j = i + 1; j < norm.size(); ++j) {
        if (compare(norm[i].c_str(), norm[j].c_str()) == 0) last_equal = j;
      }
      for (size_t j = i + 1; j < last_equal; ++j) {
        ASSERT_EQ(compare(norm[i].c_str(), norm[j].c_str()), 0)
            << "\"" << sorted.words[j] << "\" stands between two forms of \"" << sorted.words[i] << "\"";
      }
    }

    // The order of the input does not matter.
    Words shuffled = input;
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    const SortedHeadwords again = SortHeadwords(shuffled, language);
    EXPECT_EQ(again.words, sorted.words);
  }
}

TEST(HeadwordSortTest, NormalisedHeadwordMatchesTheReader) {
  EXPECT_EQ(NormalisedHeadword("(to) be-at"), "tobeat");
  EXPECT_EQ(NormalisedHeadword("a [b]"), "a(b)");
  EXPECT_EQ(NormalisedHeadword("don't!"), "dont");
  EXPECT_EQ(NormalisedHeadword(""), "");
  EXPECT_EQ(NormalisedHeadword(std::string("ab\0cd", 5)), "ab");
}

}  // namespace
}  // namespace quillon
