// The title tip on a plain list: which items get one, where it lies, what
// hides it, and that every click and key still reaches the list.

#include "controls/title_tip.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace quillon {

namespace {

// These are the rows of the list filled in init; only the middle one is too long for the window.
constexpr int kShortRow = 0;
constexpr int kLongRow = 1;
constexpr int kLastRow = 2;

}  // namespace

class TitleTipTest : public QObject {
  Q_OBJECT

 private slots:
  // A 140-pixel-wide window leaves the middle row cut off; the window must be active, since Show
  // refuses while no window has the focus.
  void init() {
    window_ = std::make_unique<QWidget>();
    list_ = new QListWidget(window_.get());
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(list_);
    list_->addItems({QStringLiteral("kısa"), QStringLiteral("çok uzun bir başlık sözcüğü, listeye sığmayan"),
                     QStringLiteral("son")});
    window_->resize(140, 160);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    list_->setFocus();
    // It is attached with no probe, so rows are measured by ItemFromStyle.
    tip_ = TitleTip::Attach(list_);
  }
  void cleanup() { window_.reset(); }

  void showsOnlyForCutOffItems_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shown");
    QTest::newRow("text fits") << kShortRow << false;
    QTest::newRow("text cut off") << kLongRow << true;
    QTest::newRow("last row fits") << kLastRow << false;
  }
  void showsOnlyForCutOffItems() {
    QFETCH(int, row);
    QFETCH(bool, shown);
    // Moves are delivered at once and the title tip has no delay, so the result is known on
    // return.
    MoveTo(RowRect(row).center());
    QCOMPARE(tip_->isVisible(), shown);
  }

  void liesOverTheItemWithTheWholeText() {
    MoveTo(RowRect(kLongRow).center());
    QVERIFY(tip_->isVisible());
    // The item is measured again here by the same function the default probe uses.
    const std::optional<TitleTip::Item> item = TitleTip::ItemFromStyle(list_, RowRect(kLongRow).center());
    QVERIFY(item);
    QCOMPARE(tip_->shownItem().text, list_->item(kLongRow)->text());
    const QPoint text_start = list_->viewport()->mapToGlobal(QPoint(item->text_rect.left(), item->rect.top()));
    // The tip's text starts exactly where the list draws it.
    QCOMPARE(tip_->geometry().left() + TitleTip::kTextInset, text_start.x());
    QCOMPARE(tip_->geometry().top(), text_start.y() - 1);
    // Show takes the taller of row and font height plus the two frame rows; this expects the row
    // to be the taller.
    QCOMPARE(tip_->height(), item->rect.height() + 2);
    QCOMPARE(tip_->width(), QFontMetrics(item->font).horizontalAdvance(item->text) + 2 * TitleTip::kTextInset);
    QVERIFY(tip_->width() > list_->viewport()->width());
  }

  void movingAlongTheItemKeepsOneTip() {
    const QRect row = RowRect(kLongRow);
    MoveTo(QPoint(row.left() + 5, row.center().y()));
    const QRect first = tip_->geometry();
    QVERIFY(tip_->isVisible());
    // Show refuses while the tip is visible, whatever the item.
    QVERIFY(!tip_->Show(tip_->shownItem()));  // a second Show is ignored
    MoveTo(QPoint(row.right() - 5, row.center().y()));
    // hitRect reaches one pixel above and below the item, and Track checks it before probing.
    MoveTo(QPoint(row.center().x(), row.top() - 1));  // one pixel above still counts
    MoveTo(QPoint(row.center().x(), row.bottom() + 1));  // and one below
    QVERIFY(tip_->isVisible());
    QCOMPARE(tip_->geometry(), first);
  }

  void hidesWhenTheMouseGoes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("to a row that fits") << "row";
    QTest::newRow("two pixels above the item") << "above";
    QTest::newRow("out of the list") << "leave";
    QTest::newRow("button held") << "drag";
  }
  void hidesWhenTheMouseGoes() {
    QFETCH(QString, how);
    const QRect row = RowRect(kLongRow);
    MoveTo(row.center());
    QVERIFY(tip_->isVisible());
    if (how == "row") MoveTo(RowRect(kShortRow).center());
    // Two pixels above is outside hitRect, and the row found there fits, so no new tip appears.
    if (how == "above") MoveTo(QPoint(row.center().x(), row.top() - 2));
    if (how == "leave") {
      // The cursor is put outside first, since a Leave is obeyed only when the pointer has really
      // left.
      QCursor::setPos(window_->mapToGlobal(QPoint(-50, -50)));
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(list_->viewport(), &leave);
    }
    if (how == "drag") {
      // With the left button held this is a drag, which hides the tip instead of tracking.
      QMouseEvent move(QEvent::MouseMove, QPointF(row.center() + QPoint(1, 0)),
                       QPointF(list_->viewport()->mapToGlobal(row.center())), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(list_->viewport(), &move);
    }
    QVERIFY(!tip_->isVisible());
  }

  void aLeaveWithThePointerStillOverTheListKeepsTheTip() {
    const QRect row = RowRect(kLongRow);
    MoveTo(row.center());
    // The pointer is really over the row, so this Leave is ignored.
    QCursor::setPos(list_->viewport()->mapToGlobal(row.center()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(list_->viewport(), &leave);
    QVERIFY(tip_->isVisible());
  }

  void takesNoInputAndGrabsNothing() {
    MoveTo(RowRect(kLongRow).center());
    QVERIFY(tip_->isVisible());
    QVERIFY(tip_->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(tip_->windowFlags().testFlag(Qt::WindowTransparentForInput));
    QVERIFY(tip_->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    // The tip never took the focus, so keys still go to the list.
    QCOMPARE(QApplication::focusWidget(), list_);
    QCOMPARE(QApplication::activeWindow(), window_.get());
  }

  void doubleClickOnTheTipReachesTheList() {
    const QRect row = RowRect(kLongRow);
    MoveTo(row.center());
    QVERIFY(tip_->isVisible());
    QSignalSpy double_clicked(list_, &QListWidget::itemDoubleClicked);
    // The window system hands the click to the window under the tip (the
    // offscreen platform cannot show that); the tip must not stand in the
    // way once the list has it.
    const QPoint point = RowRect(kLongRow).center();
    // This first checks that the point really lies under the tip's window.
    QVERIFY(tip_->geometry().contains(list_->viewport()->mapToGlobal(point)));
    // The press hides the tip; the list still gets it and the double click that follows.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(double_clicked.count(), 1);
    QCOMPARE(double_clicked.first().first().value<QListWidgetItem*>(), list_->item(kLongRow));
    QVERIFY(!tip_->isVisible());
  }

  void keyReachesTheListAndHidesTheTip() {
    list_->setCurrentRow(kShortRow);
    MoveTo(RowRect(kLongRow).center());
    QVERIFY(tip_->isVisible());
    // The key goes to the list, whose filter hides the tip and lets the key through, so the
    // current row moves.
    QTest::keyClick(list_, Qt::Key_Down);
    QCOMPARE(list_->currentRow(), kLongRow);
    QVERIFY(!tip_->isVisible());
  }

  void hidesWhenTheItemChangesUnderIt() {
    MoveTo(RowRect(kLongRow).center());
    QVERIFY(tip_->isVisible());
    // The new text is still cut off; only the text differs from the stored item.
    list_->item(kLongRow)->setText(QStringLiteral("başka bir uzun başlık sözcüğü, listeye yine sığmayan"));
    // The repaint comes later from the event loop, where the Paint filter probes again.
    QTRY_VERIFY(!tip_->isVisible());
  }

  void hidesWhenTheListIsHidden() {
    MoveTo(RowRect(kLongRow).center());
    QVERIFY(tip_->isVisible());
    // Hiding the list sends it a Hide event that the tip's filter hears.
    list_->hide();
    QVERIFY(!tip_->isVisible());
  }

  void attachingTwiceKeepsOneTip() {
    // Attach finds the tip already there as a direct child.
    QCOMPARE(TitleTip::Attach(list_), tip_);
    QCOMPARE(list_->findChildren<TitleTip*>().size(), 1);
  }

  void aProbeSaysWhereTheTextIs() {
    // An owner-drawn list that starts its text 30 pixels in.
    TitleTip::Attach(list_, [this](const QPoint& point) -> std::optional<TitleTip::Item> {
      const QModelIndex index = list_->indexAt(point);
      if (!index.isValid()) return std::nullopt;
      TitleTip::Item item;
      item.rect = list_->visualRect(index);
      item.text_rect = item.rect.adjusted(30, 0, 0, 0);
      item.text = index.data().toString();
      item.font = list_->font();
      return item;
    });
    // Attach gave tip_ the new probe and hid it, so this move is measured by the probe.
    MoveTo(RowRect(kLongRow).center());
    QVERIFY(tip_->isVisible());
    // The tip follows the probe's text rectangle rather than the style's.
    QCOMPARE(tip_->geometry().left() + TitleTip::kTextInset, list_->viewport()->mapToGlobal(QPoint(30, 0)).x());
  }

 private:
  // The part of a row the list shows.
  QRect RowRect(int row) const { return list_->visualItemRect(list_->item(row)) & list_->viewport()->rect(); }
  // A move without a button, as the window system delivers it to the list.
  void MoveTo(const QPoint& viewport_point) {
    // No cursor is set, because the title tip reads positions from the event, except on Leave.
    QWidget* viewport = list_->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(viewport_point), QPointF(viewport->mapToGlobal(viewport_point)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
  }

  // Owns the list and, through it, the tip; resetting it in cleanup deletes all three.
  std::unique_ptr<QWidget> window_;
  QListWidget* list_ = nullptr;
  TitleTip* tip_ = nullptr;
};

}  // namespace quillon

QTEST_MAIN(quillon::TitleTipTest)
#include "title_tip_test.moc"
