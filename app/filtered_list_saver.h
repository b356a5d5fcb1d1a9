// The lists that filtered_list_saver writes: generation n is the same base
// entries (Turkish letters among them) followed by n numbered ones, so that
// any whole list is one generation and a torn one is none.

#ifndef QUILLON_APP_FILTERED_LIST_SAVER_H_
#define QUILLON_APP_FILTERED_LIST_SAVER_H_

#include <string>

#include "app/filtered_list_store.h"

namespace quillon {

// Enough entries that a save takes long enough to be cut by a kill.
constexpr size_t kSaverBaseEntries = 4000;
// Saves of each list per run of the loop mode; bounds the lists' growth.
constexpr int kSaverRounds = 40;

inline FilteredList FilteredListSaverGeneration(size_t n) {
  FilteredList list;
  list.reserve(kSaverBaseEntries + n);
  for (size_t i = 0; i < kSaverBaseEntries; ++i) {
    list.push_back("base entry \xFD\xFE\xF0 " + std::to_string(i));  // ı ş ğ in Windows-1254
  }
  for (size_t i = 0; i < n; ++i) list.push_back("added " + std::to_string(i));
  return list;
}

}  // namespace quillon

#endif  // QUILLON_APP_FILTERED_LIST_SAVER_H_
