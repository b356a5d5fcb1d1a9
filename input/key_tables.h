// The character tables of the emulated layouts: what each punctuation key
// (in kPunctuationScanCodes order) and each letter key (A..Z by the US
// letter printed at its place) types on each level. Bytes are Windows-1252
// for the English layouts and Windows-1254 for the Turkish ones; 0 means
// that the key has no character on that level (the press types nothing).
//
// key_translator.cc reads them; key_translator_test.cc and
// xkb_layout_test.cc check them.

#ifndef QUILLON_INPUT_KEY_TABLES_H_
#define QUILLON_INPUT_KEY_TABLES_H_

#include <cstdint>

#include "input/key_codes.h"

namespace quillon {

using PunctuationRow = uint8_t[kPunctuationKeyCount];
using LetterRow = uint8_t[26];

extern const PunctuationRow kUsLower;
extern const PunctuationRow kUsUpper;
extern const PunctuationRow kUsIntlRightAltLower;
extern const PunctuationRow kUsIntlRightAltUpper;
extern const PunctuationRow kTurkishQLower;
extern const PunctuationRow kTurkishQUpper;
extern const PunctuationRow kTurkishQRightAlt;
extern const PunctuationRow kTurkishFLower;
extern const PunctuationRow kTurkishFUpper;
extern const PunctuationRow kTurkishFRightAlt;

extern const LetterRow kUsIntlRightAltLetterLower;
extern const LetterRow kUsIntlRightAltLetterUpper;
extern const LetterRow kTurkishFLetterLower;
extern const LetterRow kTurkishFLetterUpper;
extern const LetterRow kTurkishFRightAltLetter;

}  // namespace quillon

#endif  // QUILLON_INPUT_KEY_TABLES_H_
