// Tests of the headword collation: the two comparators on hand-picked pairs,
// against small hand-written models of each language's order over generated
// words, the one known inconsistency of the language 1 comparator, the
// upper-casing, and a few cells of the tables.
//
// Texts are code-page bytes: Windows-1252 for language 1, Windows-1254 for
// language 2. A letter outside ASCII is written as a "\x.." escape, split from
// a following hex digit by closing the literal.

#include "engine/collation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quillon {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

struct CompareCase {
  const char* query;
  const char* stored;
  int sign;
  const char* why;
};

void ExpectSigns(KeyComparator compare, const CompareCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const CompareCase& c = cases[i];
    EXPECT_EQ(Sign(compare(c.query, c.stored)), c.sign)
        << "query \"" << c.query << "\", stored \"" << c.stored << "\": " << c.why;
  }
}

// Every text of up to max_length letters over alphabet, the empty one first.
std::vector<std::string> AllWords(const std::vector<char>& alphabet, size_t max_length) {
  std::vector<std::string> words = {""};
  size_t begin = 0;
  for (size_t length = 1; length <= max_length; ++length) {
    const size_t end = words.size();
    for (size_t i = begin; i < end; ++i) {
      for (char letter : alphabet) words.push_back(words[i] + letter);
    }
    begin = end;
  }
  return words;
}

// ---------------------------------------------------------------------------
// Language 1

TEST(CompareLanguage1KeysTest, Cases) {
  // clang-format off
  const CompareCase kCases[] = {
      // Ligatures: sharp s (223) and oe (156, capital 140).
      {"STRASSE", "Stra\xDF" "e", -1, "equal first; S 139 against sharp s 205 second"},
      {"Stra\xDF" "e", "STRASSE", +1, "the same pair the other way"},
      {"oeuvre", "\x9Cuvre", -1, "oe ligature equals OE first, weighs 255 against O second"},
      {"\x9Cuvre", "oeuvre", +1, "the same pair the other way"},
      {"oeuvre", "OEUVRE", 0, "case never matters"},
      {"\x9Cuvre", "OEUVRE", +1, "ligature query: OE first, then 255 against O 128"},
      {"OEUVRE", "\x9Cuvre", -1, "the same pair the other way"},
      {"\x8CUVRE", "\x9Cuvre", 0, "capital and small oe ligature upper-case alike"},
      {"\xDF", "ss", +1, "sharp s is SS first, heavier than S second"},
      {"ss", "\xDF", -1, "the same pair the other way"},
      {"\xDF", "st", -1, "sharp s sorts as SS, below ST"},
      // Accents break ties only.
      {"resume", "r\xE9sum\xE9", -1, "e-acute (233): E 109 < E-acute 110 at the second level"},
      {"r\xE9sum\xE9", "resume", +1, "the same pair the other way"},
      {"R\xC9SUM\xC9", "r\xE9sum\xE9", 0, "capital E-acute (201) is the capital of 233"},
      {"\xE9tude", "evade", -1, "e-acute (233): T < V decides before the accent"},
      {"\xC5" "ngstr\xF6m", "angstrom", +1, "A-ring (197), o-diaeresis (246) follow their bases"},
      {"\xC5" "ngstr\xF6m", "angstromx", -1, "a shorter first level wins over accents"},
      {"\xFF", "y", +1, "y-diaeresis (255) folds to Y, weighs 255 at the second level"},
      {"\xFF", "z", -1, "y-diaeresis (255) sorts as Y first"},
      {"\xD0", "d", +1, "eth (208) folds to D"},
      {"\xD0", "e", -1, "eth (208) sorts as D first"},
      {"\xFE", "t", +1, "thorn (254) is a letter of its own after T"},
      {"\xFE", "u", -1, "thorn (254) comes before U"},
      {"\x9A", "t", -1, "s-caron (154) folds to S"},
      // Length and the end of the key.
      {"ab", "abc", -1, "a prefix sorts first"},
      {"abc", "ab", +1, "a prefix sorts first"},
      {"", "a", -1, "empty query"},
      {"", "\xE9", -1, "empty query against e-acute (233)"},
      {"a", "", +1, "empty headword"},
      {"", "", 0, "both empty"},
      // Codes that are not letters.
      {"1", "a", -1, "digits before letters"},
      {"a b", "ab", -1, "space before letters"},
      {"a\x80", "a\x99", 0, "euro (128) and trade mark (153): every weight-255 code is equal"},
      {"\x01", "z", +1, "control codes weigh 255, after every letter"},
  };
  // clang-format on
  ExpectSigns(CompareLanguage1Keys, kCases, sizeof(kCases) / sizeof(kCases[0]));
}

