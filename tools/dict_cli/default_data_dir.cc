// The default database folder; see default_data_dir.h.

#include "tools/dict_cli/default_data_dir.h"

#include "engine/dictionary_database.h"

namespace quillon {

std::string DefaultDataDir() { return DictionaryDatabase::kDefaultDataDir; }

}  // namespace quillon
