// Language ids to script classes; see script_class.h.

#include "engine/script_class.h"

namespace quillon {

int ScriptClass(int language) {
  // Index: language id 0-27.
  static constexpr signed char kClasses[28] = {
      -2,                       // 0: no language
      -1, 2, 1, 2, 1, 6, 2, 0,  // 1-8
      0, 0, 4, 7, 2, 5, 2, 0,   // 9-16
      3, 0, 0, 2, 2, -1, 8, 6,  // 17-24
      -2, 2, 1,                 // 25-27
  };
  if (language < 1 || language > 27) return -2;
  return kClasses[language];
}

bool IsRightToLeft(int language) { return language == 6 || language == 14 || language == 24; }

}  // namespace quillon
