// `quillon-dict --say TEXT`: the language a text is spoken in, and the
// speaking itself through assist/speech.h (espeak-ng, optional).
//
// Thread-compatible: the database is borrowed for the call.

#ifndef QUILLON_TOOLS_DICT_CLI_SAY_COMMAND_H_
#define QUILLON_TOOLS_DICT_CLI_SAY_COMMAND_H_

#include <iosfwd>
#include <string>

namespace quillon {

class DictionaryDatabase;

// The language to say text (UTF-8) in: `from` when it is not 0; else the
// first of English and Turkish that has text as a headword (database may be
// null: none has); else Turkish when text has a letter that only Turkish
// of the two writes (ç ğ ı İ ö ş ü), else English.
int SayLanguage(DictionaryDatabase* database, const std::string& text, int from);

// Says text in language on the sound device and waits until it is said.
// Returns kExitOk, or kExitNoSpeech with a message on err.
int SayText(const std::string& text, int language, std::ostream& err);

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_SAY_COMMAND_H_
