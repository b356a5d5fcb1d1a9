// KeyFilter looks at every key event of the program before any window does:
// Escape hides the main window (to the tray) instead of closing a dialog,
// and Enter never reaches a dialog, so it can close none. DictionaryApp
// installs it on the application object; the decision itself is the pure
// function ClassifyKey, which tests call without events.
//
// Not thread-safe: lives on the user-interface thread.

#ifndef QUILLON_APP_KEY_FILTER_H_
#define QUILLON_APP_KEY_FILTER_H_

#include <QEvent>
#include <QObject>

namespace quillon {

enum class KeyFilterAction {
  kPass,     // the event goes on to its window
  kSwallow,  // the event is dropped
  kHide,     // the main window hides; the event is dropped
};

// What the filter does with a key event of `type` (KeyPress or KeyRelease)
// for Qt key `key`. Other event types always pass.
KeyFilterAction ClassifyKey(QEvent::Type type, int key);

class KeyFilter : public QObject {
  Q_OBJECT

 public:
  explicit KeyFilter(QObject* parent = nullptr);

 signals:
  // Escape was pressed: hide the main window.
  void hideRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quillon

#endif  // QUILLON_APP_KEY_FILTER_H_
