// dlopen and dlsym behind SharedLibrary; see shared_library.h.

#include "assist/shared_library.h"

#include <dlfcn.h>

namespace quillon {

bool SharedLibrary::Open(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // RTLD_LOCAL: the library's symbols serve only the functions bound here.
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) return true;
  }
  return false;
}

void* SharedLibrary::Find(const char* name) const { return handle_ == nullptr ? nullptr : dlsym(handle_, name); }

}  // namespace quillon
