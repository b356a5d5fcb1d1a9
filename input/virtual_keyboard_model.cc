// The on-screen keyboard's keys and their state.

#include "input/virtual_keyboard_model.h"

#include "input/key_codes.h"

namespace quillon {

namespace {

// Key counts per row. A key index is row * kKeyboardColumns + column, so row 0 holds indices
// 0..13, row 1 holds 14..26 and row 4 holds 56..64; Valid and KeyCount read these counts.
constexpr int kKeyCounts[kKeyboardRows] = {14, 13, 13, 12, 9};
// Left edge of each key in image pixels. KeyAt picks the last key whose edge lies strictly left of
// the point, so each row's values must rise. The gap from 84 to 168 in the last row is the
// 83-pixel space bar.
constexpr int kLefts[kKeyboardRows][kKeyboardColumns] = {
    {1, 20, 37, 54, 71, 88, 105, 122, 139, 156, 173, 190, 206, 222},
    {1, 26, 44, 62, 80, 98, 116, 134, 152, 170, 188, 206, 223},
    {1, 30, 48, 66, 84, 102, 120, 138, 156, 174, 192, 210, 228},
    {1, 34, 52, 70, 88, 106, 124, 142, 160, 178, 196, 214},
    {1, 23, 48, 66, 84, 168, 186, 204, 222},
};
// Widths serve only the pressed-look rectangle in KeyRectOf; hit testing never reads them.
constexpr int kWidths[kKeyboardRows][kKeyboardColumns] = {
    {18, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 15, 15, 17},
    {24, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 16, 16},
    {28, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 11},
    {32, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 25},
    {21, 23, 18, 17, 83, 17, 17, 17, 17},
};

// Basic characters by row, column 0 first; ' ' marks a key of no
// character (the space bar has its own kind).
constexpr const char* kBasicLower[kKeyboardRows] = {
    " 1234567890-= ", " qwertyuiop[]", " asdfghjkl;' ", " zxcvbnm,./ ", "  `\\ ",
};
// Shifted basic characters, in the same columns as kBasicLower. Row 4's strings hold only five
// characters; BasicCharacter reads them only for character kinds, so the arrow columns 5 to 8 are
// never indexed.
constexpr const char* kBasicUpper[kKeyboardRows] = {
    " !@#$%^&*()_+ ", " QWERTYUIOP{}", " ASDFGHJKL:\" ", " ZXCVBNM<>? ", "  ~| ",
};

// The national set, Windows-1254 (0: the basic character).
constexpr unsigned char kNationalLower[kKeyboardRows][kKeyboardColumns] = {
    {0, 0xBF, 0xA1, 0x9C, 0xA2, 0xA3, 0xA5, 0xA7, 0xB0, 0xB1, 0xB5, 0xDF, 0, 0},
    {0, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xF0, 0xF1, 0, 0},
    {0, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xFE, 0x9A, 0, 0},
    {0, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF9, 0xFA, 0xFB, 0xFC, 0, 0},
    {0, 0, 0xFD, 0xFF, 0, 0, 0, 0, 0},
};
// Shifted national bytes. A 0 entry makes CharacterOf fall back to the basic character, and the
// '_' entry equals the shifted basic character of that key.
constexpr unsigned char kNationalUpper[kKeyboardRows][kKeyboardColumns] = {
    {0, 0xBF, 0xA1, 0x8C, 0xA2, 0xA3, 0xA5, 0xA7, 0xB0, 0xB1, 0xB5, '_', 0, 0},
    {0, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xD0, 0xD1, 0, 0},
    {0, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xDE, 0x8A, 0, 0},
    {0, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD9, 0xDA, 0xDB, 0xDC, 0, 0},
    {0, 0, 0xDD, 0x9F, 0, 0, 0, 0, 0},
};

// Languages whose keys can take the national set.
bool HasNationalSet(int language) {
  // Apart from language 1, only these numbers type anything; CharacterOf returns nothing for every
  // other language, as the test's language 5 shows.
  switch (language) {
    case 2: case 4: case 7: case 11: case 13: case 15: case 20: case 21: case 26:
      return true;
    default:
      return false;
  }
}

// Index 27 gives row 1, column 13, but row 1 has only 13 keys, so it is no key. Negative indices
// and rows from 5 upward are rejected before any table is read.
bool Valid(int index) {
  if (index < 0) return false;
  const int row = index / kKeyboardColumns;
  return row < kKeyboardRows && index % kKeyboardColumns < kKeyCounts[row];
}

// Keys whose press and release are key events of the whole input path.
bool IsSystemKey(KeyboardKey kind) {
  // Both halves of Enter count here. These keys become kSystemKeyDown/Up outputs, and Release
  // never gives them a character.
  return kind == KeyboardKey::kEscape || kind == KeyboardKey::kTab || kind == KeyboardKey::kBackspace ||
         kind == KeyboardKey::kEnterUpper || kind == KeyboardKey::kEnterLower;
}

// Releasing one of these keys leaves a latched Shift in place, so a click on Shift and then Caps
// Lock still leaves Shift latched for the next key that is not one of these.
bool IsStateKey(KeyboardKey kind) {
  return kind == KeyboardKey::kCapsLock || kind == KeyboardKey::kShift || kind == KeyboardKey::kLanguage ||
         kind == KeyboardKey::kNational;
}

}  // namespace

// A row out of range gives 0 instead of reading past kKeyCounts.
int KeyCount(int row) { return row >= 0 && row < kKeyboardRows ? kKeyCounts[row] : 0; }

// Top is row * 16 + 1. Example: index 40 (row 2, column 12) is the upper Enter, at left 228, top
// 33, width 11 and height 16, one pixel taller than the rest of its row. An invalid index gives
// width 0, which the test's ClickKey rejects.
KeyRect KeyRectOf(int index) {
  if (!Valid(index)) return {};
  const int row = index / kKeyboardColumns;
  const int column = index % kKeyboardColumns;
  KeyRect r{kLefts[row][column], row * kKeyboardRowHeight + 1, kWidths[row][column], 15};
  if (row == kKeyboardRows - 1) r.height = 14;
  if (KindOf(index) == KeyboardKey::kEnterUpper) r.height = 16;
  return r;
}

// The bounds check comes first so that row stays within 0..4 for the kKeyCounts lookup. Example:
// at (20, 5) the edge 20 is not strictly left of x, so column 0 (Esc) is hit, while (21, 5) hits
// column 1.
int KeyAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kKeyboardImageWidth || y >= kKeyboardImageHeight) return -1;
  const int row = y / kKeyboardRowHeight;
  int column = -1;
  for (int c = 0; c < kKeyCounts[row]; ++c) {
    if (kLefts[row][c] < x) column = c;
  }
  // Left of the first key's edge no key is hit (the last column whose edge
  // is left of x does not exist there).
  if (column < 0) return -1;
  return row * kKeyboardColumns + column;
}

