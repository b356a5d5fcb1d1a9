// RecordFile reads one translation record file ("l1l2_rc.bin" for English to
// Turkish, "l2l1_rc.bin" for the reverse). Record i belongs to headword i of
// the source language's index and lists the translations of that headword:
// for each one a word-class tag and the number of the target-language
// headword that translates it. Records hold no text. The writer is
// writer/record_writer.h; docs/format.md draws the bytes.
//
// After the block table come four Huffman trees: run count, run length, tag
// and number format. One record is
//
//   record  := 0                                  no translations
//            | 128 number{count}                  the count and tags of the record before
//            | r (length tag){r} number{count}    r runs of equal tags, count = sum of lengths
//   number  := f:format-tree  payload             by the top two bits of f:
//     00 absolute  byte, then nibble j for j = 2..f: number = byte + sum(nibble_j << 4j)
//     01 decrease  k = f - 64 nibbles, lowest first: number = previous - sum - 1
//     10 increase  k = f - 128 nibbles, lowest first: number = previous + sum + 1
//     11 repeat    nothing: number = previous
//
// "previous" is the number decoded just before, in this record or an earlier
// one: the running number is carried from record to record. The first number
// after a block address is absolute and a block's first record never uses run
// count 128, so decoding can start at any block.
//
// The files are untrusted. Run lengths of 0 or summing past 255, run count 128
// at a block's first record, a relative number with nothing before it in the
// block, a number outside 0..kMaxTargetNumber, a bad tree and a read past the
// end of the file are all corruption: the open fails or RecordAt returns null.
//
// One file is one decoder with one cursor: the number of the record held as
// current, -1 when none. Walking forward decodes one record per step; any
// other jump costs at most one block. The first jump deep into a block (past
// its kCheckpointStride-th record) decodes the block whole once and keeps the
// decoder's state after every kCheckpointStride-th record (where the next
// record starts, the running number, the count and tags that run count 128
// repeats); later jumps there start from the nearest kept state and decode
// fewer than kCheckpointStride records. What is kept is bounded by the
// file's size, then dropped and gathered again.
//
// Not thread-safe: calls must not interleave (the database serialises them).

#ifndef QUILLON_ENGINE_RECORD_FILE_H_
#define QUILLON_ENGINE_RECORD_FILE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/block_index.h"
#include "engine/huffman_tree.h"
#include "engine/status.h"
#include "engine/zeroed_array.h"

namespace quillon {

// The magic of a translation record file.
constexpr char kRecordFileMagic[4] = {'D', 'A', 'L', '"'};

constexpr int kMaxTranslations = 255;
// Translations name headwords of an index, which holds at most
// kMaxEntryCount of them.
constexpr int32_t kMaxTargetNumber = 0xFFFFFF;

// Run counts with a meaning of their own.
constexpr unsigned kRunCountEmpty = 0;     // the record has no translations
constexpr unsigned kRunCountRepeat = 128;  // same count and tags as the record before

// Number formats: the top two bits of a format symbol say which, the low six
// carry f (absolute) or the nibble count k (decrease, increase).
constexpr unsigned kFormatAbsolute = 0x00;
constexpr unsigned kFormatDecrease = 0x40;
constexpr unsigned kFormatIncrease = 0x80;
constexpr unsigned kFormatRepeat = 0xC0;
constexpr unsigned kFormatKindMask = 0xC0;
constexpr unsigned kFormatValueMask = 0x3F;

// A WordClassTag is one byte: the part of speech in bits 0-4, gender or
// number in bits 5-7.
using WordClassTag = uint8_t;

inline unsigned PartOfSpeech(WordClassTag tag) { return tag & 0x1Fu; }
inline unsigned GenderNumber(WordClassTag tag) { return static_cast<unsigned>(tag) >> 5; }
// REQUIRES: part_of_speech < 32, gender_number < 8.
inline WordClassTag MakeWordClassTag(unsigned part_of_speech, unsigned gender_number) {
  return static_cast<WordClassTag>((gender_number << 5) | part_of_speech);
}
// The abbreviation the translation view shows: "N", "ADV", ... "AUX" for
// parts of speech 1-14; "" for 0 (none) and the unused 15-31.
const char* PartOfSpeechLabel(WordClassTag tag);
// "M", "F", "N", "PL" or "MF" for 1-5; "" for 0 (none) and the unused 6 and 7.
const char* GenderNumberLabel(WordClassTag tag);

// The translations of one headword, in their stored order.
struct TranslationRecord {
  uint8_t count = 0;
  WordClassTag tags[kMaxTranslations] = {};
  int32_t numbers[kMaxTranslations] = {};  // target headword numbers
};

class RecordFile {
 public:
  // Every this many records of a block jumped into, the decoder's state is kept.
  static constexpr uint32_t kCheckpointStride = 8;
  // The least memory the kept states may take, for a small file.
  static constexpr size_t kMinKeptBytes = 256 * 1024;

  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the file and reads its block table and trees. On failure the
  // object is closed and the status says what was wrong.
  Status Open(const std::string& path);
  // The same over bytes in memory (tests, the fuzzer).
  Status OpenBytes(std::string bytes);
  void Close();
  bool is_open() const { return open_; }

