// The font list box and its row drawing; see font_list_box.h.

#include "controls/font_list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace quillon {

namespace {

class FontRowDelegate : public QStyledItemDelegate {
 public:
  explicit FontRowDelegate(FontListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    if (const FontListBox::Style* style = list_->StyleOf(index.row())) {
      painter->setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
      painter->setFont(style->font);
      const Qt::Alignment horizontal = style->right_to_left ? Qt::AlignRight : Qt::AlignLeft;
      painter->drawText(FontListBox::TextRect(option.rect), int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine),
                        index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Tall enough for the item's own font.
    const FontListBox::Style* style = list_->StyleOf(index.row());
    const QFontMetrics metrics(style ? style->font : option.font);
    return QSize(option.rect.width(), qMax(metrics.height(), option.fontMetrics.height()) + 2);
  }

 private:
  FontListBox* list_;
};

}  // namespace

FontListBox::FontListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FontRowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FontListBox::AddItemStyle(const QFont& font, bool right_to_left) {
  styles_.push_back(Style{font, right_to_left});
  doItemsLayout();
}

void FontListBox::ClearItems() {
  clear();
  styles_.clear();
}

const FontListBox::Style* FontListBox::StyleOf(int row) const {
  return row >= 0 && row < StyleCount() ? &styles_[row] : nullptr;
}

}  // namespace quillon
