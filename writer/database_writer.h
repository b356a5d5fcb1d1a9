// WriteDatabase writes the four files of a dictionary database from word
// lists with their translations by text: it sorts and numbers the headwords
// of each language, turns every translation into a headword number of the
// other language, and writes l1_key.bin, l2_key.bin, l1l2_rc.bin and
// l2l1_rc.bin with the index and record writers. The engine's
// DictionaryDatabase reads what it writes.
//
// The files are written to a fresh folder beside the target and moved into
// place only when all four are whole, so a failed build never leaves a
// half-written database behind.
//
// Thread-safe: pure functions of their arguments, but two WriteDatabase
// calls must not target the same folder at once.

#ifndef QUILLON_WRITER_DATABASE_WRITER_H_
#define QUILLON_WRITER_DATABASE_WRITER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "engine/status.h"

namespace quillon {

struct SourceTranslation {
  std::string text;  // a headword of the other language, code-page bytes
  uint8_t tag = 0;   // WordClassTag
};

struct SourceEntry {
  std::string headword;  // code-page bytes
  std::vector<SourceTranslation> translations;
};

struct DictionarySource {
  // [0]: language 1 (English, Windows-1252) headwords with Turkish translations;
  // [1]: language 2 (Turkish, Windows-1254) headwords with English translations.
  // Headwords need not be sorted; a headword listed twice is stored twice
  // (a homograph), and a translation names the first of equal texts.
  std::vector<SourceEntry> entries[2];
};

struct DatabaseStats {
  size_t headwords[2] = {0, 0};
  size_t translations[2] = {0, 0};
  size_t file_sizes[4] = {0, 0, 0, 0};  // l1_key, l2_key, l1l2_rc, l2l1_rc
  int block_sizes[4] = {0, 0, 0, 0};
  std::vector<std::string> unplaceable[2];  // headwords left out: see SortHeadwords
  // Each index's headwords in file order (headword i is number i), as the
  // fold files are built from them (writer/fold_writer.h).
  std::vector<std::string> words[2];
};

// The file names inside a database folder, in the order of DatabaseStats.
extern const char* const kDatabaseFileNames[4];

// Builds the four files in memory. Fails when a translation names a text
// that is not a headword of the other language, or when a writer fails.
Status BuildDatabaseFiles(const DictionarySource& source, std::string files[4], DatabaseStats* stats);

// Builds the files and puts them into dir (created when missing), replacing
// a database already there only once the new one is complete.
Status WriteDatabase(const DictionarySource& source, const std::string& dir, DatabaseStats* stats);

}  // namespace quillon

#endif  // QUILLON_WRITER_DATABASE_WRITER_H_
