// The region tool tip: tracking the pointer over the owner, the show delay,
// placing and painting the tip. See region_tool_tip.h.

#include "controls/region_tool_tip.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "controls/tip_window.h"

namespace quillon {

// A tool-tip window that is still the owner's child, so it dies with the owner.
RegionToolTip::RegionToolTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus),
      owner_(owner) {
  setObjectName(QStringLiteral("regionToolTip"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // The QToolTip font, set here, is the one ShowAtCursor measures the text with.
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());

  show_timer_.setSingleShot(true);
  show_timer_.setInterval(kDefaultShowDelayMs);
  connect(&show_timer_, &QTimer::timeout, this, &RegionToolTip::ShowAtCursor);

  // Without tracking, plain hover moves never reach the owner.
  owner->setMouseTracking(true);
  owner->installEventFilter(this);
  // A null focus window means the program lost the focus.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (window == nullptr) Hide();
  });
}

void RegionToolTip::SetTool(int index, const QString& text, const QRect& rect) {
  if (index < 0) return;
  // Gaps get empty text and an empty rectangle, so SetTool(3, ...) on an empty list gives four
  // entries.
  if (index >= ToolCount()) tools_.resize(static_cast<size_t>(index) + 1);
  tools_[index] = Tool{text, rect};
}

void RegionToolTip::SetToolText(int index, const QString& text) {
  if (index < 0 || index >= ToolCount()) return;
  tools_[index].text = text;
  if (index == current_tool_) current_text_ = text;
}

QString RegionToolTip::ToolText(int index) const {
  return index >= 0 && index < ToolCount() ? tools_[index].text : QString();
}

int RegionToolTip::ToolAt(const QPoint& owner_point) const {
  for (int i = 0; i < ToolCount(); ++i) {
    if (tools_[i].rect.contains(owner_point)) return i;
  }
  return -1;
}

void RegionToolTip::Track(const QPoint& owner_point) {
  if (QGuiApplication::focusWindow() == nullptr) {
    Hide();
    return;
  }
  const int tool = ToolAt(owner_point);
  if (tool < 0) {
    Hide();
    return;
  }
  // In the same region the delay keeps running and a shown tip stays put:
  // a hand never rests perfectly still.
  if (tool == current_tool_) return;
  // Only the window is hidden here, and the new region waits the full delay again.
  hide();
  current_tool_ = tool;
  current_text_ = tools_[tool].text;
  show_timer_.start();
  // From now on, presses anywhere in the program hide the tip.
  WatchApplication(true);
}

void RegionToolTip::ShowAtCursor() {
  // The position is read anew because the pointer may have moved during the delay.
  const QPoint cursor = QCursor::pos();
  // A hidden owner counts as no region.
  const int tool = owner_->isVisible() ? ToolAt(owner_->mapFromGlobal(cursor)) : -1;
  if (tool < 0) {
    Hide();
    return;
  }
  current_tool_ = tool;
  current_text_ = tools_[tool].text;
  // A region with empty text stays tracked but shows nothing.
  if (current_text_.isEmpty()) return;

  const QFontMetrics metrics(font());
  // Example: text 100 pixels wide in a font 15 high gives a 108 by 19 tip.
  const QSize size(metrics.horizontalAdvance(current_text_) + kWidthMargin, metrics.height() + kHeightMargin);
  // In right-to-left mode the tip's right edge is one pixel left of the pointer.
  QPoint top_left(right_to_left_ ? cursor.x() - size.width() : cursor.x(), cursor.y() + kCursorHeight);
  // Kept on the screen, as any tip.
  if (const QScreen* screen = QGuiApplication::screenAt(cursor)) {
    const QRect area = screen->availableGeometry();
    // Example: with an area from 0 to 1919, a width of 108 and the pointer at x 1850, x becomes
    // 1812; a tip wider than the screen sits at its left edge.
    top_left.setX(qBound(area.left(), top_left.x(), qMax(area.left(), area.right() + 1 - size.width())));
    // When there is no room below, the tip goes above, ending just above the pointer's row.
    if (top_left.y() + size.height() > area.bottom() + 1) top_left.setY(cursor.y() - size.height());
  }
  setGeometry(QRect(top_left, size));
  show();
  // This runs after show(), when the native window exists.
  LetInputThrough(this, &transparent_window_);
  update();
}

void RegionToolTip::Hide() {
  show_timer_.stop();
  hide();
  current_tool_ = -1;
  current_text_.clear();
  WatchApplication(false);
}

void RegionToolTip::WatchApplication(bool watch) {
  if (watch == watching_application_) return;
  watching_application_ = watch;
  if (watch) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool RegionToolTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // While the application is watched, these events hide the tip for any object, and the event
    // still goes on.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
      Hide();
      return false;
    default:
      break;
  }
  if (watched != owner_) return false;
  switch (event->type()) {
    case QEvent::MouseMove:
      Track(static_cast<QMouseEvent*>(event)->position().toPoint());
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      Hide();
      break;
    case QEvent::ToolTip:
      return true;  // the owner's own tips would show beside ours
    default:
      break;
  }
  return false;
}

void RegionToolTip::paintEvent(QPaintEvent*) {
  // Half of each margin goes on each side, so the text rectangle is exactly the size of the
  // measured text.
  PaintTip(this, rect().adjusted(kWidthMargin / 2, kHeightMargin / 2, -kWidthMargin / 2, -kHeightMargin / 2),
           Qt::AlignCenter, current_text_);
}

}  // namespace quillon
