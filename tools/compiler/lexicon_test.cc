#include "tools/compiler/lexicon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/code_page.h"
#include "engine/dictionary_database.h"
#include "tools/compiler/labels.h"
#include "tools/compiler/testing_dictd.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {
namespace {

constexpr int V = kPosVerb;

// A small English-Turkish and Turkish-English pair with what the real data
// brings: homographs, labels, a pointer, notes, run-together English and
// letters outside Windows-1252.
const std::vector<DictdEntry> kEngTur = {
    {"00databaseinfo", "00-database-info\nnotes\n"},
    {"run", "run /ɹˈʌn/\n1. koşmak, kaçmak\n2. (müz.) pasaj\n"},
    {"set", "set /sˈɛt/\n1. koymak, takım\n"},
    {"set", "set /sˈɛt/\n1. takım, grup\n"},
    {"sprint", "sprint /x/\n1. koşmak\n"},
    {"human being", "human being /x/\n1. insan\n"},
    {"lay", "lay /x/\n1. yatırmak\n"},
    {"hold", "hold /x/\n1. tutmak\n"},
    {"knoll", "knoll /x/\n1. (bak.) knell.\n"},
};
const std::vector<DictdEntry> kTurEng = {
    {"00databaseshort", "00-database-short\nTurkish-English\n"},
    {"koşmak", "koşmak /x/\nrun, race\n"},
    {"adam", "adam /x/\nman, humanbeing\n"},
    {"almak", "almak /x/\nlayholdof, take\n"},
    {"şiş", "şiş /x/\nşiş kebab, skewer\n"},
    {"kıbrıs", "Kıbrıs /x/\nCyprus\n"},
};

std::string Turkish(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToCodePage(utf8, kCodePageTurkish, &out)) << utf8;
  return out;
}

// The record of headword (code-page bytes) as (text in code page, tag) pairs.
std::vector<std::pair<std::string, int>> Record(const Lexicon& lexicon, Lexicon::Side side,
                                                const std::string& headword) {
  std::vector<std::pair<std::string, int>> out;
  const auto& entries = lexicon.entries(side);
  const auto it = std::lower_bound(entries.begin(), entries.end(), headword,
                                   [](const LexiconEntry& e, const std::string& h) { return e.headword < h; });
  EXPECT_TRUE(it != entries.end() && it->headword == headword) << headword;
  if (it == entries.end() || it->headword != headword) return out;
  for (const LexiconTranslation& t : it->translations) out.emplace_back(lexicon.TranslationText(side, t), t.tag);
  return out;
}

// Every invariant a lexicon keeps: sorted unique headwords, no empty record,
// targets in range, and each direction the mirror image of the other.
void ExpectWellFormed(const Lexicon& lexicon) {
  std::map<std::pair<uint32_t, uint32_t>, int> pairs[2];  // (english, turkish) -> tag
  for (const Lexicon::Side side : {Lexicon::kEnglish, Lexicon::kTurkish}) {
    const auto& entries = lexicon.entries(side);
    const auto& others = lexicon.entries(side == Lexicon::kEnglish ? Lexicon::kTurkish : Lexicon::kEnglish);
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i > 0) {
        EXPECT_LT(entries[i - 1].headword, entries[i].headword);
      }
      EXPECT_FALSE(entries[i].translations.empty()) << entries[i].headword;
      EXPECT_LE(entries[i].translations.size(), static_cast<size_t>(kMaxTranslations));
      size_t bytes = 0;
      for (const LexiconTranslation& t : entries[i].translations) {
        ASSERT_LT(t.target, others.size());
        bytes += others[t.target].headword.size() + 1;
        const auto key = side == Lexicon::kEnglish ? std::make_pair(static_cast<uint32_t>(i), t.target)
                                                   : std::make_pair(t.target, static_cast<uint32_t>(i));
        EXPECT_TRUE(pairs[side].emplace(key, t.tag).second) << "repeated in " << entries[i].headword;
      }
      EXPECT_LE(bytes, static_cast<size_t>(TranslationResult::kTextAreaSize));
    }
  }
  EXPECT_EQ(pairs[0], pairs[1]);
  EXPECT_EQ(lexicon.counts().pairs, pairs[0].size());
}

