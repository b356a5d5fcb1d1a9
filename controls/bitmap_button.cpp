// The bitmap button: image sets, the current one's command, drawing. See
// bitmap_button.h.

#include "controls/bitmap_button.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quillon {

BitmapButton::BitmapButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!sets_.empty()) emit commandTriggered(currentCommand());
  });
}

int BitmapButton::AddImage(const QString& normal, const QString& pressed, int command, int size) {
  if (ImageSetCount() >= kMaxImageSets) return -1;
  sets_.push_back(ImageSet{normal, pressed, command});
  size_ = size;
  resize(size, size);
  update();
  return ImageSetCount() - 1;
}

bool BitmapButton::SetCurrent(int index) {
  if (index < 0 || index >= ImageSetCount()) return false;
  current_ = index;
  update();
  return true;
}

int BitmapButton::currentCommand() const { return sets_.empty() ? 0 : sets_[current_].command; }

void BitmapButton::paintEvent(QPaintEvent*) {
  if (sets_.empty()) return;
  QPainter painter(this);
  const ImageSet& set = sets_[current_];
  QSvgRenderer picture(isDown() ? set.pressed : set.normal);
  picture.render(&painter, QRectF(rect()));
}

}  // namespace quillon
