// LookupFlow without a window: the not-found rule on plain strings, the
// input-change decisions, and lookups over the small test dictionary.

#include <QTest>

#include "app/lookup_flow.h"
#include "engine/dictionary_database.h"
#include "engine/test_dictionary.h"

namespace quillon {
namespace {

class LookupFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(WriteDatabase(SmallDictionarySource(), dir_.path(), nullptr).ok());
    QVERIFY(database_.OpenDirectory(dir_.path(), kLanguageEnglish, kLanguageTurkish).ok());
  }

  void TrimsBlanks_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("none") << QByteArray("apple") << QByteArray("apple");
    QTest::newRow("both ends") << QByteArray("  apple \t") << QByteArray("apple");
    QTest::newRow("inner kept") << QByteArray(" good morning ") << QByteArray("good morning");
    QTest::newRow("only blanks") << QByteArray(" \t ") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
  }
  void TrimsBlanks() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QCOMPARE(QByteArray::fromStdString(TrimBlanks(text.toStdString())), trimmed);
  }

  void ComparisonFormByLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("form");
    QTest::newRow("english upper") << kLanguageEnglish << QByteArray("re-enter") << QByteArray("RE-ENTER");
    QTest::newRow("english keeps blanks") << kLanguageEnglish << QByteArray("a b") << QByteArray("A B");
    // The Turkish table upper-cases i to plain I and the dotless i (0xFD)
    // to the dotted capital (0xDD), as the stored indexes were sorted.
    QTest::newRow("turkish i") << kLanguageTurkish << QByteArray("iyi") << QByteArray("IYI");
    QTest::newRow("turkish dotless i") << kLanguageTurkish << QByteArray("k\xFDy\xFD") << QByteArray("K\xDDY\xDD");
    QTest::newRow("turkish normalised") << kLanguageTurkish << QByteArray("g\xFCn ay-d\xFDn.")
                                        << QByteArray("G\xDCNAYD\xDDN");
  }
  void ComparisonFormByLanguage() {
    QFETCH(int, language);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, form);
    QCOMPARE(QByteArray::fromStdString(ComparisonForm(text.toStdString(), language)), form);
  }

  void NotFoundRule_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("headword");
    QTest::addColumn<bool>("not_found");
    QTest::newRow("one character never") << kLanguageEnglish << QByteArray("x") << QByteArray("zebra") << false;
    QTest::newRow("one character matching") << kLanguageEnglish << QByteArray("a") << QByteArray("abandon") << false;
    QTest::newRow("two differing") << kLanguageEnglish << QByteArray("xq") << QByteArray("zebra") << true;
    QTest::newRow("prefix") << kLanguageEnglish << QByteArray("aba") << QByteArray("abandon") << false;
    QTest::newRow("case blind") << kLanguageEnglish << QByteArray("ABAN") << QByteArray("abandon") << false;
    QTest::newRow("fourth differs") << kLanguageEnglish << QByteArray("abax") << QByteArray("abandon") << true;
    QTest::newRow("only four count") << kLanguageEnglish << QByteArray("abanxyz") << QByteArray("abandon") << false;
    QTest::newRow("fifth differs") << kLanguageEnglish << QByteArray("applf") << QByteArray("apple") << false;
    QTest::newRow("headword shorter") << kLanguageEnglish << QByteArray("goo") << QByteArray("go") << true;
    QTest::newRow("error headword") << kLanguageEnglish << QByteArray("zz") << QByteArray("<Error>") << true;
    // English compares blanks and hyphens as they are...
    QTest::newRow("english blank counts") << kLanguageEnglish << QByteArray("re e") << QByteArray("reenter") << true;
    // ...Turkish drops them first.
    QTest::newRow("turkish blank dropped") << kLanguageTurkish << QByteArray("g\xFCn ay") << QByteArray("g\xFCnayd\xFDn")
                                           << false;
    QTest::newRow("turkish case blind") << kLanguageTurkish << QByteArray("K\xDDY") << QByteArray("k\xFDy\xFD") << false;
    QTest::newRow("turkish i is not dotless") << kLanguageTurkish << QByteArray("kiy") << QByteArray("k\xFDy\xFD") << true;
  }
  void NotFoundRule() {
    QFETCH(int, language);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, headword);
    QFETCH(bool, not_found);
    QCOMPARE(IsNotFound(typed.toStdString(), headword.toStdString(), language), not_found);
  }

  void InputChangeSteps_data() {
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("word_list_shown");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("not_found_after");  // notFound was true before
    QTest::newRow("new text") << QByteArray("ab") << QByteArray("abc") << true << int(InputAction::kLookUp) << true;
    QTest::newRow("same text") << QByteArray("abc") << QByteArray("abc") << true << int(InputAction::kNothing) << true;
    QTest::newRow("other page") << QByteArray("ab") << QByteArray("abc") << false << int(InputAction::kRemember)
                                << true;
    QTest::newRow("emptied") << QByteArray("a") << QByteArray("") << true << int(InputAction::kShowSecondHeadword)
                             << false;
    QTest::newRow("emptied on other page") << QByteArray("a") << QByteArray("") << false
                                           << int(InputAction::kRemember) << false;
    QTest::newRow("still empty") << QByteArray("") << QByteArray("") << true << int(InputAction::kNothing) << false;
  }
  void InputChangeSteps() {
    QFETCH(QByteArray, last);
    QFETCH(QByteArray, text);
    QFETCH(bool, word_list_shown);
    QFETCH(int, action);
    QFETCH(bool, not_found_after);
    LookupFlow flow(&database_);
    flow.OnInputChanged(last.toStdString(), false);
    flow.SetNotFound(true);
    QCOMPARE(int(flow.OnInputChanged(text.toStdString(), word_list_shown)), action);
    QCOMPARE(QByteArray::fromStdString(flow.lastInput()), text);
    QCOMPARE(flow.notFound(), not_found_after);
  }

  void LooksUpNearestHeadword_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("headword");  // at the answer's index
    QTest::addColumn<bool>("not_found");
    QTest::addColumn<bool>("begins");  // the headword begins with the typed text
    QTest::newRow("exact") << kLanguageEnglish << QByteArray("abandon") << QByteArray("abandon") << false << true;
    QTest::newRow("prefix") << kLanguageEnglish << QByteArray("aba") << QByteArray("abandon") << false << true;
    QTest::newRow("blanks trimmed") << kLanguageEnglish << QByteArray("  apple ") << QByteArray("apple") << false
                                    << true;
    QTest::newRow("one letter") << kLanguageEnglish << QByteArray("x") << QByteArray("zebra") << false << true;
    QTest::newRow("no such start") << kLanguageEnglish << QByteArray("xq") << QByteArray("zebra") << true << false;
    // Only four characters count: the rest may differ from the headword,
    // which is then not what was typed.
    QTest::newRow("four match") << kLanguageEnglish << QByteArray("abanaaa") << QByteArray("abandon") << false
                                << false;
    // The nearest headword is the first at or after the text, so a text
    // that runs past "apple" lands on "bank".
    QTest::newRow("past a headword") << kLanguageEnglish << QByteArray("applz") << QByteArray("bank") << true << false;
    QTest::newRow("past the end") << kLanguageEnglish << QByteArray("zzz") << QByteArray("zebra") << true << false;
    QTest::newRow("turkish") << kLanguageTurkish << QByteArray("ELM") << QByteArray("elma") << false << true;
    QTest::newRow("turkish not found") << kLanguageTurkish << QByteArray("ex") << QByteArray("g\xFCnayd\xFDn") << true
                                       << false;
    // Typed without the mark of ş: the list stands on the word, but it is
    // not what was typed.
    QTest::newRow("turkish marks") << kLanguageTurkish << QByteArray("arkadas") << QByteArray("arkada\xFE") << false
                                   << false;
  }
  void LooksUpNearestHeadword() {
    QFETCH(int, source);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, headword);
    QFETCH(bool, not_found);
    QFETCH(bool, begins);
    LookupFlow flow(&database_);
    flow.SetDirection(source == kLanguageEnglish ? Direction{} : Direction{}.Reversed());
    const LookupAnswer answer = flow.LookUp(typed.toStdString());
    QVERIFY(answer.index >= 0);
    QCOMPARE(QByteArray::fromStdString(database_.GetHeadword(answer.index, source)), headword);
    QCOMPARE(answer.not_found, not_found);
    QCOMPARE(answer.begins_with_typed, begins);
    QCOMPARE(answer.WantsSuggestions(), not_found || !begins);
    QCOMPARE(flow.notFound(), not_found);
    QCOMPARE(flow.selectedIndex(), answer.index);
  }

  void SuggestionNotes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("language");  // of the suggested headword; the source is English
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("note");
    const int en = kLanguageEnglish;
    const int tr = kLanguageTurkish;
    QTest::newRow("accents") << int(SuggestionKind::kFolded) << en << QString::fromUtf8("e → é")
                             << QString::fromUtf8("with accents: e → é");
    QTest::newRow("case only") << int(SuggestionKind::kFolded) << en << QStringLiteral("same word, other case")
                               << QStringLiteral("same word, other case");
    QTest::newRow("inflected") << int(SuggestionKind::kInflected) << en << QStringLiteral("mouse + s")
                               << QStringLiteral("dictionary form: mouse + s");
    QTest::newRow("Turkish stem") << int(SuggestionKind::kInflected) << tr << QStringLiteral("ev + -ler + -den")
                                  << QStringLiteral("Turkish word, dictionary form: ev + -ler + -den");
    QTest::newRow("other direction") << int(SuggestionKind::kOtherDirection) << tr
                                     << QString::fromUtf8("Turkish word, s → ş")
                                     << QString::fromUtf8("Turkish word, s → ş");
    QTest::newRow("Turkish near spelling") << int(SuggestionKind::kDidYouMean) << tr
                                           << QStringLiteral("one letter off")
                                           << QStringLiteral("Turkish word, one letter off");
    QTest::newRow("layout") << int(SuggestionKind::kWrongLayout) << en
                            << QStringLiteral("typed on Turkish F instead of US")
                            << QStringLiteral("typed on Turkish F instead of US");
  }
  void SuggestionNotes() {
    QFETCH(int, kind);
    QFETCH(int, language);
    QFETCH(QString, reason);
    QFETCH(QString, note);
    Suggestion s;
    s.kind = static_cast<SuggestionKind>(kind);
    s.language = language;
    s.reason = reason.toStdString();
    QCOMPARE(QString::fromStdString(SuggestionNote(s, kLanguageEnglish)), note);
  }

  void DirectionSetsCurrentCount() {
    LookupFlow flow(&database_);
    flow.SetDirection(Direction{});
    QCOMPARE(database_.currentCount(), database_.count1());
    flow.SetDirection(flow.direction().Reversed());
    QCOMPARE(flow.sourceLanguage(), kLanguageTurkish);
    QCOMPARE(flow.targetLanguage(), kLanguageEnglish);
    QCOMPARE(database_.currentCount(), database_.count2());
    QVERIFY(database_.count1() != database_.count2());
    // A source outside the pair leaves the count alone.
    flow.SetDirection(Direction{3, kLanguageEnglish});
    QCOMPARE(database_.currentCount(), database_.count2());
  }

 private:
  TempDir dir_{"lookup-flow-test"};
  DictionaryDatabase database_;
};

}  // namespace
}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::LookupFlowTest)
#include "lookup_flow_test.moc"
