// The translation view: a two-column ReportListCtrl with its own header.
// See translation_view.h.

#include "views/translation_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/takes_enter.h"

#include "views/report_header_ctrl.h"

namespace quillon {

namespace {

constexpr int kColumnCount = 2;
constexpr int kLabelColumnShare = 5;  // column 0 is a fifth of the width

}  // namespace

TranslationView::TranslationView(QWidget* parent) : ReportListCtrl(parent), header_(new ReportHeaderCtrl(this)) {
  setHeader(header_);
  header_->setStretchLastSection(true);
  header_->setSectionsMovable(false);
  header_->SetOwnerDrawnSection(1);
  setColumnCount(kColumnCount);
  setHeaderLabels({QString(), QString()});
  setSelectionMode(QAbstractItemView::SingleSelection);
  SetTakesEnter(this);
  // A divider dragged by the user stays where it was put.
  connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int) {
    if (section == 0 && !fitting_columns_) user_sized_columns_ = true;
  });
}

void TranslationView::AddRow(const QString& column0, const QString& column1) { AppendRow({column0, column1}); }

void TranslationView::SetTargetCaption(const QString& caption) {
  setHeaderLabels({QString::fromLatin1(kPartOfSpeechCaption), caption});
}

void TranslationView::mouseDoubleClickEvent(QMouseEvent* event) {
  ReportListCtrl::mouseDoubleClickEvent(event);
  // Only the row under the pointer: the blank space below the rows would
  // otherwise look up whichever row last had the focus.
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  const int row = item != nullptr ? indexOfTopLevelItem(item) : -1;
  if (event->button() == Qt::LeftButton && row >= 0) emit rowDoubleClicked(row);
}

void TranslationView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    const int row = focusedRow();
    if (row >= 0 && !event->isAutoRepeat()) emit rowActivated(row);
    event->accept();
    return;
  }
  ReportListCtrl::keyPressEvent(event);
}

void TranslationView::resizeEvent(QResizeEvent* event) {
  ReportListCtrl::resizeEvent(event);
  if (!user_sized_columns_) FitColumns();
}

void TranslationView::FitColumns() {
  fitting_columns_ = true;
  setColumnWidth(0, viewport()->width() / kLabelColumnShare);
  fitting_columns_ = false;
}

}  // namespace quillon
