// The default database folder; see default_data_dir.h.

#include "tools/dict_cli/default_data_dir.h"

#include <filesystem>
#include <system_error>

#include "engine/database_location.h"

namespace quillon {

namespace {

// The folder of the running program, or "" where the system does not say.
std::string ProgramDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

std::string DefaultDataDir() { return FindDatabaseDir(ProgramDir()); }

}  // namespace quillon
