// The key numbering the translators work in: PC scan codes (set 1, the
// numbers a PC keyboard sends, with 0x100 marking the extended keys that
// arrive behind an 0xE0 prefix) for the physical key, and the platform-neutral
// virtual-key numbers below for the keys whose meaning does not depend on
// where they sit (Backspace, the arrows, the keypad, the modifiers).
//
// The translators take letters, digits and punctuation from the scan code
// alone, so that a key types what is printed at its place on the emulated
// layout whatever layout the system has active; the virtual key only names
// the control keys. The adapter (input/key_event_adapter.h) turns a
// QKeyEvent into these numbers.
//
// Thread-safe: constants and pure functions.

#ifndef QUILLON_INPUT_KEY_CODES_H_
#define QUILLON_INPUT_KEY_CODES_H_

namespace quillon {

// Virtual-key numbers (the values PC programs have long used for them).
enum VirtualKey : int {
  kVkNone = 0,
  kVkBackspace = 0x08,
  kVkTab = 0x09,
  kVkClear = 0x0C,
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkAlt = 0x12,
  kVkPause = 0x13,
  kVkCapsLock = 0x14,
  kVkEscape = 0x1B,
  kVkSpace = 0x20,
  kVkPageUp = 0x21,
  kVkPageDown = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkPrintScreen = 0x2C,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVk0 = 0x30,  // digits 0x30..0x39, letters 0x41..0x5A
  kVkA = 0x41,
  kVkLeftWindows = 0x5B,
  kVkRightWindows = 0x5C,
  kVkApplications = 0x5D,
  kVkNumpad0 = 0x60,  // keypad digits 0x60..0x69
  kVkMultiply = 0x6A,
  kVkAdd = 0x6B,
  kVkSubtract = 0x6D,
  kVkDecimal = 0x6E,
  kVkDivide = 0x6F,
  kVkF1 = 0x70,  // F1..F12: 0x70..0x7B
  kVkF12 = 0x7B,
  kVkNumLock = 0x90,
  kVkScrollLock = 0x91,
  kVkOem1 = 0xBA,       // ; :
  kVkOemPlus = 0xBB,    // = +
  kVkOemComma = 0xBC,   // , <
  kVkOemMinus = 0xBD,   // - _
  kVkOemPeriod = 0xBE,  // . >
  kVkOem2 = 0xBF,       // / ?
  kVkOem3 = 0xC0,       // ` ~
  kVkOem4 = 0xDB,       // [ {
  kVkOem5 = 0xDC,       // \ |
  kVkOem6 = 0xDD,       // ] }
  kVkOem7 = 0xDE,       // ' "
};

// Scan codes the translators name.
constexpr int kScanEscape = 0x01;
constexpr int kScanBackspace = 0x0E;
constexpr int kScanTab = 0x0F;
constexpr int kScanEnter = 0x1C;
constexpr int kScanLeftAlt = 0x38;
constexpr int kScanSpace = 0x39;
constexpr int kScanRightAlt = 0x138;
constexpr int kScanUnknown = 0;

// The 22 punctuation keys, in the order of the punctuation rows: on a US
// keyboard the key left of 1, 1 to 0, minus, equals, both brackets,
// backslash, semicolon, apostrophe, comma, period, slash and the extra key
// beside left Shift.
constexpr int kPunctuationKeyCount = 22;
extern const int kPunctuationScanCodes[kPunctuationKeyCount];

// Position of `scan_code` in kPunctuationScanCodes, or -1.
int PunctuationIndex(int scan_code);

// The letter printed on the key with `scan_code` on a US keyboard ('A' to
// 'Z'), or 0 for a key of no letter.
char UsLetterOfScanCode(int scan_code);

// The scan code of the US key that prints `letter` ('A'..'Z'), or 0.
int ScanCodeOfUsLetter(char letter);

// The scan code of the US key whose unshifted or shifted character is
// `ascii` (letters in either case, digits, punctuation, space), or 0. For
// platforms and synthetic events that carry no scan code.
int ScanCodeOfUsCharacter(char ascii);

// Whether `ascii` is typed with Shift on a US keyboard (upper-case letters
// and the symbols above digits and punctuation).
bool UsCharacterNeedsShift(char ascii);

}  // namespace quillon

#endif  // QUILLON_INPUT_KEY_CODES_H_
