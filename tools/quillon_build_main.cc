// quillon-build: compiles the FreeDict English-Turkish and Turkish-English
// dictionaries into the four database files. See tools/compiler/dictionary_build.h.

#include <cstring>
#include <iostream>
#include <string>

#include "tools/compiler/dictionary_build.h"

namespace {

const char kUsage[] =
    "Usage: quillon-build [--eng-tur PREFIX] [--tur-eng PREFIX] [--out DIR] [--supplement FILE]\n"
    "                    [--no-typos] [--quiet]\n"
    "       quillon-build --help\n"
    "Builds l1_key.bin, l2_key.bin, l1l2_rc.bin and l2l1_rc.bin in DIR (default: data)\n"
    "from the dictd files PREFIX.index and PREFIX.dict.dz (default: the Debian packages\n"
    "dict-freedict-eng-tur and dict-freedict-tur-eng under /usr/share/dictd),\n"
    "and beside them the optional fold files l1_fold.bin, l1_fold_rc.bin,\n"
    "l2_fold.bin and l2_fold_rc.bin (the headwords' folded keys).\n"
    "Scanning typos of the Turkish are mended with Hunspell's Turkish dictionary\n"
    "when it is installed; --no-typos leaves them. FILE adds pairs the sources\n"
    "lack, one a line: English TAB Turkish. --quiet prints only the source\n"
    "headwords that could not be kept. --help shows this text.\n";

}  // namespace

int main(int argc, char** argv) {
  quillon::DictionaryBuildOptions options;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--eng-tur") {
      ok = value(&options.eng_tur);
    } else if (arg == "--tur-eng") {
      ok = value(&options.tur_eng);
    } else if (arg == "--out") {
      ok = value(&options.output_dir);
    } else if (arg == "--supplement") {
      ok = value(&options.supplement);
    } else if (arg == "--no-typos") {
      options.correct_typos = false;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "quillon-build: bad argument '" << arg << "'\n" << kUsage;
      return 2;
    }
  }

  quillon::DictionaryBuildReport report;
  const quillon::Status s = quillon::BuildDictionary(options, &report, [quiet](const std::string& step) {
    if (!quiet) std::cerr << "quillon-build: " << step << "...\n";
  });
  if (!s.ok()) {
    std::cerr << "quillon-build: " << s.ToString() << "\n";
    return 1;
  }
  if (!quiet) {
    std::cout << quillon::FormatBuildReport(report);
  } else {
    // Even a quiet build says which source headwords it could not keep.
    std::cout << quillon::FormatLostHeadwords(report.stats);
  }
  return 0;
}
