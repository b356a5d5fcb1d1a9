// Painting and input of the pop-up tips; see tip_window.h.

#include "controls/tip_window.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace quillon {

void PaintTip(QWidget* tip, const QRect& text_rect, Qt::Alignment alignment, const QString& text) {
  QPainter painter(tip);
  const QPalette& colours = tip->palette();
  painter.fillRect(tip->rect(), colours.color(QPalette::ToolTipBase));
  painter.setPen(colours.color(QPalette::ToolTipText));
  painter.drawRect(tip->rect().adjusted(0, 0, -1, -1));
  painter.drawText(text_rect, int(alignment | Qt::TextSingleLine), text);
}

void LetInputThrough(QWidget* tip, WId* known) {
  QWindow* window = tip->windowHandle();
  if (window == nullptr || window->winId() == *known) return;
  // Qt skips a flag that it believes set: clear it and set it again.
  window->setFlag(Qt::WindowTransparentForInput, false);
  window->setFlag(Qt::WindowTransparentForInput, true);
  *known = window->winId();
}

}  // namespace quillon
