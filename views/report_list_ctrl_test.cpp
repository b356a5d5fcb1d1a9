// Tests of the owner-drawn report list: row height from the control's own
// font, alignment by language (read from the drawn pixels), selection by a
// click anywhere on a row, the context menu and the copy to the clipboard.

#include "views/report_list_ctrl.h"

#include "controls/context_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "controls/clipboard_export.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

// The leftmost and rightmost columns of `area` in `image` holding a pixel
// of `ink`'s colour; an empty pair when none does.
std::pair<int, int> InkSpan(const QImage& image, const QRect& area, QColor ink) {
  int left = -1, right = -1;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const QColor c = image.pixelColor(x, y);
      // Anti-aliased text: anything close enough to the text colour.
      if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 200) {
        if (left < 0) left = x;
        right = x;
        break;
      }
    }
  }
  return {left, right};
}

class ReportListCtrlTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void rowHeightFollowsOwnFont_data();
  void rowHeightFollowsOwnFont();
  void alignmentByLanguage_data();
  void alignmentByLanguage();
  void clickAnywhereSelectsTheRow();
  void clickAddsToSelectionInMultiSelect();
  void copyPutsLastColumnOnClipboard();
  void copyCarriesRichTextOfTheListLanguage();
  void contextMenuOnlyCopyIsLive();
  void lastColumnFillsTheWidth();
  void selectionStaysVisibleWithoutFocus();

 private:
  QRect CellRect(int row, int column) const {
    const QRect r = list_->visualItemRect(list_->topLevelItem(row));
    return QRect(list_->columnViewportPosition(column), r.y(), list_->columnWidth(column), r.height());
  }

  std::unique_ptr<ReportListCtrl> list_;
};

void ReportListCtrlTest::init() {
  list_ = std::make_unique<ReportListCtrl>();
  list_->setColumnCount(2);
  list_->setHeaderLabels({"POFS", "Turkish"});
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->resize(300, 200);
  list_->setColumnWidth(0, 60);
  list_->AppendRow({"N", "elma"});
  list_->AppendRow({" ", "armut"});
  list_->AppendRow({"V", "gitmek"});
  list_->show();
  QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
}

void ReportListCtrlTest::cleanup() { list_.reset(); }

void ReportListCtrlTest::rowHeightFollowsOwnFont_data() {
  QTest::addColumn<int>("pixels");
  QTest::addColumn<int>("rowFontPixels");
  QTest::addColumn<int>("height");
  QTest::newRow("16 px: 20") << 16 << 0 << 20;
  QTest::newRow("the row font does not count") << 16 << 30 << 20;
  QTest::newRow("12 px: 16") << 12 << 40 << 16;
}

void ReportListCtrlTest::rowHeightFollowsOwnFont() {
  QFETCH(int, pixels);
  QFETCH(int, rowFontPixels);
  QFETCH(int, height);
  if (rowFontPixels > 0) {
    QFont row_font = list_->font();
    row_font.setPixelSize(rowFontPixels);
    list_->SetRowFont(row_font);
  }
  QFont own = list_->font();
  own.setPixelSize(pixels);
  list_->setFont(own);  // a font change measures the rows again
  QCOMPARE(list_->rowHeight(), height);
  for (int row = 0; row < list_->rowCount(); ++row) {
    QCOMPARE(list_->visualItemRect(list_->topLevelItem(row)).height(), height);
  }
}

void ReportListCtrlTest::alignmentByLanguage_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<bool>("right");
  QTest::newRow("English") << 1 << false;
  QTest::newRow("Turkish") << 11 << false;
  QTest::newRow("none yet") << 0 << false;
  QTest::newRow("language 6") << 6 << true;
  QTest::newRow("language 14") << 14 << true;
  QTest::newRow("language 24") << 24 << true;
}

void ReportListCtrlTest::alignmentByLanguage() {
  QFETCH(int, language);
  QFETCH(bool, right);
  list_->SetLanguageId(language);
  const QImage image = list_->viewport()->grab().toImage();
  const QColor ink = list_->palette().color(QPalette::Text);
  for (int column : {0, 1}) {
    const QRect cell = CellRect(2, column);  // "V", "gitmek"; away from the focused row
    const auto [left, rightmost] = InkSpan(image, cell, ink);
    QVERIFY2(left >= 0, "no text drawn");
    const int space_left = left - cell.left();
    const int space_right = cell.right() - rightmost;
    QVERIFY2(right ? space_right < space_left : space_left < space_right,
             qPrintable(QString("column %1: %2 px left, %3 px right").arg(column).arg(space_left).arg(space_right)));
  }
}

