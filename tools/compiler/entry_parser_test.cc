#include "tools/compiler/entry_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/compiler/labels.h"

namespace quillon {
namespace {

constexpr uint8_t V = kPosVerb;
constexpr uint8_t kPlural = kNumberPlural << 5;

using Translations = std::vector<std::pair<std::string, int>>;

Translations Flatten(const ParsedEntry& e) {
  Translations out;
  for (const ParsedTranslation& t : e.translations) out.emplace_back(t.text, t.tag);
  return out;
}

// English words the parser may know, as the lexicon gives it the eng-tur headwords.
const WordSet kEnglishWords = {"mountain", "run", "ran", "go", "went", "gone", "better", "best", "lead", "led"};
const WordSet kVocabulary = {"kısa", "eden", "bakteri"};

struct Case {
  const char* name;
  const char* body;  // headword line and senses; the index headword is the line's first word
  std::vector<std::string> headwords;
  Translations translations;
};

// Bodies are taken from the FreeDict English-Turkish data, some shortened.
const Case kEnglishCases[] = {
    {"senses and equivalents; infinitives are verbs",
     "abandon /ɐbˈandən/\n1. tamamıyle bırakmak, terketmek, başından atmak\n2. kendini kaptırmak.\n",
     {"abandon"},
     {{"tamamıyle bırakmak", V}, {"terketmek", V}, {"başından atmak", V}, {"kendini kaptırmak", V}}},
    {"a derived sub-entry inside a sense is cut",
     "abate /ɐbˈeɪt/\n1. azaltmak\n4. hükmü kalmamak abatement  azaltma, azaltılma, azalış\n",
     {"abate"},
     {{"azaltmak", V}, {"hükmü kalmamak", V}}},
    {"a sense that opens with a sub-entry gives nothing",
     "absolute /ˈabsəlˌuːt/\n1. mutlak\n5. absolute  ceiling (hav.) azami yükseliş haddi absolute pitch (müz.) x\n",
     {"absolute"},
     {{"mutlak", 0}}},
    {"English words before the derived word go with the sub-entry",
     "alkanet /ˈalkɐnˌɛt/\n3. kızıllık otu, öküzdili mountain alkanet öküzdili\n",
     {"alkanet"},
     {{"kızıllık otu", 0}, {"öküzdili", 0}}},
    {"later sentences are sub-entries and examples",
     "appropriate /ɐpɹˈəʊpɹɪət/\n2. mahsus, has. appropriately  uygun bir şekilde. x  y.\n",
     {"appropriate"},
     {{"mahsus", 0}, {"has", 0}}},
    {"a sentence after a double space is the same word in another use",
     "polish /pˈɒlɪʃ/\n1. cilalamak, parlatmak.  cila, perdah.polish off işini bitirmek\n",
     {"polish"},
     {{"cilalamak", V}, {"parlatmak", V}, {"cila", 0}, {"perdah", 0}}},
    {"labels before the word move after it; a sense's opening labels cover the sense",
     "wormwood /wˈɜːmwʊd/\n1. (bot.) pelin otu, acı şey\n2. (A.B.D.), (argo) kaçmak; sıvışmak: tüymek\n"
     "3. iskele, (den.) halat\n",
     {"wormwood"},
     {{"pelin otu (bot.)", 0},
      {"acı şey (bot.)", 0},
      {"kaçmak (A.B.D.) (argo)", V},
      {"sıvışmak (A.B.D.) (argo)", V},
      {"tüymek (A.B.D.) (argo)", V},
      {"iskele", 0},
      {"halat (den.)", 0}}},
    {"label spellings become one; trailing labels stay; short glosses kept, long ones removed",
     "x /x/\n1. (k.dili.) saf olmayan (lisan)\n2. herhangi bir (ünsüzle başlayan kelimelerden önce kullanılır\n",
     {"x"},
     {{"saf olmayan (lisan) (k. dili)", 0}, {"herhangi bir", 0}}},
    {"a Latin name after a natural-history label is not a translation",
     "sedum /sˈɛdəm/\n1. damkoruğu, (bot.) Sedum acre.\n2. (zool.) Canis lupus, kurt\n",
     {"sedum"},
     {{"damkoruğu", 0}, {"kurt (zool.)", 0}}},
    {"cross-references are dropped, what follows the colon is kept",
     "chosen /tʃˈəʊzən/\n1. (bak.) choose:  seçilmiş olan, tercihli\n2. (bak.) an)\n",
     {"chosen"},
     {{"seçilmiş olan", 0}, {"tercihli", 0}}},
    {"English expansions of an abbreviation are dropped, Turkish kept",
     "aaa /x/\n1. (kıs.) American Automobile Association\n2. (kıs.) Amerikan otomobil kulübü\n",
     {"aaa"},
     {{"Amerikan otomobil kulübü", kPosAbbreviation}}},
    {"word-class labels become the tag and leave the text",
     "my /mˈaɪ/\n1. (zam.) benim\n2. (ünlem) Aman! Olur şey değil !\n3. (gen.) (çoğ.) nikâh, düğün.\n"
     "4. (önek) )çok.\n",
     {"my"},
     {{"benim", kPosPronoun},
      {"Aman", kPosInterjection},
      {"nikâh (gen.)", kPlural},
      {"düğün (gen.)", kPlural},
      {"çok", kPosPrefix}}},
    {"inflection notes are removed and mark the sense",
     "run /ɹˈʌn/\n1. (ran, run run'ning) koşmak\n2. (-ned, - ning) sürüklemek\n3. (better, best) iyi\n"
     "4. (fikir, iddia) ileri\n",
     {"run"},
     {{"koşmak", V}, {"sürüklemek", V}, {"iyi", kPosAdjective}, {"ileri (fikir, iddia)", 0}}},
    {"glued labels of the converter are joined back",
     "short /x/\n1. (kıs.)a süre, insan e(den.), (bakt.)eri\n",
     {"short"},
     {{"kısa süre", 0}, {"insan eden", 0}, {"bakteri", 0}}},
    {"a word the converter took for a label between words",
     "pole /x/\n1. birbirine (zıt.) iki kuvvetten biri\n",
     {"pole"},
     {{"birbirine zıt iki kuvvetten biri", 0}}},
    {"too many words is run-on text; periods and blanks go",
     "spoonerism /x/\n1. ses veya heceleri konuşurken yanlışlıkla karıştırma bir dil sürçmesi türü\n"
     "2. .dil sürçmesi., , \n",
     {"spoonerism"},
     {{"dil sürçmesi", 0}}},
    {"bare labels at the start of a sense",
     "bedlam /x/\n3. b.h. Londra'daki hastane. Bedlam broke loose\n4. ing. sınırlı hâkim\n",
     {"bedlam"},
     {{"Londra'daki hastane (b. h.)", 0}, {"sınırlı hâkim (İng.)", 0}}},
    {"repeats within an entry keep the first, with the first tag that says something",
     "set /x/\n1. takım, grup\n2. (çoğ.) takım\n3. grup, koymak\n",
     {"set"},
     {{"takım", kPlural}, {"grup", 0}, {"koymak", V}}},
    {"spellings of the headword line",
     "agouti, agouty /x/\n1. aguti\n",
     {"agouti", "agouty"},
     {{"aguti", 0}}},
    {"fragments, British markers and mojibake in the headword line",
     "catalog, -logue, (ýng.) catalogue , ing cataloge /x/\n1. katalog\n",
     {"catalog", "catalogue", "cataloge"},
     {{"katalog", 0}}},
    {"short British fragments, inverted names, homograph numbers, glued labels",
     "realize, (ýng.) ise /x/\n1. anlamak\n",
     {"realize"},
     {{"anlamak", V}}},
    {"an inverted name is one headword", "aden, gulf of /x/\n1. Aden körfezi\n", {"aden, gulf of"}, {{"Aden körfezi", 0}}},
    {"a homograph number goes", "ear(1) /x/\n1. kulak\n", {"ear"}, {{"kulak", 0}}},
    {"a word taken for a label in the headword", "c(huk.)ker, atty (gen.) /x/\n1. devre\n", {"chukker", "atty gen"},
     {{"devre", 0}}},
    {"labels and plural markers leave the headword",
     "while , (eski) whiles, bel-esprit, (çoð.)beaux-esprits, tnt, (trinitrotoluene) /x/\n1. (bağlaç) -iken\n",
     {"while", "whiles", "bel-esprit", "beaux-esprits", "tnt", "trinitrotoluene"},
     {{"-iken", kPosConjunction}}},
    {"no pronunciation, a slash in the headword", "o/d\n1. aşırı doz\n", {"o/d"}, {{"aşırı doz", 0}}},
    {"no text keeps a colon and a space", "magnificat /x/\n1. Hamt ilahisi (Luka 1: 46)\n", {"magnificat"},
     {{"Hamt ilahisi (Luka 1:46)", 0}}},
};

TEST(EntryParserTest, EnglishTurkishEntries) {
  for (const Case& c : kEnglishCases) {
    CompileStats stats;
    EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{&kVocabulary, &kEnglishWords}, &stats);
    const std::string body = c.body;
    const ParsedEntry e = parser.Parse(body.substr(0, body.find_first_of(" ,\n")), body);
    EXPECT_EQ(e.headwords, c.headwords) << c.name;
    EXPECT_EQ(Flatten(e), c.translations) << c.name;
  }
}

TEST(EntryParserTest, CountsWhatItDropsByReason) {
  CompileStats stats;
  EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{&kVocabulary, &kEnglishWords}, &stats);
  for (const Case& c : kEnglishCases) parser.Parse("x", c.body);
  parser.Parse("00databaseinfo", "00-database-info\nThis is a test.\n");
  const std::pair<Drop, int64_t> drops[] = {
      {Drop::kDatabaseEntry, 1},  {Drop::kRunOnSentence, 5},         {Drop::kSubEntry, 3},
      {Drop::kCrossReference, 2}, {Drop::kAbbreviationExpansion, 1}, {Drop::kScientificName, 2},
      {Drop::kTooManyWords, 1},   {Drop::kDuplicateInEntry, 2},      {Drop::kVariantFragment, 2},
  };
  for (const auto& [reason, count] : drops) EXPECT_EQ(stats.Count(reason), count) << DropName(reason);
  const std::pair<Fix, int64_t> fixes[] = {
      {Fix::kInflectionNote, 3}, {Fix::kLongGloss, 1},       {Fix::kHomographNumber, 1},
      {Fix::kStrayParenthesis, 3}, {Fix::kGluedLabelJoined, 6}, {Fix::kMojibake, 3},
  };
  for (const auto& [fix, count] : fixes) EXPECT_EQ(stats.Count(fix), count) << FixName(fix);
  EXPECT_EQ(stats.Count(Fix::kPronunciation), 26);  // every case but "o/d"
  EXPECT_EQ(stats.Count(Fix::kColonSpace), 1);
}

