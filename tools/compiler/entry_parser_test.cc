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
  for (const ParsedTranslation& t : e.translations) {
    out.emplace_back(t.headword.empty() ? t.text : t.headword + " => " + t.text, t.tag);
  }
  return out;
}

// English words the parser may know, as the lexicon gives it the eng-tur headwords.
const WordSet kEnglishWords = {"mountain", "run",     "ran",     "go",       "went",  "gone",  "better", "best",
                               "lead",     "led",     "absolute", "ceiling", "pitch", "alkanet", "abatement",
                               "polish",   "off",     "broke",   "loose",    "throw", "dogs",  "bank",   "film",
                               "program",  "appropriately", "course", "events", "allah", "jewel", "tool", "utility",
                               "poison", "ter", "wept", "stuck", "top"};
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
     {{"azaltmak", V}, {"hükmü kalmamak", V}, {"abatement => azaltma", 0}, {"abatement => azaltılma", 0},
      {"abatement => azalış", 0}}},
    {"a phrase's head takes plurals and -ing forms of English words",
     "crown /x/\n1. taç. crown jewels saray mücevherleri. crown utilities umumi hizmet. crown poisoning kan "
     "zehirlenmesi. crown ters yüz. crown ters\n",
     {"crown"},
     {{"taç", 0}, {"crown jewels => saray mücevherleri", 0}, {"crown utilities => umumi hizmet", 0},
      {"crown poisoning => kan zehirlenmesi", 0}, {"crown => ters yüz", 0}, {"crown => ters", 0}}},
    {"a past form after a Turkish verb is an inflection note; another English gloss is kept",
     "weep /x/\n1. ağlamak (wept), ateş etmek (top), kaçmak (at)\n",
     {"weep"},
     {{"ağlamak", V}, {"ateş etmek (top)", V}, {"kaçmak (at)", V}}},
    {"a past form may start like the verb without its prefix",
     "unstick /x/\n1. çıkmak (stuck)\n2. (stuck)  açılmak\n",
     {"unstick"},
     {{"çıkmak", V}, {"açılmak", V}}},
    {"prepositions a verb takes, written before it, go after it",
     "depend /x/\n1. from ile asılmak, against veya on ile ihbar etmek, on ile yirmi arası, to veya toward ile "
     "sebep olmak\n",
     {"depend"},
     {{"asılmak (from ile)", V}, {"ihbar etmek (against/on ile)", V}, {"on ile yirmi arası", 0},
      {"sebep olmak (to/toward ile)", V}}},
    {"an English or Latin ending before the Turkish goes, a Turkish suffix stays",
     "jingo /x/\n1. -goes ulusçuluk taraftarı, -den başka, -e karşı\n",
     {"jingo"},
     {{"ulusçuluk taraftarı", 0}, {"-den başka", 0}, {"-e karşı", 0}}},
    {"an English ending behind a label goes too",
     "coachman /x/\n1. (çoğ.) -men) arabacı\n2. ing. -ise  kamulaştırmak\n",
     {"coachman"},
     {{"arabacı", kNumberPlural << 5}, {"kamulaştırmak", V}}},
    {"a sense that opens with a sub-entry gives the sub-entries",
     "absolute /ˈabsəlˌuːt/\n1. mutlak\n5. absolute  ceiling (hav.) azami yükseliş haddi absolute pitch (müz.) x\n",
     {"absolute"},
     {{"mutlak", 0}, {"absolute ceiling => azami yükseliş haddi", 0}, {"absolute pitch => x", 0}}},
    {"English words before the derived word go with the sub-entry",
     "alkanet /ˈalkɐnˌɛt/\n3. kızıllık otu, öküzdili mountain alkanet öküzdili\n",
     {"alkanet"},
     {{"kızıllık otu", 0}, {"öküzdili", 0}, {"mountain alkanet => öküzdili", 0}}},
    {"later sentences are sub-entries and examples",
     "appropriate /ɐpɹˈəʊpɹɪət/\n2. mahsus, has. appropriately  uygun bir şekilde. x  y.\n",
     {"appropriate"},
     {{"mahsus", 0}, {"has", 0}, {"appropriately => uygun bir şekilde", 0}}},
    {"a sentence after a double space is the same word in another use",
     "polish /pˈɒlɪʃ/\n1. cilalamak, parlatmak.  cila, perdah.polish off işini bitirmek\n",
     {"polish"},
     {{"cilalamak", V}, {"parlatmak", V}, {"cila", 0}, {"perdah", 0}, {"polish off => işini bitirmek", V}}},
    {"labels leave the text, so that the word is found as typed",
     "wormwood /wˈɜːmwʊd/\n1. (bot.) pelin otu, acı şey\n2. (A.B.D.), (argo) kaçmak; sıvışmak: tüymek\n"
     "3. iskele, (den.) halat\n",
     {"wormwood"},
     {{"pelin otu", 0}, {"acı şey", 0}, {"kaçmak", V}, {"sıvışmak", V}, {"tüymek", V}, {"iskele", 0}, {"halat", 0}}},
    {"label spellings become one; trailing labels stay; short glosses kept, long ones removed",
     "x /x/\n1. (k.dili.) saf olmayan (lisan)\n2. herhangi bir (ünsüzle başlayan kelimelerden önce kullanılır\n",
     {"x"},
     {{"saf olmayan (lisan)", 0}, {"herhangi bir", 0}}},
    {"a Latin name after a natural-history label is not a translation",
     "sedum /sˈɛdəm/\n1. damkoruğu, (bot.) Sedum acre.\n2. (zool.) Canis lupus, kurt\n",
     {"sedum"},
     {{"damkoruğu", 0}, {"kurt", 0}}},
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
      {"nikâh", kPlural},
      {"düğün", kPlural},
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
     {{"Londra'daki hastane", 0}, {"sınırlı hâkim", 0}}},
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

