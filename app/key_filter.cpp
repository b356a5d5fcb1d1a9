#include "app/key_filter.h"

#include <QKeyEvent>

namespace quillon {

KeyFilterAction ClassifyKey(QEvent::Type type, int key) {
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return KeyFilterAction::kPass;
  switch (key) {
    case Qt::Key_Escape:
      return type == QEvent::KeyPress ? KeyFilterAction::kHide : KeyFilterAction::kSwallow;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyFilterAction::kSwallow;
    default:
      return KeyFilterAction::kPass;
  }
}

KeyFilter::KeyFilter(QObject* parent) : QObject(parent) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QObject::eventFilter(watched, event);
  }
  const auto* key_event = static_cast<const QKeyEvent*>(event);
  switch (ClassifyKey(event->type(), key_event->key())) {
    case KeyFilterAction::kPass:
      return false;
    case KeyFilterAction::kSwallow:
      return true;
    case KeyFilterAction::kHide:
      // A held key repeats: hide once.
      if (!key_event->isAutoRepeat()) emit hideRequested();
      return true;
  }
  return false;
}

}  // namespace quillon