TEST(EntryParserTest, TurkishEnglishEntries) {
  struct TurkishCase {
    const char* body;
    std::vector<std::string> headwords;
    Translations translations;
  };
  const TurkishCase cases[] = {
      // The headword keeps its capital, which the index folds away.
      {"İstanbul /ɪstanbˈʊɫ/\nIstanbul, Constantinople\n", {"İstanbul"}, {{"Istanbul", 0}, {"Constantinople", 0}}},
      // A Turkish infinitive headword makes its English translations verbs.
      {"almak /aɫmˈak/\n1. get, layholdof\n2. have, get\n", {"almak"}, {{"get", V}, {"layholdof", V}, {"have", V}}},
      {"ırmak /x/\nriver\n", {"ırmak"}, {{"river", 0}}},
      {"haber  vermek\nlamp‐shade\n", {"haber vermek"}, {{"lamp‐shade", V}}},
  };
  for (const TurkishCase& c : cases) {
    CompileStats stats;
    EntryParser parser(HeadwordLanguage::kTurkish, ParserContext{}, &stats);
    const ParsedEntry e = parser.Parse("index form", c.body);
    EXPECT_EQ(e.headwords, c.headwords) << c.body;
    EXPECT_EQ(Flatten(e), c.translations) << c.body;
  }
}

