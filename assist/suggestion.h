// A Suggestion is one headword that the lookup's fallbacks offer for a typed
// text the plain lookup did not find as typed, with the reason it is offered.
// The window shows them under the not-found notice (or above an entry that
// does not match what was typed); quillon-dict prints them.
//
// Thread-safe: plain values.

#ifndef QUILLON_ASSIST_SUGGESTION_H_
#define QUILLON_ASSIST_SUGGESTION_H_

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// Why a headword is offered, in the order the fallbacks are tried.
enum class SuggestionKind {
  kFolded,          // the same letters without Turkish marks or case ("sisman" -> şişman)
  kInflected,       // the dictionary form of an inflected word ("evlerimizden" -> ev)
  kOtherDirection,  // a headword of the other language ("kitap" typed English -> Turkish)
  kWrongLayout,     // typed on another keyboard layout ("abandon (typed on Turkish F)")
  kDidYouMean,      // a near spelling, by edit distance
};

struct Suggestion {
  SuggestionKind kind = SuggestionKind::kFolded;
  int language = 0;      // the language the headword belongs to (1 English, 11 Turkish)
  int32_t index = -1;    // its headword number in that language
  std::string headword;  // its text, bytes in that language's code page
  std::string reason;    // UTF-8, shown beside it: "ev + -ler + -imiz + -den", "typed on Turkish F"
};

using Suggestions = std::vector<Suggestion>;

// "folded", "inflected", "other direction", "wrong layout", "did you mean":
// the kind's name in quillon-dict's JSON and in the measurements.
inline const char* SuggestionKindName(SuggestionKind kind) {
  switch (kind) {
    case SuggestionKind::kFolded: return "folded";
    case SuggestionKind::kInflected: return "inflected";
    case SuggestionKind::kOtherDirection: return "other direction";
    case SuggestionKind::kWrongLayout: return "wrong layout";
    case SuggestionKind::kDidYouMean: return "did you mean";
  }
  return "";
}

}  // namespace quillon

#endif  // QUILLON_ASSIST_SUGGESTION_H_
