// DefaultDataDir names the database folder quillon-dict opens when no
// --data is given. It lives on its own so that the search order can grow
// (the current directory's data/, a data/ beside the program, the installed
// share folder) without touching the tool's other code.
//
// Thread-safe.

#ifndef QUILLON_TOOLS_DICT_CLI_DEFAULT_DATA_DIR_H_
#define QUILLON_TOOLS_DICT_CLI_DEFAULT_DATA_DIR_H_

#include <string>

namespace quillon {

// The folder holding l1_key.bin and its siblings: the first of data/ in the
// current directory, data/ beside the program and the installed share
// folder that has one (engine/database_location.h).
std::string DefaultDataDir();

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_DEFAULT_DATA_DIR_H_
