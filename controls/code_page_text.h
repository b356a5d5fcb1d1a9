// Where dictionary text meets the window: the engine keeps texts as bytes in
// the code page of their language (Windows-1252 for English, Windows-1254 for
// Turkish); Qt shows QString. These two functions are the only crossing.

#ifndef QUILLON_CONTROLS_CODE_PAGE_TEXT_H_
#define QUILLON_CONTROLS_CODE_PAGE_TEXT_H_

#include <QString>
#include <string>

namespace quillon {

// The code page of a dictionary language: 1254 for Turkish, 1252 otherwise.
int CodePageOfLanguage(int language);

// Bytes of `language`'s code page to Unicode.
QString FromCodePage(const std::string& bytes, int language);

// The phrase translation's output: translations in the target language with
// untranslated words copied from the source, each in its own code page. For
// English and Turkish it is read with the Turkish page, which agrees with the
// Western one on every letter but the Icelandic ones and z-caron; so a copied
// "Ayşe" stays "Ayşe" in English output instead of turning into "Ayþe".
QString FromPhraseOutput(const std::string& bytes, int source_language, int target_language);

// Unicode to `language`'s code page. A character the page cannot hold
// becomes '?', so the result never matches a headword it should not.
std::string ToCodePage(const QString& text, int language);

}  // namespace quillon

#endif  // QUILLON_CONTROLS_CODE_PAGE_TEXT_H_
