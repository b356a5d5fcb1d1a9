// UTF-8 text as code points, and Turkish small letters: the few letter
// operations the fallbacks and the dictionary compiler share. Typed text
// reaches them from the window and the command line, already UTF-8.
//
// Thread-safe: plain functions.

#ifndef QUILLON_ASSIST_UTF8_TEXT_H_
#define QUILLON_ASSIST_UTF8_TEXT_H_

#include <string>

namespace quillon {

// The code points of s. A malformed sequence gives U+FFFD for its lead byte
// and decoding goes on after it; never reads past the end of s.
std::u32string DecodeUtf8(const std::string& s);

// s as UTF-8.
std::string EncodeUtf8(const std::u32string& s);

// The small form of a letter by Turkish rules: I -> ı, İ -> i, Ç -> ç ...;
// other code points unchanged.
char32_t TurkishSmallLetter(char32_t c);
std::u32string TurkishSmallLetters(std::u32string s);

}  // namespace quillon

#endif  // QUILLON_ASSIST_UTF8_TEXT_H_
