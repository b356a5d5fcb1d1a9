// Damerau distance between two byte strings, in its "optimal string
// alignment" form: an insertion, a deletion, a substitution or a swap of two
// neighbouring characters each count one. Bounded: the answer is exact up to
// `limit` and limit + 1 beyond it, which lets the search stop early.
//
// Thread-safe: pure functions.

#ifndef QUILLON_ASSIST_EDIT_DISTANCE_H_
#define QUILLON_ASSIST_EDIT_DISTANCE_H_

#include <string_view>

namespace quillon {

int BoundedEditDistance(std::string_view a, std::string_view b, int limit);

}  // namespace quillon

#endif  // QUILLON_ASSIST_EDIT_DISTANCE_H_
