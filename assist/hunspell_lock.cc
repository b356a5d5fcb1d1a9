// The one lock around Hunspell's lifetimes; see hunspell_lock.h.

#include "assist/hunspell_lock.h"

namespace quillon {

std::mutex& HunspellLifetimeLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace quillon
