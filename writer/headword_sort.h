// SortHeadwords puts a language's headwords in the order that a headword index
// stores them and that engine/headword_index.h searches: ascending by the
// normalised form (NormaliseHeadword) under the language's comparator, with
// words of equal normalised form side by side. Homographs stay as repeated
// entries.
//
// The comparators are not a strict weak order for every pair. The English one
// counts the ligatures of codes 140, 156 and 223 as two letters but stops its
// first level after (length of the query + 1) letters, so code 156 against
// "oex" and "oex" against code 156 are both positive. Handing them to
// std::sort is undefined behaviour. Instead the words are sorted by a key that
// agrees with the comparator wherever it is consistent (the comparator's
// weight sequences, each level ended by a 0), and every pair of neighbours is
// then checked as the reader will see it:
//
//   comparator(norm(a), norm(b)) <= 0  and  comparator(norm(b), norm(a)) >= 0
//
// A word that cannot stand next to its neighbour goes to `unplaceable`. When a
// word with a ligature clashes with a word without one, the ligature word is
// the one left out, so that one odd word does not push out its neighbours.
// Within equal normalised forms the order is by the same key of the raw word,
// then by raw bytes.
//
// Thread-safe: pure functions.

#ifndef QUILLON_WRITER_HEADWORD_SORT_H_
#define QUILLON_WRITER_HEADWORD_SORT_H_

#include <string>
#include <vector>

#include "engine/collation.h"

namespace quillon {

struct SortedHeadwords {
  std::vector<std::string> words;        // in index order
  std::vector<std::string> unplaceable;  // in the order they were left out
};

// language: 1 (CompareLanguage1Keys) or 2 (CompareLanguage2Keys). Any other
// value places nothing: every word comes back in unplaceable.
SortedHeadwords SortHeadwords(std::vector<std::string> words, int language);

// The comparator that orders language's index; nullptr unless language is 1 or 2.
KeyComparator ComparatorForLanguage(int language);

// word passed through NormaliseHeadword. A byte 0 ends the word, as in the reader.
std::string NormalisedHeadword(const std::string& word);

// The sort key of text (no normalisation applied): comparing two keys as byte
// strings agrees with the language's comparator wherever that is consistent.
// REQUIRES: language is 1 or 2.
std::string CollationKey(const std::string& text, int language);

// True when a headword of normalised form norm_b may follow one of normalised
// form norm_a in an index of this comparator: the neighbour rule above.
bool MayFollow(KeyComparator compare, const std::string& norm_a, const std::string& norm_b);

}  // namespace quillon

#endif  // QUILLON_WRITER_HEADWORD_SORT_H_
