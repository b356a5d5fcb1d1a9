// BatchInterpreter is the face of quillon-dict for tests, scripts and
// benchmarks (`quillon-dict --data DIR --batch`): it reads one command per
// line and answers each with exactly one line, so a driver can pair answers
// with commands by counting. Fields are separated by TAB; LANG, SRC and TGT
// are language ids (1 English, 11 Turkish); N is a whole decimal number.
// Texts go in and come out as the bytes the database stores (Windows-1252
// for English, Windows-1254 for Turkish): nothing is re-encoded.
//
//   count     LANG            headword count of LANG's index
//   headword  LANG N          GetHeadword(N, LANG)
//   find      LANG TEXT       FindEntry nearest, currentCount set to LANG's count
//   exact     LANG TEXT       FindEntry exact
//   translate SRC TGT N       GetTranslation, all texts:
//                               COUNT TAB DIRECTION (TAB TAG TAB TEXT)...
//                             or COUNT TAB DIRECTION TAB ??? when the text area
//                             holds "???"; TAG is the decimal WordClassTag
//   first     SRC TGT N       the same with the first text only
//   lookup    SRC TGT TEXT    a whole lookup in one command: the exact
//                             headword's number N TAB its translate answer,
//                             or -1 when TEXT is not a headword
//   search    LANG TEXT       the headword search's results, joined by TAB
//   phrase    SRC TGT TEXT    the phrase translation
//
// A line break inside any answer (one a phrase makes, or one a database file
// stores in a headword) is written as the two characters "\n".
//
// TEXT is the rest of the line, tabs included, and may be empty. A trailing
// '\r' is dropped from every line. A line that is not a well-formed command
// (an empty line too) is answered by one line starting with "error:", and
// the batch goes on. Answers are the engine's own, "<Error>" and -1 included.
//
// The interpreter borrows the database and changes its currentCount. Not
// thread-safe: one interpreter per database, and no worker running on it.

#ifndef QUILLON_TOOLS_DICT_CLI_BATCH_INTERPRETER_H_
#define QUILLON_TOOLS_DICT_CLI_BATCH_INTERPRETER_H_

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quillon {

class DictionaryDatabase;

class BatchInterpreter {
 public:
  // REQUIRES: database is open with languages 1 and 11 and outlives this object.
  explicit BatchInterpreter(DictionaryDatabase* database);

  BatchInterpreter(const BatchInterpreter&) = delete;
  BatchInterpreter& operator=(const BatchInterpreter&) = delete;

  // The answer to one command line (given without its line feed), without
  // a line feed of its own. Never contains a line feed.
  std::string Execute(std::string_view line);

  // Answers every line of in on out, one line each, until the end of in.
  // Flushes out whenever in has nothing more buffered, so a driver that
  // writes one command and waits for its answer is not left waiting.
  // Returns the number of lines answered with "error:".
  size_t Run(std::istream& in, std::ostream& out);

 private:
  struct Arguments;
  struct Command;
  static const Command kCommands[];

  // Execute, also telling whether the line was malformed (a stored text
  // may itself begin with "error:").
  std::string Answer(std::string_view line, bool* malformed);

  std::string Count(const Arguments& args);
  std::string Headword(const Arguments& args);
  std::string Find(const Arguments& args);
  std::string Exact(const Arguments& args);
  std::string Translate(const Arguments& args);
  std::string First(const Arguments& args);
  std::string LookUp(const Arguments& args);
  std::string Search(const Arguments& args);
  std::string Phrase(const Arguments& args);
  std::string Translation(int32_t number, int source, int target, bool first_only);

  DictionaryDatabase* const database_;
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_BATCH_INTERPRETER_H_
