// The batch command interpreter; see batch_interpreter.h for the commands.

#include "tools/dict_cli/batch_interpreter.h"

#include <atomic>
#include <charconv>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

std::string Error(const std::string& message) { return "error: " + message; }

// Parses a whole decimal number that fits 32 bits: an optional '-' and
// digits, nothing else (no '+', no spaces).
bool ParseNumber(std::string_view field, int32_t* value) {
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, *value, 10);
  return ec == std::errc() && ptr == end;
}

bool ParseLanguage(std::string_view field, int* language) {
  int32_t value = 0;
  if (!ParseNumber(field, &value)) return false;
  if (value != kLanguageEnglish && value != kLanguageTurkish) return false;
  *language = value;
  return true;
}

// Writes every line break of an answer (CR LF, LF or a lone CR) as the two
// characters backslash and n, so the answer stays one line. Phrase
// translations have line breaks of their own; stored texts come from a file.
std::string EscapeLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

struct BatchInterpreter::Arguments {
  int languages[2] = {0, 0};  // LANG, or SRC and TGT
  int32_t number = 0;         // N
  std::string_view text;      // TEXT
};

// fields: one letter per field after the name: L a language id, N a
// number, T a text (always last: it takes the rest of the line).
struct BatchInterpreter::Command {
  const char* name;
  const char* fields;
  const char* usage;
  std::string (BatchInterpreter::*run)(const Arguments& args);
};

const BatchInterpreter::Command BatchInterpreter::kCommands[] = {
    {"count", "L", "count<TAB>LANG", &BatchInterpreter::Count},
    {"headword", "LN", "headword<TAB>LANG<TAB>N", &BatchInterpreter::Headword},
    {"find", "LT", "find<TAB>LANG<TAB>TEXT", &BatchInterpreter::Find},
    {"exact", "LT", "exact<TAB>LANG<TAB>TEXT", &BatchInterpreter::Exact},
    {"translate", "LLN", "translate<TAB>SRC<TAB>TGT<TAB>N", &BatchInterpreter::Translate},
    {"first", "LLN", "first<TAB>SRC<TAB>TGT<TAB>N", &BatchInterpreter::First},
    {"lookup", "LLT", "lookup<TAB>SRC<TAB>TGT<TAB>TEXT", &BatchInterpreter::LookUp},
    {"search", "LT", "search<TAB>LANG<TAB>TEXT", &BatchInterpreter::Search},
    {"phrase", "LLT", "phrase<TAB>SRC<TAB>TGT<TAB>TEXT", &BatchInterpreter::Phrase},
};

BatchInterpreter::BatchInterpreter(DictionaryDatabase* database) : database_(database) {}

std::string BatchInterpreter::Execute(std::string_view line) {
  bool malformed;
  return Answer(line, &malformed);
}

std::string BatchInterpreter::Answer(std::string_view line, bool* malformed) {
  *malformed = true;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) return Error("empty command");
  // The engine takes NUL-terminated texts: a NUL would silently cut one.
  if (line.find('\0') != std::string_view::npos) return Error("NUL byte in the command");

  size_t tab = line.find('\t');
  const std::string_view name = line.substr(0, tab);
  const Command* command = nullptr;
  for (const Command& c : kCommands) {
    if (name == c.name) command = &c;
  }
  if (command == nullptr) return Error("unknown command \"" + std::string(name) + "\"");
  const std::string usage_error = Error("usage: " + std::string(command->usage));

  Arguments args;
  int languages = 0;
  for (const char* kind = command->fields; *kind != '\0'; ++kind) {
    if (tab == std::string_view::npos) return usage_error;  // too few fields
    const size_t start = tab + 1;
    if (*kind == 'T') {
      args.text = line.substr(start);
      tab = std::string_view::npos;
      break;
    }
    tab = line.find('\t', start);
    const std::string_view field =
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    if (*kind == 'L') {
      if (!ParseLanguage(field, &args.languages[languages++])) {
        return Error("language must be 1 or 11, not \"" + std::string(field) + "\"");
      }
    } else if (!ParseNumber(field, &args.number)) {
      return Error("N must be a whole decimal number, not \"" + std::string(field) + "\"");
    }
  }
  if (tab != std::string_view::npos) return usage_error;  // too many fields
  if (languages == 2 && args.languages[0] == args.languages[1]) {
    return Error("the source and target languages must differ");
  }
  *malformed = false;
  return EscapeLineBreaks((this->*command->run)(args));
}

size_t BatchInterpreter::Run(std::istream& in, std::ostream& out) {
  size_t errors = 0;
  std::string line;
  while (std::getline(in, line)) {
    bool malformed;
    const std::string answer = Answer(line, &malformed);
    if (malformed) ++errors;
    out << answer << '\n';
    if (in.rdbuf()->in_avail() <= 0) out.flush();
  }
  out.flush();
  return errors;
}

std::string BatchInterpreter::Count(const Arguments& args) {
  return std::to_string(database_->CountOf(args.languages[0]));
}

std::string BatchInterpreter::Headword(const Arguments& args) {
  return database_->GetHeadword(args.number, args.languages[0]);
}

std::string BatchInterpreter::Find(const Arguments& args) {
  const int language = args.languages[0];
  database_->SetCurrentCount(database_->CountOf(language));
  return std::to_string(database_->FindEntry(std::string(args.text).c_str(), language, false));
}

std::string BatchInterpreter::Exact(const Arguments& args) {
  return std::to_string(database_->FindEntry(std::string(args.text).c_str(), args.languages[0], true));
}

std::string BatchInterpreter::Translate(const Arguments& args) {
  return Translation(args.number, args.languages[0], args.languages[1], false);
}

std::string BatchInterpreter::First(const Arguments& args) {
  return Translation(args.number, args.languages[0], args.languages[1], true);
}

std::string BatchInterpreter::LookUp(const Arguments& args) {
  const int32_t number = database_->FindEntry(std::string(args.text).c_str(), args.languages[0], true);
  if (number < 0) return "-1";
  return std::to_string(number) + '\t' + Translation(number, args.languages[0], args.languages[1], false);
}

std::string BatchInterpreter::Translation(int32_t number, int source, int target, bool first_only) {
  const TranslationResult result = database_->GetTranslation(number, source, target, first_only);
  std::string answer = std::to_string(result.count) + '\t' + std::to_string(result.direction);
  if (result.stored_texts == 0) return answer + "\t???";
  for (int i = 0; i < result.stored_texts; ++i) {
    answer += '\t';
    answer += std::to_string(result.tags[i]);
    answer += '\t';
    answer += result.Text(i);
  }
  return answer;
}

std::string BatchInterpreter::Search(const Arguments& args) {
  const int language = args.languages[0];
  database_->SetCurrentCount(database_->CountOf(language));
  std::string answer;
  bool first = true;
  HeadwordSearchCallbacks callbacks;
  callbacks.found = [&answer, &first](const std::string& headword) {
    if (!first) answer += '\t';
    answer += headword;
    first = false;
  };
  const std::atomic<bool> abort{false};
  HeadwordSearchWorker(database_, language, std::string(args.text), abort, callbacks);
  return answer;
}

std::string BatchInterpreter::Phrase(const Arguments& args) {
  const std::atomic<bool> abort{false};
  return PhraseTranslationWorker(database_, args.languages[0], args.languages[1], std::string(args.text), abort,
                                 nullptr);
}

}  // namespace quillon
