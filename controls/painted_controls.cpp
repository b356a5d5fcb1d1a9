// The painting of FontButton, GroupFrame and ShadowLabel; see
// painted_controls.h.

#include "controls/painted_controls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace quillon {

FontButton::FontButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void FontButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The frame only; the caption is ours, in our font.
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QString GroupFrame::Caption() const { return QLatin1Char(' ') + title() + QLatin1Char(' '); }

QRect GroupFrame::CaptionRect() const {
  const QFontMetrics metrics(font());
  const int half = metrics.height() / 2;
  const QRect area = rect().adjusted(half, 0, -half, 0);
  const int width = metrics.horizontalAdvance(Caption());
  const int left = alignment() & Qt::AlignRight ? area.right() + 1 - width : area.left();
  return QRect(left, 0, width, metrics.height());
}

void GroupFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int half = QFontMetrics(font()).height() / 2;
  // The etched frame, its top edge through the middle of the caption.
  const QRect frame = rect().adjusted(0, half, 0, 0);
  qDrawShadeRect(&painter, frame, palette(), /*sunken=*/true, 1, 0);
  if (title().isEmpty()) return;
  // The caption on the button face interrupts the line.
  const QRect caption = CaptionRect();
  painter.fillRect(caption, palette().color(QPalette::Button));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, Caption());
}

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ShadowLabel::SetEmbossed(bool embossed) {
  embossed_ = embossed;
  update();
}

void ShadowLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  const int flags = (alignment() & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter |
                    Qt::TextSingleLine;
  if (embossed_) {
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(rect().translated(1, 1), flags, text());
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), flags, text());
}

}  // namespace quillon
