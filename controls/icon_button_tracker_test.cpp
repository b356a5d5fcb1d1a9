// The mouse rules of the icon buttons, replayed as event scripts on a bar of
// four buttons without a window.

#include <QtTest>

#include "controls/icon_button_tracker.h"

namespace quillon {
namespace {

// Buttons along y = 0..9: 0 at x 0..9, 1 at 10..19, 2 (disabled) at 20..29,
// a gap at 30..39, and 3 at 40..49.
IconButtonTracker MakeTracker() {
  IconButtonTracker tracker;
  tracker.AddButton(QRect(0, 0, 10, 10));
  tracker.AddButton(QRect(10, 0, 10, 10));
  tracker.AddButton(QRect(20, 0, 10, 10));
  tracker.AddButton(QRect(40, 0, 10, 10));
  tracker.SetDisabled(2, true);
  return tracker;
}

// Runs a script of blank-separated steps: "P<x>" press, "M<x>" move and
// "R<x>" release at (x, 5); "L" leave; "D<i>" / "E<i>" disable / enable
// button i. Returns the buttons clicked, in order.
QList<int> Run(IconButtonTracker* tracker, const QString& script) {
  QList<int> clicked;
  for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
    const int value = step.mid(1).toInt();
    const QPoint point(value, 5);
    switch (step[0].toLatin1()) {
      case 'P': tracker->Press(point); break;
      case 'M': tracker->Move(point); break;
      case 'R': tracker->Release(point, &clicked); break;
      case 'L': tracker->Leave(); break;
      case 'D': tracker->SetDisabled(value, true); break;
      case 'E': tracker->SetDisabled(value, false); break;
      default: qFatal("bad step %s", qPrintable(step));
    }
  }
  return clicked;
}

class IconButtonTrackerTest : public QObject {
  Q_OBJECT

 private slots:
  void clicks_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("clicked");
    QTest::newRow("press and release on a button") << "P5 R5" << QList<int>{0};
    QTest::newRow("moving within the button") << "P2 M8 R7" << QList<int>{0};
    QTest::newRow("two clicks") << "P5 R5 P15 R15" << QList<int>{0, 1};
    QTest::newRow("released over another button") << "P5 M15 R15" << QList<int>{};
    QTest::newRow("released elsewhere, no move reported") << "P5 R15" << QList<int>{};
    QTest::newRow("released outside the bar") << "P5 M-20 R-20" << QList<int>{};
    QTest::newRow("moved off and back") << "P5 M15 M5 R5" << QList<int>{};
    QTest::newRow("left the bar while pressed") << "P5 L R5" << QList<int>{};
    QTest::newRow("pressed in the gap, released on a button") << "P35 M45 R45" << QList<int>{};
    QTest::newRow("disabled button") << "P25 R25" << QList<int>{};
    QTest::newRow("disabled while pressed") << "P5 D0 R5" << QList<int>{};
    QTest::newRow("enabled again") << "E2 P25 R25" << QList<int>{2};
    QTest::newRow("release without a press") << "M5 R5" << QList<int>{};
  }

  void clicks() {
    QFETCH(QString, script);
    QFETCH(QList<int>, clicked);
    IconButtonTracker tracker = MakeTracker();
    QCOMPARE(Run(&tracker, script), clicked);
    for (int i = 0; i < tracker.ButtonCount(); ++i) QVERIFY(!tracker.IsPressed(i));
  }

  void hotFollowsTheMouse() {
    IconButtonTracker tracker = MakeTracker();
    QCOMPARE(tracker.Move(QPoint(5, 5)), QList<int>{0});
    QVERIFY(tracker.IsHot(0));
    QVERIFY(tracker.AnyHot());
    // Moving inside the same button repaints nothing.
    QCOMPARE(tracker.Move(QPoint(6, 6)), QList<int>{});
    QCOMPARE(tracker.Move(QPoint(15, 5)), (QList<int>{0, 1}));
    QVERIFY(!tracker.IsHot(0));
    QVERIFY(tracker.IsHot(1));
    // A disabled button never becomes hot.
    QCOMPARE(tracker.Move(QPoint(25, 5)), QList<int>{1});
    QVERIFY(!tracker.IsHot(2));
    QVERIFY(!tracker.AnyHot());
    tracker.Move(QPoint(45, 5));
    QCOMPARE(tracker.Leave(), QList<int>{3});
    QVERIFY(!tracker.AnyHot());
  }

  void pressAndRelease() {
    IconButtonTracker tracker = MakeTracker();
    QCOMPARE(tracker.Press(QPoint(15, 5)), QList<int>{1});
    QVERIFY(tracker.IsPressed(1));
    QVERIFY(tracker.IsHot(1));
    QList<int> clicked;
    QCOMPARE(tracker.Release(QPoint(15, 5), &clicked), QList<int>{1});
    QCOMPARE(clicked, QList<int>{1});
    // Still under the mouse after the click.
    QVERIFY(tracker.IsHot(1));
    QVERIFY(!tracker.IsPressed(1));
  }

  void disablingDropsHotAndPressed() {
    IconButtonTracker tracker = MakeTracker();
    tracker.Press(QPoint(5, 5));
    QVERIFY(tracker.SetDisabled(0, true));
    QVERIFY(!tracker.IsHot(0));
    QVERIFY(!tracker.IsPressed(0));
    QVERIFY(!tracker.SetDisabled(-1, true));
    QVERIFY(!tracker.SetDisabled(4, true));
  }

  void buttonAt() {
    IconButtonTracker tracker = MakeTracker();
    QCOMPARE(tracker.ButtonAt(QPoint(0, 0)), 0);
    QCOMPARE(tracker.ButtonAt(QPoint(19, 9)), 1);
    QCOMPARE(tracker.ButtonAt(QPoint(25, 5)), 2);  // disabled buttons count
    QCOMPARE(tracker.ButtonAt(QPoint(35, 5)), -1);
    QCOMPARE(tracker.ButtonAt(QPoint(5, 10)), -1);
  }
};

}  // namespace
}  // namespace quillon

QTEST_APPLESS_MAIN(quillon::IconButtonTrackerTest)
#include "icon_button_tracker_test.moc"
