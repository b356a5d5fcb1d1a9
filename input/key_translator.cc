// The emulated layouts' key translation. One frame serves the three layouts
// with dead keys and a right-Alt level; the US layout has neither.

#include "input/key_translator.h"

#include <cstdint>

#include "input/key_codes.h"
#include "input/key_tables.h"

namespace quillon {
namespace {

enum class Layout { kUs, kUsInternational, kTurkishQ, kTurkishF };

// Right-Alt level and composition answers besides a character.
constexpr int kConsumed = 0;  // the key types nothing
constexpr int kGoOn = -1;     // the ordinary translation decides

KeyResult Pass() { return {KeyVerdict::kPass, {}}; }
KeyResult Drop() { return {KeyVerdict::kDrop, {}}; }
KeyResult Typed(std::string text) {
  if (text.empty()) return Drop();
  return {KeyVerdict::kType, std::move(text)};
}

// A letter of Windows-1252 or Windows-1254 (both agree on the lower-case
// letters our rows hold).
bool IsLetterByte(uint8_t b) {
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

// Letters follow Caps Lock as well as Shift.
bool LetterUpper(const KeyInput& key) { return key.shift != key.caps_lock; }

// The byte of punctuation key `index` from a pair of rows: Shift picks the
// upper row; Caps Lock does too, but only for a key whose character is a
// letter, so that it never shifts the digits and symbols.
uint8_t FromRows(const PunctuationRow& lower, const PunctuationRow& upper, int index, const KeyInput& key) {
  bool use_upper = key.shift;
  if (key.caps_lock && IsLetterByte(lower[index])) use_upper = !use_upper;
  return use_upper ? upper[index] : lower[index];
}

uint8_t CaseOf(char us_letter, bool upper) {
  return static_cast<uint8_t>(upper ? us_letter : us_letter - 'A' + 'a');
}

// Keys that act as themselves whatever the layout: the keypad types its
// digits and operators; editing, navigation and modifier keys, and keys
// held with Ctrl or the left Alt (shortcuts, mnemonics), go on to the
// widget unchanged. Returns true with *result set when the key is dealt
// with here.
bool HandleControlKey(const KeyInput& key, const KeyboardMode& mode, KeyResult* result) {
  const int vk = key.virtual_key;
  if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) {
    *result = Typed(std::string(1, static_cast<char>('0' + vk - kVkNumpad0)));
    return true;
  }
  switch (vk) {
    case kVkMultiply:
      *result = Typed("*");
      return true;
    case kVkAdd:
      *result = Typed("+");
      return true;
    case kVkSubtract:
      *result = Typed("-");
      return true;
    case kVkDecimal:
      *result = Typed(".");
      return true;
    case kVkDivide:
      *result = Typed("/");
      return true;
    case kVkBackspace: case kVkTab: case kVkReturn: case kVkEscape: case kVkClear:
    case kVkShift: case kVkControl: case kVkAlt: case kVkPause: case kVkCapsLock:
    case kVkPageUp: case kVkPageDown: case kVkEnd: case kVkHome:
    case kVkLeft: case kVkUp: case kVkRight: case kVkDown:
    case kVkPrintScreen: case kVkInsert: case kVkDelete:
    case kVkLeftWindows: case kVkRightWindows: case kVkApplications:
    case kVkNumLock: case kVkScrollLock:
      *result = Pass();
      return true;
    default:
      break;
  }
  if (vk >= kVkF1 && vk <= kVkF12) {
    *result = Pass();
    return true;
  }
  // Held with right Alt, Ctrl and Alt belong to the emulated right-Alt level.
  if ((key.ctrl || key.alt) && !mode.rightAltDown) {
    *result = Pass();
    return true;
  }
  return false;
}

// The key's place among the character keys.
struct CharacterKey {
  char letter = 0;   // US letter printed at its place, or 0
  int punctuation = -1;  // index in kPunctuationScanCodes, or -1
  bool space = false;
  bool IsCharacterKey() const { return letter != 0 || punctuation >= 0 || space; }
};

CharacterKey Classify(const KeyInput& key) {
  CharacterKey c;
  c.letter = UsLetterOfScanCode(key.scan_code);
  c.punctuation = PunctuationIndex(key.scan_code);
  c.space = key.scan_code == kScanSpace;
  return c;
}

// The US layout's character of a character key.
int OrdinaryUs(const KeyInput& key, const CharacterKey& c) {
  if (c.letter != 0) return CaseOf(c.letter, LetterUpper(key));
  if (c.punctuation >= 0) return FromRows(kUsLower, kUsUpper, c.punctuation, key);
  return ' ';
}

int OrdinaryTurkishQ(const KeyInput& key, const CharacterKey& c) {
  if (c.letter == 'I') return LetterUpper(key) ? 'I' : 0xFD;  // dotless ı
  if (c.letter != 0) return CaseOf(c.letter, LetterUpper(key));
  if (c.punctuation >= 0) return FromRows(kTurkishQLower, kTurkishQUpper, c.punctuation, key);
  return ' ';
}

int OrdinaryTurkishF(const KeyInput& key, const CharacterKey& c) {
  if (c.letter != 0) {
    const int i = c.letter - 'A';
    return LetterUpper(key) ? kTurkishFLetterUpper[i] : kTurkishFLetterLower[i];
  }
  if (c.punctuation >= 0) return FromRows(kTurkishFLower, kTurkishFUpper, c.punctuation, key);
  return ' ';
}

int Ordinary(Layout layout, const KeyInput& key, const CharacterKey& c) {
  switch (layout) {
    case Layout::kTurkishQ:
      return OrdinaryTurkishQ(key, c);
    case Layout::kTurkishF:
      return OrdinaryTurkishF(key, c);
    default:
      return OrdinaryUs(key, c);
  }
}

// The dead key that `key` starts, or kNoDeadKey.
int DeadKeyOf(Layout layout, const KeyInput& key, const KeyboardMode& mode) {
  const int scan = key.scan_code;
  if (layout == Layout::kUsInternational) {
    if (scan == 0x29) return key.shift ? kDeadTilde : kDeadGrave;
    if (scan == 0x28) return key.shift ? kDeadDiaeresis : kDeadAcute;
    if (scan == 0x07 && key.shift) return kDeadCircumflex;
    return kNoDeadKey;
  }
  if (scan == 0x04 && key.shift) return kDeadCircumflex;
  if (!mode.rightAltDown) return kNoDeadKey;
  switch (scan) {
    case 0x2B:
      return kDeadGrave;
    case 0x27:
      return kDeadAcute;
    case 0x1A:
      return kDeadDiaeresis;
    case 0x1B:
      return kDeadTilde;
    default:
      return kNoDeadKey;
  }
}

// What a dead key types when the next key does not compose with it.
char SpacingCharacter(Layout layout, int dead_key) {
  const bool us = layout == Layout::kUsInternational;
  switch (dead_key) {
    case kDeadGrave:
      return '`';
    case kDeadAcute:
      return us ? '\'' : static_cast<char>(0xB4);
    case kDeadCircumflex:
      return '^';
    case kDeadTilde:
      return '~';
    default:
      return us ? '"' : static_cast<char>(0xA8);
  }
}

// The vowel a key types on the layout, as 0..4 for a e i o u, or -1.
int VowelOf(Layout layout, const CharacterKey& c) {
  if (layout == Layout::kTurkishF) {
    switch (c.letter) {
      case 'F': return 0;
      case 'D': return 1;
      case 'S': return 2;
      case 'T': return 3;
      case 'A': return 4;
      default: return -1;
    }
  }
  switch (c.letter) {
    case 'A': return 0;
    case 'E': return 1;
    case 'I': return layout == Layout::kTurkishQ ? -1 : 2;  // the I key types ı there
    case 'O': return 3;
    case 'U': return 4;
    default: return -1;
  }
}

// Upper-case accented vowels (lower case is 0x20 above) by dead key and
// vowel a e i o u. Tilde has only ã and õ.
constexpr uint8_t kAccented[6][5] = {
    {0, 0, 0, 0, 0},
    {0xC0, 0xC8, 0xCC, 0xD2, 0xD9},  // grave
    {0xC1, 0xC9, 0xCD, 0xD3, 0xDA},  // acute
    {0xC2, 0xCA, 0xCE, 0xD4, 0xDB},  // circumflex
    {0xC3, 0, 0, 0xD5, 0},           // tilde
    {0xC4, 0xCB, 0xCF, 0xD6, 0xDC},  // diaeresis
};
constexpr char kPlainVowels[] = "AEIOU";

uint8_t Cased(uint8_t upper_byte, bool upper) {
  return static_cast<uint8_t>(upper ? upper_byte : upper_byte + 0x20);
}

// The composed character of dead key `dead` and `key`, or 0 when they do not
// compose.
int Compose(Layout layout, int dead, const KeyInput& key, const CharacterKey& c) {
  const bool upper = LetterUpper(key);
  const int vowel = VowelOf(layout, c);
  if (vowel >= 0) {
    if (kAccented[dead][vowel] != 0) return Cased(kAccented[dead][vowel], upper);
    // US-International drops a tilde that has no vowel to sit on.
    if (layout == Layout::kUsInternational) return Cased(static_cast<uint8_t>(kPlainVowels[vowel]), upper);
    return 0;
  }
  const bool turkish_f = layout == Layout::kTurkishF;
  const char n_key = turkish_f ? 'I' : 'N';  // the key that types n
  if (dead == kDeadTilde && c.letter == n_key) return Cased(0xD1, upper);  // Ñ
  if (layout == Layout::kUsInternational) {
    if (dead == kDeadAcute && c.letter == 'Y') return Cased(0xDD, upper);  // Ý
    if (dead == kDeadAcute && c.letter == 'C') return Cased(0xC7, upper);  // Ç
    return 0;
  }
  const bool y_key = turkish_f ? c.punctuation == PunctuationIndex(0x27) : c.letter == 'Y';
  if (dead == kDeadDiaeresis && y_key) return upper ? 0x9F : 0xFF;  // Ÿ ÿ
  // Turkish Q: the key that types i takes a circumflex (î, as in "hakîm"),
  // as the i key of Turkish F does.
  if (layout == Layout::kTurkishQ && dead == kDeadCircumflex && c.punctuation == PunctuationIndex(0x28)) {
    return Cased(0xCE, upper);
  }
  return 0;
}

// The right-Alt level: a character, kConsumed or kGoOn. Shift alone picks
// the level's case.
int RightAltLevel(Layout layout, const KeyInput& key, const CharacterKey& c) {
  const bool upper = key.shift;
  switch (layout) {
    case Layout::kUsInternational:
      if (c.letter != 0) {
        const int i = c.letter - 'A';
        return upper ? kUsIntlRightAltLetterUpper[i] : kUsIntlRightAltLetterLower[i];
      }
      if (c.punctuation >= 0) {
        return upper ? kUsIntlRightAltUpper[c.punctuation] : kUsIntlRightAltLower[c.punctuation];
      }
      return kConsumed;
    case Layout::kTurkishQ:
      if (upper) {
        if (c.letter == 'A') return 0xC6;  // Æ
        return c.letter == 'I' ? kGoOn : kConsumed;
      }
      if (c.punctuation >= 0) return kTurkishQRightAlt[c.punctuation];
      switch (c.letter) {
        case 'A': return 0xE6;  // æ
        case 'I': return 'i';
        case 'Q': return '@';
        case 'S': return 0xDF;  // ß
        default: return kConsumed;
      }
    case Layout::kTurkishF:
      if (upper) return c.letter == 'A' ? 0xC6 : kConsumed;
      if (c.punctuation >= 0) return kTurkishFRightAlt[c.punctuation];
      if (c.letter != 0) return kTurkishFRightAltLetter[c.letter - 'A'];
      return kGoOn;
    default:
      return kGoOn;
  }
}

// The frame of the layouts with dead keys and a right-Alt level.
KeyResult TranslateWithLevels(Layout layout, const KeyInput& key, KeyboardMode* mode) {
  if (key.virtual_key == kVkAlt) {
    mode->rightAltDown = key.down && key.scan_code == kScanRightAlt;
    return Pass();
  }
  if (!key.down) return Pass();
  mode->lastVirtualKey = key.virtual_key;
  KeyResult result;
  if (HandleControlKey(key, *mode, &result)) return result;
  const CharacterKey c = Classify(key);
  // Keys no layout gives a character (media keys and the like) are not
  // ours, and leave a dead key waiting.
  if (!c.IsCharacterKey()) return Pass();

  if (mode->pendingDeadKey == kNoDeadKey) {
    const int dead = DeadKeyOf(layout, key, *mode);
    if (dead != kNoDeadKey) {
      mode->pendingDeadKey = dead;
      return Drop();
    }
  }
  std::string out;
  int ch = kGoOn;
  const int dead = mode->pendingDeadKey;
  mode->pendingDeadKey = kNoDeadKey;
  if (dead != kNoDeadKey) {
    const int composed = Compose(layout, dead, key, c);
    if (composed != 0) {
      ch = composed;
    } else {
      out.push_back(SpacingCharacter(layout, dead));
      // The space bar after a dead key types the dead key's character alone.
      if (c.space) return Typed(out);
    }
  }
  if (ch == kGoOn && mode->rightAltDown) ch = RightAltLevel(layout, key, c);
  if (ch == kGoOn) ch = Ordinary(layout, key, c);
  if (ch != kConsumed) out.push_back(static_cast<char>(ch));
  return Typed(out);
}

}  // namespace

KeyResult TranslateUS(const KeyInput& key, KeyboardMode* mode) {
  if (!key.down) return Pass();
  mode->lastVirtualKey = key.virtual_key;
  // Alt combinations stay the system's: the layout has no right-Alt level.
  if (key.alt) return Pass();
  KeyResult result;
  if (HandleControlKey(key, *mode, &result)) return result;
  const CharacterKey c = Classify(key);
  if (!c.IsCharacterKey()) return Pass();
  return Typed(std::string(1, static_cast<char>(OrdinaryUs(key, c))));
}

KeyResult TranslateUSInternational(const KeyInput& key, KeyboardMode* mode) {
  return TranslateWithLevels(Layout::kUsInternational, key, mode);
}

KeyResult TranslateTurkishQ(const KeyInput& key, KeyboardMode* mode) {
  return TranslateWithLevels(Layout::kTurkishQ, key, mode);
}

KeyResult TranslateTurkishF(const KeyInput& key, KeyboardMode* mode) {
  return TranslateWithLevels(Layout::kTurkishF, key, mode);
}

bool EmulationBypassed(const KeyboardMode& mode, std::string_view active_layout_name) {
  const std::string_view name = active_layout_name.substr(0, 8);
  if (mode.language == kLanguageEnglish && mode.variant == 0) return name == "00000409" || name == "00010409";
  if (mode.language == kLanguageEnglish && mode.variant == 1) return name == "00010409" || name == "00000416";
  if (mode.language == kLanguageTurkish && mode.variant == 0) return name == "0000041f";
  if (mode.language == kLanguageTurkish && mode.variant == 1) return name == "0001041F";
  return false;
}

KeyResult PreTranslateKey(const KeyInput& key, std::string_view active_layout_name, KeyboardMode* mode) {
  if (!mode->enabled || EmulationBypassed(*mode, active_layout_name)) return Pass();
  if (mode->language == kLanguageEnglish) {
    if (mode->variant == 0) return TranslateUS(key, mode);
    if (mode->variant == 1) return TranslateUSInternational(key, mode);
  } else if (mode->language == kLanguageTurkish) {
    if (mode->variant == 0) return TranslateTurkishQ(key, mode);
    if (mode->variant == 1) return TranslateTurkishF(key, mode);
  }
  return Pass();
}

}  // namespace quillon