TEST(EntryParserTest, HeadwordFallsBackToTheIndexAndDatabaseEntriesAreSkipped) {
  CompileStats stats;
  EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{}, &stats);
  ParsedEntry e = parser.Parse("thing", "(ýng.) /x/\n1. şey\n");
  EXPECT_EQ(e.headwords, std::vector<std::string>{"thing"});
  e = parser.Parse("empty", "");
  EXPECT_EQ(e.headwords, std::vector<std::string>{"empty"});
  EXPECT_TRUE(e.translations.empty());
  for (const char* note : {"00databaseinfo", "00-database-url", "00databasealphabet"}) {
    e = parser.Parse(note, "00-database-info\n1. bilgi\n");
    EXPECT_TRUE(e.headwords.empty()) << note;
    EXPECT_TRUE(e.translations.empty()) << note;
  }
  EXPECT_EQ(stats.Count(Drop::kDatabaseEntry), 3);
}

TEST(EntryParserTest, TurkishInfinitives) {
  for (const char* verb : {"koşmak", "gitmek", "hadım etmek", "yemek pişirmek", "KOŞMAK", "demek"}) {
    EXPECT_TRUE(EntryParser::IsTurkishInfinitive(verb)) << verb;
  }
  for (const char* other : {"ırmak", "yemek", "ekmek", "parmak", "emek", "mak", "ahmak", "koşmaklık", "kapı", ""}) {
    EXPECT_FALSE(EntryParser::IsTurkishInfinitive(other)) << other;
  }
}

TEST(EntryParserTest, LimitsOfATranslation) {
  CompileStats stats;
  EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{}, &stats);
  const std::string eight = "bir iki üç dört beş altı yedi sekiz";
  const std::string nine = eight + " dokuz";
  const std::string long_word(kMaxTranslationBytes + 1, 'a');
  const ParsedEntry e = parser.Parse("x", "x\n1. " + eight + ", " + nine + ", " + long_word + "\n");
  EXPECT_EQ(Flatten(e), (Translations{{eight, 0}}));
  EXPECT_EQ(stats.Count(Drop::kTooManyWords), 1);
  EXPECT_EQ(stats.Count(Drop::kTooLong), 1);
}

}  // namespace
}  // namespace quillon
