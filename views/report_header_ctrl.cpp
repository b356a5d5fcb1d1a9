// The translation view's header: one section drawn as a flat raised panel
// with its caption, the others by the style. See report_header_ctrl.h.

#include "views/report_header_ctrl.h"

#include <QPainter>

namespace quillon {

namespace {

// The caption keeps this much space from the section's edges: more on the
// side it starts from.
constexpr int kLeadingMargin = 5;
constexpr int kTrailingMargin = 3;
// Sections narrower than this get no margins.
constexpr int kMinWidthForMargins = 8;
// Captions are read up to this many characters.
constexpr int kMaxCaptionLength = 40;

}  // namespace

ReportHeaderCtrl::ReportHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
}

void ReportHeaderCtrl::SetHeaderFont(const QFont& font) {
  header_font_ = font;
  viewport()->update();
}

void ReportHeaderCtrl::SetRightAligned(bool right) {
  right_aligned_ = right;
  viewport()->update();
}

void ReportHeaderCtrl::SetOwnerDrawnSection(int logical_index) {
  owner_drawn_section_ = logical_index;
  viewport()->update();
}

void ReportHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  if (logical_index != owner_drawn_section_) {
    QHeaderView::paintSection(painter, rect, logical_index);
    return;
  }
  painter->save();
  // A raised edge on the left, right and bottom; the top stays open.
  const QPalette& p = palette();
  painter->fillRect(rect, p.color(QPalette::Button));
  painter->setPen(p.color(QPalette::Light));
  painter->drawLine(rect.topLeft(), rect.bottomLeft());
  painter->setPen(p.color(QPalette::Dark));
  painter->drawLine(rect.topRight(), rect.bottomRight());
  painter->drawLine(rect.bottomLeft(), rect.bottomRight());

  const QFont font = header_font_ ? *header_font_ : this->font();
  painter->setFont(font);
  painter->setPen(p.color(QPalette::ButtonText));
  const QString caption =
      model() ? model()->headerData(logical_index, orientation()).toString().left(kMaxCaptionLength) : QString();
  QRect text_rect = rect.adjusted(1, 1, -1, -1);
  if (text_rect.width() >= kMinWidthForMargins) {
    text_rect = right_aligned_ ? text_rect.adjusted(kTrailingMargin, 0, -kLeadingMargin, 0)
                               : text_rect.adjusted(kLeadingMargin, 0, -kTrailingMargin, 0);
  }
  const int flags = (right_aligned_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine;
  painter->drawText(text_rect, flags, caption);
  painter->restore();
}

}  // namespace quillon
