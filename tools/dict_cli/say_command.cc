// quillon-dict --say; see say_command.h.

#include "tools/dict_cli/say_command.h"

#include <ostream>
#include <string_view>

#include "assist/speech.h"
#include "assist/utf8_text.h"
#include "engine/script_class.h"
#include "tools/dict_cli/command_line.h"
#include "tools/dict_cli/dict_printer.h"

namespace quillon {

int SayLanguage(DictionaryDatabase* database, const std::string& text, int from) {
  if (from != 0) return from;
  if (database != nullptr) {
    const WordLookup lookup = LookUpWord(database, text, {kLanguageEnglish, kLanguageTurkish});
    if (lookup.found && !lookup.entries.empty()) return lookup.entries.front().source;
  }
  static constexpr std::u32string_view kTurkishOnly = U"çğıİöşüÇĞÖŞÜ";
  for (const char32_t c : DecodeUtf8(text)) {
    if (kTurkishOnly.find(c) != std::u32string_view::npos) return kLanguageTurkish;
  }
  return kLanguageEnglish;
}

int SayText(const std::string& text, int language, std::ostream& err) {
  if (!SpeechBuilt()) {
    err << "quillon-dict: cannot speak: this build has no espeak-ng, or libespeak-ng.so.1 is not installed\n";
    return kExitNoSpeech;
  }
  std::unique_ptr<Speech> speech = Speech::Open(Speech::Output::kSoundDeviceWaiting);
  if (speech == nullptr) {
    err << "quillon-dict: cannot speak: espeak-ng cannot load its data (apt-get install espeak-ng-data)\n";
    return kExitNoSpeech;
  }
  if (!speech->Say(text, language)) {
    err << "quillon-dict: cannot speak \"" << text << "\" in " << LanguageName(language) << ": "
        << speech->error() << '\n';
    return kExitNoSpeech;
  }
  speech->Wait();
  return kExitOk;
}

}  // namespace quillon