TEST(LexiconTest, BothDirectionsAreFullAndMirrorEachOther) {
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(kEngTur, kTurEng).ok());
  ExpectWellFormed(lexicon);

  // Homographs are one headword; repeats go; source order is kept.
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "set"),
            (std::vector<std::pair<std::string, int>>{{"koymak", V}, {"tak\xFDm", 0}, {"grup", 0}}));
  // eng-tur's translations first, then what only tur-eng gives (none here).
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "run"),
            (std::vector<std::pair<std::string, int>>{{"ko\xFEmak", V}, {"ka\xE7mak", V}, {"pasaj", 0}}));
  // tur-eng's translations first, then eng-tur's inverted; a tur-eng verb
  // headword makes its English translations verbs.
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, Turkish("koşmak")),
            (std::vector<std::pair<std::string, int>>{{"run", V}, {"race", V}, {"sprint", V}}));
  // Every translation is a headword of the other side, "race" too.
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "race"), (std::vector<std::pair<std::string, int>>{{"ko\xFEmak", V}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, Turkish("takım")),
            (std::vector<std::pair<std::string, int>>{{"set", 0}}));
}

TEST(LexiconTest, RunTogetherEnglishMeetsTheEngTurHeadword) {
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(kEngTur, kTurEng).ok());
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "human being"),
            (std::vector<std::pair<std::string, int>>{{"insan", 0}, {"adam", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, "adam"),
            (std::vector<std::pair<std::string, int>>{{"man", 0}, {"human being", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "lay hold of"),
            (std::vector<std::pair<std::string, int>>{{"almak", V}}));
  EXPECT_EQ(lexicon.stats().Count(Fix::kWordsRejoined), 2);
}

TEST(LexiconTest, CrossReferencesTakeTheTranslationsOfTheirTarget) {
  std::vector<DictdEntry> eng_tur = kEngTur;
  eng_tur.push_back({"froze", "froze /x/\n1. (bak.) sprint.\n"});
  eng_tur.push_back({"exoderm", "exoderm /x/\n1. (bak.) nothing.\n"});
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(eng_tur, kTurEng).ok());
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "froze"), (std::vector<std::pair<std::string, int>>{{"ko\xFEmak", V}}));
  EXPECT_EQ(lexicon.stats().Count(Fix::kCrossReferenceFollowed), 1);
  // One way only: koşmak lists sprint, not froze.
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, Turkish("koşmak")),
            (std::vector<std::pair<std::string, int>>{{"run", V}, {"race", V}, {"sprint", V}}));
  // knell and nothing are no entries: their pointers lose their headwords, with the reason.
  const auto& lost = lexicon.stats().lost_headwords();
  ASSERT_EQ(lost.count("cross-reference to no entry"), 1u);
  EXPECT_EQ(lost.at("cross-reference to no entry"), (std::vector<std::string>{"exoderm", "knoll"}));
}

TEST(LexiconTest, TurkishCaseVariantsAreOneHeadwordEnglishOnesTwo) {
  const std::vector<DictdEntry> eng_tur = {{"hi", "hi /x/\n1. merhaba\n"},
                                           {"howdy", "howdy /x/\n1. merhaba\n"},
                                           {"turkey", "turkey /x/\n1. hindi\n"},
                                           {"hyacinth", "hyacinth /x/\n1. hint sümbülü\n"}};
  const std::vector<DictdEntry> tur_eng = {{"merhaba", "Merhaba /x/\nGood day\n"},
                                           {"türkiye", "Türkiye /x/\nTurkey\n"},
                                           {"hint", "Hint sümbülü /x/\nhyacinth\n"}};
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(eng_tur, tur_eng).ok());
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, "merhaba"),
            (std::vector<std::pair<std::string, int>>{{"Good day", 0}, {"hi", 0}, {"howdy", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, "hint s\xFCmb\xFCl\xFC"),
            (std::vector<std::pair<std::string, int>>{{"hyacinth", 0}}));  // a tie: small letters
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "Turkey"), (std::vector<std::pair<std::string, int>>{{"T\xFCrkiye", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "turkey"), (std::vector<std::pair<std::string, int>>{{"hindi", 0}}));
  EXPECT_EQ(lexicon.stats().Count(Fix::kCaseVariantMerged), 2);
  ExpectWellFormed(lexicon);
}