// The first level of a query walks length + 1 letters and a ligature spends
// two of them, so a query ending in a ligature stops before its own end: code
// 156 never sees the "x" of "oex" and the second level ranks it above "o".
// Both directions come out positive. The headword indexes were ordered with
// this comparator as it is, and the index search must keep agreeing with it.
TEST(CompareLanguage1KeysTest, LigatureQueryCutShortIsPositiveBothWays) {
  EXPECT_GT(CompareLanguage1Keys("\x9C", "oex"), 0);  // oe ligature
  EXPECT_GT(CompareLanguage1Keys("oex", "\x9C"), 0);
  EXPECT_GT(CompareLanguage1Keys("\xDF", "ssx"), 0);  // sharp s
  EXPECT_GT(CompareLanguage1Keys("ssx", "\xDF"), 0);
}

TEST(CompareLanguage1KeysTest, LongTextsCompareToTheEnd) {
  const std::string stem(40000, 'a');
  EXPECT_LT(CompareLanguage1Keys((stem + "b").c_str(), (stem + "c").c_str()), 0);
  EXPECT_EQ(CompareLanguage1Keys((stem + "b").c_str(), (stem + "B").c_str()), 0);
}

// A hand-written model of the language 1 order over a small alphabet: the
// first level compares the folded letters with ligatures spelt out, the second
// ranks the upper-cased codes.
struct Letter1 {
  char code;
  const char* first_level;
  int second_level;
};

// clang-format off
const Letter1 kLetters1[] = {
    {'a', "A", 1},
    {'e', "E", 2},
    {'E', "E", 2},
    {'\xE9', "E", 3},   // e-acute
    {'o', "O", 4},
    {'\xF6', "O", 5},   // o-diaeresis
    {'s', "S", 6},
    {'x', "X", 7},
    {'\xDF', "SS", 8},  // sharp s
    {'\x9C', "OE", 9},  // oe ligature
    {'\x8C', "OE", 9},  // capital OE ligature
};
// clang-format on

const Letter1& Letter1Of(char code) {
  for (const Letter1& letter : kLetters1) {
    if (letter.code == code) return letter;
  }
  ADD_FAILURE() << "no model letter for code " << static_cast<int>(code);
  return kLetters1[0];
}

// A generated word with its model forms.
struct Word1 {
  std::string text;
  std::string first_level;
  std::vector<int> second_level;
};

std::vector<Word1> Words1() {
  std::vector<char> alphabet;
  for (const Letter1& letter : kLetters1) alphabet.push_back(letter.code);
  std::vector<Word1> words;
  for (const std::string& text : AllWords(alphabet, 3)) {
    Word1 word{text, "", {}};
    for (char c : text) {
      word.first_level += Letter1Of(c).first_level;
      word.second_level.push_back(Letter1Of(c).second_level);
    }
    words.push_back(word);
  }
  return words;
}

int ModelCompare1(const Word1& a, const Word1& b) {
  const int first = a.first_level.compare(b.first_level);
  if (first != 0) return Sign(first);
  const std::vector<int>& ra = a.second_level;
  const std::vector<int>& rb = b.second_level;
  return ra < rb ? -1 : (rb < ra ? 1 : 0);
}

// True when the query's first level stops on its length bound before the
// first-level forms differ although they do differ: the model does not
// predict such pairs.
bool CutShort(const Word1& query, const Word1& stored) {
  const size_t n = query.text.size() + 1;
  if (query.first_level.size() < n || query.first_level == stored.first_level) return false;
  std::string q = query.first_level;
  std::string s = stored.first_level;
  q.push_back('\0');
  s.push_back('\0');
  return q.compare(0, n, s, 0, n) == 0;
}

