// RegionToolTip explains rectangular regions of one widget (the main
// window's top bar: one region per button). When the mouse has rested in a
// region for the show delay, a small tip with the region's text appears one
// cursor height below the pointer (left of it for right-to-left interface
// languages). It goes away when the mouse leaves the region or the widget,
// a button or key is pressed, or the program loses the focus.
//
// Small moves inside the region do not put the tip off: the delay counts
// from the moment the mouse entered the region, and a visible tip stays
// where it is while the mouse stays in its region.
//
// The tip takes no input and grabs nothing. While attached it replaces the
// owner's own tool tips (their QEvent::ToolTip is swallowed), so that one
// tip shows, not two.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_REGION_TOOL_TIP_H_
#define QUILLON_CONTROLS_REGION_TOOL_TIP_H_

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace quillon {

class RegionToolTip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultShowDelayMs = 400;
  // The tip is the text's extent plus these margins, in pixels.
  static constexpr int kWidthMargin = 8;
  static constexpr int kHeightMargin = 4;
  // Taken as the pointer's height: the tip's top is this far below it.
  static constexpr int kCursorHeight = 20;

  // Watches `owner`, whose child window the tip is.
  // REQUIRES: owner != nullptr.
  explicit RegionToolTip(QWidget* owner);

  // Stores region `index` (`rect` in the owner's coordinates), growing the
  // list with empty regions as needed. A negative index is ignored.
  void SetTool(int index, const QString& text, const QRect& rect);
  // Replaces region `index`'s text only; ignored for an index not stored.
  void SetToolText(int index, const QString& text);
  void SetRightToLeft(bool right_to_left) { right_to_left_ = right_to_left; }
  void SetShowDelay(int milliseconds) { show_timer_.setInterval(milliseconds); }

  int ToolCount() const { return static_cast<int>(tools_.size()); }
  QString ToolText(int index) const;
  // The first region holding `owner_point`, -1 when none.
  int ToolAt(const QPoint& owner_point) const;

  // The region being tracked, -1 when none; whether its tip is waiting for
  // the delay to pass.
  int currentTool() const { return current_tool_; }
  bool showPending() const { return show_timer_.isActive(); }
  QString currentText() const { return current_text_; }

  // Hides the tip and stops tracking.
  void Hide();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Tool {
    QString text;
    QRect rect;
  };

  // The pointer is at `owner_point`.
  void Track(const QPoint& owner_point);
  // The delay has passed: show the tip at the pointer if it is still in a region.
  void ShowAtCursor();
  // Key and button presses anywhere in the program hide a shown or coming tip.
  void WatchApplication(bool watch);

  QWidget* owner_;
  std::vector<Tool> tools_;
  QTimer show_timer_;
  bool right_to_left_ = false;
  bool watching_application_ = false;
  int current_tool_ = -1;
  QString current_text_;
  WId transparent_window_ = 0;  // the native window known to let input through
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_REGION_TOOL_TIP_H_
