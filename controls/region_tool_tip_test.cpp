// The region tool tip: the pause before it shows, small moves that must not
// put it off, a visible tip that stays put, and everything that hides it.

#include "controls/region_tool_tip.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace quillon {

namespace {

// Short, so the suite stays quick; the behaviour does not depend on it.
constexpr int kDelayMs = 60;

}  // namespace

// Each slot gets a fresh owner and tip from init; cleanup deletes the owner, and the tip with it
// as its child.
class RegionToolTipTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    owner_ = std::make_unique<QWidget>();
    owner_->resize(200, 40);
    owner_->show();
    owner_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(owner_.get()));
    // The owner must be active first, because Track hides the tip while no window has the focus.
    tips_ = new RegionToolTip(owner_.get());
    tips_->SetShowDelay(kDelayMs);
    // The regions are 33 pixels wide at x 0, 33 and 167; index 2 is skipped, so the list grows
    // over it and x 66 to 166 is a gap.
    tips_->SetTool(0, QStringLiteral("Source language"), QRect(0, 0, 33, 33));
    tips_->SetTool(1, QStringLiteral("Change direction"), QRect(33, 0, 33, 33));
    tips_->SetTool(3, QStringLiteral("Exit"), QRect(167, 0, 33, 33));
  }
  void cleanup() { owner_.reset(); }

  void toolsAreStoredByIndex() {
    QCOMPARE(tips_->ToolCount(), 4);
    QCOMPARE(tips_->ToolText(2), QString());  // the gap the list grew by
    tips_->SetTool(-1, QStringLiteral("ignored"), QRect(0, 0, 200, 40));
    QCOMPARE(tips_->ToolCount(), 4);
    tips_->SetToolText(1, QStringLiteral("Yön değiştir"));
    QCOMPARE(tips_->ToolText(1), QStringLiteral("Yön değiştir"));
    tips_->SetToolText(9, QStringLiteral("ignored"));
    QCOMPARE(tips_->ToolCount(), 4);
    QCOMPARE(tips_->ToolAt(QPoint(40, 10)), 1);
    QCOMPARE(tips_->ToolAt(QPoint(100, 10)), -1);
    // A fresh tip runs no timer until the pointer enters a region.
    QCOMPARE(RegionToolTip(owner_.get()).showPending(), false);
  }

  void showsAfterThePauseBelowThePointer() {
    MoveTo(QPoint(10, 10));
    QVERIFY(!tips_->isVisible());  // not before the pause
    QVERIFY(tips_->showPending());
    QTRY_VERIFY(tips_->isVisible());
    QCOMPARE(tips_->currentText(), QStringLiteral("Source language"));
    const QPoint pointer = owner_->mapToGlobal(QPoint(10, 10));
    QCOMPARE(tips_->geometry().topLeft(), pointer + QPoint(0, RegionToolTip::kCursorHeight));
    const QFontMetrics metrics(tips_->font());
    // The 8 and 4 are kWidthMargin and kHeightMargin.
    QCOMPARE(tips_->width(), metrics.horizontalAdvance(QStringLiteral("Source language")) + 8);
    QCOMPARE(tips_->height(), metrics.height() + 4);
  }

  void smallMovesDoNotPutItOff() {
    MoveTo(QPoint(10, 10));
    // Both moves stay in region 0, so Track returns early and the countdown is not restarted.
    MoveTo(QPoint(11, 10));
    MoveTo(QPoint(11, 12));
    QVERIFY(tips_->showPending());  // the pause still runs from the entry
    QTRY_VERIFY(tips_->isVisible());
  }

  void aVisibleTipStaysPut() {
    MoveTo(QPoint(10, 10));
    QTRY_VERIFY(tips_->isVisible());
    const QRect shown = tips_->geometry();
    MoveTo(QPoint(20, 15));
    // Three delays are long enough for a restarted timer to have moved the tip.
    QTest::qWait(3 * kDelayMs);
    QVERIFY(tips_->isVisible());
    QCOMPARE(tips_->geometry(), shown);
    // The single-shot timer fired once and nothing restarted it.
    QVERIFY(!tips_->showPending());
  }

  void anotherRegionWaitsAgain() {
    MoveTo(QPoint(10, 10));
    QTRY_VERIFY(tips_->isVisible());
    // x 40 is in region 1, so the shown tip hides at once and a new countdown starts.
    MoveTo(QPoint(40, 10));
    QVERIFY(!tips_->isVisible());
    QVERIFY(tips_->showPending());
    QTRY_VERIFY(tips_->isVisible());
    QCOMPARE(tips_->currentText(), QStringLiteral("Change direction"));
  }

  void hides_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("gap between regions") << "gap";
    QTest::newRow("leaving the owner") << "leave";
    QTest::newRow("a click") << "click";
    QTest::newRow("a key anywhere") << "key";
    QTest::newRow("owner hidden") << "hide";
  }
  void hides() {
    QFETCH(QString, how);
    MoveTo(QPoint(10, 10));
    QTRY_VERIFY(tips_->isVisible());
    // Each row reaches Hide by another path: no region at x 100, the owner's Leave, a press or key
    // through the application filter, or the owner's Hide event.
    if (how == "gap") MoveTo(QPoint(100, 10));
    if (how == "leave") {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(owner_.get(), &leave);
    }
    if (how == "click") QTest::mouseClick(owner_.get(), Qt::LeftButton, {}, QPoint(10, 10));
    if (how == "key") QTest::keyClick(owner_.get(), Qt::Key_A);
    if (how == "hide") owner_->hide();
    QVERIFY(!tips_->isVisible());
    QCOMPARE(tips_->currentTool(), -1);
    // Hide stopped the timer, so waiting cannot bring the tip back.
    QTest::qWait(3 * kDelayMs);
    QVERIFY(!tips_->isVisible());  // and it does not come back by itself
  }

  void rightToLeftLiesLeftOfThePointer() {
    tips_->SetRightToLeft(true);
    // x 180 is in region 3.
    MoveTo(QPoint(180, 10));
    QTRY_VERIFY(tips_->isVisible());
    // The tip's right edge is one pixel left of the pointer's column.
    QCOMPARE(tips_->geometry().right() + 1, owner_->mapToGlobal(QPoint(180, 10)).x());
  }

  void takesNoInputAndReplacesTheOwnersTips() {
    QVERIFY(tips_->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(tips_->windowFlags().testFlag(Qt::WindowTransparentForInput));
    owner_->setToolTip(QStringLiteral("the owner's own tip"));
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), owner_->mapToGlobal(QPoint(10, 10)));
    // The filter swallows the owner's ToolTip event, so QToolTip never shows.
    QApplication::sendEvent(owner_.get(), &help);
    QVERIFY(!QToolTip::isVisible());
    MoveTo(QPoint(10, 10));
    QTRY_VERIFY(tips_->isVisible());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // The owner stays active because the tip is shown without activating.
    QCOMPARE(QApplication::activeWindow(), owner_.get());
  }

 private:
  // The pointer goes to `point` of the owner: the cursor is where the tip
  // looks when the pause is over, and the owner gets the move.
  void MoveTo(const QPoint& point) {
    // The cursor is set because ShowAtCursor reads QCursor::pos, not the event.
    const QPoint global = owner_->mapToGlobal(point);
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(global), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent passes through the owner's event filter at once, so Track has run by the time this
    // returns.
    QApplication::sendEvent(owner_.get(), &move);
  }

  std::unique_ptr<QWidget> owner_;
  RegionToolTip* tips_ = nullptr;
};

}  // namespace quillon

// Creates the application the widgets need and runs every private slot, with init and cleanup
// around each.
QTEST_MAIN(quillon::RegionToolTipTest)
#include "region_tool_tip_test.moc"
