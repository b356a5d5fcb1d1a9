// Painting of the pop-up tips; see tip_painting.h.

#include "controls/tip_painting.h"

#include <QPainter>
#include <QWidget>

namespace quillon {

// The frame is shrunk by one pixel on the right and bottom because a one-pixel pen draws past the
// rectangle's edge there; the text is kept to one line.
void PaintTip(QWidget* tip, const QRect& text_rect, Qt::Alignment alignment, const QString& text) {
  QPainter painter(tip);
  const QPalette& colours = tip->palette();
  painter.fillRect(tip->rect(), colours.color(QPalette::ToolTipBase));
  painter.setPen(colours.color(QPalette::ToolTipText));
  painter.drawRect(tip->rect().adjusted(0, 0, -1, -1));
  painter.drawText(text_rect, int(alignment | Qt::TextSingleLine), text);
}

}  // namespace quillon
