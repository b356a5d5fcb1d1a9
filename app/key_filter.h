// KeyFilter looks at every key event of the program before any window does:
// Escape hides the main window (to the tray) instead of closing a dialog,
// Enter never reaches a dialog, so it can close none, and F1 opens the help
// from any window of the program. DictionaryApp
// installs it on the application object; the decision itself is the pure
// function ClassifyKey, which tests call without events.
//
// Two kinds of receiver are let alone: an open pop-up (a menu, the combo's
// drop-down list), which needs Escape to close and Enter to choose, and a
// control marked with SetTakesEnter (controls/takes_enter.h), which acts on
// Enter itself. A drop-down list acts on Escape and Enter already when the
// key is announced (the shortcut check that comes before the key press) and
// closes; the key press that follows belongs to it and is dropped, so it
// neither hides the window nor starts a search in the field below.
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
  kHelp,     // the help opens; the event is dropped
};

// Where a key event is going.
struct KeyTarget {
  bool popup_open = false;      // a pop-up window has the keyboard
  bool popup_took_key = false;  // a pop-up acted on this key and closed before it arrived
  bool takes_enter = false;     // the receiver acts on Enter itself
};

// What the filter does with a key event of `type` (KeyPress or KeyRelease)
// for Qt key `key`. Other event types always pass.
KeyFilterAction ClassifyKey(QEvent::Type type, int key, KeyTarget target = {});

class KeyFilter : public QObject {
  Q_OBJECT

 public:
  explicit KeyFilter(QObject* parent = nullptr);

 signals:
  // Escape was pressed: hide the main window.
  void hideRequested();
  // F1 was pressed: open the help.
  void helpRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int popup_key_ = 0;  // the key announced while a pop-up was open, until it is pressed
};

}  // namespace quillon

#endif  // QUILLON_APP_KEY_FILTER_H_
