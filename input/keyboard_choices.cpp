#include "input/keyboard_choices.h"

#include "input/key_event_adapter.h"
#include "input/layout_switcher.h"

namespace quillon {

namespace {

// The slot of `language`, first match, or -1.
int SlotOf(const KeyboardChoices& choices, int language) {
  for (int i = 0; i < KeyboardChoices::kSlots; ++i) {
    if (choices.slotLanguage[i] == language) return i;
  }
  return -1;
}

}  // namespace

int ModeMessageForSource(const KeyboardChoices& choices, int source) {
  const int slot = SlotOf(choices, source);
  if (slot < 0) return 0;
  const int choice = choices.choice[slot];
  if (choice == 0) return WM_KBMODE_OFF;
  if (source == kLanguageEnglish && choice == 1) return WM_KBMODE_US;
  if (source == kLanguageEnglish && choice == 2) return WM_KBMODE_US_INTL;
  if (source == kLanguageTurkish && choice == 1) return WM_KBMODE_TURKISH_Q;
  if (source == kLanguageTurkish && choice == 2) return WM_KBMODE_TURKISH_F;
  return 0;
}

int IsGenericKeyboard(const KeyboardChoices& choices, int language) {
  const int slot = SlotOf(choices, language);
  if (slot < 0) return -1;
  return choices.choice[slot] == 0 ? 1 : 0;
}

KeyboardChoiceApplier::KeyboardChoiceApplier(KeyEventAdapter* adapter, LayoutSwitcher* layouts)
    : adapter_(adapter), layouts_(layouts) {}

void KeyboardChoiceApplier::ApplyKeyboardChoice(int source) {
  const int message = ModeMessageForSource(choices_, source);
  if (message != 0) adapter_->PostModeMessage(message);
  // Generic types with the system's layout of the language, also when the
  // choice was just made or restored in the Properties window.
  if (IsGenericKeyboard(choices_, source) != 0) layouts_->ActivateLayoutForLanguage(source);
}

}  // namespace quillon
