#include "engine/database_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/test_dictionary.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The first folder of the search order that holds the index wins.
TEST(DatabaseLocationTest, SearchOrder) {
  TempDir root("quillon-location");
  const fs::path program = fs::path(root.path()) / "build" / "app";
  fs::create_directories(program);
  const auto cwd = fs::current_path();
  fs::current_path(root.path());

  auto place = [](const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "l1_key.bin") << "x";
  };
  // Nothing anywhere: the first entry, so that an error names data/.
  EXPECT_EQ(FindDatabaseDir(program.string()), "data");
  place(fs::path(root.path()) / "build" / "data");  // a build tree: beside the program's folder
  EXPECT_EQ(FindDatabaseDir(program.string()), (program.parent_path() / "data").string());
  place(program / "data");  // beside the program itself
  EXPECT_EQ(FindDatabaseDir(program.string()), (program / "data").string());
  place(fs::path(root.path()) / "data");  // the current folder comes first
  EXPECT_EQ(FindDatabaseDir(program.string()), "data");

  const std::vector<std::string> path = DatabaseSearchPath("");
  ASSERT_EQ(path.size(), 2u);  // no program folder known: data/ and the share folder
  EXPECT_EQ(path.back(), InstalledDatabaseDir());
  fs::current_path(cwd);
}

}  // namespace
}  // namespace quillon