TEST(CompareLanguage1KeysTest, AgreesWithModelUnlessCutShort) {
  const std::vector<Word1> words = Words1();
  size_t cut_short = 0;
  for (const Word1& a : words) {
    for (const Word1& b : words) {
      if (CutShort(a, b)) {
        ++cut_short;
        continue;
      }
      ASSERT_EQ(Sign(CompareLanguage1Keys(a.text.c_str(), b.text.c_str())), ModelCompare1(a, b))
          << "query \"" << a.text << "\", stored \"" << b.text << "\"";
    }
  }
  EXPECT_GT(cut_short, 0u);
}

// Swapping the texts flips the sign, except where a ligature query is cut
// short; there the only departure is the one pinned above: both positive.
TEST(CompareLanguage1KeysTest, AntisymmetricUnlessCutShort) {
  const std::vector<Word1> words = Words1();
  size_t inconsistent = 0;
  for (const Word1& a : words) {
    for (const Word1& b : words) {
      const int ab = CompareLanguage1Keys(a.text.c_str(), b.text.c_str());
      const int ba = CompareLanguage1Keys(b.text.c_str(), a.text.c_str());
      if (Sign(ab) == -Sign(ba)) continue;
      ++inconsistent;
      ASSERT_TRUE(CutShort(a, b) || CutShort(b, a))
          << "\"" << a.text << "\" and \"" << b.text << "\"";
      ASSERT_GT(ab, 0) << "\"" << a.text << "\" against \"" << b.text << "\"";
      ASSERT_GT(ba, 0) << "\"" << b.text << "\" against \"" << a.text << "\"";
    }
  }
  EXPECT_GT(inconsistent, 0u);
}

// ---------------------------------------------------------------------------
// Language 2

TEST(CompareLanguage2KeysTest, Cases) {
  // clang-format off
  const CompareCase kCases[] = {
      // "#" ends the key.
      {"kar", "KAR#2", 0, "a homograph number does not count"},
      {"KAR#2", "kar", 0, "the same pair the other way"},
      {"kar#1", "kar#2", 0, "two homograph numbers"},
      {"ka#r", "kar", -1, "text after # does not count"},
      {"", "#x", 0, "a headword beginning with # is an empty key"},
      {"#x", "", 0, "the same pair the other way"},
      // Turkish letters follow their base letters.
      {"cam", "\xE7" "am", -1, "c-cedilla (231) after C"},
      {"\xE7" "am", "cam", +1, "the same pair the other way"},
      {"\xE7" "am", "dam", -1, "c-cedilla (231) before D"},
      {"g", "\xF0", -1, "g-breve (240) after G"},
      {"\xF0", "h", -1, "g-breve (240) before H"},
      {"ig", "\xFD" "g", -1, "i upper-cases to I 113, dotless i (253) to dotted I 114"},
      {"\xFD" "g", "ig", +1, "the same pair the other way"},
      {"\xFD" "g", "\xDD" "G", 0, "dotless i (253) upper-cases to dotted capital I (221)"},
      {"ig", "IG", 0, "i upper-cases to I"},
      {"\xDD", "j", -1, "dotted capital I (221) before J"},
      {"o", "\xF6", -1, "o-diaeresis (246) after O"},
      {"\xF6", "p", -1, "o-diaeresis (246) before P"},
      {"s", "\xFE", -1, "s-cedilla (254) after S"},
      {"\xFE", "t", -1, "s-cedilla (254) before T"},
      {"u", "\xFC", -1, "u-diaeresis (252) after U"},
      {"\xFC", "v", -1, "u-diaeresis (252) before V"},
      // Other accented letters weigh as their base letter.
      {"\xE1", "a", 0, "a-acute (225)"},
      {"\xE9", "e", 0, "e-acute (233)"},
      {"\x9A" "ema", "sema", 0, "s-caron (154)"},
      {"\xC7", "\xE7", 0, "capital and small c-cedilla (199, 231)"},
      // Length.
      {"ab", "abc", -1, "a prefix sorts first"},
      {"abc", "ab", +1, "a prefix sorts first"},
      {"", "a", -1, "empty query"},
      {"a", "", +1, "empty headword"},
      {"", "", 0, "both empty"},
  };
  // clang-format on
  ExpectSigns(CompareLanguage2Keys, kCases, sizeof(kCases) / sizeof(kCases[0]));
}

