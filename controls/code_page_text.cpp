#include "controls/code_page_text.h"

#include "engine/code_page.h"
#include "engine/script_class.h"

namespace quillon {

int CodePageOfLanguage(int language) { return LanguageCodePage(language); }

QString FromCodePage(const std::string& bytes, int language) {
  return QString::fromStdString(CodePageToUtf8(bytes, CodePageOfLanguage(language)));
}

QString FromPhraseOutput(const std::string& bytes, int source_language, int target_language) {
  const bool turkish = source_language == kLanguageTurkish || target_language == kLanguageTurkish;
  return FromCodePage(bytes, turkish ? kLanguageTurkish : target_language);
}

std::string ToCodePage(const QString& text, int language) {
  std::string out;
  Utf8ToCodePage(text.toStdString(), CodePageOfLanguage(language), &out);
  return out;
}

}  // namespace quillon