// Parses each case's body as an eng-tur entry and checks what it gives.
template <size_t N>
void ExpectEntries(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    CompileStats stats;
    EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{&kVocabulary, &kEnglishWords}, &stats);
    const std::string body = c.body;
    const ParsedEntry e = parser.Parse(body.substr(0, body.find_first_of(" ,\n")), body);
    EXPECT_EQ(e.headwords, c.headwords) << c.name;
    EXPECT_EQ(Flatten(e), c.translations) << c.name;
  }
}

TEST(EntryParserTest, EnglishTurkishEntries) {
  ExpectEntries(kEnglishCases);
}

// Faults of earlier versions: the source lines and the pairs they must give.
const Case kFaultCases[] = {
    {"a Turkish word that starts like the headword is no sub-entry", "bank /x/\n1. banka\n2. kan bankası\n",
     {"bank"}, {{"banka", 0}, {"kan bankası", 0}}},
    {"loanwords: film", "film /x/\n1. sinema filmi, film çekmek\n", {"film"},
     {{"sinema filmi", 0}, {"film çekmek", V}}},
    {"loanwords: program", "program /x/\n1. bilgisayar programı\n", {"program"}, {{"bilgisayar programı", 0}}},
    {"ordinals and abbreviations end no sentence", "x /x/\n1. 2. el eşya\n2. 19. yüzyıl\n3. çamaşır vb. şeyler\n",
     {"x"}, {{"2. el eşya", 0}, {"19. yüzyıl", 0}, {"çamaşır vb. şeyler", 0}}},
    {"a label spelt like a word after a word is a gloss",
     "do /x/\n1. yapmak (it)\n2. kimse (kim)\n3. torba (bag)\n4. bakmak (bak)\n", {"do"},
     {{"yapmak (it)", V}, {"kimse (kim)", 0}, {"torba (bag)", 0}, {"bakmak (bak)", V}}},
    {"a label written bare as an equivalent is no translation",
     "howdy /x/\n1. (ünlem), A.B.D, (k.dili.) merhaba.\n", {"howdy"}, {{"merhaba", kPosInterjection}}},
    {"a sense that opens with a spelling of the headword gives it to both", "hookah /x/\n1. hooka  nargile\n",
     {"hookah"}, {{"hooka => nargile", 0}, {"nargile", 0}}},
    {"a label and its period open no sentence",
     "amnesia /x/\n1. (tıb.). hafıza kaybı, unutkanlık\n2. (  hayret, şaşkınlık\n", {"amnesia"},
     {{"hafıza kaybı", 0}, {"unutkanlık", 0}, {"hayret", 0}, {"şaşkınlık", 0}}},
    {"Turkish words that are English headwords are no English run-on",
     "golly /x/\n1. (ünlem), (k.dili) Allah Allah !\n2. ((dilb.) alomorf\n", {"golly"},
     {{"Allah Allah", kPosInterjection}, {"alomorf", 0}}},
    {"a British spelling that opens the sense", "appall /x/\n1. (ing) appal  dehşete düşürmek\n", {"appall"},
     {{"appal => dehşete düşürmek", V}, {"dehşete düşürmek", V}}},
    {"a label after the headword is no part of it", "elevator (A.B.D.) /x/\n1. asansör\n", {"elevator"},
     {{"asansör", 0}}},
    {"a long definition that is the only sense is kept",
     "ginkgo /x/\n1. Çin'den Amerika'ya getirilen ve meyva da veren bir süs ağacı.\n", {"ginkgo"},
     {{"Çin'den Amerika'ya getirilen ve meyva da veren bir süs ağacı", 0}}},
    {"a derived word after a wedged period is a headword", "fake /x/\n1. taklit .faker sahtekâr\n", {"fake"},
     {{"taklit", 0}, {"faker => sahtekâr", 0}}},
    {"decimal commas and line-break hyphens",
     "mile /x/\n1. mil, 1609, 35 metrelik uzunluk ölçü birimi\n2. oran- tı, iç- ve dış\n", {"mile"},
     {{"mil", 0}, {"1609,35 metrelik uzunluk ölçü birimi", 0}, {"orantı", 0}, {"iç- ve dış", 0}}},
    {"a definition cut at its commas is joined",
     "ugrian /x/\n1. Ugor, bu kavimlerin dil, tarih, veya kültürüne ait\n", {"ugrian"},
     {{"Ugor", 0}, {"bu kavimlerin dil, tarih, veya kültürüne ait", 0}}},
    {"grammar notes are no translations", "shine /x/\n1. parlamak (shone, (eski) shined)\n2. (çoğ.) -es, ışık\n",
     {"shine"}, {{"parlamak", V}, {"ışık", kPlural}}},
    {"an English phrase run into the Turkish is a headword",
     "dog /x/\n1. köpek, gemici throw to the dogs itin önüne atmak\n", {"dog"}, {{"köpek", 0}, {"gemici", 0}, {"throw to the dogs => itin önüne atmak", V}}},
    {"two verbs that lost their comma are two",
     "blind /x/\n1. kör etmek körleştirmek, okumak istemek, gitmek üzere olmak\n", {"blind"},
     {{"kör etmek", V}, {"körleştirmek", V}, {"okumak istemek", V}, {"gitmek üzere olmak", V}}},
    {"English text where Turkish should be is dropped",
     "course /x/\n1. yol. in the course of  esnasında, in the course of events\n", {"course"}, {{"yol", 0}, {"in the course of => esnasında", 0}}},
    {"senses after a sub-entry are the sub-entry's",
     "four /x/\n1. dört\n2. dört atlı. fourinhand  dört atlı araba\n3. kravat\n4. kravat gibi bağlanmış\n", {"four"},
     {{"dört", 0}, {"dört atlı", 0}, {"fourinhand => dört atlı araba", 0}, {"fourinhand => kravat", 0},
      {"fourinhand => kravat gibi bağlanmış", 0}}},
    {"... but not after a spelling that is given to both",
     "abate /x/\n1. abatement  azaltma\n2. azalmak\n", {"abate"},
     {{"abatement => azaltma", 0}, {"azaltma", 0}, {"azalmak", V}}},
};

