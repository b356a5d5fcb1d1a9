// KeyboardMode is the keyboard emulation state of the whole program: whether
// an emulated layout is on, which one, and the two pieces of key state the
// translators carry from one key press to the next (a pending dead key and a
// held right Alt). The application object owns the one instance; it changes
// through the mode messages below and through the translators
// (input/key_translator.h).
//
// A mode message is a plain number with a name, as the rest of the
// program's private messages are; ApplyModeMessage is its one dispatch.
//
// Thread-safe: plain data and pure functions.

#ifndef QUILLON_INPUT_KEYBOARD_MODE_H_
#define QUILLON_INPUT_KEYBOARD_MODE_H_

#include "engine/script_class.h"

namespace quillon {

// Dead keys waiting for their letter (KeyboardMode::pendingDeadKey).
enum DeadKey : int {
  kNoDeadKey = 0,
  kDeadGrave = 1,
  kDeadAcute = 2,
  kDeadCircumflex = 3,
  kDeadTilde = 4,
  kDeadDiaeresis = 5,
};

struct KeyboardMode {
  bool enabled = true;        // emulation allowed at all
  int language = kLanguageEnglish;  // language of the emulated layout
  int variant = 0;            // 0: the language's first layout, 1: its second
  int pendingDeadKey = kNoDeadKey;
  bool rightAltDown = false;  // the right Alt key was seen going down
  int lastVirtualKey = 0;     // virtual key of the last key press
};

// The mode messages. Their numbers follow the platform's first private
// message number (0x400) plus 100 and up, as the keyboard choices always
// had them.
enum KeyboardModeMessage : int {
  WM_KBMODE_OFF = 1124,        // emulation off; language and variant kept
  WM_KBMODE_US = 1125,         // United States 101
  WM_KBMODE_US_INTL = 1129,    // US-International with dead keys
  WM_KBMODE_TURKISH_Q = 1137,  // Turkish Q
  WM_KBMODE_TURKISH_F = 1138,  // Turkish F
};

// The name of a mode message ("WM_KBMODE_US" ...), or nullptr for any other
// number.
const char* ModeMessageName(int message);

// Applies mode message `message` to *mode. Returns false, changing nothing,
// for a number that is no mode message.
// REQUIRES: mode != nullptr.
bool ApplyModeMessage(int message, KeyboardMode* mode);

// The program lost the keyboard focus: key releases now go to other
// programs, so a held right Alt would never be seen going up. Forgets it.
// A pending dead key stays, as it does on the platforms we emulate.
// REQUIRES: mode != nullptr.
void ForgetHeldKeys(KeyboardMode* mode);

}  // namespace quillon

#endif  // QUILLON_INPUT_KEYBOARD_MODE_H_
