#include "app/key_filter.h"

#include <QApplication>
#include <QKeyEvent>

#include "controls/takes_enter.h"

namespace quillon {

KeyFilterAction ClassifyKey(QEvent::Type type, int key, KeyTarget target) {
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return KeyFilterAction::kPass;
  // A menu or a drop-down list closes on Escape and chooses on Enter.
  if (target.popup_took_key) return KeyFilterAction::kSwallow;
  if (target.popup_open) return KeyFilterAction::kPass;
  switch (key) {
    case Qt::Key_Escape:
      return type == QEvent::KeyPress ? KeyFilterAction::kHide : KeyFilterAction::kSwallow;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return target.takes_enter ? KeyFilterAction::kPass : KeyFilterAction::kSwallow;
    case Qt::Key_F1:
      return type == QEvent::KeyPress ? KeyFilterAction::kHelp : KeyFilterAction::kSwallow;
    default:
      return KeyFilterAction::kPass;
  }
}

KeyFilter::KeyFilter(QObject* parent) : QObject(parent) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  const bool popup_open = QApplication::activePopupWidget() != nullptr;
  if (event->type() == QEvent::ShortcutOverride) {
    // Remember a key announced to a pop-up, which may act on it now. The
    // announcement travels on to the pop-up's parents, which see it after
    // the pop-up has closed: they keep what was remembered.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (popup_open) {
      popup_key_ = key;
    } else if (key != popup_key_) {
      popup_key_ = 0;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QObject::eventFilter(watched, event);
  }
  const auto* key_event = static_cast<const QKeyEvent*>(event);
  // The filter sees a key once for every receiver it travels through: the
  // focus widget, then each parent that it was left to. Only a marked
  // receiver gets Enter.
  KeyTarget target;
  target.popup_open = popup_open;
  target.popup_took_key = !popup_open && popup_key_ == key_event->key();
  target.takes_enter = TakesEnter(watched);
  if (event->type() == QEvent::KeyRelease) popup_key_ = 0;
  switch (ClassifyKey(event->type(), key_event->key(), target)) {
    case KeyFilterAction::kPass:
      return false;
    case KeyFilterAction::kSwallow:
      return true;
    case KeyFilterAction::kHide:
      // A held key repeats: hide once.
      if (!key_event->isAutoRepeat()) emit hideRequested();
      return true;
    case KeyFilterAction::kHelp:
      if (!key_event->isAutoRepeat()) emit helpRequested();
      return true;
  }
  return false;
}

}  // namespace quillon