// Kind follows from row and column alone. Every valid position not named here is a character key,
// and an invalid index gives kNone, which Press and Release treat as no key.
KeyboardKey KindOf(int index) {
  if (!Valid(index)) return KeyboardKey::kNone;
  const int row = index / kKeyboardColumns;
  const int column = index % kKeyboardColumns;
  switch (row) {
    case 0:
      if (column == 0) return KeyboardKey::kEscape;
      if (column == 13) return KeyboardKey::kBackspace;
      return KeyboardKey::kCharacter;
    case 1:
      return column == 0 ? KeyboardKey::kTab : KeyboardKey::kCharacter;
    case 2:
      if (column == 0) return KeyboardKey::kCapsLock;
      if (column == 12) return KeyboardKey::kEnterUpper;
      return KeyboardKey::kCharacter;
    case 3:
      if (column == 0) return KeyboardKey::kShift;
      if (column == 11) return KeyboardKey::kEnterLower;
      return KeyboardKey::kCharacter;
    default:
      switch (column) {
        case 0: return KeyboardKey::kLanguage;
        case 1: return KeyboardKey::kNational;
        case 4: return KeyboardKey::kSpace;
        case 5: return KeyboardKey::kDown;
        case 6: return KeyboardKey::kUp;
        case 7: return KeyboardKey::kLeft;
        case 8: return KeyboardKey::kRight;
        default: return KeyboardKey::kCharacter;
      }
  }
}

