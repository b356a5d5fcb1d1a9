#include "tools/compiler/text_repair.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tools/compiler/labels.h"

namespace quillon {
namespace {

TEST(GluedLabelTest, JoinsWordsAndSpacesLabels) {
  // Words that occur elsewhere in the data decide the right-glued cases.
  const WordSet vocabulary = {"bakteri", "asimptot", "alan", "süre"};
  struct Case {
    const char* in;
    const char* out;
    bool headword;
  };
  const Case cases[] = {
      // Glued on the left (a letter, "-" or "'"): always a word.
      {"kesin e(den.) söz", "kesin eden söz", false},
      {"-(den.) vazgeçmek", "-den vazgeçmek", false},
      {"Noel'(den.) evvel", "Noel'den evvel", false},
      {"c(huk.)ker", "chukker", true},
      {"bird'(s.)-foot", "bird's-foot", true},
      // Glued on the right only.
      {"(kıs.)a süre", "kısa süre", false},               // "a" is no word of its own
      {"(bakt.)eri", "bakteri", false},                    // "bakteri" occurs elsewhere
      {"(mat.)asimptot", "(mat.) asimptot", false},        // "asimptot" does, "matasimptot" not
      {"(zool.)Acanthophis", "(zool.) Acanthophis", false},  // a capital follows
      {"(A.B.D.)'nin batısı", "A.B.D'nin batısı", false},
      {"(colloq.)uial", "colloquial", true},
      {"(çoð.)beaux-esprits", "(çoð.) beaux-esprits", true},  // a word-class marker
      {"(ýng.)gaol", "(ýng.) gaol", true},
      // Not glued, or not a label shape: untouched.
      {"(bot.) pelin otu", "(bot.) pelin otu", false},
      {"x (k. dili) y", "x (k. dili) y", false},
      {"saf olmayan (lisan)", "saf olmayan (lisan)", false},
      {"yarı(m)", "yarı(m)", false},
      {"(x.)", "(x.)", false},
      {"((", "((", false},
  };
  for (const Case& c : cases) {
    CompileStats stats;
    EXPECT_EQ(RepairGluedLabels(c.in, &vocabulary, c.headword, &stats), c.out) << c.in;
  }
}

TEST(GluedLabelTest, WithoutVocabularyARightGlueJoinsUnlessACapitalFollows) {
  CompileStats stats;
  EXPECT_EQ(RepairGluedLabels("(mat.)asimptot (zool.)Canis", nullptr, false, &stats), "matasimptot (zool.) Canis");
  EXPECT_EQ(stats.Count(Fix::kGluedLabelJoined), 1);
  EXPECT_EQ(stats.Count(Fix::kGluedLabelSpaced), 1);
}

TEST(MojibakeTest, TurkishLettersReadAsWestern) {
  CompileStats stats;
  EXPECT_EQ(RepairHeadwordMojibake("evengeliþt (ýng.) devýate (çoð.) ÝÞÐ à la", &stats),
            "evengelist (ing.) deviate (çog.) ISG à la");
  EXPECT_EQ(stats.Count(Fix::kMojibake), 7);
}

TEST(BalanceParenthesesTest, RemovesOrClosesWhatIsUnmatched) {
  struct Case {
    const char* in;
    const char* out;
    int fixes;
  };
  const Case cases[] = {
      {"(önek) )çok", "(önek) çok", 1},
      {"bir (bak.) an)", "bir (bak.) an", 1},
      {"herhangi bir (ünsüzle başlayan.", "herhangi bir (ünsüzle başlayan)", 1},
      {"((a)", "((a))", 1},
      {"(k.dili)]. piknik", "(k.dili). piknik", 1},
      {"a [b] c", "a [b] c", 0},
      {"[x", "x", 1},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    CompileStats stats;
    EXPECT_EQ(BalanceParentheses(c.in, &stats), c.out) << c.in;
    EXPECT_EQ(stats.Count(Fix::kStrayParenthesis), c.fixes) << c.in;
  }
}

TEST(WordSetTest, TakesPlainWordsOnly) {
  WordSet words;
  AddWords("1. bakteri, (bakt.)eri çöl \"tırnak\" Noel'den e(den.) a-b x2\nyeni satır.", &words);
  EXPECT_EQ(words, (WordSet{"bakteri", "çöl", "tırnak", "yeni", "satır"}));
}

TEST(TextHelpersTest, SpacesCapitalsAndCase) {
  EXPECT_EQ(CollapseSpaces("  a \t b  c  "), "a b c");
  EXPECT_EQ(CollapseSpaces(""), "");
  for (const char* capital : {"Ankara", "İstanbul", "Şile", "Ğ", "Çorum", "Ödemiş", "Ürgüp", "À"}) {
    EXPECT_TRUE(StartsWithCapital(capital)) << capital;
  }
  for (const char* small : {"ankara", "ılık", "şile", "ğ", "çorum", "1a", "", "×"}) {
    EXPECT_FALSE(StartsWithCapital(small)) << small;
  }
  EXPECT_EQ(AsciiLower("ABD İz"), "abd İz");
  EXPECT_EQ(SplitWords("a bc d"), (std::vector<std::string_view>{"a", "bc", "d"}));
}

TEST(TextHelpersTest, SplittingOutsideParentheses) {
  EXPECT_EQ(SplitTopLevel("a, b (c, d); e:", ",;:"), (std::vector<std::string_view>{"a", " b (c, d)", " e", ""}));
  EXPECT_EQ(SplitTopLevel("", ","), (std::vector<std::string_view>{""}));
  EXPECT_EQ(SplitTopLevel("x) , y", ","), (std::vector<std::string_view>{"x) ", " y"}));  // a stray ")" opens nothing
  const std::vector<Token> tokens = Tokenise("(bot.) pelin otu(x)  ( a  (b) ) (open");
  ASSERT_EQ(tokens.size(), 6u);
  const std::pair<const char*, bool> expected[] = {{"bot.", true}, {"pelin", false}, {"otu", false},
                                                   {"x", true},    {"a (b)", true},  {"open", true}};
  for (size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(tokens[i].text, expected[i].first) << i;
    EXPECT_EQ(tokens[i].group, expected[i].second) << i;
  }
}

TEST(LabelTest, EverySpellingFindsOneCanonicalLabel) {
  struct Case {
    const char* spelling;
    const char* canonical;
  };
  const Case cases[] = {
      {"k. dili", "(k. dili)"}, {"k.dili.", "(k. dili)"}, {"k.dili", "(k. dili)"}, {"K.Dili", "(k. dili)"},
      {"A.B.D.", "(A.B.D.)"},   {"A.B.D", "(A.B.D.)"},    {"ABD", "(A.B.D.)"},     {"argo.", "(argo)"},
      {" argo", "(argo)"},      {"ing", "(İng.)"},        {"İng.", "(İng.)"},      {"ýng.", "(İng.)"},
      {"tıb.", "(tıb.)"},       {"Tıb", "(tıb.)"},        {"güz. san.", "(güz. san.)"}, {"b.h.", "(b. h.)"},
      {"çoğ.", "(çoğ.)"},       {"çoð.", "(çoğ.)"},       {"çog", "(çoğ.)"},       {"diþil", "(dişil)"},
  };
  for (const Case& c : cases) {
    const Label* label = FindLabel(c.spelling);
    ASSERT_NE(label, nullptr) << c.spelling;
    EXPECT_STREQ(label->canonical, c.canonical) << c.spelling;
  }
  for (const char* gloss : {"kimse", "yaprak", "lisan", "", "bir kimseyi", "-ped, -ping"}) {
    EXPECT_EQ(FindLabel(gloss), nullptr) << gloss;
  }
}

TEST(LabelTest, WordClassesAndKinds) {
  struct Case {
    const char* spelling;
    LabelKind kind;
    uint8_t pos;
    uint8_t gender_number;
  };
  const Case cases[] = {
      {"ünlem", LabelKind::kWordClass, kPosInterjection, 0}, {"önek", LabelKind::kWordClass, kPosPrefix, 0},
      {"sonek", LabelKind::kWordClass, kPosSuffix, 0},       {"edat", LabelKind::kWordClass, kPosPreposition, 0},
      {"bağlaç", LabelKind::kWordClass, kPosConjunction, 0}, {"zam.", LabelKind::kWordClass, kPosPronoun, 0},
      {"kıs.", LabelKind::kWordClass, kPosAbbreviation, 0},  {"çoğ.", LabelKind::kWordClass, 0, kNumberPlural},
      {"eril", LabelKind::kWordClass, 0, kGenderMasculine},  {"dişil.", LabelKind::kWordClass, 0, kGenderFeminine},
      {"bak.", LabelKind::kCrossReference, 0, 0},            {"bot.", LabelKind::kDomain, 0, 0},
  };
  for (const Case& c : cases) {
    const Label* label = FindLabel(c.spelling);
    ASSERT_NE(label, nullptr) << c.spelling;
    EXPECT_EQ(label->kind, c.kind) << c.spelling;
    EXPECT_EQ(label->part_of_speech, c.pos) << c.spelling;
    EXPECT_EQ(label->gender_number, c.gender_number) << c.spelling;
  }
  EXPECT_TRUE(IsNaturalHistoryLabel(*FindLabel("bot.")));
  EXPECT_TRUE(IsNaturalHistoryLabel(*FindLabel("zool.")));
  EXPECT_FALSE(IsNaturalHistoryLabel(*FindLabel("tıb.")));
  EXPECT_TRUE(IsBritishLabel(*FindLabel("İng.")));
}

TEST(MisreadCapitalITest, MendsOnlyWhereNoWordWritesACapital) {
  const WordSet vocabulary = {"lokanta", "lomboz", "ölçü", "çıkan"};
  const std::pair<const char*, const char*> cases[] = {
      {"dört heceli bir öIçü", "dört heceli bir ölçü"},    // after a Turkish small letter
      {"sahte kibarIık", "sahte kibarlık"},
      {"RomaIıların", "Romalıların"},
      {"dinden çIkan", "dinden çıkan"},                   // only the word with ı is known
      {"galIantly", "gallantly"},
      {"ağaç uru gaIIapple", "ağaç uru gallapple"},
      {"çIkan çIkan", "çıkan çıkan"},
      {"Iokanta", "lokanta"},                              // opening a word, the l-word is known
      {"Iomboz kapağı", "lomboz kapağı"},
      {"Allahaısmarladık Ismarladık", "Allahaısmarladık Ismarladık"},  // "lsmarladık" is no word
      {"Irmak kenarı", "Irmak kenarı"},
      {"McIntosh elması", "McIntosh elması"},              // an ASCII name keeps its capitals
      {"XIII. yüzyıl", "XIII. yüzyıl"},                    // after a capital
      {"I", "I"},
  };
  for (const auto& [in, out] : cases) {
    CompileStats stats;
    EXPECT_EQ(MendMisreadCapitalI(in, vocabulary, &stats), out) << in;
    EXPECT_EQ(stats.Count(Fix::kMisreadCapitalI) > 0, std::string(in) != out) << in;
  }
}

TEST(TurkishLeftoversTest, MendsWhatTheScanLeftAndKeepsWhatIsMeant) {
  // What the spelling dictionary knows, and the words of the data.
  const WordSet known = {"et", "etmek", "yardım", "işlemez", "vaziyette", "çekme", "çekmeme", "siyaseti",
                         "sen", "sende", "ana", "baba", "ananbaba", "kuyruksuz", "kısa", "maymun", "dil",
                         "lisan", "yasaklamak", "loş", "müdahale", "böcek", "ayağında", "çıkıntı", "kadın",
                         "şarkıcı", "gibi", "ünsüz", "saçma", "şey"};
  const WordSet vocabulary = {"etmek", "vaziyette", "çekmeme", "sende", "ananbaba", "mek"};
  const KnowsWord knows = [&known](const std::string& w) { return known.count(w) > 0; };
  const std::pair<const char*, const char*> cases[] = {
      // Split words: a part is no word and the whole is one.
      {"yardım et mek", "yardım etmek"},
      {"işlemez vazi yette", "işlemez vaziyette"},
      {"dikkati çekme - me siyaseti", "dikkati çekmeme siyaseti"},
      // Both parts words, or a particle: apart ("sen de", "ana baba").
      {"sen de gel", "sen de gel"},
      {"ana baba", "ana baba"},
      {"mek yok", "mek yok"},
      // Leftovers at the start.
      {"b kuyruksuz veya kısa kuyruklu maymun", "kuyruksuz veya kısa kuyruklu maymun"},
      {"-li böcek ayağında ufak çıkıntı", "böcek ayağında ufak çıkıntı"},
      {"kdili tehlikeli teşebbüs", "tehlikeli teşebbüs"},
      {"kdili korku", "korku"},
      {"k dili saçma şey", "saçma şey"},
      // ... unless the text is about the letter or the suffix, or too little is left.
      {"r gibi uzatılabilen ünsüz", "r gibi uzatılabilen ünsüz"},
      {"l ve ll Charles'a ait", "l ve ll Charles'a ait"},
      {"-lik anlamına gelen ek", "-lik anlamına gelen ek"},
      {"-li (soyadlarda kullanılır)", "-li (soyadlarda kullanılır)"},
      {"b kuyruksuz", "b kuyruksuz"},
      {"o kadın şarkıcı", "o kadın şarkıcı"},
      // English forms in a group go; a Turkish gloss stays.
      {"yasaklamak (bade, bidden, bidding)", "yasaklamak"},
      {"loş (mer, mest)", "loş"},
      {"konuşmak (dil, lisan)", "konuşmak (dil, lisan)"},
      // An English sentence glued after a period.
      {"müdahale etmek.He is meddling in my concerns", "müdahale etmek"},
      {"A.B.D. Başkanı", "A.B.D. Başkanı"},
  };
  for (const auto& [in, out] : cases) {
    CompileStats stats;
    EXPECT_EQ(MendTurkishLeftovers(in, vocabulary, knows, &stats), out) << in;
  }
  CompileStats stats;
  MendTurkishLeftovers("b kuyruksuz kısa maymun et mek", vocabulary, knows, &stats);
  EXPECT_EQ(stats.Count(Fix::kFragmentStripped), 1);
  EXPECT_EQ(stats.Count(Fix::kSplitWordJoined), 1);
}

TEST(EnglishRunTest, APhraseOfEnglishWordsLeavesTheTurkish) {
  const WordSet english = {"good", "will", "confined", "to", "bed", "set", "out", "for", "of", "the", "two",
                           "choices", "shy", "off", "golf", "hot", "dog"};
  const WordSet turkish = {"set", "iyi", "niyet", "golf"};
  const KnowsWord knows = [&turkish](const std::string& w) { return turkish.count(w) > 0; };
  const std::pair<const char*, const char*> cases[] = {
      {"good will iyi niyet", "iyi niyet"},
      {"iaşe ve ibateş confined to bed yatağa düşmüş", "iaşe ve ibateş"},
      {"daldırmak (fidan) set out for yola çıkmak", "daldırmak (fidan)"},
      // Too little Turkish left, or none before the phrase, or a conjunction cut off.
      {"hot dog sandviçi", "hot dog sandviçi"},
      {"Of the two choices (I.)", "Of the two choices (I.)"},
      {"veya shy off çekinmek", "veya shy off çekinmek"},
      // One foreign word is a loanword, not a phrase.
      {"bir çeşit golf oyunu", "bir çeşit golf oyunu"},
      {"yüksek set out", "yüksek set out"},
  };
  for (const auto& [in, out] : cases) {
    CompileStats stats;
    EXPECT_EQ(CutEnglishRun(in, english, knows, &stats), out) << in;
  }
}

TEST(OpenHeadTest, AHeadEndingInAConjunctionTakesItsWordsBack) {
  const WordSet turkish = {"söz", "aramızda", "ağır", "ceza", "mahkemesi", "ve"};
  const KnowsWord knows = [&turkish](const std::string& w) { return turkish.count(w) > 0; };
  struct Case {
    const char* english;
    const char* turkish;
    const char* english_after;
    const char* turkish_after;
  };
  const Case cases[] = {
      {"between you and", "me söz aramızda", "between you and me", "söz aramızda"},
      {"between you and", "me and the lamppost söz aramızda", "between you and me and the lamppost", "söz aramızda"},
      {"oyer and", "terminer ağır ceza mahkemesi", "oyer and terminer", "ağır ceza mahkemesi"},
      // A head that may end so, Turkish that opens the text, or nothing left: unchanged.
      {"in case of", "me söz", "in case of", "me söz"},
      {"bread and", "ve su", "bread and", "ve su"},
      {"rock and", "roll", "rock and", "roll"},
  };
  for (const Case& c : cases) {
    std::string english = c.english, text = c.turkish;
    CompleteOpenHead(&english, &text, knows);
    EXPECT_EQ(english, c.english_after) << c.english;
    EXPECT_EQ(text, c.turkish_after) << c.english;
  }
}

TEST(HeadwordEndingTest, TheEndOfAPluralBeforeTheTurkishGoes) {
  const WordSet turkish = {"tırtıl", "tohum", "ve", "dc", "kabı", "İsa"};
  const KnowsWord knows = [&turkish](const std::string& w) { return turkish.count(w) > 0; };
  const std::pair<const char*, const char*> cases[][2] = {
      {{"larva", "vae tırtıl kurtçuk"}, {"", "tırtıl kurtçuk"}},
      {{"sporangium", "gia tohum kabı"}, {"", "tohum kabı"}},
      // A Turkish word, a letter not of the headword's end, or one word left: stays.
      {{"larva", "ve tırtıl kurtçuk"}, {"", "ve tırtıl kurtçuk"}},
      {{"larva", "xyz tırtıl kurtçuk"}, {"", "xyz tırtıl kurtçuk"}},
      {{"larva", "vae tırtıl"}, {"", "vae tırtıl"}},
      {{"christian", "isa tohum kabı"}, {"", "isa tohum kabı"}},
  };
  for (const auto& c : cases) {
    std::string text = c[0].second;
    StripHeadwordEnding(c[0].first, &text, knows);
    EXPECT_EQ(text, c[1].second) << c[0].second;
  }
}

}  // namespace
}  // namespace quillon
