// The mouse rules of an icon button bar: which button is hot (under the
// mouse), which is pressed, and which buttons a release clicks. Kept apart
// from IconButtonBar, which owns one and feeds it its mouse events, so that
// the rules can be exercised without a window.
//
// A click is a press and a release over the same enabled button: moving off
// a pressed button un-presses it for good, and moving back does not press it
// again. Disabled buttons are never hot or pressed.
//
// Not thread-safe; used on the thread of its bar.

#ifndef QUILLON_CONTROLS_ICON_BUTTON_TRACKER_H_
#define QUILLON_CONTROLS_ICON_BUTTON_TRACKER_H_

#include <QList>
#include <QPoint>
#include <QRect>
#include <vector>

namespace quillon {

class IconButtonTracker {
 public:
  // Adds a button covering `rect` (bar coordinates); returns its index,
  // counting from 0 in the order of adding.
  int AddButton(const QRect& rect);

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }

  // REQUIRES: 0 <= index < ButtonCount() for the accessors.
  QRect ButtonRect(int index) const { return buttons_[index].rect; }
  bool IsHot(int index) const { return buttons_[index].hot; }
  bool IsPressed(int index) const { return buttons_[index].pressed; }
  bool IsDisabled(int index) const { return buttons_[index].disabled; }

  // True while some button is hot.
  bool AnyHot() const;

  // The first button whose rect holds `point`, enabled or not; -1 if none.
  int ButtonAt(const QPoint& point) const;

  // Disabling a button also drops its hot and pressed states, so that a
  // release after the button was disabled clicks nothing. Returns false for
  // an index out of range.
  bool SetDisabled(int index, bool disabled);

  // The mouse events. Each returns the indexes of the buttons whose look
  // changed, in index order, for the bar to repaint.

  // The mouse is at `point` (no button or any button held).
  QList<int> Move(const QPoint& point);

  // The left button went down at `point`: every enabled button under it
  // becomes hot and pressed.
  QList<int> Press(const QPoint& point);

  // The left button came up at `point`. First the move rule runs for
  // `point`, so that a button the mouse left is not clicked even when no
  // move was reported in between; then every button still pressed is
  // released and its index appended to `*clicked`.
  QList<int> Release(const QPoint& point, QList<int>* clicked);

  // The mouse left the bar: nothing is hot or pressed any more.
  QList<int> Leave();

 private:
  struct Button {
    QRect rect;
    bool hot = false;
    bool pressed = false;
    bool disabled = false;
  };

  std::vector<Button> buttons_;
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_ICON_BUTTON_TRACKER_H_
