// Hot and pressed states of the buttons of an icon button bar, driven by the
// bar's mouse events (see icon_button_tracker.h for the rules).

#include "controls/icon_button_tracker.h"

#include <algorithm>

namespace quillon {

int IconButtonTracker::AddButton(const QRect& rect) {
  buttons_.push_back(Button{rect});
  return ButtonCount() - 1;
}

bool IconButtonTracker::AnyHot() const {
  for (const Button& button : buttons_) {
    if (button.hot) return true;
  }
  return false;
}

int IconButtonTracker::ButtonAt(const QPoint& point) const {
  for (int i = 0; i < ButtonCount(); ++i) {
    if (buttons_[i].rect.contains(point)) return i;
  }
  return -1;
}

bool IconButtonTracker::SetDisabled(int index, bool disabled) {
  if (index < 0 || index >= ButtonCount()) return false;
  Button& button = buttons_[index];
  button.disabled = disabled;
  if (disabled) {
    button.hot = false;
    button.pressed = false;
  }
  return true;
}

QList<int> IconButtonTracker::Move(const QPoint& point) {
  QList<int> changed;
  for (int i = 0; i < ButtonCount(); ++i) {
    Button& button = buttons_[i];
    const bool hot = !button.disabled && button.rect.contains(point);
    const bool pressed = hot && button.pressed;
    if (hot != button.hot || pressed != button.pressed) {
      button.hot = hot;
      button.pressed = pressed;
      changed.append(i);
    }
  }
  return changed;
}

QList<int> IconButtonTracker::Press(const QPoint& point) {
  QList<int> changed;
  for (int i = 0; i < ButtonCount(); ++i) {
    Button& button = buttons_[i];
    if (button.disabled || !button.rect.contains(point)) continue;
    if (!button.pressed || !button.hot) changed.append(i);
    button.hot = true;
    button.pressed = true;
  }
  return changed;
}

QList<int> IconButtonTracker::Release(const QPoint& point, QList<int>* clicked) {
  QList<int> changed = Move(point);
  for (int i = 0; i < ButtonCount(); ++i) {
    Button& button = buttons_[i];
    if (!button.pressed) continue;
    button.pressed = false;
    clicked->append(i);
    if (!changed.contains(i)) changed.append(i);
  }
  std::sort(changed.begin(), changed.end());
  return changed;
}

QList<int> IconButtonTracker::Leave() {
  QList<int> changed;
  for (int i = 0; i < ButtonCount(); ++i) {
    Button& button = buttons_[i];
    if (button.hot || button.pressed) changed.append(i);
    button.hot = false;
    button.pressed = false;
  }
  return changed;
}

}  // namespace quillon
