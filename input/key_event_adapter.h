// KeyEventAdapter is where the program's key events meet the emulated
// layouts: installed as an event filter on the application, it sees every
// key press of every window first, describes it as a KeyInput (physical key,
// control key, modifier states), asks the translator of the current
// KeyboardMode, and carries out the answer. A translated key becomes a
// key event with the translated text, sent to the widget the press was
// meant for instead of the original, so one key never types twice; a
// passed key goes on untouched, so that navigation, editing and shortcuts
// keep working.
//
// The mode messages (WM_KBMODE_*) reach the mode through Dispatch, their one
// entry; PostModeMessage delivers one later from the event loop, so that
// key presses already queued are still translated with the old mode.
//
// The KeyboardMode belongs to the application object; the layout switcher
// (for the bypass rule: an emulation is off while the system has the same
// layout active) belongs to the caller. Both must outlive the adapter.
//
// Not thread-safe: user-interface thread only.

#ifndef QUILLON_INPUT_KEY_EVENT_ADAPTER_H_
#define QUILLON_INPUT_KEY_EVENT_ADAPTER_H_

#include <QObject>

#include "input/key_translator.h"
#include "input/keyboard_mode.h"

class QKeyEvent;

namespace quillon {

class LayoutSwitcher;

// The PC scan code of the key of `event` (0x100 marks extended keys), or
// kScanUnknown. Where the platform reports XKB key codes (X11, Wayland)
// these are the Linux input codes plus 8; a platform without scan codes,
// and synthetic events, fall back to the place of the event's key on a US
// keyboard.
int PcScanCode(const QKeyEvent& event);

// The event as the translators read it.
KeyInput KeyInputFromEvent(const QKeyEvent& event);

class KeyEventAdapter : public QObject {
  Q_OBJECT

 public:
  // REQUIRES: mode and layouts outlive the adapter.
  KeyEventAdapter(KeyboardMode* mode, const LayoutSwitcher* layouts, QObject* parent = nullptr);

  const KeyboardMode& mode() const { return *mode_; }

 public slots:
  // The one entry of the mode messages; other numbers are ignored.
  void Dispatch(int message);
  // Delivers `message` to Dispatch from the event loop.
  void PostModeMessage(int message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterKey(QObject* receiver, QKeyEvent* event);

  KeyboardMode* mode_;
  const LayoutSwitcher* layouts_;
  bool sending_ = false;  // our own replacement event is on its way
};

}  // namespace quillon

#endif  // QUILLON_INPUT_KEY_EVENT_ADAPTER_H_
