// StemSource is what the fallbacks ask for the dictionary forms of an
// inflected word ("evlerimizden" -> ev, "went" -> go). The Hunspell and
// WordNet implementation lives beside it; tests give a fixed table.
//
// Implementations are thread-compatible: const calls from one thread at a time.

#ifndef QUILLON_ASSIST_STEM_SOURCE_H_
#define QUILLON_ASSIST_STEM_SOURCE_H_

#include <string>
#include <vector>

namespace quillon {

// One reading of an inflected word, all texts UTF-8.
struct StemAnalysis {
  std::string stem;                   // the dictionary form: "ev"
  std::string stripped;               // what was taken off, as typed: "lerimizden"
  std::vector<std::string> suffixes;  // the split, when known: "-ler", "-imiz", "-den"; else empty
};

class StemSource {
 public:
  virtual ~StemSource();

  // The readings of `word` (UTF-8) in `language` (1 English, 11 Turkish),
  // most likely first; empty when it is no inflected form or the language
  // has no data. Never returns the word itself as its own stem.
  virtual std::vector<StemAnalysis> Analyze(const std::string& word, int language) const = 0;
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_STEM_SOURCE_H_
