// Tests of the translation view: its columns and captions, the drawn
// header caption's alignment, the widths after a resize or a dragged
// divider, and the double click that asks for a reverse lookup.

#include "views/translation_view.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/test_ink.h"
#include "views/report_header_ctrl.h"

namespace quillon {
namespace {

class TranslationViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void columnsStartAtOneFifth();
  void captions();
  void headerCaptionAlignment_data();
  void headerCaptionAlignment();
  void columnOneFillsAfterResize();
  void draggedDividerStays();
  void doubleClickReportsTheFocusedRow();
  void clearEmptiesTheRows();

 private:
  std::unique_ptr<TranslationView> view_;
};

void TranslationViewTest::init() {
  view_ = std::make_unique<TranslationView>();
  view_->resize(250, 150);
  view_->SetTargetCaption("Turkish");
  view_->AddRow("N", "elma");
  view_->AddRow(" ", "armut");
  view_->show();
  QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

void TranslationViewTest::cleanup() { view_.reset(); }

void TranslationViewTest::columnsStartAtOneFifth() {
  const int w = view_->viewport()->width();
  QCOMPARE(view_->columnCount(), 2);
  QCOMPARE(view_->columnWidth(0), w / 5);
  QCOMPARE(view_->columnWidth(1), w - w / 5);
  QCOMPARE(view_->selectionMode(), QAbstractItemView::SingleSelection);
  QVERIFY(!view_->header()->isHidden());
}

void TranslationViewTest::captions() {
  QCOMPARE(view_->headerItem()->text(0), QString("POFS"));
  QCOMPARE(view_->headerItem()->text(1), QString("Turkish"));
  TranslationView fresh;
  QCOMPARE(fresh.headerItem()->text(0), QString());  // empty until the interface language names them
  QCOMPARE(fresh.headerCtrl()->ownerDrawnSection(), 1);
}

void TranslationViewTest::headerCaptionAlignment_data() {
  QTest::addColumn<bool>("right");
  QTest::newRow("left-to-right interface") << false;
  QTest::newRow("right-to-left interface") << true;
}

void TranslationViewTest::headerCaptionAlignment() {
  QFETCH(bool, right);
  ReportHeaderCtrl* header = view_->headerCtrl();
  header->SetRightAligned(right);
  const QImage image = header->viewport()->grab().toImage();
  const QRect section(header->sectionViewportPosition(1) + 2, 2, header->sectionSize(1) - 4, header->height() - 4);
  const auto [left, rightmost] = InkSpan(image, section);
  QVERIFY2(left >= 0, "no caption drawn");
  const int space_left = left - section.left();
  const int space_right = section.right() - rightmost;
  QVERIFY2(right ? space_right < space_left : space_left < space_right,
           qPrintable(QString("%1 px left, %2 px right").arg(space_left).arg(space_right)));
}

void TranslationViewTest::columnOneFillsAfterResize() {
  view_->resize(400, 150);
  const int w = view_->viewport()->width();
  QCOMPARE(view_->columnWidth(0), w / 5);
  QCOMPARE(view_->columnWidth(0) + view_->columnWidth(1), w);
}

void TranslationViewTest::draggedDividerStays() {
  QHeaderView* header = view_->header();
  const int divider = header->sectionViewportPosition(1);
  const int y = header->height() / 2;
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(divider, y));
  QMouseEvent move(QEvent::MouseMove, QPointF(divider - 20, y), header->viewport()->mapToGlobal(QPointF(divider - 20, y)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(header->viewport(), &move);
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(divider - 20, y));
  const int dragged = view_->columnWidth(0);
  QVERIFY2(dragged < view_->viewport()->width() / 5, qPrintable(QString::number(dragged)));
  QCOMPARE(dragged + view_->columnWidth(1), view_->viewport()->width());
  view_->resize(400, 150);
  QCOMPARE(view_->columnWidth(0), dragged);  // the user's width stays
  QCOMPARE(view_->columnWidth(0) + view_->columnWidth(1), view_->viewport()->width());
}

void TranslationViewTest::doubleClickReportsTheFocusedRow() {
  QSignalSpy spy(view_.get(), &TranslationView::rowDoubleClicked);
  const QRect row1 = view_->visualItemRect(view_->topLevelItem(1));
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, row1.center());
  QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, row1.center());
  QCOMPARE(spy.size(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), 1);
  QCOMPARE(view_->focusedRow(), 1);
}

void TranslationViewTest::clearEmptiesTheRows() {
  view_->setCurrentItem(view_->topLevelItem(0));
  view_->Clear();
  QCOMPARE(view_->rowCount(), 0);
  QCOMPARE(view_->focusedRow(), -1);
  QVERIFY(!view_->CopyFocusedRow());
  QCOMPARE(view_->headerItem()->text(1), QString("Turkish"));  // the captions stay
}

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::TranslationViewTest)
#include "translation_view_test.moc"
