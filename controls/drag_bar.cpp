// The drag bar: measuring the drag and drawing the grip. See drag_bar.h.

#include "controls/drag_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace quillon {

namespace {

// The grip's ridges: this many, this long, this far apart, in the middle.
constexpr int kRidges = 3;
constexpr int kRidgeLength = 24;
constexpr int kRidgeSpacing = 3;

}  // namespace

DragBar::DragBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("dragBar"));
  setCursor(Qt::SizeVerCursor);
  setFocusPolicy(Qt::NoFocus);
}

void DragBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !sizer_ || !height_source_) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Qt holds the pointer for the widget that took the press until release.
  dragging_ = true;
  grab_y_ = qRound(event->globalPosition().y());
  base_height_ = height_source_();
  event->accept();
}

void DragBar::mouseMoveEvent(QMouseEvent* event) {
  // A release that never reached the bar ends the drag.
  if (dragging_ && !(event->buttons() & Qt::LeftButton)) dragging_ = false;
  if (!dragging_) return;
  const int y = qRound(event->globalPosition().y());
  const int requested = base_height_ + (y - grab_y_);
  const int height = sizer_(requested);
  if (height != requested) {
    grab_y_ = y;
    base_height_ = height;
  }
  event->accept();
}

void DragBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
  event->accept();
}

void DragBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  // Etched ridges across the middle, as on a size grip turned on its side.
  const int total = (kRidges - 1) * kRidgeSpacing + 2;
  const int top = (height() - total) / 2;
  const int left = (width() - kRidgeLength) / 2;
  for (int i = 0; i < kRidges; ++i) {
    const int y = top + i * kRidgeSpacing;
    qDrawShadeLine(&painter, left, y, left + kRidgeLength, y, palette(), /*sunken=*/true, 1, 0);
  }
}

}  // namespace quillon
