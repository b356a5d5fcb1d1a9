// Retyping between the four emulated layouts (United States, US-
// International, Turkish Q, Turkish F): a text typed with one layout active
// while the user meant another is turned back into what the same keys type
// on the layout meant. The layouts come from input/key_tables.h, the same
// tables the key translators use; only the plain and Shift levels count.
// US-International types what US types on these levels (its dead keys aside),
// so retyping to or from it gives the same texts as US and is left out.
//
// Thread-safe: pure functions over constant tables.

#ifndef QUILLON_ASSIST_LAYOUT_RETYPING_H_
#define QUILLON_ASSIST_LAYOUT_RETYPING_H_

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

enum class KeyLayout { kUs, kUsInternational, kTurkishQ, kTurkishF };

// "US", "US-International", "Turkish Q", "Turkish F".
const char* KeyLayoutName(KeyLayout layout);

struct Retyping {
  KeyLayout typed_on;  // the layout that was active
  KeyLayout meant;     // the layout the user had in mind
  std::string text;    // UTF-8: what the same keys type on `meant`
};

// Every distinct retyping of `typed` (UTF-8) that differs from it: for each
// ordered pair of layouts that can both type it key for key. Blanks stay.
std::vector<Retyping> Retype(std::string_view typed);

// The same keys' text on `meant` of `typed` typed on `typed_on`; false when
// typed_on cannot type a character of it, or meant has nothing on its key.
// REQUIRES: out != nullptr.
bool RetypeOn(std::string_view typed, KeyLayout typed_on, KeyLayout meant, std::string* out);

}  // namespace quillon

#endif  // QUILLON_ASSIST_LAYOUT_RETYPING_H_