TEST(LexiconTest, InnerCapitalsSplitOnlyBetweenWords) {
  const std::vector<DictdEntry> tur_eng = {{"doktora", "doktora /x/\nPhD, McDonald, theNetherlands\n"}};
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(kEngTur, tur_eng).ok());
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, "doktora"),
            (std::vector<std::pair<std::string, int>>{{"PhD", 0}, {"McDonald", 0}, {"the Netherlands", 0}}));
}

TEST(LexiconTest, CodePagesAndTheirReplacements) {
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(kEngTur, kTurEng).ok());
  // Turkish in 1254 with its own letters; English in 1252, the Turkish
  // letters of "şiş kebab" transliterated and counted.
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, "K\xFD" "br\xFDs"), (std::vector<std::pair<std::string, int>>{{"Cyprus", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "sis kebab"),
            (std::vector<std::pair<std::string, int>>{{"\xFEi\xFE", 0}}));
  const auto& western = lexicon.stats().transliterations().at(kCodePageWestern);
  EXPECT_EQ(western.at(0x015F).count, 2);
  EXPECT_EQ(western.at(0x015F).replacement, "s");
  EXPECT_EQ(lexicon.stats().transliterations().count(kCodePageTurkish), 0u);
}

TEST(LexiconTest, CountsAndStats) {
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build(kEngTur, kTurEng).ok());
  const LexiconCounts c = lexicon.counts();
  // English: run set sprint "human being" lay hold race man "lay hold of" take "sis kebab" skewer Cyprus.
  EXPECT_EQ(c.english_headwords, 13u);
  // Turkish: koşmak kaçmak "pasaj (müz.)" koymak takım grup insan yatırmak tutmak adam almak şiş Kıbrıs.
  EXPECT_EQ(c.turkish_headwords, 13u);
  EXPECT_EQ(c.pairs, 18u);
  const CompileStats& stats = lexicon.stats();
  EXPECT_EQ(stats.Count(Drop::kDatabaseEntry), 2);
  EXPECT_EQ(stats.Count(Drop::kCrossReference), 1);
  EXPECT_EQ(stats.Count(Drop::kNoTranslations), 1);  // knoll
  EXPECT_EQ(stats.Count(Fix::kPairRepeated), 2);     // set-takım, run-koşmak
}

TEST(LexiconTest, SameInputSameLexiconFromFilesOrEntries) {
  const std::string dir = testing_dictd::MakeTempDir();
  std::vector<testing_dictd::Entry> a, b;
  for (const DictdEntry& e : kEngTur) a.push_back({e.headword, e.body});
  for (const DictdEntry& e : kTurEng) b.push_back({e.headword, e.body});
  const std::string et = testing_dictd::WriteDictd(dir, "eng-tur", a);
  const std::string te = testing_dictd::WriteDictd(dir, "tur-eng", b);

  Lexicon from_entries, from_files, again;
  ASSERT_TRUE(from_entries.Build(kEngTur, kTurEng).ok());
  ASSERT_TRUE(from_files.BuildFromFiles(et + ".index", et + ".dict.dz", te + ".index", te + ".dict.dz").ok());
  ASSERT_TRUE(again.BuildFromFiles(et + ".index", et + ".dict.dz", te + ".index", te + ".dict.dz").ok());
  for (const Lexicon* other : {&from_files, &again}) {
    for (const Lexicon::Side side : {Lexicon::kEnglish, Lexicon::kTurkish}) {
      const auto& x = from_entries.entries(side);
      const auto& y = other->entries(side);
      ASSERT_EQ(x.size(), y.size());
      for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].headword, y[i].headword);
        ASSERT_EQ(x[i].translations.size(), y[i].translations.size());
        for (size_t j = 0; j < x[i].translations.size(); ++j) {
          EXPECT_EQ(x[i].translations[j].target, y[i].translations[j].target);
          EXPECT_EQ(x[i].translations[j].tag, y[i].translations[j].tag);
        }
      }
    }
    EXPECT_EQ(from_entries.stats().ToString(), other->stats().ToString());
  }
}

