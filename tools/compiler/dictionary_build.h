// BuildDictionary is the whole dictionary compiler: it reads FreeDict's
// English-Turkish and Turkish-English dictd files, builds the two-way lexicon
// (lexicon.h) and writes the four database files with the writer library
// (writer/database_writer.h), reporting each step. quillon-build is a thin
// command line around it.
//
// Same input, byte-identical files. The database is written beside the
// output folder and moved into place only when it is whole.
//
// Thread-safe as WriteDatabase is: no shared state, but two builds must not
// write the same output folder at once.

#ifndef QUILLON_TOOLS_COMPILER_DICTIONARY_BUILD_H_
#define QUILLON_TOOLS_COMPILER_DICTIONARY_BUILD_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/status.h"
#include "tools/compiler/compile_stats.h"
#include "tools/compiler/turkish_speller.h"
#include "writer/database_writer.h"
#include "writer/fold_writer.h"

namespace quillon {

// Where Debian's dict-freedict-eng-tur and dict-freedict-tur-eng put them.
constexpr const char kDefaultEngTur[] = "/usr/share/dictd/freedict-eng-tur";
constexpr const char kDefaultTurEng[] = "/usr/share/dictd/freedict-tur-eng";

struct DictionaryBuildOptions {
  // Path prefixes: prefix + ".index" and prefix + ".dict.dz".
  std::string eng_tur = kDefaultEngTur;
  std::string tur_eng = kDefaultTurEng;
  std::string output_dir = "data";
  size_t examples_per_reason = 3;  // dropped texts kept for the report
  // Hunspell's Turkish dictionary, which mends scanning typos; a build
  // without libhunspell or without the files mends none.
  bool correct_typos = true;
  // Pairs the sources lack (supplement.tsv: English TAB Turkish a line, "#"
  // comments); empty for none.
  std::string supplement;
  std::string turkish_aff = kDefaultTurkishAff;
  std::string turkish_dic = kDefaultTurkishDic;
};

struct DictionaryBuildReport {
  CompileStats stats;
  DatabaseStats database;
  FoldFileStats folds[2];  // the optional fold files beside the four
  double fold_seconds = 0;
  double seconds = 0;
};

// Called at the start of each step with a short description.
using BuildProgress = std::function<void(const std::string& step)>;

Status BuildDictionary(const DictionaryBuildOptions& options, DictionaryBuildReport* report,
                       const BuildProgress& progress = nullptr);

// Reads a supplement file (see DictionaryBuildOptions::supplement). A line
// without exactly one TAB between two texts, or not UTF-8, is Corruption
// naming the file and line.
Status ReadSupplement(const std::string& path, std::vector<std::pair<std::string, std::string>>* pairs);

// The source headwords a build could not keep, by reason, as the build prints them.
inline std::string FormatLostHeadwords(const CompileStats& stats) { return stats.LostHeadwordsToString(); }

// The report as people read it: counts, drops and fixes, file sizes, time.
std::string FormatBuildReport(const DictionaryBuildReport& report);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_DICTIONARY_BUILD_H_
