// The system's morphology as a StemSource: Hunspell's English and Turkish
// dictionaries (Debian hunspell-en-us and hunspell-tr, read through
// libhunspell) give the stems of regular forms, WordNet's exception lists
// (Debian wordnet-base) the English irregular ones ("went" -> go), and the
// Turkish noun suffix table (turkish_suffixes.h) splits what was stripped
// ("evlerimizden" -> ev + -ler -imiz -den).
//
// Everything is optional: a build without libhunspell's headers, or a
// system without libhunspell-1.7.so.0 (loaded by the first OpenMorphology,
// not at start-up), answers English from WordNet alone, a missing dictionary leaves its language without answers,
// and with nothing at all the factories return null.
//
// Thread-compatible, as StemSource says: Hunspell keeps state between calls.

#ifndef QUILLON_ASSIST_SYSTEM_MORPHOLOGY_H_
#define QUILLON_ASSIST_SYSTEM_MORPHOLOGY_H_

#include <memory>
#include <string>
#include <vector>

#include "assist/stem_source.h"

namespace quillon {

// Where the data is looked for, at run time.
struct MorphologyPaths {
  // Folders searched in order for en_US.{aff,dic} and tr_TR.{aff,dic}.
  std::vector<std::string> hunspell_dirs = {"/usr/share/hunspell", "/usr/local/share/hunspell",
                                            "/usr/share/myspell/dicts"};
  std::string wordnet_dir = "/usr/share/wordnet";  // noun.exc, verb.exc ...
};

// The morphology over the data under paths; null when none of it can be
// read (or this build lacks libhunspell and WordNet's lists are missing).
std::unique_ptr<StemSource> OpenMorphology(const MorphologyPaths& paths);

// OpenMorphology over the default paths.
std::unique_ptr<StemSource> OpenSystemMorphology();

// Whether this build can read Hunspell dictionaries and the system has
// libhunspell; loads it at the first call.
bool MorphologyHasHunspell();

}  // namespace quillon

#endif  // QUILLON_ASSIST_SYSTEM_MORPHOLOGY_H_