  // Decodes record `number` and moves the cursor there. The record is owned
  // by this object and stays valid until the next RecordAt, Open or Close.
  // Returns null, with the cursor unmoved, for a number outside
  // 0..entry_count() - 1 or a closed file; returns null with the cursor reset
  // when the file turns out to be corrupt.
  const TranslationRecord* RecordAt(int32_t number);

  uint32_t entry_count() const { return blocks_.entry_count; }
  int32_t cursor() const { return cursor_; }
  const BlockIndex& blocks() const { return blocks_; }
  // Set when the record last decoded had run count 0, cleared by any other.
  bool end_marker() const { return end_marker_; }
  // Records decoded since Open: lets tests check what each cursor move costs.
  uint64_t records_decoded() const { return records_decoded_; }
  // Lowers (or raises) what the kept states may take, from the file's size.
  // Answers do not change.
  void LimitKeptBytes(size_t bytes) { kept_bytes_limit_ = bytes; }

 private:
  Status ReadTables();
  // Decodes record `number` into current_, over the record before it.
  // False when the file is corrupt.
  bool DecodeNext(uint32_t number);
  // Decodes one translation number into *out, updating the running number.
  bool DecodeNumber(int32_t* out);
  // Reads the nibbles of positions first..end - 1 (none when end <= first),
  // nibble j worth nibble << 4j, into *sum; false when the sum cannot move a
  // number within 0..kMaxTargetNumber.
  bool ReadNibbleSum(unsigned first, unsigned end, int64_t* sum);

  // The decoder's state just after a record.
  struct Checkpoint {
    BitAddress after = 0;  // where the next record starts
    int32_t running_number = 0;
    uint32_t tags = 0;  // where its count tags start in checkpoint_tags_
    uint8_t count = 0;
    bool has_running_number = false;
  };
  // The kept states after records kCheckpointStride, 2 x kCheckpointStride,
  // ... of block b, at checkpoints_[first] onwards; *count 0 when none are
  // kept. Decodes the block whole when build is true and they are not kept
  // yet (0 when that fails). Leaves the cursor reset when it decodes.
  void CheckpointsOf(uint32_t b, bool build, uint32_t* first, uint32_t* count);
  void Restore(const Checkpoint& checkpoint);

  BitReader reader_;
  bool open_ = false;
  HuffmanTree run_count_tree_, run_length_tree_, tag_tree_, format_tree_;
  BlockIndex blocks_;
  // The last number decoded; meaningless until has_running_number_, which
  // each block's first record clears.
  int32_t running_number_ = 0;
  bool has_running_number_ = false;
  bool end_marker_ = false;
  int32_t cursor_ = -1;
  TranslationRecord current_;
  uint64_t records_decoded_ = 0;

  // Per block, 1 + the index in checkpoints_ of its first kept state, or 0.
  ZeroedArray<uint32_t> block_checkpoints_;
  std::vector<Checkpoint> checkpoints_;
  std::string checkpoint_tags_;
  size_t kept_bytes_limit_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_RECORD_FILE_H_