TEST(CompareLanguage2KeysTest, StopsAfter32767EqualPositions) {
  const std::string same(32767, 'a');
  EXPECT_EQ(CompareLanguage2Keys((same + "b").c_str(), (same + "c").c_str()), 0);
  const std::string shorter(32766, 'a');
  EXPECT_LT(CompareLanguage2Keys((shorter + "b").c_str(), (shorter + "c").c_str()), 0);
  EXPECT_LT(CompareLanguage2Keys(shorter.c_str(), (shorter + "a").c_str()), 0);
}

// A hand-written model of the language 2 order: each code's rank, "#" ending
// the key.
struct Letter2 {
  char code;
  int rank;
};

// clang-format off
const Letter2 kLetters2[] = {
    {'#', 0},
    {'2', 1},
    {'a', 2},
    {'\xE1', 2},  // a-acute
    {'c', 3},
    {'\xE7', 4},  // c-cedilla
    {'i', 5},
    {'I', 5},
    {'\xFD', 6},  // dotless i
    {'\xDD', 6},  // dotted capital I
    {'o', 7},
    {'\xF6', 8},  // o-diaeresis
};
// clang-format on

std::vector<int> Key2(const std::string& word) {
  std::vector<int> ranks;
  for (char c : word) {
    if (c == '#') break;
    for (const Letter2& letter : kLetters2) {
      if (letter.code == c) ranks.push_back(letter.rank);
    }
  }
  return ranks;
}

TEST(CompareLanguage2KeysTest, AgreesWithModelAndIsAntisymmetric) {
  std::vector<char> alphabet;
  for (const Letter2& letter : kLetters2) alphabet.push_back(letter.code);
  const std::vector<std::string> words = AllWords(alphabet, 3);
  std::vector<std::vector<int>> keys;
  for (const std::string& word : words) keys.push_back(Key2(word));
  for (size_t i = 0; i < words.size(); ++i) {
    const char* a = words[i].c_str();
    for (size_t j = 0; j < words.size(); ++j) {
      const char* b = words[j].c_str();
      const int expected = keys[i] < keys[j] ? -1 : (keys[j] < keys[i] ? 1 : 0);
      const int ab = CompareLanguage2Keys(a, b);
      ASSERT_EQ(Sign(ab), expected) << "query \"" << a << "\", stored \"" << b << "\"";
      ASSERT_EQ(Sign(CompareLanguage2Keys(b, a)), -Sign(ab))
          << "\"" << a << "\" and \"" << b << "\"";
    }
  }
}

// ---------------------------------------------------------------------------
// Upper-casing

struct UpperCase {
  const char* text;
  const char* upper;
  const char* why;
};

void ExpectUpper(void (*to_upper)(char*), const UpperCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    std::string buffer = cases[i].text;
    to_upper(&buffer[0]);
    EXPECT_EQ(buffer, cases[i].upper) << cases[i].why;
  }
}

TEST(ToUpperLanguage1Test, Cases) {
  // clang-format off
  const UpperCase kCases[] = {
      {"", "", "empty"},
      {"abc xyz 19!", "ABC XYZ 19!", "ASCII"},
      {"caf\xE9", "CAF\xC9", "e-acute (233) to 201"},
      {"stra\xDF" "e", "STRA\xDF" "E", "sharp s (223) has no capital"},
      {"\x9Cuvre", "\x8CUVRE", "oe ligature 156 to 140"},
      {"\x9A", "\x8A", "s-caron 154 to 138"},
      {"\xFF", "\x9F", "y-diaeresis 255 to 159"},
      {"\xF7\xD7", "\xF7\xD7", "division (247) and multiplication (215) signs stay"},
      {"\xB3\xB9\xBF", "\xA3\xA5\xAF", "codes 179, 185, 191 to 163, 165, 175"},
  };
  // clang-format on
  ExpectUpper(ToUpperLanguage1, kCases, sizeof(kCases) / sizeof(kCases[0]));
}

