// The fold's heights: the snap zone, the half-way mark, the fold button's
// memory of the dragged height.

#include "app/fold_rules.h"

#include <QTest>

namespace quillon {

namespace {

// A 200-pixel window whose lower part adds 280 pixels: half-way at 340.
constexpr FoldGeometry kGeometry{200, 280};
constexpr int kHalfWay = 340;
constexpr int kFull = 480;

}  // namespace

class FoldRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void dragTo_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("lastHeight");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("newHeight");
    QTest::addColumn<bool>("newExpanded");
    QTest::addColumn<int>("newLastHeight");
    QTest::newRow("folded, a little down: opens half-way") << 200 << false << 200 << 210 << kHalfWay << true << kHalfWay;
    QTest::newRow("folded, above the edge: stays folded") << 200 << false << 200 << 150 << 200 << false << 200;
    QTest::newRow("folded, at the edge: stays folded") << 200 << false << 200 << 200 << 200 << false << 200;
    QTest::newRow("open, into the snap zone: folds") << 400 << true << 400 << 330 << 200 << false << 400;
    QTest::newRow("open, past the half-way mark: follows") << 400 << true << 400 << 350 << 350 << true << 350;
    QTest::newRow("exactly half-way is open") << 200 << false << 200 << kHalfWay << kHalfWay << true << kHalfWay;
    QTest::newRow("open, down: follows") << kHalfWay << true << kHalfWay << 420 << 420 << true << 420;
    // After the fold button folded a dragged window, the remembered height
    // must not make a drag down fold it again.
    QTest::newRow("folded by the button, a drag down opens") << 200 << false << 420 << 205 << kHalfWay << true
                                                             << kHalfWay;
  }
  void dragTo() {
    QFETCH(int, height);
    QFETCH(bool, expanded);
    QFETCH(int, lastHeight);
    QFETCH(int, requested);
    QFETCH(int, newHeight);
    QFETCH(bool, newExpanded);
    QFETCH(int, newLastHeight);
    const FoldState next = DragTo(kGeometry, FoldState{height, expanded, lastHeight}, requested);
    QCOMPARE(next.height, newHeight);
    QCOMPARE(next.expanded, newExpanded);
    QCOMPARE(next.last_height, newLastHeight);
  }

  void foldStateAlwaysMatchesTheHeight() {
    // Whatever the drag asks, an open window is at least half-way open and a
    // folded one exactly collapsed: the edits show only with their labels.
    FoldState state{200, false, 200};
    for (int requested : {210, 500, 300, 341, 339, 200, 100, 345, 600, 340, 339, 215}) {
      state = DragTo(kGeometry, state, requested);
      QVERIFY(state.expanded ? state.height >= kHalfWay : state.height == kGeometry.collapsed_height);
    }
  }

  void buttonRemembersTheDraggedHeight() {
    FoldState state{200, false, 200};
    state = Expand(kGeometry, state);
    QCOMPARE(state.height, kFull);  // never dragged: fully open
    state = DragTo(kGeometry, state, 400);
    state = Collapse(kGeometry, state);
    QCOMPARE(state.height, 200);
    QVERIFY(!state.expanded);
    state = Expand(kGeometry, state);
    QCOMPARE(state.height, 400);
    QVERIFY(state.expanded);
  }
};

}  // namespace quillon

QTEST_GUILESS_MAIN(quillon::FoldRulesTest)
#include "fold_rules_test.moc"
