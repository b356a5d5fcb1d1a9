// The suggestion list: what it shows, how many lines, and which line a click
// or the first-line key reports.

#include "views/suggestion_list.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace quillon {

class SuggestionListTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsHeadwordsWithTheirReasons();
  void CutsToMaxLines();
  void LinksReportTheirLine_data();
  void LinksReportTheirLine();
  void ChooseFirstNeedsALine();
};

void SuggestionListTest::ShowsHeadwordsWithTheirReasons() {
  SuggestionList list;
  list.SetLines({{QStringLiteral("şişman"), QStringLiteral("Turkish word, s → ş")},
                 {QStringLiteral("a<b"), QStringLiteral("one letter off")}},
                0, QStringLiteral("F2"));
  QCOMPARE(list.lineCount(), 2);
  QCOMPARE(list.plainText(), QStringLiteral("Did you mean?\nşişman  Turkish word, s → ş  [F2]\na<b  one letter off"));
}

void SuggestionListTest::CutsToMaxLines() {
  SuggestionList list;
  const QList<SuggestionList::Line> lines = {{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QString()},
                                             {QStringLiteral("c"), QString()}};
  list.SetLines(lines, 2, QString());
  QCOMPARE(list.lineCount(), 2);
  QVERIFY(!list.plainText().contains(QLatin1Char('c')));
  list.SetLines({}, 2, QString());
  QVERIFY(list.isEmpty());
  QCOMPARE(list.plainText(), QString());
}

void SuggestionListTest::LinksReportTheirLine_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<int>("chosen");  // -1: nothing reported
  QTest::newRow("first") << QStringLiteral("0") << 0;
  QTest::newRow("second") << QStringLiteral("1") << 1;
  QTest::newRow("past the shown lines") << QStringLiteral("2") << -1;
  QTest::newRow("negative") << QStringLiteral("-1") << -1;
  QTest::newRow("not a number") << QStringLiteral("http://example.com") << -1;
}

void SuggestionListTest::LinksReportTheirLine() {
  QFETCH(QString, link);
  QFETCH(int, chosen);
  SuggestionList list;
  list.SetLines({{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QString()}, {QStringLiteral("c"), QString()}},
                2, QString());
  QSignalSpy spy(&list, &SuggestionList::lineChosen);
  QLabel* label = list.findChild<QLabel*>(QStringLiteral("suggestionText"));
  QVERIFY(label != nullptr);
  emit label->linkActivated(link);
  if (chosen < 0) {
    QCOMPARE(spy.count(), 0);
  } else {
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), chosen);
  }
}

void SuggestionListTest::ChooseFirstNeedsALine() {
  SuggestionList list;
  QSignalSpy spy(&list, &SuggestionList::lineChosen);
  list.ChooseFirst();
  QCOMPARE(spy.count(), 0);
  list.SetLines({{QStringLiteral("a"), QString()}}, 0, QString());
  list.ChooseFirst();
  QCOMPARE(spy.count(), 1);
}

}  // namespace quillon

QTEST_MAIN(quillon::SuggestionListTest)
#include "suggestion_list_test.moc"
