// The fold files: for each language of a database, its headwords' folded keys
// (engine/fold.h: no case, no marks, the four Turkish I's as one) as a
// headword index, "l1_fold.bin" / "l2_fold.bin", and a record file,
// "l1_fold_rc.bin" / "l2_fold_rc.bin", whose record i lists the numbers of
// the headwords that fold to key i. They are made with the index and record
// writers, so they need no format of their own; engine/fold_index.h reads
// them, and docs/format.md says how the fields are used. The key index is
// written without a token table: learning one would cost the build more than
// the sixth of the file it saves.
//
// The files are optional: WriteFoldFiles adds them to a database that
// WriteDatabase has written, from the headwords in index order that it
// reports in DatabaseStats::words, or read back from its indexes; either way
// the numbers are those the reader sees.
//
// Thread-safe: pure functions, but two WriteFoldFiles on one folder must not
// run at once.

#ifndef QUILLON_WRITER_FOLD_WRITER_H_
#define QUILLON_WRITER_FOLD_WRITER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "engine/status.h"

namespace quillon {

struct FoldFileStats {
  size_t keys = 0;          // distinct folded keys stored
  size_t left_out = 0;      // headwords whose key could not be stored (see BuildFoldFiles)
  size_t index_size = 0;    // bytes of the key index
  size_t records_size = 0;  // bytes of the record file
};

// Builds the two fold files of one language from its headwords in index
// order (headword i is number i). slot: 1 or 2, the index's collation (and
// file names); language: 1 (English) or 11 (Turkish), the folding's and the
// code page's. A headword whose key is empty, or cannot be placed in the
// index, or is the 256th or later to fold alike, is counted in left_out.
// REQUIRES: index_bytes, record_bytes and stats are not null.
Status BuildFoldFiles(const std::vector<std::string>& headwords, int slot, int language, std::string* index_bytes,
                      std::string* record_bytes, FoldFileStats* stats);

// Reads the headword indexes of the database in dir (language1 for
// l1_key.bin, language2 for l2_key.bin) and writes the four fold files
// there, each under a temporary name first. stats, when not null, gets
// [0] and [1] for the two languages.
Status WriteFoldFiles(const std::string& dir, int language1, int language2, FoldFileStats stats[2]);

// The same from the headwords of l1_key.bin ([0]) and l2_key.bin ([1]) in
// index order, as WriteDatabase gave them, without reading the indexes.
Status WriteFoldFiles(const std::string& dir, int language1, int language2,
                      const std::vector<std::string> headwords[2], FoldFileStats stats[2]);

}  // namespace quillon

#endif  // QUILLON_WRITER_FOLD_WRITER_H_
