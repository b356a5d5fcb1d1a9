// ParseHeadwordLine reads the first line of a FreeDict dictd entry, the
// headword with its pronunciation, and returns the spellings it gives, in
// UTF-8.
//
// A Turkish line gives one headword, spaces collapsed, case kept. An English
// line of the English-Turkish data may give several ("agouti, agouty",
// "color, ing colour", "jail, (ýng.) gaol") and carries conversion damage:
// mojibake, labels glued into words ("c(huk.)ker"), homograph numbers
// ("ear(1)"), spelling fragments ("catalog, -logue"). Each spelling comes back
// clean; fragments are dropped and counted. An empty result means the line
// held no word.
//
// Thread-safe: a pure function that writes only to the stats it is given.

#ifndef QUILLON_TOOLS_COMPILER_HEADWORD_LINE_H_
#define QUILLON_TOOLS_COMPILER_HEADWORD_LINE_H_

#include <string>
#include <string_view>
#include <vector>

#include "tools/compiler/compile_stats.h"

namespace quillon {

// The language of an entry's headword; its translations are in the other.
enum class HeadwordLanguage { kEnglish, kTurkish };

// REQUIRES: line is UTF-8; stats != nullptr.
std::vector<std::string> ParseHeadwordLine(std::string_view line, HeadwordLanguage language, CompileStats* stats);

}  // namespace quillon

#endif  // QUILLON_TOOLS_COMPILER_HEADWORD_LINE_H_
