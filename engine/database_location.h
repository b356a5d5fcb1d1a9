// Where the dictionary database is found. The program opens the first folder
// of this list that holds the headword index of language 1:
//   1. "data" in the current directory (where the desktop program has always
//      looked, and where a developer's build runs);
//   2. "data" beside the program itself, or in the folder above it (in a
//      build tree the programs sit in build/app/ and build/tools/ and the
//      compiled dictionary in build/data/);
//   3. the installed share folder (cmake --install puts it there).
// When none holds it, the first entry is returned, so that the error names
// the place the user most likely expects.
//
// Thread-safe: the functions only look at the file system.

#ifndef QUILLON_ENGINE_DATABASE_LOCATION_H_
#define QUILLON_ENGINE_DATABASE_LOCATION_H_

#include <string>
#include <vector>

namespace quillon {

// The folders in search order. program_dir may be empty (unknown).
std::vector<std::string> DatabaseSearchPath(const std::string& program_dir);

// The first folder of the search path that holds "l1_key.bin".
std::string FindDatabaseDir(const std::string& program_dir);

// The installed share folder, fixed when the program is built.
std::string InstalledDatabaseDir();

}  // namespace quillon

#endif  // QUILLON_ENGINE_DATABASE_LOCATION_H_
