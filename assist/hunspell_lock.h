// libhunspell keeps one process-wide UTF-8 table, made by the first speller
// and freed by the last through a plain counter: two Hunspell objects made
// or destroyed at once on two threads race on it (and leak or free it
// twice). Every Hunspell object of the program, the dictionary compiler's
// and the fallbacks' alike, is made and destroyed under this one lock; once
// made, each is used by one thread at a time.
//
// Thread-safe.

#ifndef QUILLON_ASSIST_HUNSPELL_LOCK_H_
#define QUILLON_ASSIST_HUNSPELL_LOCK_H_

#include <mutex>

namespace quillon {

std::mutex& HunspellLifetimeLock();

}  // namespace quillon

#endif  // QUILLON_ASSIST_HUNSPELL_LOCK_H_
