// The font list box: each item in its own font and direction, the
// highlight, and no text for an item without a style.

#include "controls/font_list_box.h"

#include <QTest>

#include "controls/test_ink.h"

namespace quillon {

class FontListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsEachItemInItsStyle() {
    FontListBox list;
    QFont big = list.font();
    big.setPixelSize(26);
    list.AddItemStyle(list.font(), false);
    list.addItem(QStringLiteral("English"));
    list.AddItemStyle(big, true);
    list.addItem(QStringLiteral("Türkçe"));
    list.addItem(QStringLiteral("no style"));
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    auto row = [&list](int i) { return list.visualItemRect(list.item(i)) & list.viewport()->rect(); };

    const auto [left0, right0] = InkSpan(image, row(0));
    QVERIFY2(left0 >= FontListBox::kTextLeftMargin && left0 <= FontListBox::kTextLeftMargin + 3,
             qPrintable(QString::number(left0)));
    const auto [left1, right1] = InkSpan(image, row(1));
    const int right_edge = row(1).right() - FontListBox::kTextRightMargin;
    QVERIFY2(right1 <= right_edge && right1 >= right_edge - 3, qPrintable(QString::number(right1)));
    QVERIFY(right1 - left1 > right0 - left0);  // the bigger font
    QVERIFY(row(1).height() >= 26);
    QCOMPARE(InkSpan(image, row(2)).first, -1);
  }

  void selectedItemIsHighlighted() {
    FontListBox list;
    list.AddItemStyle(list.font(), false);
    list.addItem(QStringLiteral("English"));
    list.resize(150, 60);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(0);
    const QRect row = list.visualItemRect(list.item(0));
    const QImage image = list.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(row.right() - 1, row.center().y()),
             list.palette().color(QPalette::Active, QPalette::Highlight));
  }

  void clearingDropsTheStyles() {
    FontListBox list;
    list.AddItemStyle(list.font(), true);
    list.addItem(QStringLiteral("x"));
    QVERIFY(list.StyleOf(0) != nullptr);
    QVERIFY(list.StyleOf(0)->right_to_left);
    QCOMPARE(list.StyleOf(1), nullptr);
    QCOMPARE(list.StyleOf(-1), nullptr);
    list.ClearItems();
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.StyleCount(), 0);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::FontListBoxTest)
#include "font_list_box_test.moc"
