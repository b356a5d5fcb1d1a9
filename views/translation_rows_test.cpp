// Tests of the translation view's rows: labels by part of speech and gender
// in both directions, shortened texts, and the empty result.

#include "views/translation_rows.h"

#include <QTest>

#include <cstring>

#include "engine/record_file.h"

namespace quillon {
namespace {

constexpr int kN = 1, kV = 4, kA = 5;          // parts of speech
constexpr int kM = 1, kF = 2, kPL = 4;         // genders and number
int Tag(int part, int gender = 0) { return MakeWordClassTag(static_cast<unsigned>(part), static_cast<unsigned>(gender)); }

// A result as GetTranslation returns it: tags, NUL-separated texts, count.
TranslationResult MakeResult(int direction, const QList<int>& tags, const QByteArrayList& texts) {
  TranslationResult result;
  result.direction = static_cast<uint8_t>(direction);
  size_t at = 0;
  for (int i = 0; i < tags.size(); ++i) {
    result.tags[i] = static_cast<uint8_t>(tags[i]);
    std::memcpy(result.text + at, texts[i].constData(), static_cast<size_t>(texts[i].size()) + 1);
    at += static_cast<size_t>(texts[i].size()) + 1;
  }
  result.count = static_cast<int16_t>(tags.size());
  result.stored_texts = result.count;
  if (tags.isEmpty()) std::memcpy(result.text, "???", 4);
  return result;
}

class TranslationRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void rows_data();
  void rows();
  void lookupWordsKeepTheWholeText();
  void emptyResult();
  void onlyStoredTextsBecomeRows();
};

void TranslationRowsTest::rows_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<QList<int>>("tags");
  QTest::addColumn<QByteArrayList>("texts");
  QTest::addColumn<QByteArrayList>("column0");
  QTest::addColumn<QByteArrayList>("column1");

  QTest::newRow("a repeated class shows a blank")
      << 0 << QList<int>{Tag(kN), Tag(kN), Tag(kV)} << QByteArrayList{"a", "b", "c"}
      << QByteArrayList{"N", " ", "V"} << QByteArrayList{"a", "b", "c"};
  QTest::newRow("class above 14 has no label and no gender")
      << 0 << QList<int>{Tag(20, kF), Tag(kA), Tag(31)} << QByteArrayList{"a", "b", "c"}
      << QByteArrayList{"", "A", ""} << QByteArrayList{"a", "b", "c"};
  QTest::newRow("no class: an empty label, then a blank")
      << 0 << QList<int>{Tag(0), Tag(0)} << QByteArrayList{"a", "b"}
      << QByteArrayList{"", " "} << QByteArrayList{"a", "b"};
  QTest::newRow("context is cut at the first colon")
      << 0 << QList<int>{Tag(kN), Tag(kN), Tag(kN)} << QByteArrayList{"hayvan: yarasa", "a: b: c", "a:b"}
      << QByteArrayList{"N", " ", " "} << QByteArrayList{"yarasa", "b: c", "a:b"};
  QTest::newRow("English source: gender in brackets")
      << 0 << QList<int>{Tag(kN, kM), Tag(kN, kF), Tag(kV, kPL)} << QByteArrayList{"x: kedi", "b", "c"}
      << QByteArrayList{"N", " ", "V"} << QByteArrayList{"kedi [M]", "b [F]", "c [PL]"};
  QTest::newRow("Turkish source: both labels in column 0")
      << 1 << QList<int>{Tag(kN, kM), Tag(kN, kM), Tag(kN, kF), Tag(kV, kF)}
      << QByteArrayList{"a", "b", "c", "d"} << QByteArrayList{"N M", "", "N F", "V F"}
      << QByteArrayList{"a", "b", "c", "d"};
  QTest::newRow("Turkish source: a genderless row resets the gender")
      << 1 << QList<int>{Tag(kN, kM), Tag(kN), Tag(kN, kM), Tag(kN, kM)}
      << QByteArrayList{"a", "b", "c", "d"} << QByteArrayList{"N M", " ", "N M", ""}
      << QByteArrayList{"a", "b", "c", "d"};
  QTest::newRow("Turkish source: gender without class")
      << 1 << QList<int>{Tag(0, kM), Tag(kA, 6)} << QByteArrayList{"a", "b"}
      << QByteArrayList{" M", "A "} << QByteArrayList{"a", "b"};
  QTest::newRow("Turkish source: same gender, other class")
      << 1 << QList<int>{Tag(kN, kF), Tag(kA, kF)} << QByteArrayList{"a", "b"}
      << QByteArrayList{"N F", "A F"} << QByteArrayList{"a", "b"};
  QTest::newRow("Turkish bytes pass through")
      << 0 << QList<int>{Tag(kN)} << QByteArrayList{"k\xFDy\xFD"} << QByteArrayList{"N"}
      << QByteArrayList{"k\xFDy\xFD"};
}

void TranslationRowsTest::rows() {
  QFETCH(int, direction);
  QFETCH(QList<int>, tags);
  QFETCH(QByteArrayList, texts);
  QFETCH(QByteArrayList, column0);
  QFETCH(QByteArrayList, column1);
  const TranslationRows got = BuildTranslationRows(MakeResult(direction, tags, texts), "empty");
  QVERIFY(got.has_rows);
  QByteArrayList got0, got1;
  for (const TranslationRow& row : got.rows) {
    got0 << QByteArray::fromStdString(row.column0);
    got1 << QByteArray::fromStdString(row.column1);
  }
  QCOMPARE(got0, column0);
  QCOMPARE(got1, column1);
}

void TranslationRowsTest::lookupWordsKeepTheWholeText() {
  const TranslationRows got =
      BuildTranslationRows(MakeResult(0, {Tag(kN, kF), Tag(kV)}, {"hayvan: yarasa", "u\xE7mak"}), "");
  QCOMPARE(got.rows.size(), size_t{2});
  QCOMPARE(got.rows[0].lookup_word, std::string("hayvan: yarasa"));
  QCOMPARE(got.rows[0].column1, std::string("yarasa [F]"));
  QCOMPARE(got.rows[1].lookup_word, std::string("u\xE7mak"));
}

void TranslationRowsTest::emptyResult() {
  const TranslationRows got = BuildTranslationRows(MakeResult(0, {}, {}), "No translation");
  QVERIFY(!got.has_rows);
  QCOMPARE(got.rows.size(), size_t{1});
  QCOMPARE(got.rows[0].column0, std::string());
  QCOMPARE(got.rows[0].column1, std::string("No translation"));
  QCOMPARE(got.rows[0].lookup_word, std::string());  // the "???" is never offered for lookup
}

void TranslationRowsTest::onlyStoredTextsBecomeRows() {
  TranslationResult first_only = MakeResult(0, {Tag(kN), Tag(kN), Tag(kV)}, {"a", "b", "c"});
  first_only.stored_texts = 1;  // a first-line answer still reports the full count
  QCOMPARE(BuildTranslationRows(first_only, "").rows.size(), size_t{1});
  TranslationResult broken = MakeResult(0, {Tag(kN)}, {"a"});
  broken.count = -3;
  QVERIFY(!BuildTranslationRows(broken, "").has_rows);
}

}  // namespace
}  // namespace quillon

QTEST_APPLESS_MAIN(quillon::TranslationRowsTest)
#include "translation_rows_test.moc"
