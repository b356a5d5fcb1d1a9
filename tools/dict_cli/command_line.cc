// quillon-dict's arguments and its run; see command_line.h.

#include "tools/dict_cli/command_line.h"

#include <istream>
#include <memory>
#include <ostream>

#include "assist/assistant.h"
#include "assist/speech.h"
#include "assist/system_morphology.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"
#include "tools/dict_cli/batch_interpreter.h"
#include "tools/dict_cli/default_data_dir.h"
#include "tools/dict_cli/dict_printer.h"
#include "tools/dict_cli/say_command.h"
#ifdef QUILLON_HAVE_JSON
#include "tools/dict_cli/json_printer.h"
#endif

#ifndef QUILLON_VERSION
#error "QUILLON_VERSION must be defined by the build (the project's version)"
#endif

namespace quillon {

namespace {

const char kProgram[] = "quillon-dict";

std::string Usage() {
  return std::string() +
         "usage: quillon-dict [--data DIR] [--from LANG] [--json] WORD...\n"
         "       quillon-dict [--data DIR] [--from LANG] --search TEXT\n"
         "       quillon-dict [--data DIR] [--from LANG] --phrase TEXT\n"
         "       quillon-dict [--data DIR] --list [LANG]\n"
         "       quillon-dict [--data DIR] --batch\n"
         "       quillon-dict [--data DIR] [--from LANG] --say TEXT\n"
         "       quillon-dict --help | --version\n"
         "\n"
         "Looks words up in the English-Turkish dictionary, in both directions, and\n"
         "prints their translations with part of speech and gender. A word that is not\n"
         "a headword shows what it may have meant, with the reason (the same letters\n"
         "without Turkish marks or case, a word of the other language, the same keys on\n"
         "another keyboard layout, a spelling one or two letters off), and the\n"
         "headwords nearest to it. Text is read and written as UTF-8.\n"
         "\n"
         "  --data DIR     the database folder (default: " +
         DefaultDataDir() +
         ")\n"
         "  --from LANG    the source language only: 1 English, 11 Turkish\n"
         "                 (default: both; English for --phrase)\n"
         "  --json         prints each word's lookup as one JSON document on one line:\n"
         "                   {\"word\": as typed, \"directions\": [{\"from\", \"to\"}...],\n"
         "                    \"found\": true/false,\n"
         "                    \"entries\": [{\"from\", \"to\", \"headword\", \"translations\":\n"
         "                      [{\"text\", \"part_of_speech\", \"gender\"}...]}...],\n"
         "                    \"nearest\": [{\"language\", \"headwords\": [...], \"nearest\"}...],\n"
         "                    \"suggestions\": [{\"headword\", \"from\", \"to\", \"kind\",\n"
         "                      \"reason\"}...]}\n"
         "                 (\"nearest\" lists, for a miss, the headwords around the\n"
         "                 nearest one; \"suggestions\" what it may have meant)" +
         std::string(DictCliHasJson() ? ""
                                      : "; not in this build: it\n"
                                        "                 was built without nlohmann-json") +
         "\n"
         "  --search TEXT  lists the headwords that contain TEXT, in any case\n"
         "  --phrase TEXT  translates a phrase, word group by word group\n"
         "  --list [LANG]  lists every headword with its number\n"
         "  --batch        answers commands from standard input, one line each:\n"
         "                   count LANG, headword LANG N, find LANG TEXT, exact LANG TEXT,\n"
         "                   translate SRC TGT N, first SRC TGT N, lookup SRC TGT TEXT,\n"
         "                   search LANG TEXT, phrase SRC TGT TEXT\n"
         "                 with the fields separated by TAB and texts as the stored\n"
         "                 bytes (Windows-1252 English, Windows-1254 Turkish)\n"
         "  --say TEXT     says TEXT aloud with espeak-ng, in LANG, else in the language\n"
         "                 that has it as a headword, else by its letters" +
         std::string(SpeechBuilt() ? "" : "; not in this\n                 build: it was built without espeak-ng") +
         "\n"
         "  --help         shows this text\n"
         "  --version      shows the version\n"
         "\n"
         "Exit status: 0 done, 1 something asked for was not found, 2 wrong arguments,\n"
         "3 the database cannot be opened, 4 the output cannot be written, 5 --say\n"
         "cannot speak.\n";
}

bool ParseLanguage(const std::string& text, int* language) {
  if (text == "1") {
    *language = kLanguageEnglish;
  } else if (text == "11") {
    *language = kLanguageTurkish;
  } else {
    return false;
  }
  return true;
}

const char* ModeOption(DictCliOptions::Mode mode) {
  switch (mode) {
    case DictCliOptions::Mode::kSearch:
      return "--search";
    case DictCliOptions::Mode::kPhrase:
      return "--phrase";
    case DictCliOptions::Mode::kList:
      return "--list";
    case DictCliOptions::Mode::kBatch:
      return "--batch";
    case DictCliOptions::Mode::kSay:
      return "--say";
    case DictCliOptions::Mode::kHelp:
      return "--help";
    case DictCliOptions::Mode::kVersion:
      return "--version";
    case DictCliOptions::Mode::kLookUp:
      break;
  }
  return "";
}

// Flushes out and turns a failed write into its exit code.
int Finish(std::ostream& out, std::ostream& err, int code) {
  out.flush();
  if (!out) {
    err << kProgram << ": cannot write the output\n";
    return kExitOutputFailed;
  }
  return code;
}

}  // namespace

std::string ParseDictCliArguments(const std::vector<std::string>& args, DictCliOptions* options) {
  using Mode = DictCliOptions::Mode;
  *options = DictCliOptions();
  bool mode_given = false;
  bool options_done = false;
  int list_language = 0;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--" ends the options, so a word may start with '-'; "-" alone is a word.
    if (options_done || arg.size() < 2 || arg[0] != '-') {
      options->words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_done = true;
      continue;
    }
    std::string name = arg;
    std::string value;
    bool has_value = false;  // --name=value
    const size_t equals = arg.find('=');
    if (arg.compare(0, 2, "--") == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      has_value = true;
    }
    auto take_value = [&]() {
      if (has_value) return true;
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    auto set_mode = [&](Mode mode) -> std::string {
      if (mode_given) {
        return options->mode == mode ? name + " is given twice"
                                     : name + " cannot be combined with " + ModeOption(options->mode);
      }
      options->mode = mode;
      mode_given = true;
      return "";
    };

    std::string problem;
    if (name == "--help" || name == "-h" || name == "--version" || name == "--batch") {
      if (has_value) return name + " takes no value";
      problem = set_mode(name == "--version" ? Mode::kVersion
                         : name == "--batch" ? Mode::kBatch
                                             : Mode::kHelp);
    } else if (name == "--search" || name == "--phrase" || name == "--say") {
      if (!take_value()) return name + " needs a text";
      problem = set_mode(name == "--search" ? Mode::kSearch : name == "--phrase" ? Mode::kPhrase : Mode::kSay);
      options->text = value;
    } else if (name == "--list") {
      problem = set_mode(Mode::kList);
      // The language is optional: take the next argument only when it is one.
      if (has_value) {
        if (!ParseLanguage(value, &list_language)) return "--list takes 1 or 11, not \"" + value + "\"";
      } else if (i + 1 < args.size() && ParseLanguage(args[i + 1], &list_language)) {
        ++i;
      }
    } else if (name == "--json") {
      if (has_value) return "--json takes no value";
      if (!DictCliHasJson()) return "--json is not in this build (it was built without nlohmann-json)";
      options->json = true;
    } else if (name == "--from") {
      if (!take_value()) return "--from needs a language: 1 or 11";
      if (!ParseLanguage(value, &options->from)) return "--from takes 1 or 11, not \"" + value + "\"";
    } else if (name == "--data") {
      if (!take_value() || value.empty()) return "--data needs a folder";
      options->data_dir = value;
    } else {
      return "unknown option " + name;
    }
    if (!problem.empty()) return problem;
  }

  if (options->json && options->mode != Mode::kLookUp && options->mode != Mode::kHelp &&
      options->mode != Mode::kVersion) {
    return std::string("--json cannot be combined with ") + ModeOption(options->mode);
  }
  switch (options->mode) {
    case Mode::kHelp:
    case Mode::kVersion:
      return "";
    case Mode::kLookUp:
      if (options->words.empty()) return "no word to look up";
      return "";
    case Mode::kSearch:
    case Mode::kPhrase:
    case Mode::kSay:
      for (const std::string& word : options->words) options->text += " " + word;
      options->words.clear();
      return "";
    case Mode::kList:
    case Mode::kBatch:
      break;
  }
  if (!options->words.empty()) {
    return "unexpected argument \"" + options->words[0] + "\" after " + ModeOption(options->mode);
  }
  if (options->mode == Mode::kBatch && options->from != 0) return "--from does not apply to --batch";
  if (list_language != 0) {
    if (options->from != 0 && options->from != list_language)
      return "--list and --from name different languages";
    options->from = list_language;
  }
  return "";
}

bool DictCliHasJson() {
#ifdef QUILLON_HAVE_JSON
  return true;
#else
  return false;
#endif
}

std::string DictCliVersionLine() { return std::string(kProgram) + " " + QUILLON_VERSION; }

int RunDictCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  using Mode = DictCliOptions::Mode;
  DictCliOptions options;
  const std::string problem = ParseDictCliArguments(args, &options);
  if (!problem.empty()) {
    err << kProgram << ": " << problem << "\nTry '" << kProgram << " --help'.\n";
    return kExitUsage;
  }
  if (options.mode == Mode::kHelp) {
    out << Usage();
    return Finish(out, err, kExitOk);
  }
  if (options.mode == Mode::kVersion) {
    out << DictCliVersionLine() << '\n';
    return Finish(out, err, kExitOk);
  }

