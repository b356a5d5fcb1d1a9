// The command line of quillon-dict: its arguments parsed into options, and
// RunDictCli, which is the whole program but for the process around it.
// tools/quillon_dict_main.cc only hands it argv and the standard streams,
// so tests run the program through it with string streams.
//
//   quillon-dict [--data DIR] [--from LANG] [--json] WORD...   look words up
//   quillon-dict [--data DIR] [--from LANG] --search TEXT
//   quillon-dict [--data DIR] [--from LANG] --phrase TEXT
//   quillon-dict [--data DIR] --list [LANG]
//   quillon-dict [--data DIR] --batch                   see batch_interpreter.h
//   quillon-dict [--data DIR] [--from LANG] --say TEXT  see say_command.h
//   quillon-dict --help | --version
//
// Thread-safe: no state outside the call.

#ifndef QUILLON_TOOLS_DICT_CLI_COMMAND_LINE_H_
#define QUILLON_TOOLS_DICT_CLI_COMMAND_LINE_H_

#include <iosfwd>
#include <string>
#include <vector>

namespace quillon {

// Exit codes of quillon-dict.
constexpr int kExitOk = 0;
constexpr int kExitNotFound = 1;      // a looked-up word is not a headword
constexpr int kExitUsage = 2;         // the arguments are wrong
constexpr int kExitNoDatabase = 3;    // the database cannot be opened
constexpr int kExitOutputFailed = 4;  // the output could not be written
constexpr int kExitNoSpeech = 5;      // --say: no speech synthesizer or voice

struct DictCliOptions {
  enum class Mode { kLookUp, kSearch, kPhrase, kList, kBatch, kSay, kHelp, kVersion };

  Mode mode = Mode::kLookUp;
  std::string data_dir;            // empty: DefaultDataDir()
  int from = 0;                    // source language id; 0: both (English for a phrase)
  std::string text;                // of --search, --phrase and --say
  std::vector<std::string> words;  // to look up
  bool json = false;               // lookups as JSON (json_printer.h)
};

// Whether this build has --json (it needs nlohmann-json).
bool DictCliHasJson();

// Parses the arguments after the program name into *options. Returns "" or
// what is wrong with them. Words after --search TEXT, --phrase TEXT or
// --say TEXT join its text, so an unquoted phrase works.
std::string ParseDictCliArguments(const std::vector<std::string>& args, DictCliOptions* options);

// "quillon-dict " and the project's version.
std::string DictCliVersionLine();

// Runs quillon-dict with the arguments after the program name: reads
// commands from in (--batch), writes answers to out and messages about
// failures to err. Returns the exit code.
int RunDictCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_COMMAND_LINE_H_
