// A row of icon buttons: paints the buttons in their looks and turns the
// mouse events, through IconButtonTracker, into repaints and commands.

#include "controls/icon_button_bar.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <algorithm>
#include <iterator>
#include <qdrawutil.h>

#include "resources/resources.h"

namespace quillon {
namespace {

// A greyed picture keeps the shape and shading of the normal one, lifted
// into a narrow band of light greys: grey = kGreyBase + luminance *
// kGreyScale%. The disabled flags in resources/ use the same band.
constexpr int kGreyBase = 150;
constexpr int kGreyScale = 38;

// The SVG at `path` drawn into a square of `size` logical pixels; a null
// pixmap when the path is empty or names no readable SVG.
QPixmap RenderSvg(const QString& path, int size, qreal pixel_ratio) {
  if (path.isEmpty() || size <= 0) return QPixmap();
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return QPixmap();
  const int pixels = qRound(size * pixel_ratio);
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, pixels, pixels));
  painter.end();
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(pixel_ratio);
  return pixmap;
}

QPixmap Greyed(const QPixmap& source) {
  if (source.isNull()) return QPixmap();
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = kGreyBase + qGray(line[x]) * kGreyScale / 100;
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
    }
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(source.devicePixelRatio());
  return pixmap;
}

}  // namespace

IconButtonBar::IconSet IconButtonBar::IconSet::FromIds(int normal_id, int hot_id,
                                                      int disabled_id) {
  return IconSet{IconResourcePath(normal_id), IconResourcePath(hot_id),
                 disabled_id > 0 ? IconResourcePath(disabled_id) : QString()};
}

IconButtonBar::IconSet IconButtonBar::IconSet::FromFirstId(int first_id) {
  return FromIds(first_id, first_id + 1, first_id + 2);
}

IconButtonBar::IconButtonBar(QWidget* parent) : QWidget(parent) {
  // Hot tracking needs the moves of a mouse whose buttons are up.
  setMouseTracking(true);
  images_pixel_ratio_ = devicePixelRatioF();
}

int IconButtonBar::AddButton(const QRect& rect, int icon_size, int command,
                             const IconSet& icons) {
  return AddButton(rect, icon_size, command, QList<IconSet>{icons});
}

int IconButtonBar::AddButton(const QRect& rect, int icon_size, int command,
                             const QList<IconSet>& states) {
  if (states.isEmpty() || states.size() > kMaxStates) return -1;
  Button button;
  button.command = command;
  button.icon_size = icon_size;
  button.sets = states;
  buttons_.push_back(button);
  tracker_.AddButton(rect);
  updateGeometry();
  update(rect);
  return ButtonCount() - 1;
}

const QPixmap& IconButtonBar::Image(const Button& button, Look look) const {
  const int state = button.state;
  QPixmap& image = button.images[state][look];
  if (button.rendered[state][look]) return image;
  const IconSet& set = button.sets[state];
  switch (look) {
    case kNormal:
      image = RenderSvg(set.normal, button.icon_size, images_pixel_ratio_);
      break;
    case kHot:
      image = RenderSvg(set.hot, button.icon_size, images_pixel_ratio_);
      break;
    case kDisabled:
      image = set.disabled.isEmpty() ? Greyed(Image(button, kNormal))
                                     : RenderSvg(set.disabled, button.icon_size, images_pixel_ratio_);
      break;
    case kLookCount:
      break;
  }
  button.rendered[state][look] = true;
  return image;
}

bool IconButtonBar::SetState(int index, int state) {
  if (index < 0 || index >= ButtonCount()) return false;
  if (state < 0 || state >= StateCount(index)) return false;
  buttons_[index].state = state;
  update(ButtonRect(index));
  return true;
}

bool IconButtonBar::SetDisabled(int index, bool disabled) {
  if (!tracker_.SetDisabled(index, disabled)) return false;
  if (disabled) buttons_[index].checked = false;
  update(ButtonRect(index));
  return true;
}