  const std::string dir = options.data_dir.empty() ? DefaultDataDir() : options.data_dir;
  DictionaryDatabase database;
  const Status status = database.OpenDirectory(dir, kLanguageEnglish, kLanguageTurkish);
  if (options.mode == Mode::kSay) {
    // Without the database the letters choose the language.
    const int language = SayLanguage(status.ok() ? &database : nullptr, options.text, options.from);
    return Finish(out, err, SayText(options.text, language, err));
  }
  if (!status.ok()) {
    err << kProgram << ": cannot open the dictionary database in \"" << dir << "\": " << status.ToString()
        << "\nGive the folder that holds l1_key.bin with --data DIR.\n";
    return kExitNoDatabase;
  }

  const std::vector<int> sources = options.from != 0 ? std::vector<int>{options.from}
                                                     : std::vector<int>{kLanguageEnglish, kLanguageTurkish};
  // The fallbacks read the fold files, or every headword when there are
  // none: only a miss opens them.
  std::unique_ptr<Assistant> assistant;
  MissHelp help;
  help.assistant = [&assistant, &database, &dir]() {
    if (assistant == nullptr) assistant = std::make_unique<Assistant>(&database, dir);
    return assistant.get();
  };
  std::unique_ptr<StemSource> stems;
  bool stems_opened = false;
  help.stems = [&stems, &stems_opened]() {
    if (!stems_opened) {
      stems = OpenSystemMorphology();
      stems_opened = true;
    }
    return stems.get();
  };
  int code = kExitOk;
  switch (options.mode) {
    case Mode::kLookUp:
#ifdef QUILLON_HAVE_JSON
      if (options.json) {
        JsonLookupPrinter printer(&database, sources, help);
        for (const std::string& word : options.words) {
          if (!printer.Print(word, out)) code = kExitNotFound;
        }
        break;
      }
#endif
      for (size_t i = 0; i < options.words.size(); ++i) {
        if (i > 0) out << '\n';
        if (!PrintWordLookup(&database, options.words[i], sources, out, help)) code = kExitNotFound;
      }
      break;
    case Mode::kSearch:
      for (size_t i = 0; i < sources.size(); ++i) {
        if (i > 0) out << '\n';
        PrintHeadwordSearch(&database, options.text, sources[i], out);
      }
      break;
    case Mode::kPhrase:
      if (!PrintPhraseTranslation(&database, options.text,
                                  options.from != 0 ? options.from : kLanguageEnglish, out)) {
        code = kExitNotFound;
      }
      break;
    case Mode::kList:
      for (size_t i = 0; i < sources.size(); ++i) {
        if (i > 0) out << '\n';
        PrintHeadwordList(&database, sources[i], out);
      }
      break;
    case Mode::kBatch: {
      BatchInterpreter interpreter(&database);
      interpreter.Run(in, out);
      break;
    }
    case Mode::kSay:
    case Mode::kHelp:
    case Mode::kVersion:
      break;
  }
  return Finish(out, err, code);
}

}  // namespace quillon
