// The headword list: fixed rows drawn by a small delegate, scrolled only by
// its owner. See headword_list_box.h.

#include "views/headword_list_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "controls/code_page_text.h"
#include "engine/script_class.h"
#include "controls/clipboard_export.h"
#include "controls/context_menu.h"

namespace quillon {

namespace {

// Space between a row's text and the row's left and right edges.
constexpr int kTextLeftMargin = 2;
constexpr int kTextRightMargin = 5;
// Space above and below the text within a row.
constexpr int kRowPadding = 2;

// Draws one row: highlight for the selected row, the text on one line,
// vertically centred, aligned by the list's language.
class HeadwordRowDelegate : public QStyledItemDelegate {
 public:
  explicit HeadwordRowDelegate(HeadwordListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    // The selection stays as visible without the focus.
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(list_->font());
    const QRect text_rect = HeadwordListBox::TextRect(option.rect);
    const Qt::Alignment horizontal = IsRightToLeft(list_->languageId()) ? Qt::AlignRight : Qt::AlignLeft;
    painter->drawText(text_rect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine),
                      index.data(Qt::DisplayRole).toString());
    if ((option.state & QStyle::State_HasFocus) && list_->hasFocus()) {
      painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Text), 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), list_->rowHeight());
  }

 private:
  HeadwordListBox* list_;
};

}  // namespace

HeadwordListBox::HeadwordListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new HeadwordRowDelegate(this));
  // A headword wider than the list shows in full under the mouse.
  TitleTip::Attach(this, [this](const QPoint& point) { return TitleTipItemAt(point); });
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAutoScroll(false);  // only the owner scrolls the list
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  UpdateRowHeight();
}

QRect HeadwordListBox::TextRect(const QRect& row) { return row.adjusted(kTextLeftMargin, 0, -kTextRightMargin, 0); }

std::optional<TitleTip::Item> HeadwordListBox::TitleTipItemAt(const QPoint& point) const {
  const QModelIndex index = indexAt(point);
  if (!index.isValid()) return std::nullopt;
  TitleTip::Item item;
  item.rect = visualRect(index);
  item.text_rect = TextRect(item.rect);
  item.text = index.data(Qt::DisplayRole).toString();
  item.font = font();
  item.alignment = IsRightToLeft(language_id_) ? Qt::AlignRight : Qt::AlignLeft;
  return item;
}

void HeadwordListBox::SetKeyHandler(KeyHandler handler) { key_handler_ = std::move(handler); }

void HeadwordListBox::SetScrollsItself(bool scrolls) {
  scrolls_itself_ = scrolls;
  setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setAutoScroll(scrolls);
  setFrameShape(scrolls ? QFrame::StyledPanel : QFrame::NoFrame);
}

std::string HeadwordListBox::RowHeadwordOf(int row) const {
  if (row < 0 || row >= count()) return std::string();
  if (row_headword_) return row_headword_(row);
  return ToCodePage(item(row)->text(), language_id_);
}

void HeadwordListBox::CopySelectedRow() {
  const int row = selectedRow();
  if (row < 0) return;
  CopyTextToClipboard(FromCodePage(RowHeadwordOf(row), language_id_), language_id_);
}

void HeadwordListBox::AddSelectedRowToFiltered() {
  const int row = selectedRow();
  if (row >= 0) emit addToFilteredRequested(RowHeadwordOf(row));
}

void HeadwordListBox::PrepareContextMenu(ContextMenu* menu) const {
  if (selectedRow() >= 0) {
    menu->EnableOnly({kCommandAddToFiltered, kCommandCopy});
  } else {
    menu->EnableOnly({});
  }
}

void HeadwordListBox::RunContextCommand(int command) {
  if (command == kCommandAddToFiltered) AddSelectedRowToFiltered();
  if (command == kCommandCopy) CopySelectedRow();
}

void HeadwordListBox::contextMenuEvent(QContextMenuEvent* event) {
  ContextMenu* menu = ContextMenu::SharedOrOwn(context_menu_, &own_menu_, this);
  PrepareContextMenu(menu);
  RunContextCommand(menu->Track(event->globalPos()));
}

void HeadwordListBox::SetLanguageId(int language) {
  language_id_ = language;
  viewport()->update();
}

void HeadwordListBox::SetRows(const QStringList& rows) {
  clear();
  addItems(rows);
  // Lay the rows out now, so that the top row can be set at once.
  doItemsLayout();
  SetTopRow(0);
}

int HeadwordListBox::topRow() const { return verticalScrollBar()->value(); }

void HeadwordListBox::SetTopRow(int row) {
  wanted_top_ = row;
  verticalScrollBar()->setValue(row);
}

void HeadwordListBox::ApplyWantedTop() {
  if (scrolls_itself_) return;
  // A hidden list is laid out only when it is shown: its range was wrong
  // when the owner last set the top row.
  doItemsLayout();
  verticalScrollBar()->setValue(wanted_top_);
}

int HeadwordListBox::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void HeadwordListBox::SelectRow(int row) {
  if (row < 0 || row >= count()) {
    selectionModel()->clear();
    return;
  }
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int HeadwordListBox::visibleRows() const { return std::max(1, viewport()->height() / row_height_); }

void HeadwordListBox::SetMaxVisibleRows(int rows) {
  max_visible_rows_ = std::max(rows, 1);
  UpdateRowHeight();
}

void HeadwordListBox::UpdateRowHeight() {
  int height = fontMetrics().height() + kRowPadding;
  const int available = viewport()->height();
  if (max_visible_rows_ > 0 && available / height > max_visible_rows_) {
    height = available / (max_visible_rows_ + 1) + 1;  // the least height that fits no more
  }
  if (height == row_height_) return;
  row_height_ = height;
  ApplyWantedTop();
}

void HeadwordListBox::keyPressEvent(QKeyEvent* event) {
  if (key_handler_ && key_handler_(*event)) {
    event->accept();
    return;
  }
  const int before = selectedRow();
  QListWidget::keyPressEvent(event);
  if (selectedRow() != before && selectedRow() >= 0) emit selectionChangedByUser();
}

void HeadwordListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  // Every click on a row reports, even on the row already selected: the
  // owner may be showing something else than its translation.
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() && selectedRow() >= 0) {
    emit selectionChangedByUser();
  }
}

void HeadwordListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit doubleClickedByUser();
}

void HeadwordListBox::wheelEvent(QWheelEvent* event) {
  // A fine-grained wheel or touchpad sends a notch in many small events; a
  // turn back starts the count again.
  const int delta = event->angleDelta().y();
  if (wheel_angle_ != 0 && delta != 0 && (delta < 0) != (wheel_angle_ < 0)) wheel_angle_ = 0;
  wheel_angle_ += delta;
  while (wheel_angle_ >= kWheelNotch || wheel_angle_ <= -kWheelNotch) {
    const bool down = wheel_angle_ < 0;
    wheel_angle_ += down ? kWheelNotch : -kWheelNotch;
    emit wheelStepped(down);
  }
  if (scrolls_itself_) {
    QListWidget::wheelEvent(event);
  } else {
    event->accept();
  }
}

void HeadwordListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  UpdateRowHeight();
  ApplyWantedTop();
}

void HeadwordListBox::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  ApplyWantedTop();
}

void HeadwordListBox::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) UpdateRowHeight();
}

}  // namespace quillon