bool IconButtonBar::SetChecked(int index, bool checked) {
  if (index < 0 || index >= ButtonCount()) return false;
  buttons_[index].checked = checked;
  if (checked) tracker_.SetDisabled(index, false);
  update(ButtonRect(index));
  return true;
}

bool IconButtonBar::SetToolTip(int index, const QString& text) {
  if (index < 0 || index >= ButtonCount()) return false;
  buttons_[index].tool_tip = text;
  return true;
}

void IconButtonBar::SetFlat(bool flat) {
  flat_ = flat;
  update();
}

void IconButtonBar::SetSunkenBorder(bool sunken) {
  sunken_border_ = sunken;
  update();
}

QSize IconButtonBar::sizeHint() const {
  QRect bounds;
  for (int i = 0; i < ButtonCount(); ++i) bounds |= ButtonRect(i);
  // An empty bar has the null rect, whose right and bottom are -1.
  return QSize(bounds.right() + 1, bounds.bottom() + 1);
}

bool IconButtonBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = ButtonAt(help->pos());
    if (index >= 0 && !buttons_[index].tool_tip.isEmpty()) {
      QToolTip::showText(help->globalPos(), buttons_[index].tool_tip, this,
                         ButtonRect(index));
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void IconButtonBar::paintEvent(QPaintEvent* event) {
  if (!qFuzzyCompare(devicePixelRatioF(), images_pixel_ratio_)) {
    images_pixel_ratio_ = devicePixelRatioF();
    for (Button& button : buttons_) {
      for (auto& looks : button.rendered) std::fill(std::begin(looks), std::end(looks), false);
    }
  }
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  for (int i = 0; i < ButtonCount(); ++i) {
    if (event->rect().intersects(ButtonRect(i))) PaintButton(&painter, i);
  }
  if (sunken_border_) qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, 1);
}

void IconButtonBar::PaintButton(QPainter* painter, int index) const {
  const Button& button = buttons_[index];
  const QRect rect = ButtonRect(index);
  const bool pressed = IsPressed(index);
  const bool hot = IsHot(index);
  painter->fillRect(rect, palette().color(QPalette::Window));

  Look look = kNormal;
  if (IsDisabled(index)) {
    look = kDisabled;
  } else if (hot || button.checked) {
    look = kHot;
  }
  const QPixmap& image = Image(button, look);
  if (!image.isNull()) {
    const QSize size = image.deviceIndependentSize().toSize();
    QPoint origin = rect.topLeft() + QPoint((rect.width() - size.width()) / 2,
                                            (rect.height() - size.height()) / 2);
    if (pressed) origin += QPoint(1, 1);
    painter->drawPixmap(origin, image);
  }

  if (!flat_) {
    if (pressed) {
      qDrawPlainRect(painter, rect, palette().color(QPalette::Dark));
    } else {
      qDrawWinButton(painter, rect, palette(), /*sunken=*/false);
    }
  } else if (hot) {
    qDrawShadePanel(painter, rect, palette(), /*sunken=*/pressed, 1);
  }
}

void IconButtonBar::RepaintButtons(const QList<int>& indexes) {
  for (int index : indexes) update(ButtonRect(index));
}

void IconButtonBar::mouseMoveEvent(QMouseEvent* event) {
  RepaintButtons(tracker_.Move(event->position().toPoint()));
}

void IconButtonBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // A click on the bar of a window in the back brings that window forward.
  window()->activateWindow();
  RepaintButtons(tracker_.Press(event->position().toPoint()));
}

void IconButtonBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  QList<int> clicked;
  RepaintButtons(tracker_.Release(event->position().toPoint(), &clicked));
  // The owner may change the bar in answer to a command: read every command
  // before the first one is emitted.
  QList<int> commands;
  for (int index : clicked) commands.append(Command(index));
  for (int command : commands) emit commandTriggered(command);
}

void IconButtonBar::leaveEvent(QEvent* event) {
  RepaintButtons(tracker_.Leave());
  QWidget::leaveEvent(event);
}

}  // namespace quillon
