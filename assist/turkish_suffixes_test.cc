#include "assist/turkish_suffixes.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using Parts = std::vector<std::string>;

struct SplitCase {
  const char* base;
  const char* tail;
  Parts suffixes;  // empty: the table cannot split it
};

// Plural, possessive and case in every harmony, with each buffer letter
// present and absent, and the tails the table must refuse.
const SplitCase kSplits[] = {
    {"ev", "lerimizden", {"-ler", "-imiz", "-den"}},
    {"kitap", "larımızı", {"-lar", "-ımız", "-ı"}},
    {"ev", "ler", {"-ler"}},
    {"ev", "de", {"-de"}},
    {"kitap", "ta", {"-ta"}},             // D after a voiceless sound
    {"kitap", "tan", {"-tan"}},
    {"okul", "dan", {"-dan"}},
    {"araba", "ya", {"-ya"}},             // y between two vowels
    {"araba", "yı", {"-yı"}},
    {"araba", "nın", {"-nın"}},           // n between two vowels
    {"kalem", "in", {"-in"}},
    {"masa", "sında", {"-sı", "-nda"}},   // s, then n after the third person
    {"ev", "lerinden", {"-ler", "-i", "-nden"}},
    {"ev", "lerini", {"-ler", "-i", "-ni"}},
    {"ev", "leri", {"-ler", "-i"}},
    {"ev", "lerin", {"-ler", "-in"}},
    {"anne", "me", {"-m", "-e"}},
    {"göz", "ümüz", {"-ümüz"}},           // front rounded
    {"okul", "unuz", {"-unuz"}},          // back rounded
    {"kitap", "la", {"-la"}},
    {"araba", "yla", {"-yla"}},
    {"köpek", "lerimizle", {"-ler", "-imiz", "-le"}},
    {"İstanbul", "'dan", {"-dan"}},       // a proper noun's apostrophe
    {"EV", "LERİMİZDEN", {"-ler", "-imiz", "-den"}},
    {"ev", "", {}},
    {"ev", "lar", {}},                    // against the harmony
    {"kitap", "da", {}},                  // d after a voiceless sound
    {"ev", "yi", {}},                     // y after a consonant
    {"ev", "lerdenim", {}},               // case before possessive
    {"ev", "lerler", {}},
    {"gel", "iyorum", {}},                // a verb
    {"saat", "i", {}},                    // a loanword, strictly
};

TEST(TurkishSuffixesTest, SplitsTails) {
  for (const SplitCase& c : kSplits) {
    EXPECT_EQ(SplitTurkishNounSuffixes(c.base, c.tail, /*lenient=*/false), c.suffixes)
        << c.base << " + " << c.tail;
  }
}

TEST(TurkishSuffixesTest, LenientTakesTheLoanwordHarmonyForTheFirstSuffixOnly) {
  EXPECT_EQ(SplitTurkishNounSuffixes("saat", "i", true), Parts{"-i"});
  EXPECT_EQ(SplitTurkishNounSuffixes("gol", "ümüzü", true), (Parts{"-ümüz", "-ü"}));
  EXPECT_EQ(SplitTurkishNounSuffixes("ev", "lerimizden", true), (Parts{"-ler", "-imiz", "-den"}));
  EXPECT_EQ(SplitTurkishNounSuffixes("saat", "lerdan", true), Parts{});  // the rest still agrees
}

TEST(TurkishSuffixesTest, WholeWordSplitsShortestBaseFirst) {
  const std::vector<TurkishNounSplit> splits = TurkishNounSplits("kitabımızdan");
  ASSERT_FALSE(splits.empty());
  EXPECT_EQ(splits[0].base, "kitab");
  EXPECT_EQ(splits[0].suffixes, (Parts{"-ımız", "-dan"}));
  for (const TurkishNounSplit& split : splits) EXPECT_GE(split.base.size(), 2u);
  EXPECT_TRUE(TurkishNounSplits("gel").empty() || TurkishNounSplits("gel")[0].base != "g");
  EXPECT_TRUE(TurkishNounSplits("").empty());
  EXPECT_TRUE(TurkishNounSplits("xyz").empty());
}

struct BaseCase {
  const char* base;
  const char* expected;  // one of TurkishBaseForms(base)
};

const BaseCase kBases[] = {
    {"kitab", "kitap"}, {"çocuğ", "çocuk"}, {"reng", "renk"},   {"ağac", "ağaç"},
    {"kanad", "kanat"}, {"hakk", "hak"},    {"ağz", "ağız"},    {"burn", "burun"},
    {"fikr", "fikir"},  {"ev", "ev"},       {"KİTAB", "kitap"},
};

TEST(TurkishSuffixesTest, BaseFormsUndoSofteningDoublingAndDroppedVowels) {
  for (const BaseCase& c : kBases) {
    const std::vector<std::string> forms = TurkishBaseForms(c.base);
    EXPECT_NE(std::find(forms.begin(), forms.end(), c.expected), forms.end()) << c.base;
  }
  EXPECT_EQ(TurkishBaseForms("ev"), std::vector<std::string>{"ev"});
  // g hardens to k only after n: "bag" stays as it is.
  EXPECT_EQ(TurkishBaseForms("bag"), std::vector<std::string>{"bag"});
}

}  // namespace
}  // namespace quillon
