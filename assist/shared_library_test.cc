#include "assist/shared_library.h"

#include <cstring>

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(SharedLibraryTest, OpensTheFirstNameThatLoads) {
  struct Case {
    std::initializer_list<const char*> names;
    bool opens;
  };
  const Case cases[] = {
      {{"libquillon-none.so.9"}, false},
      {{"libquillon-none.so.9", "libquillon-none.so"}, false},
      {{"libquillon-none.so.9", "libc.so.6"}, true},  // the fallback name
      {{"libc.so.6", "libquillon-none.so.9"}, true},
      {{}, false},
  };
  for (const Case& c : cases) {
    SharedLibrary library;
    EXPECT_EQ(library.Open(c.names), c.opens) << "first name " << (c.names.size() ? *c.names.begin() : "(none)");
  }
}

TEST(SharedLibraryTest, BindsFunctionsByName) {
  SharedLibrary library;
  ASSERT_TRUE(library.Open({"libc.so.6"}));
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(library.Bind("strlen", &length));
  EXPECT_EQ(length("merhaba"), 7u);
  // A missing function leaves the pointer null rather than stale.
  EXPECT_FALSE(library.Bind("quillon_no_such_function", &length));
  EXPECT_EQ(length, nullptr);
}

TEST(SharedLibraryTest, NothingToBindBeforeAnOpen) {
  const SharedLibrary library;
  decltype(&std::strlen) length = &std::strlen;
  EXPECT_FALSE(library.Bind("strlen", &length));
  EXPECT_EQ(length, nullptr);
}

}  // namespace
}  // namespace quillon