void ReportListCtrlTest::clickAnywhereSelectsTheRow() {
  // Far right in column 1, beyond the end of its text.
  const QRect cell = CellRect(2, 1);
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 2, cell.center().y()));
  QCOMPARE(list_->focusedRow(), 2);
  QVERIFY(list_->topLevelItem(2)->isSelected());
  // And in column 0: the same row keeps one selection in a single-selection list.
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, CellRect(1, 0).center());
  QCOMPARE(list_->focusedRow(), 1);
  QCOMPARE(list_->selectedItems().size(), 1);
}

void ReportListCtrlTest::clickAddsToSelectionInMultiSelect() {
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, CellRect(0, 1).center());
  QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, CellRect(2, 1).center());
  QCOMPARE(list_->focusedRow(), 2);
  QCOMPARE(list_->selectedItems().size(), 2);
}

void ReportListCtrlTest::copyPutsLastColumnOnClipboard() {
  QGuiApplication::clipboard()->setText("before");
  list_->setCurrentItem(nullptr);
  QVERIFY(!list_->CopyFocusedRow());  // no row focused
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  list_->setCurrentItem(list_->topLevelItem(2));
  QVERIFY(list_->CopyFocusedRow());
  QCOMPARE(QGuiApplication::clipboard()->text(), QString("gitmek"));
}

void ReportListCtrlTest::copyCarriesRichTextOfTheListLanguage() {
  // The row's own text, not what the clipboard held before.
  list_->SetLanguageId(kLanguageTurkish);
  list_->AppendRow({"N", QString::fromUtf8("ışık")});
  QGuiApplication::clipboard()->setText("another program's text");
  list_->setCurrentItem(list_->topLevelItem(3));
  QVERIFY(list_->CopyFocusedRow());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QCOMPARE(data->text(), QString::fromUtf8("ışık"));
  QCOMPARE(data->data(kRichTextMime), RichTextOf(QString::fromUtf8("ışık"), kLanguageTurkish));
  QVERIFY(data->data(kRichTextMime).contains("Arial Tur"));
}

void ReportListCtrlTest::contextMenuOnlyCopyIsLive() {
  list_->setCurrentItem(nullptr);
  ContextMenu menu;
  auto live = [&menu] {
    QList<int> commands;
    for (QAction* action : menu.actions()) {
      if (action->isEnabled() && !action->isSeparator()) commands << ContextMenu::CommandOf(action);
    }
    return commands;
  };
  list_->PrepareContextMenu(&menu);
  QCOMPARE(live(), QList<int>{});  // nothing focused yet
  list_->setCurrentItem(list_->topLevelItem(1));
  list_->PrepareContextMenu(&menu);
  QCOMPARE(live(), QList<int>{kCommandCopy});
}

void ReportListCtrlTest::lastColumnFillsTheWidth() {
  auto filled = [this] { return list_->columnWidth(0) + list_->columnWidth(1) == list_->viewport()->width(); };
  QVERIFY(filled());
  list_->resize(420, 200);
  QVERIFY(filled());
  list_->setColumnWidth(0, 30);  // as a dragged divider does
  QVERIFY(filled());
  list_->AppendRow({"A", "yeni"});
  QVERIFY(filled());
}

void ReportListCtrlTest::selectionStaysVisibleWithoutFocus() {
  QWidget other;
  other.show();
  list_->setCurrentItem(list_->topLevelItem(0));
  list_->clearFocus();
  const QImage image = list_->viewport()->grab().toImage();
  const QColor highlight = list_->palette().color(QPalette::Active, QPalette::Highlight);
  const QRect row = CellRect(0, 1);
  QCOMPARE(image.pixelColor(row.right() - 1, row.center().y()), highlight);
  QCOMPARE(image.pixelColor(CellRect(0, 0).left() + 1, row.center().y()), highlight);  // the full row
}

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::ReportListCtrlTest)
#include "report_list_ctrl_test.moc"
