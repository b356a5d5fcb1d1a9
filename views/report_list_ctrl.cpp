// The owner-drawn report list: row drawing, row height, click selection,
// context menu and copy. See report_list_ctrl.h.

#include "views/report_list_ctrl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>

#include "controls/clipboard_export.h"
#include "controls/context_menu.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

// Column 0's text starts this far into its column.
constexpr int kLabelInset = 2;
// The x at which a click looks for its row: inside column 0 whatever was clicked.
constexpr int kRowProbeX = 2;

// Measures rows only; the list draws them itself (drawRow).
class ReportRowDelegate : public QStyledItemDelegate {
 public:
  explicit ReportRowDelegate(ReportListCtrl* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), list_->rowHeight());
  }

 private:
  ReportListCtrl* list_;
};

}  // namespace

ReportListCtrl::ReportListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setItemDelegate(new ReportRowDelegate(this));
  setRootIsDecorated(false);
  setIndentation(0);
  setItemsExpandable(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAllColumnsShowFocus(true);
  setSortingEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The last column takes whatever width the others leave, after a divider
  // is dragged and after rows come in.
  header()->setStretchLastSection(true);
  header()->setSectionsMovable(false);
  // A translation cut off at the right edge shows in full under the mouse.
  TitleTip::Attach(this, [this](const QPoint& point) { return TitleTipItemAt(point); });
}

void ReportListCtrl::SetLanguageId(int language) {
  language_id_ = language;
  viewport()->update();
}

void ReportListCtrl::SetRowFont(const QFont& font) {
  row_font_ = font;
  viewport()->update();
}

int ReportListCtrl::RowHeightForFont(const QFont& font, int dpi) {
  const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                          : static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
  return std::abs(pixels) + kRowExtraHeight;
}

int ReportListCtrl::rowHeight() const { return RowHeightForFont(font(), logicalDpiY()); }

void ReportListCtrl::AppendRow(const QStringList& cells) { addTopLevelItem(new QTreeWidgetItem(cells)); }

QString ReportListCtrl::CellText(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

int ReportListCtrl::focusedRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

bool ReportListCtrl::CopyFocusedRow() {
  const int row = focusedRow();
  if (row < 0 || columnCount() == 0) return false;
  CopyTextToClipboard(CellText(row, columnCount() - 1), language_id_);
  return true;
}

void ReportListCtrl::PrepareContextMenu(ContextMenu* menu) const {
  if (focusedRow() >= 0) {
    menu->EnableOnly({kCommandCopy});
  } else {
    menu->EnableOnly({});
  }
}

void ReportListCtrl::RunContextCommand(int command) {
  if (command == kCommandCopy) CopyFocusedRow();
}

QFont ReportListCtrl::RowFont() const { return row_font_ ? *row_font_ : font(); }

ReportListCtrl::CellArea ReportListCtrl::CellTextArea(int row_top, int row_height, int column) const {
  // Two blanks of the row font between a cell's text and the cell's edges;
  // the labels of column 0 start closer to the left edge.
  const int offset = 2 * QFontMetrics(RowFont()).horizontalAdvance(QLatin1Char(' '));
  const QRect bounds(0, row_top, viewport()->width(), row_height);
  const QRect cell(columnViewportPosition(column), row_top, columnWidth(column), row_height);
  CellArea area;
  area.text = column == 0 ? cell.adjusted(kLabelInset, 0, -offset, 0) : cell.adjusted(offset, 0, -offset, 0);
  // Column 0 is cut at its divider, the others at the row's end.
  area.clip = column == 0 ? cell : bounds;
  return area;
}

std::optional<TitleTip::Item> ReportListCtrl::TitleTipItemAt(const QPoint& point) const {
  const QModelIndex row = indexAt(QPoint(kRowProbeX, point.y()));
  const int column = columnAt(point.x());
  if (!row.isValid() || column < 0) return std::nullopt;
  const QRect line = visualRect(row);
  const CellArea area = CellTextArea(line.y(), line.height(), column);
  TitleTip::Item item;
  item.rect = QRect(columnViewportPosition(column), line.y(), columnWidth(column), line.height()) & area.clip;
  item.text = model()->index(row.row(), column, row.parent()).data().toString();
  item.font = RowFont();
  // drawText cuts the text off at its own rectangle.
  item.text_rect = area.text & area.clip;
  item.alignment = IsRightToLeft(language_id_) ? Qt::AlignRight : Qt::AlignLeft;
  return item;
}

void ReportListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  painter->setFont(RowFont());
  const QRect bounds(0, option.rect.y(), viewport()->width(), option.rect.height());

  // Selected rows stay highlighted without the focus: the list always shows
  // its selection.
  const bool selected = selectionModel()->isSelected(index);
  const QPalette& palette = this->palette();
  painter->fillRect(bounds, palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
  painter->setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));

  const int flags = (IsRightToLeft(language_id_) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter |
                    Qt::TextSingleLine;
  const QAbstractItemModel* data = model();
  for (int column = 0; column < data->columnCount(index.parent()); ++column) {
    if (isColumnHidden(column)) continue;
    const QString text = data->index(index.row(), column, index.parent()).data().toString();
    if (text.isEmpty()) continue;
    const CellArea area = CellTextArea(bounds.y(), bounds.height(), column);
    painter->save();
    painter->setClipRect(area.clip);
    painter->drawText(area.text, flags, text);
    painter->restore();
  }

  if (index.row() == focusedRow() && hasFocus()) {
    painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bounds.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

void ReportListCtrl::mousePressEvent(QMouseEvent* event) {
  QTreeWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Wherever on the line the click fell, its row takes the focus and the
  // selection.
  const QModelIndex row = indexAt(QPoint(kRowProbeX, event->position().toPoint().y()));
  if (!row.isValid()) return;
  const auto command = selectionMode() == QAbstractItemView::SingleSelection
                           ? QItemSelectionModel::ClearAndSelect
                           : QItemSelectionModel::Select;
  selectionModel()->setCurrentIndex(row, command | QItemSelectionModel::Rows);
}

void ReportListCtrl::contextMenuEvent(QContextMenuEvent* event) {
  ContextMenu* menu = ContextMenu::SharedOrOwn(context_menu_, &own_menu_, this);
  PrepareContextMenu(menu);
  RunContextCommand(menu->Track(event->globalPos()));
}

void ReportListCtrl::changeEvent(QEvent* event) {
  QTreeWidget::changeEvent(event);
  // Rows are measured by the control's own font.
  if (event->type() == QEvent::FontChange) doItemsLayout();
}

}  // namespace quillon