TEST(ToUpperLanguage2Test, Cases) {
  // clang-format off
  const UpperCase kCases[] = {
      {"", "", "empty"},
      {"i", "I", "i (105) to I (73)"},
      {"\xFD", "\xDD", "dotless i (253) to dotted capital I (221)"},
      {"\xE7\xF0\xF6\xFE\xFC", "\xC7\xD0\xD6\xDE\xDC", "c-cedilla g-breve o/u-diaeresis s-cedilla"},
      {"\x9D\x9E\xFF", "\x8D\x8E\x9F", "codes 157, 158, 255 to 141, 142, 159"},
      {"\x9F", "\x8F", "159 goes on to 143: upper-casing 255 twice gives 143"},
      {"\xBA\xBE", "\xAA\xBC", "codes 186, 190 to 170, 188"},
  };
  // clang-format on
  ExpectUpper(ToUpperLanguage2, kCases, sizeof(kCases) / sizeof(kCases[0]));
}

TEST(ToUpperTest, StopsAtTheTerminator) {
  char one[] = "ab\0cd";
  ToUpperLanguage1(one);
  EXPECT_EQ(0, std::memcmp(one, "AB\0cd", sizeof(one)));
  char two[] = "ab\0cd";
  ToUpperLanguage2(two);
  EXPECT_EQ(0, std::memcmp(two, "AB\0cd", sizeof(two)));
}

// ---------------------------------------------------------------------------
// Tables

// The comparators find the end of a text by its weight and upper-cased code
// being 0, so no other code may map to 0.
TEST(CollationTablesTest, OnlyCodeZeroMapsToZero) {
  const uint8_t* const kTables[] = {kLanguage1Weights, kLanguage1Upper, kAccentFold,
                                    kLanguage2Weights, kLanguage2Upper};
  for (size_t t = 0; t < sizeof(kTables) / sizeof(kTables[0]); ++t) {
    EXPECT_EQ(kTables[t][0], 0) << "table " << t;
    for (int c = 1; c < 256; ++c) EXPECT_NE(kTables[t][c], 0) << "table " << t << ", code " << c;
  }
}

TEST(CollationTablesTest, SpotChecks) {
  struct Cell {
    const uint8_t* table;
    const char* name;
    int code;
    int value;
  };
  const Cell kCells[] = {
      {kLanguage1Weights, "kLanguage1Weights", 35, 4},
      {kLanguage1Weights, "kLanguage1Weights", 65, 96},
      {kLanguage1Weights, "kLanguage1Weights", 97, 160},
      {kLanguage1Weights, "kLanguage1Weights", 201, 110},
      {kLanguage1Weights, "kLanguage1Weights", 215, 255},
      {kLanguage1Weights, "kLanguage1Weights", 223, 205},
      {kLanguage1Weights, "kLanguage1Weights", 255, 218},
      {kLanguage1Upper, "kLanguage1Upper", 154, 138},
      {kLanguage1Upper, "kLanguage1Upper", 223, 223},
      {kLanguage1Upper, "kLanguage1Upper", 247, 247},
      {kLanguage1Upper, "kLanguage1Upper", 255, 159},
      {kAccentFold, "kAccentFold", 140, 156},
      {kAccentFold, "kAccentFold", 198, 65},
      {kAccentFold, "kAccentFold", 216, 79},
      {kAccentFold, "kAccentFold", 221, 89},
      {kAccentFold, "kAccentFold", 222, 222},
      {kLanguage2Weights, "kLanguage2Weights", 73, 113},
      {kLanguage2Weights, "kLanguage2Weights", 96, 146},
      {kLanguage2Weights, "kLanguage2Weights", 154, 204},
      {kLanguage2Weights, "kLanguage2Weights", 159, 144},
      {kLanguage2Weights, "kLanguage2Weights", 208, 111},
      {kLanguage2Weights, "kLanguage2Weights", 221, 114},
      {kLanguage2Weights, "kLanguage2Weights", 222, 132},
      {kLanguage2Upper, "kLanguage2Upper", 105, 73},
      {kLanguage2Upper, "kLanguage2Upper", 157, 141},
      {kLanguage2Upper, "kLanguage2Upper", 190, 188},
      {kLanguage2Upper, "kLanguage2Upper", 253, 221},
  };
  for (const Cell& cell : kCells) {
    EXPECT_EQ(cell.table[cell.code], cell.value) << cell.name << "[" << cell.code << "]";
  }
}

}  // namespace
}  // namespace quillon
