// Collation of headwords: the comparators that order the two headword
// indexes, and the in-place upper-casing used for exact matches and searches.
//
// Texts are NUL-terminated byte strings in the language's code page:
// Windows-1252 for language 1 (English), Windows-1254 for language 2 (Turkish).
// Every comparator takes the query first and the stored headword second and
// returns a negative number, 0 or a positive number; only the sign matters.
//
// CompareLanguage1Keys is a two-level comparison: case and accents are folded
// and the ligatures of codes 140, 156 (OE) and 223 (SS) count as two letters at
// the first level; accents tell words apart at the second. It is not a strict
// weak order for every pair (code 156 against "oex" and "oex" against code 156
// are both positive), so never hand it to std::sort: sort by a key that agrees
// with it and verify neighbours instead (see writer/headword_sort.h).
//
// CompareLanguage2Keys is a one-level comparison with the Turkish letter order
// in which "#" ends a key, so a homograph number after "#" does not count.
//
// All functions are pure and thread-safe.

#ifndef QUILLON_ENGINE_COLLATION_H_
#define QUILLON_ENGINE_COLLATION_H_

#include <cstdint>

namespace quillon {

// The five constant tables, indexed by a byte value.
extern const uint8_t kLanguage1Weights[256];
extern const uint8_t kLanguage1Upper[256];
extern const uint8_t kAccentFold[256];
extern const uint8_t kLanguage2Weights[256];
extern const uint8_t kLanguage2Upper[256];

// A comparator as the headword index uses it.
using KeyComparator = int (*)(const char* query, const char* stored);

int CompareLanguage1Keys(const char* a, const char* b);
int CompareLanguage2Keys(const char* a, const char* b);

// Replace every byte up to the NUL by its upper-case form, in place.
void ToUpperLanguage1(char* text);
void ToUpperLanguage2(char* text);

}  // namespace quillon

#endif  // QUILLON_ENGINE_COLLATION_H_
