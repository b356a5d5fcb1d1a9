// The positions of a PC keyboard's character keys as scan codes.

#include "input/key_codes.h"

#include <cstring>
#include <initializer_list>

namespace quillon {

const int kPunctuationScanCodes[kPunctuationKeyCount] = {
    0x29, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
    0x0C, 0x0D, 0x1A, 0x1B, 0x2B, 0x27, 0x28, 0x33, 0x34, 0x35, 0x56,
};

namespace {

// Scan codes of the letter keys A..Z on a US keyboard.
constexpr int kLetterScanCodes[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// The US characters of the punctuation keys, unshifted and shifted, in the
// order of kPunctuationScanCodes (the extra key beside left Shift repeats
// the backslash key).
constexpr char kUsPunctuationLower[] = "`1234567890-=[]\\;',./\\";
constexpr char kUsPunctuationUpper[] = "~!@#$%^&*()_+{}|:\"<>?|";

}  // namespace

int PunctuationIndex(int scan_code) {
  for (int i = 0; i < kPunctuationKeyCount; ++i) {
    if (kPunctuationScanCodes[i] == scan_code) return i;
  }
  return -1;
}

char UsLetterOfScanCode(int scan_code) {
  for (int i = 0; i < 26; ++i) {
    if (kLetterScanCodes[i] == scan_code) return static_cast<char>('A' + i);
  }
  return 0;
}

int ScanCodeOfUsLetter(char letter) {
  if (letter < 'A' || letter > 'Z') return 0;
  return kLetterScanCodes[letter - 'A'];
}

int ScanCodeOfUsCharacter(char ascii) {
  if (ascii >= 'a' && ascii <= 'z') return ScanCodeOfUsLetter(static_cast<char>(ascii - 'a' + 'A'));
  if (ascii >= 'A' && ascii <= 'Z') return ScanCodeOfUsLetter(ascii);
  if (ascii == ' ') return kScanSpace;
  if (ascii == 0) return 0;
  // The first match: the backslash key, not the extra key beside Shift.
  for (const char* row : {kUsPunctuationLower, kUsPunctuationUpper}) {
    const char* hit = std::strchr(row, ascii);
    if (hit != nullptr) return kPunctuationScanCodes[hit - row];
  }
  return 0;
}

bool UsCharacterNeedsShift(char ascii) {
  if (ascii >= 'A' && ascii <= 'Z') return true;
  return ascii != 0 && std::strchr(kUsPunctuationUpper, ascii) != nullptr;
}

}  // namespace quillon
