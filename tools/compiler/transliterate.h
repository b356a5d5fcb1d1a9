// Transliterator converts the compiler's UTF-8 text into the code page of its
// language (Windows-1252 for English, Windows-1254 for Turkish) with iconv.
// Characters the page holds are converted exactly. A character it lacks is
// never dropped: it is replaced, first from our own table of the characters
// this data and its neighbours bring (ı ğ ş in English text, the Unicode
// hyphens, ý þ ð in Turkish text, ...), then by iconv's //TRANSLIT, and as a
// last resort by '?'. Every replacement is counted by code point in the
// CompileStats given to the constructor.
//
// iconv's transliteration depends on the LC_CTYPE locale. The compiler never
// calls setlocale, so it runs in the "C" locale, whose rules are built into
// the C library: the same input gives the same bytes on every run.
//
// Not thread-safe: an iconv descriptor has state. Use one per thread.

#ifndef QUILLON_TOOLS_COMPILER_TRANSLITERATE_H_
#define QUILLON_TOOLS_COMPILER_TRANSLITERATE_H_

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/status.h"
#include "tools/compiler/compile_stats.h"

namespace quillon {

class Transliterator {
 public:
  // code_page: 1252 or 1254.
  // REQUIRES: stats != nullptr and outlives the transliterator.
  Transliterator(int code_page, CompileStats* stats);
  ~Transliterator();
  Transliterator(const Transliterator&) = delete;
  Transliterator& operator=(const Transliterator&) = delete;

  // OK, or why the converter could not be opened (unknown page, no iconv).
  const Status& status() const { return status_; }
  int code_page() const { return code_page_; }

  // Converts utf8 into *out (replaced). Fails only on ill-formed UTF-8 (an
  // InvalidArgument naming the byte offset) or an unusable converter.
  // REQUIRES: out != nullptr.
  Status Convert(std::string_view utf8, std::string* out);

  // Our own replacement for code point cp in this page, or nullptr.
  const char* TableReplacement(uint32_t cp) const;

 private:
  // Converts one character that the page lacks; returns its replacement.
  std::string Replace(uint32_t cp, std::string_view utf8_char);
  // Runs cd over in, appending to *out. Returns false at the first character
  // it cannot convert, with *consumed the bytes converted before it.
  bool RunIconv(iconv_t cd, std::string_view in, std::string* out, size_t* consumed);
  // The page's bytes for the non-ASCII character utf8_char (code point cp),
  // or null when the page lacks it. iconv is asked once per character: the
  // pages are single bytes without state, so a text converts character by
  // character as it does whole, and most texts are ASCII.
  const std::string* ExactBytes(uint32_t cp, std::string_view utf8_char);

  const int code_page_;
  CompileStats* const stats_;
  Status status_;
  iconv_t exact_ = reinterpret_cast<iconv_t>(-1);
  iconv_t translit_ = reinterpret_cast<iconv_t>(-1);
  std::unordered_map<uint32_t, std::optional<std::string>> exact_bytes_;
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_TRANSLITERATE_H_
