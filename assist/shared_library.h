// A shared library loaded at its first use with dlopen, rather than by the
// dynamic loader at every start: espeak-ng (speech) and libhunspell
// (morphology) together bring in some thirty libraries, which a plain
// lookup never calls, and loading them was most of a one-shot
// quillon-dict's time. Whoever needs one opens it here the first time it is
// needed, and finds a feature absent, as in a build without it, when the
// library is not installed.
//
// A library once loaded stays for the process's lifetime: espeak-ng keeps a
// thread of its own, and neither library is made to be unloaded and loaded
// again. Open and Bind are thread-safe, as dlopen and dlsym are.

#ifndef QUILLON_ASSIST_SHARED_LIBRARY_H_
#define QUILLON_ASSIST_SHARED_LIBRARY_H_

#include <initializer_list>

namespace quillon {

class SharedLibrary {
 public:
  // Loads the first of names (sonames, "libfoo.so.1", tried in order) that
  // loads; false when none does.
  bool Open(std::initializer_list<const char*> names);

  // Sets *function to the library's function `name`; false, leaving it
  // null, when the library lacks it. Function is a pointer to a function of
  // the type the library's header declares (decltype(&name)).
  // Before an Open that succeeded there is nothing to find.
  template <typename Function>
  bool Bind(const char* name, Function* function) const {
    *function = reinterpret_cast<Function>(Find(name));
    return *function != nullptr;
  }

 private:
  void* Find(const char* name) const;

  void* handle_ = nullptr;  // dlopen's; never closed
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_SHARED_LIBRARY_H_
