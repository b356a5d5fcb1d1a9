// The on-screen keyboard without a window: its key geometry (a 240 x 80
// image of five 16-pixel rows), what each key types in the basic Latin and
// the national (Turkish, Windows-1254) letter set, and the state of its
// Shift, Caps Lock, national and language keys. Press and Release turn a
// click on key k into what the keyboard sends to the program: key events of
// the editing keys, which go the whole input path (emulation included), and
// characters, which go straight to the widget with the focus.
//
// input/virtual_keyboard.h paints it and delivers its output.
//
// Thread-safe: plain data; one object per keyboard.

#ifndef QUILLON_INPUT_VIRTUAL_KEYBOARD_MODEL_H_
#define QUILLON_INPUT_VIRTUAL_KEYBOARD_MODEL_H_

#include <string>
#include <vector>

namespace quillon {

constexpr int kKeyboardImageWidth = 240;
constexpr int kKeyboardImageHeight = 80;
constexpr int kKeyboardRowHeight = 16;
constexpr int kKeyboardRows = 5;
constexpr int kKeyboardColumns = 14;  // key index = row * 14 + column

enum class KeyboardKey {
  kNone,
  kCharacter,
  kSpace,
  kEscape,
  kBackspace,
  kTab,
  kCapsLock,
  kEnterUpper,
  kEnterLower,
  kShift,
  kLanguage,
  kNational,
  kDown,
  kUp,
  kLeft,
  kRight,
};

// The five keyboard images.
enum class KeyboardImage { kOther, kBasicLower, kBasicUpper, kNationalLower, kNationalUpper };

struct KeyRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Keys of `row`.
int KeyCount(int row);
// Key `index`'s rectangle in the image (the pressed-look area: 15 pixels
// high, 14 in the last row, 16 for the upper part of Enter); width 0 for no
// key.
KeyRect KeyRectOf(int index);
// The key under image point (x, y), or -1: outside the image, left of a
// row's first key (x of 0 or 1) and below the last row press nothing.
int KeyAt(int x, int y);
KeyboardKey KindOf(int index);
// The basic Latin character of a character key ('\0' for none).
char BasicCharacter(int index, bool upper);
// The national set's Windows-1254 byte of key `index`, or 0 where the key
// keeps its basic character.
unsigned char NationalCharacter(int index, bool upper);
// The virtual key the key sends (0 for the national key).
int KeyVirtualKey(int index);

class VirtualKeyboardModel {
 public:
  struct Output {
    enum Kind { kSystemKeyDown, kSystemKeyUp, kKeyDown, kKeyUp, kCharacter };
    Kind kind;
    int virtual_key;   // kind != kCharacter
    std::string text;  // kCharacter: code-page bytes of language
    int language;      // kCharacter: the language the bytes belong to
    bool operator==(const Output& o) const {
      return kind == o.kind && virtual_key == o.virtual_key && text == o.text && language == o.language;
    }
  };

  void SetLanguages(int first, int second);
  // Selects `language` for the keys; false if it is neither of the two.
  bool SelectLanguage(int language, bool keep_national_off);

  std::vector<Output> Press(int index);
  std::vector<Output> Release(int index);

  // Upper case: exactly one of Shift and Caps Lock.
  bool upper() const { return shift_latched_ != caps_on_; }
  int language() const { return languages_[language_index_]; }
  KeyboardImage image() const;
  bool capsOn() const { return caps_on_; }
  bool shiftLatched() const { return shift_latched_; }
  bool nationalOn() const { return national_on_; }

 private:
  // The character key `index` types now, as code-page bytes; "" for none.
  std::string CharacterOf(int index) const;

  int languages_[2] = {1, 1};
  int language_index_ = 1;
  bool national_on_ = false;
  bool shift_latched_ = false;
  bool caps_on_ = false;
  bool national_key_locked_ = false;
  bool language_key_locked_ = true;
};

}  // namespace quillon

#endif  // QUILLON_INPUT_VIRTUAL_KEYBOARD_MODEL_H_