// The kind is checked before the table read. The space bar returns ' ' even though its table entry
// is a blank, because a blank in the table otherwise means no character.
char BasicCharacter(int index, bool upper) {
  const KeyboardKey kind = KindOf(index);
  if (kind == KeyboardKey::kSpace) return ' ';
  if (kind != KeyboardKey::kCharacter) return '\0';
  const int row = index / kKeyboardColumns;
  const char c = (upper ? kBasicUpper : kBasicLower)[row][index % kKeyboardColumns];
  return c == ' ' ? '\0' : c;
}

// Returns 0 for every non-character key, so CharacterOf falls through to BasicCharacter, which
// still gives ' ' for the space bar.
unsigned char NationalCharacter(int index, bool upper) {
  if (KindOf(index) != KeyboardKey::kCharacter) return 0;
  const int row = index / kKeyboardColumns;
  return (upper ? kNationalUpper : kNationalLower)[row][index % kKeyboardColumns];
}

// Language maps to kVkControl. Character keys map by their unshifted basic character, so a key
// sends the same virtual key whatever the state of Shift, Caps Lock or the national set. The
// national key and unmapped characters give kVkNone.
int KeyVirtualKey(int index) {
  switch (KindOf(index)) {
    case KeyboardKey::kEscape: return kVkEscape;
    case KeyboardKey::kBackspace: return kVkBackspace;
    case KeyboardKey::kTab: return kVkTab;
    case KeyboardKey::kCapsLock: return kVkCapsLock;
    case KeyboardKey::kEnterUpper:
    case KeyboardKey::kEnterLower: return kVkReturn;
    case KeyboardKey::kShift: return kVkShift;
    case KeyboardKey::kLanguage: return kVkControl;
    case KeyboardKey::kSpace: return kVkSpace;
    case KeyboardKey::kDown: return kVkDown;
    case KeyboardKey::kUp: return kVkUp;
    case KeyboardKey::kLeft: return kVkLeft;
    case KeyboardKey::kRight: return kVkRight;
    case KeyboardKey::kCharacter: {
      const char c = BasicCharacter(index, false);
      // Example: 'q' gives kVkA + 16.
      if (c >= 'a' && c <= 'z') return kVkA + (c - 'a');
      if (c >= '0' && c <= '9') return kVk0 + (c - '0');
      switch (c) {
        case '-': return kVkOemMinus;
        case '=': return kVkOemPlus;
        case '[': return kVkOem4;
        case ']': return kVkOem6;
        case ';': return kVkOem1;
        case '\'': return kVkOem7;
        case ',': return kVkOemComma;
        case '.': return kVkOemPeriod;
        case '/': return kVkOem2;
        case '`': return kVkOem3;
        case '\\': return kVkOem5;
        default: return kVkNone;
      }
    }
    default:
      return kVkNone;
  }
}

void VirtualKeyboardModel::SetLanguages(int first, int second) {
  languages_[0] = first;
  languages_[1] = second;
}

// Index 1 is taken when the language matches it, so if both languages are equal, index 1 wins. A
// successful selection also clears national_key_locked_ and sets national_on_ to
// !keep_national_off.
bool VirtualKeyboardModel::SelectLanguage(int language, bool keep_national_off) {
  if (language != languages_[0] && language != languages_[1]) return false;
  language_index_ = language == languages_[1] ? 1 : 0;
  national_on_ = !keep_national_off;
  national_key_locked_ = false;
  return true;
}