TEST(EntryParserTest, FaultsOfTheSourceAndOfEarlierVersions) {
  ExpectEntries(kFaultCases);
}

TEST(EntryParserTest, CrossReferencesAreHandedOnWhenTheyAreAllAnEntryHas) {
  CompileStats stats;
  EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{&kVocabulary, &kEnglishWords}, &stats);
  ParsedEntry e = parser.Parse("froze", "froze /x/\n1. (bak.) freeze.\n");
  EXPECT_TRUE(e.translations.empty());
  EXPECT_EQ(e.see_also, std::vector<std::string>{"freeze"});
  e = parser.Parse("chosen", "chosen /x/\n1. (bak.) choose:  seçilmiş olan\n");
  EXPECT_TRUE(e.see_also.empty());
  EXPECT_EQ(stats.Count(Drop::kCrossReference), 1);
}

TEST(EntryParserTest, CountsWhatItDropsByReason) {
  CompileStats stats;
  EntryParser parser(HeadwordLanguage::kEnglish, ParserContext{&kVocabulary, &kEnglishWords}, &stats);
  for (const Case& c : kEnglishCases) parser.Parse("x", c.body);
  parser.Parse("00databaseinfo", "00-database-info\nThis is a test.\n");
  const std::pair<Drop, int64_t> drops[] = {
      {Drop::kDatabaseEntry, 1},  {Drop::kRunOnSentence, 3},         {Drop::kSubEntry, 0},
      {Drop::kCrossReference, 2}, {Drop::kAbbreviationExpansion, 1}, {Drop::kScientificName, 2},
      {Drop::kTooManyWords, 1},   {Drop::kDuplicateInEntry, 2},      {Drop::kVariantFragment, 2},
  };
  for (const auto& [reason, count] : drops) EXPECT_EQ(stats.Count(reason), count) << DropName(reason);
  const std::pair<Fix, int64_t> fixes[] = {
      {Fix::kInflectionNote, 6}, {Fix::kLongGloss, 1},       {Fix::kHomographNumber, 1},
      {Fix::kStrayParenthesis, 4}, {Fix::kGluedLabelJoined, 6}, {Fix::kMojibake, 3},
  };
  for (const auto& [fix, count] : fixes) EXPECT_EQ(stats.Count(fix), count) << FixName(fix);
  EXPECT_EQ(stats.Count(Fix::kPronunciation), 32);  // every case but "o/d"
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
