/*
 * Decides by name suffix whether a layout belongs to a dictionary language, and supplies a
 * switcher that changes nothing in builds without XKB.
 */
#include "input/layout_switcher.h"

namespace quillon {

namespace {

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool LayoutBelongsToLanguage(const std::string& name, int language) {
  if (language == 1) return EndsWith(name, "409");
  // The suffixes are case-sensitive: "0001041F" matches the first, "0000041f" the second.
  if (language == 11) return EndsWith(name, "1041F") || EndsWith(name, "0041f");
  return false;
}

#ifndef QUILLON_HAVE_XKB
std::unique_ptr<LayoutSwitcher> CreateLayoutSwitcher() { return std::make_unique<NullLayoutSwitcher>(); }
#endif

}  // namespace quillon