// Example: with language 11, the national set on, Caps Lock on and no Shift, the image is
// kNationalUpper. Any language other than 1 and 11 gives kOther, even one that CharacterOf types
// for.
KeyboardImage VirtualKeyboardModel::image() const {
  const int lang = language();
  if (lang == 1 || (lang == 11 && !national_on_)) return upper() ? KeyboardImage::kBasicUpper : KeyboardImage::kBasicLower;
  if (lang == 11) return upper() ? KeyboardImage::kNationalUpper : KeyboardImage::kNationalLower;
  return KeyboardImage::kOther;
}

// Language 1 always types basic characters. Other languages with a national set prefer the
// national byte while the set is on and the byte is non-zero; for example, key 15 with the set on
// reads kNationalLower[1][1].
std::string VirtualKeyboardModel::CharacterOf(int index) const {
  const int lang = language();
  if (lang != 1 && !HasNationalSet(lang)) return {};
  if (lang != 1 && national_on_) {
    const unsigned char national = NationalCharacter(index, upper());
    if (national != 0) return std::string(1, static_cast<char>(national));
  }
  const char basic = BasicCharacter(index, upper());
  return basic == '\0' ? std::string() : std::string(1, basic);
}

// State keys toggle on press, so one click changes the state once. The language key changes
// nothing while language_key_locked_ is set; otherwise XOR with 1 flips between the two stored
// languages.
std::vector<VirtualKeyboardModel::Output> VirtualKeyboardModel::Press(int index) {
  std::vector<Output> out;
  const KeyboardKey kind = KindOf(index);
  switch (kind) {
    case KeyboardKey::kNone:
      return out;
    case KeyboardKey::kCapsLock:
      caps_on_ = !caps_on_;
      break;
    case KeyboardKey::kShift:
      shift_latched_ = !shift_latched_;
      break;
    case KeyboardKey::kLanguage:
      if (!language_key_locked_) language_index_ ^= 1;
      break;
    case KeyboardKey::kNational:
      if (!national_key_locked_) national_on_ = !national_on_;
      break;
    default:
      break;
  }
  // This check must come before IsSystemKey because Backspace is itself a system key; when upper()
  // holds, Backspace sends Delete instead. Backspace changes no state, so Release sees the same
  // upper() and the up event matches the down event.
  if (kind == KeyboardKey::kBackspace && upper()) {
    out.push_back({Output::kSystemKeyDown, kVkDelete, {}, 0});
  } else if (IsSystemKey(kind)) {
    out.push_back({Output::kSystemKeyDown, KeyVirtualKey(index), {}, 0});
  } else if (KeyVirtualKey(index) != kVkNone) {
    out.push_back({Output::kKeyDown, KeyVirtualKey(index), {}, 0});
  }
  return out;
}

// Emits the key-up first and then, for keys that are not system keys, the character text tagged
// with the current language. Example: with Shift latched, key 15 in language 1 gives kKeyUp for
// kVkA + 16 and then "Q", after which the latch clears.
std::vector<VirtualKeyboardModel::Output> VirtualKeyboardModel::Release(int index) {
  std::vector<Output> out;
  const KeyboardKey kind = KindOf(index);
  if (kind == KeyboardKey::kNone) return out;
  if (kind == KeyboardKey::kBackspace && upper()) {
    out.push_back({Output::kSystemKeyUp, kVkDelete, {}, 0});
  } else if (IsSystemKey(kind)) {
    out.push_back({Output::kSystemKeyUp, KeyVirtualKey(index), {}, 0});
  } else {
    if (KeyVirtualKey(index) != kVkNone) out.push_back({Output::kKeyUp, KeyVirtualKey(index), {}, 0});
    const std::string text = CharacterOf(index);
    if (!text.empty()) out.push_back({Output::kCharacter, 0, text, language()});
  }
  // A latched Shift lasts for one key.
  if (!IsStateKey(kind)) shift_latched_ = false;
  return out;
}

}  // namespace quillon
