/*
 * Gives each keyboard mode message a printable name and turns it into a change of the shared
 * KeyboardMode: the emulated-layout messages switch emulation on with a language and variant, off
 * only clears the enabled flag, and losing the focus drops the held right Alt.
 */
#include "input/keyboard_mode.h"

namespace quillon {

const char* ModeMessageName(int message) {
  switch (message) {
    case WM_KBMODE_OFF:
      return "WM_KBMODE_OFF";
    case WM_KBMODE_US:
      return "WM_KBMODE_US";
    case WM_KBMODE_US_INTL:
      return "WM_KBMODE_US_INTL";
    case WM_KBMODE_TURKISH_Q:
      return "WM_KBMODE_TURKISH_Q";
    case WM_KBMODE_TURKISH_F:
      return "WM_KBMODE_TURKISH_F";
    default:
      return nullptr;
  }
}

namespace {

// Every emulated-layout message also turns emulation back on after an earlier off.
void Select(KeyboardMode* mode, int language, int variant) {
  mode->enabled = true;
  mode->language = language;
  mode->variant = variant;
}

}  // namespace

bool ApplyModeMessage(int message, KeyboardMode* mode) {
  switch (message) {
    case WM_KBMODE_OFF:
      mode->enabled = false;
      return true;
    case WM_KBMODE_US:
      Select(mode, kLanguageEnglish, 0);
      return true;
    case WM_KBMODE_US_INTL:
      Select(mode, kLanguageEnglish, 1);
      return true;
    case WM_KBMODE_TURKISH_Q:
      Select(mode, kLanguageTurkish, 0);
      return true;
    case WM_KBMODE_TURKISH_F:
      Select(mode, kLanguageTurkish, 1);
      return true;
    default:
      return false;
  }
}

void ForgetHeldKeys(KeyboardMode* mode) { mode->rightAltDown = false; }

}  // namespace quillon
