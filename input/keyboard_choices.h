// The keyboard choices of the dictionary languages and what they do when
// the source language changes (at start-up, at every change of direction,
// and when a choice is changed or restored in the Properties window).
//
// KeyboardChoices is plain data: three slots, each a language and a choice
// (0 "Generic": the system's layout of the language; 1 and 2: the
// language's two emulated layouts). The settings store fills it from the
// settings "KB1".."KB3"; until it does, every choice is Generic.
//
// KeyboardChoiceApplier carries a choice out: it sends the mode message of
// the source language's choice to the key adapter and, for Generic (or a
// language without a slot), switches the system's layout to one of that
// language.
//
// Not thread-safe: user-interface thread only.

#ifndef QUILLON_INPUT_KEYBOARD_CHOICES_H_
#define QUILLON_INPUT_KEYBOARD_CHOICES_H_

#include "input/keyboard_mode.h"

namespace quillon {

class KeyEventAdapter;
class LayoutSwitcher;

struct KeyboardChoices {
  static constexpr int kSlots = 3;
  int slotLanguage[kSlots] = {kLanguageEnglish, kLanguageTurkish, 0};
  int choice[kSlots] = {0, 0, 0};
};

// The mode message of `source`'s choice, or 0 when none is sent (no slot
// for the language, or a choice that names no layout).
int ModeMessageForSource(const KeyboardChoices& choices, int source);

// 1 when `language`'s slot has choice Generic, 0 for an emulated layout,
// -1 when no slot has the language.
int IsGenericKeyboard(const KeyboardChoices& choices, int language);

class KeyboardChoiceApplier {
 public:
  // REQUIRES: adapter and layouts outlive the applier.
  KeyboardChoiceApplier(KeyEventAdapter* adapter, LayoutSwitcher* layouts);

  KeyboardChoices& choices() { return choices_; }
  const KeyboardChoices& choices() const { return choices_; }

  // Applies the choice of `source`: its mode message, and for Generic the
  // system layout of the language.
  void ApplyKeyboardChoice(int source);

 private:
  KeyEventAdapter* adapter_;
  LayoutSwitcher* layouts_;
  KeyboardChoices choices_;
};

}  // namespace quillon

#endif  // QUILLON_INPUT_KEYBOARD_CHOICES_H_
