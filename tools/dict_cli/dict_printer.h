// The people's face of quillon-dict: word lookups, headword lists, headword
// searches and phrase translations, printed for a terminal.
//
// People type and read UTF-8; the database stores each language in its code
// page (Windows-1252 English, Windows-1254 Turkish). So every text a person
// gives is converted into the code page of the language it is looked up in,
// and every text printed is converted back from the code page of the
// language it belongs to. A typed word is tried as English and as Turkish:
// "şarkı" cannot be English, "café" can be both.
//
// Each function borrows an open database (languages 1 and 11) and may set
// its currentCount. Not thread-safe: no worker may run on the database.

#ifndef QUILLON_TOOLS_DICT_CLI_DICT_PRINTER_H_
#define QUILLON_TOOLS_DICT_CLI_DICT_PRINTER_H_

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class Assistant;
class DictionaryDatabase;
class StemSource;

// What a miss may ask for: the lookup's fallbacks and the morphology, each
// built only when first needed (the fallbacks read every headword, the
// morphology loads Hunspell's dictionaries). Either may be empty or give
// nullptr: then a miss offers no suggestions, or no inflected forms.
struct MissHelp {
  std::function<const Assistant*()> assistant;
  std::function<const StemSource*()> stems;
};

// How many headwords a miss shows around the nearest one.
constexpr int kNearestHeadwordsShown = 5;

// "English" for 1, "Turkish" for 11.
const char* LanguageName(int language);
// The other language of the edition: 11 for 1, 1 for 11.
int OtherLanguage(int language);

// What a word lookup found, every text in UTF-8: the faces print it.
struct WordLookup {
  struct Translation {
    std::string text;            // "context: word" already shown as "word"
    std::string part_of_speech;  // "V", "N", "PHR"... or ""
    std::string gender;          // "F", "PL"... or ""
  };
  struct Entry {
    int source = 0;  // the headword's language; the translations are in the other
    std::string headword;
    std::vector<Translation> translations;
  };
  // The headwords around the nearest one of a language, for a miss.
  struct Nearest {
    int language = 0;
    std::vector<std::string> headwords;
    size_t nearest = 0;  // index of the nearest in headwords
  };

  // A headword the fallbacks offer for a miss (assist/assistant.h).
  struct Suggested {
    std::string kind;      // "folded", "inflected", "other direction", "wrong layout", "did you mean"
    std::string headword;
    int language = 0;      // the headword's language; look it up from there
    std::string reason;    // "s → ş", "typed on Turkish F instead of US", "one letter off"...
  };

  bool found = false;
  // False when no source language's code page can write the word.
  bool writable = false;
  std::vector<Entry> entries;    // when found
  std::vector<Nearest> nearest;  // when not found
  std::vector<Suggested> suggestions;  // when not found, best first
};

// Looks word (UTF-8) up as a headword of each source language in turn, as
// PrintWordLookup prints it. A miss asks help for suggestions, from the
// first source language's point of view.
WordLookup LookUpWord(DictionaryDatabase* database, std::string_view word, const std::vector<int>& sources,
                      const MissHelp& help = {});

// Looks word (UTF-8) up as a headword of each source language in turn and
// prints every entry it names, headwords equal up to case included:
//
//   abandon (English → Turkish)
//     1. terk etmek [V]
//     2. bırakmak [V]
//
// When it is a headword in none of them, prints that it was not found and,
// for each source language whose letters can write it, the headwords around
// the nearest one, the nearest marked with ">", after the suggestions of
// help, each with its direction and reason:
//
//   Did you mean:
//     şişman (Turkish → English): Turkish word, s → ş
//
// Returns whether it was found.
bool PrintWordLookup(DictionaryDatabase* database, std::string_view word, const std::vector<int>& sources,
                     std::ostream& out, const MissHelp& help = {});

// Prints a heading and every headword of language with its number.
void PrintHeadwordList(DictionaryDatabase* database, int language, std::ostream& out);

// Prints a heading and the headwords of language that contain text (UTF-8),
// ignoring case. Returns how many were listed.
size_t PrintHeadwordSearch(DictionaryDatabase* database, std::string_view text, int language,
                           std::ostream& out);

// Translates text (UTF-8) word group by word group and prints the result,
// one output line per line of the text. Returns false, having said why,
// when the source language's code page cannot write the text.
bool PrintPhraseTranslation(DictionaryDatabase* database, std::string_view text, int source_language,
                            std::ostream& out);

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_DICT_PRINTER_H_
