// Word lookups as JSON documents; see json_printer.h for the shape.

#include "tools/dict_cli/json_printer.h"

#include <ostream>
#include <utility>

#include "engine/dictionary_database.h"
#include "tools/dict_cli/dict_printer.h"

namespace quillon {

namespace {

// Keys stay in the order written, as the documented shape lists them.
using json = nlohmann::ordered_json;

// A typed word may hold any bytes; the writer would throw on those that are
// not UTF-8, so they are replaced once, here.
std::string ValidUtf8(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

json Direction(int source) {
  return {{"from", LanguageName(source)}, {"to", LanguageName(OtherLanguage(source))}};
}

}  // namespace

JsonLookupPrinter::JsonLookupPrinter(DictionaryDatabase* database, std::vector<int> sources, MissHelp help)
    : database_(database), sources_(std::move(sources)), help_(std::move(help)) {}

json JsonLookupPrinter::Document(std::string_view word) {
  const WordLookup lookup = LookUpWord(database_, word, sources_, help_);
  json document = json::object();
  document["word"] = json::parse(ValidUtf8(word));
  json directions = json::array();
  for (int source : sources_) directions.push_back(Direction(source));
  document["directions"] = std::move(directions);
  document["found"] = lookup.found;

  json entries = json::array();
  for (const WordLookup::Entry& entry : lookup.entries) {
    json translations = json::array();
    for (const WordLookup::Translation& t : entry.translations) {
      translations.push_back({{"text", t.text}, {"part_of_speech", t.part_of_speech}, {"gender", t.gender}});
    }
    json item = Direction(entry.source);
    item["headword"] = entry.headword;
    item["translations"] = std::move(translations);
    entries.push_back(std::move(item));
  }
  document["entries"] = std::move(entries);

  json nearest = json::array();
  for (const WordLookup::Nearest& window : lookup.nearest) {
    nearest.push_back({{"language", LanguageName(window.language)},
                       {"headwords", window.headwords},
                       {"nearest", window.headwords[window.nearest]}});
  }
  document["nearest"] = std::move(nearest);

  json suggestions = json::array();
  for (const WordLookup::Suggested& s : lookup.suggestions) {
    json item = {{"headword", s.headword}};
    item.update(Direction(s.language));
    item["kind"] = s.kind;
    item["reason"] = s.reason;
    suggestions.push_back(std::move(item));
  }
  document["suggestions"] = std::move(suggestions);
  return document;
}

bool JsonLookupPrinter::Print(std::string_view word, std::ostream& out) {
  const json document = Document(word);
  // Stored texts come from a file: replace rather than throw on bad bytes.
  out << document.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
  return document["found"].get<bool>();
}

}  // namespace quillon