TEST(LexiconTest, BadFilesFailWithTheFileNamed) {
  const std::string dir = testing_dictd::MakeTempDir();
  const std::string et = testing_dictd::WriteDictd(dir, "eng-tur", {{"a", "a\n1. bir\n"}});
  const std::string te = testing_dictd::WriteDictd(dir, "tur-eng", {{"bir", "bir\none\n"}});
  Lexicon lexicon;
  Status s = lexicon.BuildFromFiles(et + ".index", et + ".dict.dz", te + ".index", dir + "/missing.dict.dz");
  EXPECT_TRUE(s.IsIOError());
  EXPECT_NE(s.message().find("missing.dict.dz"), std::string::npos) << s.ToString();
  testing_dictd::WriteFile(et + ".dict.dz", "not gzip");
  s = lexicon.BuildFromFiles(et + ".index", et + ".dict.dz", te + ".index", te + ".dict.dz");
  EXPECT_TRUE(s.IsCorruption());
  EXPECT_NE(s.message().find("eng-tur.dict.dz"), std::string::npos) << s.ToString();
}

TEST(LexiconTest, RecordLimitsCutBothDirections) {
  // 300 short translations overflow the count; 100 long ones the text area.
  std::string many = "many\n1. ", wide = "wide\n1. ";
  for (int i = 0; i < 300; ++i) many += (i ? ", kelime" : "kelime") + std::to_string(i);
  const std::string filler(60, 'u');
  for (int i = 0; i < 100; ++i) wide += (i ? ", " : "") + filler + std::to_string(100 + i);
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build({{"many", many}, {"wide", wide}}, {}).ok());
  ExpectWellFormed(lexicon);
  const size_t text = filler.size() + 3 + 1;  // "uuu...u123" and its NUL
  const size_t fits = static_cast<size_t>(TranslationResult::kTextAreaSize) / text;
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "many").size(), static_cast<size_t>(kMaxTranslations));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "wide").size(), fits);
  EXPECT_EQ(lexicon.counts().turkish_headwords, static_cast<size_t>(kMaxTranslations) + fits);
  EXPECT_EQ(lexicon.stats().Count(Drop::kRecordFull), static_cast<int64_t>(300 - kMaxTranslations + 100 - fits));
  // The first ones are kept, in order.
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "many")[0].first, "kelime0");
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "many").back().first, "kelime254");
}

TEST(LexiconTest, TextsTooLongForAnIndexAreDropped) {
  const std::string huge(300, 'x');
  Lexicon lexicon;
  ASSERT_TRUE(lexicon.Build({{"huge", huge + " /x/\n1. uzun\n"}, {"short", "short\n1. kısa, uzun\n"}}, {}).ok());
  ExpectWellFormed(lexicon);
  EXPECT_EQ(lexicon.stats().Count(Drop::kHeadwordTooLong), 1);
  EXPECT_EQ(lexicon.counts().english_headwords, 1u);
  EXPECT_EQ(Record(lexicon, Lexicon::kTurkish, "uzun"), (std::vector<std::pair<std::string, int>>{{"short", 0}}));
}

