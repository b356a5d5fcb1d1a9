// Test helper: the small English-Turkish dictionary that quillon-dict's
// tests look words up in, and a temporary folder to write it to. Both the
// unit tests and the end-to-end check (through make_test_dictionary) use it.
//
// Texts are code-page bytes: Windows-1252 for English, Windows-1254 for
// Turkish, so "\xFD" is the dotless i, "\xFE" s-cedilla, "\xF0" g-breve.
// English, in index order:
//   0 abandon  1 actress  2 apple  3 bank  4 bank  5 caf\xE9  6 film
//   7 friend  8 good  9 good morning  10 leave  11 morning  12 run
//   13 song  14 tree  15 xylophone (no translations)
// "bank" is a homograph: two entries of the same text.

#ifndef QUILLON_TOOLS_DICT_CLI_TEST_FIXTURE_H_
#define QUILLON_TOOLS_DICT_CLI_TEST_FIXTURE_H_

#include <filesystem>
#include <string>

#include "engine/status.h"
#include "writer/database_writer.h"

namespace quillon {

DictionarySource TestDictionarySource();

// Writes TestDictionarySource() as a database into dir.
Status WriteTestDictionary(const std::string& dir);

// A fresh folder under the system's temporary folder, removed on destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string path() const { return path_.string(); }
  std::string Sub(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quillon

#endif  // QUILLON_TOOLS_DICT_CLI_TEST_FIXTURE_H_
