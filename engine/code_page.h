// Code pages: the two single-byte character sets in which the engine keeps
// text, Windows-1252 (English) and Windows-1254 (Turkish), as tables from a
// byte to its Unicode code point, and conversions between them and UTF-8 for
// the places where text leaves or enters the engine (the terminal, the window,
// the dictionary compiler's checks).
//
// Every byte has a code point. The bytes that a page leaves undefined (1252:
// 0x81, 0x8D, 0x8F, 0x90, 0x9D; 1254: 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D,
// 0x9E) map to the C1 control of the same value (U+0081 ...), as Windows does,
// so that any byte string survives CodePageToUtf8 followed by Utf8ToCodePage
// unchanged. Byte 0 maps to U+0000.
//
// Utf8ToCodePage is exact: a character that the page lacks is not
// approximated; it becomes '?' and the call returns false. Transliteration is
// the compiler's business (tools/compiler/transliterate.h), not the engine's.
//
// Thread-safe: the tables are constant and the functions are pure.

#ifndef QUILLON_ENGINE_CODE_PAGE_H_
#define QUILLON_ENGINE_CODE_PAGE_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

constexpr int kCodePageWestern = 1252;  // English
constexpr int kCodePageTurkish = 1254;  // Turkish

extern const uint16_t kWindows1252ToUnicode[256];
extern const uint16_t kWindows1254ToUnicode[256];

// The table of code_page, or nullptr unless it is 1252 or 1254.
const uint16_t* CodePageTable(int code_page);

// The byte that stands for code point cp in code_page, or -1 when the page has
// no such character (or the page is unknown).
int CodePointToCodePageByte(uint32_t cp, int code_page);

// The code page of a dictionary language: 1254 for Turkish (11), 1252 else.
int LanguageCodePage(int language);


// bytes (any values, NULs included) as UTF-8. An unknown code_page gives "".
std::string CodePageToUtf8(std::string_view bytes, int code_page);

// Replaces *out with utf8 in code_page. Returns true when every character was
// well-formed UTF-8 and exists in the page. Otherwise each character the page
// lacks, and each ill-formed sequence, becomes one '?', and the result is
// false. Ill-formed means: a byte that cannot start a sequence (a lone
// continuation byte, C0, C1, F5-FF), a sequence cut short by the end of the
// input or by a byte that is not a continuation, an overlong form, a
// surrogate (U+D800-U+DFFF) or a value above U+10FFFF. A bad sequence is
// replaced by the longest prefix that could have started a valid one, so
// decoding resumes at the first byte that is not part of it. Never reads
// outside utf8. An unknown code_page leaves *out empty and returns false.
// REQUIRES: out != nullptr.
bool Utf8ToCodePage(std::string_view utf8, int code_page, std::string* out);

// Decodes one UTF-8 character at the start of text. On success returns its
// length (1-4) and sets *cp; on an ill-formed sequence returns -(the number of
// bytes to skip), at least 1, and leaves *cp unspecified; on empty text
// returns 0. Shared by the converters that must agree on what is well-formed.
// REQUIRES: cp != nullptr.
int DecodeUtf8(std::string_view text, uint32_t* cp);

// Appends code point cp (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(uint32_t cp, std::string* out);

}  // namespace quillon

#endif  // QUILLON_ENGINE_CODE_PAGE_H_