TEST(LexiconTest, TranslationsWithATypoNoRuleMendsGoWhenTheHeadwordKeepsAnother) {
  // nesli and neşeli: "neseli" has two corrections one letter away, so no rule mends it.
  const std::unique_ptr<TurkishSpeller> speller =
      testing_dictd::OpenSpeller({"neşeli", "nesli", "şen", "mesut", "kabarık"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: no typo is found";
#endif
  ASSERT_NE(speller, nullptr);
  const std::vector<DictdEntry> eng_tur = {
      {"merry", "merry /x/\n1. gürültülü ve neseli, şen\n"},
      {"gay", "gay /x/\n1. neseli\n"},  // its only translation stays
      {"happy", "happy /x/\n1. neşeli, mesut\n"},
      {"jolly", "jolly /x/\n1. neşeli\n"},
      {"glad", "glad /x/\n1. neşeli\n"},
      {"puffy", "puffy /x/\n1. kabank, şişkin\n"},  // n for rı, but kabarık is too rare to vouch
  };
  Lexicon lexicon;
  lexicon.SetTurkishSpellers([&speller] { return std::vector<TurkishSpeller*>{speller.get()}; });
  ASSERT_TRUE(lexicon.Build(eng_tur, {}).ok());
  ExpectWellFormed(lexicon);
  using Record_ = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "merry"), (Record_{{Turkish("şen"), 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "gay"), (Record_{{"neseli", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "puffy"), (Record_{{"kabank", 0}, {Turkish("şişkin"), 0}}));
  EXPECT_EQ(lexicon.stats().Count(Drop::kScanningTypo), 1);
}

TEST(LexiconTest, TranslationsOpeningWithAnEnglishWordGoWhenTheHeadwordKeepsAnother) {
  const std::unique_ptr<TurkishSpeller> speller = testing_dictd::OpenSpeller(
      {"kaz", "yavrusu", "kurşun", "kurşunu", "etmek", "itfa", "kurt", "oynamak", "sahası", "topu"});
#ifndef QUILLON_HAVE_HUNSPELL
  GTEST_SKIP() << "built without libhunspell: nothing is dropped";
#endif
  ASSERT_NE(speller, nullptr);
  const std::vector<DictdEntry> eng_tur = {
      {"geese", "geese /x/\n1. kazlar\n"},
      {"wolves", "wolves /x/\n1. kurtlar\n"},
      {"dumdum", "dumdum /x/\n1. yumuşak uçlu\n"},
      {"goose", "goose /x/\n1. geese kaz, kaz yavrusu\n"},          // a plural run into the Turkish
      {"curl", "curl /x/\n1. kıvırmak, one' hair saçını kıvırmak, one'\n"},  // an English possessive
      {"wolf", "wolf /x/\n1. wolves kurt\n"},                       // its only translation stays
      {"bullet", "bullet /x/\n1. kurşun, dumdum kurşunu\n"},        // a noun with a possessive ending
      {"amortize", "amortize /x/\n1. amortize etmek, itfa etmek\n"},  // a verb of its own
      {"golf", "golf /x/\n1. golf, golf oynamak\n"},  // a loanword the data uses after other words
      {"putter", "putter /x/\n1. kısa golf sopası, bir golf sopası\n"},
  };
  Lexicon lexicon;
  lexicon.SetTurkishSpellers([&speller] { return std::vector<TurkishSpeller*>{speller.get()}; });
  ASSERT_TRUE(lexicon.Build(eng_tur, {}).ok());
  ExpectWellFormed(lexicon);
  using Record_ = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "goose"), (Record_{{"kaz yavrusu", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "wolf"), (Record_{{"wolves kurt", 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "bullet"), (Record_{{Turkish("kurşun"), 0}, {Turkish("dumdum kurşunu"), 0}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "amortize").size(), 2u);
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "golf"), (Record_{{"golf", 0}, {"golf oynamak", V}}));
  EXPECT_EQ(Record(lexicon, Lexicon::kEnglish, "curl"), (Record_{{Turkish("kıvırmak"), V}}));
  EXPECT_EQ(lexicon.stats().Count(Drop::kEnglishOpening), 3);
}

}  // namespace
}  // namespace quillon
