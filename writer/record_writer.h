// BuildRecordFile writes a translation record file (magic "DAL\""): for each
// headword of one language, in headword-number order, its translations as
// (word-class tag, headword number of the other language). It is read back by
// engine/record_file.h, which gives the grammar; docs/format.md draws the
// bytes. After the container's block addresses (writer/container_writer.h)
// come the run-count, run-length, tag and number-format trees.
//
// What the writer decides, to keep records small:
// - Tags go out as runs of equal neighbours. A record with no translations
//   gets run count 0. A record with the same count and tags as the record
//   before it gets run count 128 and only its numbers, except as the first
//   record of a block, which must decode on its own.
// - Run count 128 is reserved, so a record whose tags fall into exactly 128
//   runs has its first run of two or more split in two (129 runs). A record
//   of 128 translations whose every tag differs from its neighbours' cannot
//   be stored at all (run count 128 could only repeat a record that is just
//   as impossible): that is an error.
// - Each number takes the format with the fewest payload nibbles (a byte
//   counts as two): repeat for a number equal to the one before, else an
//   increase or decrease of k nibbles, or the absolute form when that is
//   strictly smaller. The first number after a block address is always
//   absolute, since a decoder that seeks there has nothing to be relative to.
//   The number before may belong to an earlier record of the same block.
// - The four trees are Huffman codes of the symbols actually written.
// - Block size, when not given: as for headword indexes
//   (writer/headword_index_writer.h), every power of two from 2 to 256 is
//   tried and the smallest one whose file is within kBlockSizeSlackPercent of
//   the smallest file wins.
// - Addresses are narrow while the file fits 2,097,152 bytes, wide beyond.
//
// The same input and options give byte-identical output.
// Thread-safe: a pure function of its arguments.

#ifndef QUILLON_WRITER_RECORD_WRITER_H_
#define QUILLON_WRITER_RECORD_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/record_file.h"
#include "engine/status.h"

namespace quillon {

// One translation: its word-class tag and the number of the target-language
// headword, 0 to kMaxTargetNumber.
struct RecordTranslation {
  WordClassTag tag = 0;
  int32_t number = 0;
};

// The translations of one headword, in the order they are shown; at most
// kMaxTranslations.
using TranslationList = std::vector<RecordTranslation>;

struct RecordFileOptions {
  int block_size = 0;       // a power of two from 2 to 256; 0: chosen (see above)
  bool force_wide = false;  // wide addresses even when narrow ones would do
};

struct RecordFileStats {
  int block_size = 0;
  bool wide = false;
  size_t file_size = 0;
};

// Builds the record file of records (record i for headword i) into
// *file_bytes and, when stats is not null, says what was chosen.
//
// Fails with InvalidArgument, leaving *file_bytes empty, for: no records;
// more than 16,777,215; a record of more than 255 translations; a number
// outside 0..16,777,215; a record of 128 single-translation runs (see
// above); a bad block size; more than 32,767 blocks.
// REQUIRES: file_bytes != nullptr.
Status BuildRecordFile(const std::vector<TranslationList>& records, const RecordFileOptions& options,
                       std::string* file_bytes, RecordFileStats* stats = nullptr);

// The format symbol and payload nibbles that the writer gives `number` after
// `previous` (previous < 0: nothing before it, so absolute). A byte counts as
// two nibbles. Exposed for tests.
// REQUIRES: 0 <= number <= kMaxTargetNumber, previous <= kMaxTargetNumber.
struct NumberCode {
  uint8_t format = 0;
  int nibbles = 0;
};
NumberCode ChooseNumberFormat(int32_t previous, int32_t number);

}  // namespace quillon

#endif  // QUILLON_WRITER_RECORD_WRITER_H_
