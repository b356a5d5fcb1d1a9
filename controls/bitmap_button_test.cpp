// The bitmap button: at most two image sets, the current set's command on
// a click, and a click that ends away from the button sends nothing.

#include "controls/bitmap_button.h"

#include <QSignalSpy>
#include <QTest>

namespace quillon {

class BitmapButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsTwoImageSets() {
    BitmapButton button;
    QCOMPARE(button.AddImage(QStringLiteral(":/a.svg"), QStringLiteral(":/b.svg"), 1034, 12), 0);
    QCOMPARE(button.AddImage(QStringLiteral(":/c.svg"), QStringLiteral(":/d.svg"), 1035, 12), 1);
    QCOMPARE(button.AddImage(QStringLiteral(":/e.svg"), QStringLiteral(":/f.svg"), 1036, 12), -1);
    QCOMPARE(button.ImageSetCount(), 2);
    QCOMPARE(button.size(), QSize(12, 12));
    QVERIFY(!button.SetCurrent(2));
    QCOMPARE(button.current(), 0);
  }

  void clickSendsTheCurrentCommand() {
    BitmapButton button;
    button.AddImage(QString(), QString(), 1034, 12);
    button.AddImage(QString(), QString(), 1035, 12);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy sent(&button, &BitmapButton::commandTriggered);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.SetCurrent(1));
    QTest::mouseClick(&button, Qt::LeftButton);
    // Pressed on the button, released away from it: nothing.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(0).at(0).toInt(), 1034);
    QCOMPARE(sent.at(1).at(0).toInt(), 1035);
  }

  void withoutImagesSendsNothing() {
    BitmapButton button;
    button.resize(12, 12);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy sent(&button, &BitmapButton::commandTriggered);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(sent.count(), 0);
    QCOMPARE(button.currentCommand(), 0);
  }
};

}  // namespace quillon

QTEST_MAIN(quillon::BitmapButtonTest)
#include "bitmap_button_test.moc"
