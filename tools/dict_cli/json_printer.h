// quillon-dict --json: each word's lookup as one JSON document on one line,
// for scripts. The answers are those of PrintWordLookup (dict_printer.h);
// only the shape differs. Every text is UTF-8; control characters in stored
// texts are escaped by the JSON writer, and bytes that are not UTF-8 in a
// typed word become U+FFFD, so every line parses.
//
//   {"word": "abandon",                        as typed
//    "directions": [{"from": "English", "to": "Turkish"}, ...],   tried
//    "found": true,
//    "entries": [{"headword": "abandon", "from": "English", "to": "Turkish",
//                 "translations": [{"text": "terk etmek",
//                                   "part_of_speech": "V", "gender": ""}]}],
//    "nearest": [],
//    "suggestions": []}
//
// A miss has "found": false, "entries": [] and, for each language that can
// write the word, {"language": "English", "headwords": [...], "nearest":
// "film"}: the headwords a person sees around the nearest one; and
// "suggestions" lists what the fallbacks offer, best first: {"headword":
// "şişman", "from": "Turkish", "to": "English", "kind": "other direction",
// "reason": "Turkish word, s → ş"}. A suggestion does not make the word found.
//
// Borrows an open database (languages 1 and 11) and sets its currentCount.
// Not thread-safe: no worker may run on the database.

#ifndef QUILLON_TOOLS_DICT_CLI_JSON_PRINTER_H_
#define QUILLON_TOOLS_DICT_CLI_JSON_PRINTER_H_

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dict_cli/dict_printer.h"

namespace quillon {

class DictionaryDatabase;

class JsonLookupPrinter {
 public:
  // REQUIRES: database is open and outlives this object; sources are the
  // source languages to try, in order.
  JsonLookupPrinter(DictionaryDatabase* database, std::vector<int> sources, MissHelp help = {});

  // The document of word (UTF-8, as typed).
  nlohmann::ordered_json Document(std::string_view word);

  // Writes Document(word) as one line. Returns whether the word was found.
  bool Print(std::string_view word, std::ostream& out);

 private:
  DictionaryDatabase* const database_;
  const std::vector<int> sources_;
  const MissHelp help_;
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_JSON_PRINTER_H_
