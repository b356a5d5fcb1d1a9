// The key translators of the emulated layouts: United States 101,
// US-International (dead keys and a right-Alt level), Turkish Q and
// Turkish F. Each takes one key event, described by its physical key and
// the modifier states, together with the program's KeyboardMode, and says
// what to do with it: let it go on unchanged, type these characters instead
// of whatever the system layout would type, or drop it. Only the dead-key
// and right-Alt fields of the mode change here.
//
// The scan code decides which character key was pressed, never the layout
// the system has active; the virtual key names the control keys only.
// Navigation and editing keys, shortcuts (Ctrl, left Alt) and keys that
// type nothing on any emulated layout (media keys and the like) pass on
// untouched. Caps Lock shifts letters (the Turkish letters on punctuation
// keys too) but never digits or symbols, and the right-Alt level looks at
// Shift alone.
//
// PreTranslateKey is the one entry of the adapter: it picks the translator
// of the mode and skips it while the system already has the emulated layout
// active.
//
// Thread-safe: pure functions over the caller's KeyboardMode.

#ifndef QUILLON_INPUT_KEY_TRANSLATOR_H_
#define QUILLON_INPUT_KEY_TRANSLATOR_H_

#include <string>
#include <string_view>

#include "input/keyboard_mode.h"

namespace quillon {

struct KeyInput {
  bool down = true;          // press (or auto-repeat); false: release
  int virtual_key = 0;       // VirtualKey of the control keys; 0 if none
  int scan_code = 0;         // PC scan code (0x100: extended); 0 unknown
  bool shift = false;
  bool caps_lock = false;    // Caps Lock toggled on
  bool ctrl = false;
  bool alt = false;          // an Alt modifier is held (either key)
};

enum class KeyVerdict {
  kPass,  // the event goes on as it came
  kType,  // the event is replaced by one that types `text`
  kDrop,  // the event is dropped: the key types nothing
};

struct KeyResult {
  KeyVerdict verdict = KeyVerdict::kPass;
  // kType: code-page bytes of the emulated language (Windows-1252 for
  // English, Windows-1254 for Turkish); one or two characters.
  std::string text;

  bool operator==(const KeyResult& o) const { return verdict == o.verdict && text == o.text; }
};

// The four translators.
// REQUIRES: mode != nullptr.
KeyResult TranslateUS(const KeyInput& key, KeyboardMode* mode);
KeyResult TranslateUSInternational(const KeyInput& key, KeyboardMode* mode);
KeyResult TranslateTurkishQ(const KeyInput& key, KeyboardMode* mode);
KeyResult TranslateTurkishF(const KeyInput& key, KeyboardMode* mode);

// Whether an emulation of `mode` is skipped because the system's active
// layout, named by its eight-character name ("00000409" ...; empty when the
// platform has none), already is that layout. The names compare exactly.
bool EmulationBypassed(const KeyboardMode& mode, std::string_view active_layout_name);

// The translator of *mode's emulation, unless emulation is off or bypassed
// (then kPass).
// REQUIRES: mode != nullptr.
KeyResult PreTranslateKey(const KeyInput& key, std::string_view active_layout_name, KeyboardMode* mode);

}  // namespace quillon

#endif  // QUILLON_INPUT_KEY_TRANSLATOR_H_
