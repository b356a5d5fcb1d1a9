// The database search order; see database_location.h.

#include "engine/database_location.h"

#include <filesystem>
#include <system_error>

#ifndef QUILLON_INSTALLED_DATA_DIR
#define QUILLON_INSTALLED_DATA_DIR "/usr/local/share/quillon/data"
#endif

namespace quillon {

std::string InstalledDatabaseDir() { return QUILLON_INSTALLED_DATA_DIR; }

std::vector<std::string> DatabaseSearchPath(const std::string& program_dir) {
  std::vector<std::string> dirs{"data"};
  if (!program_dir.empty()) {
    const std::filesystem::path program(program_dir);
    dirs.push_back((program / "data").string());
    dirs.push_back((program.parent_path() / "data").string());
  }
  dirs.push_back(InstalledDatabaseDir());
  return dirs;
}

std::string FindDatabaseDir(const std::string& program_dir) {
  const std::vector<std::string> dirs = DatabaseSearchPath(program_dir);
  for (const std::string& dir : dirs) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(dir) / "l1_key.bin", ec)) return dir;
  }
  return dirs.front();
}

}  // namespace quillon
