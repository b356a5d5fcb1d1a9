// HeadwordIndex reads one headword index file ("l1_key.bin" for English,
// "l2_key.bin" for Turkish): the sorted headwords of one language, found by
// number or by the nearest match to a typed text. The writer is
// writer/headword_index_writer.h; docs/format.md draws the bytes.
//
// Headwords are shared-prefix coded: each entry stores how many bytes it shares
// with the previous headword (223: all of it, a repeated headword), then the
// Huffman-coded rest, where symbol 1 escapes to a multi-byte token. The first
// entry of every block shares nothing, so decoding can start at any block.
//
// One index is one decoder with one cursor: the number of the headword in the
// current-headword buffer, -1 when none. Walking forward decodes one entry per
// step; any other jump costs at most one block.
//
// The nearest-headword search keeps each block's first headword, and its
// normalised form, once it has decoded it: after a few searches the binary
// search over the blocks decodes nothing. The first search that scans a block
// decodes it whole once and keeps every kCheckpointStride-th headword too
// (raw and normalised, with where the next entry begins), so later searches
// in that block bisect those and decode fewer than kCheckpointStride entries.
// A jump by number deep into a block keeps them too, and starts from the
// nearest kept headword before it. All of
// it is decoded on first use rather than at open, so opening stays as cheap
// as reading the tables, and a damaged entry fails only the searches that
// reach it (a block that cannot be decoded whole is scanned as before). What
// is kept is bounded by the file's size: past that it is dropped and
// gathered again.
//
// Not thread-safe: calls must not interleave (the database serialises them).

#ifndef QUILLON_ENGINE_HEADWORD_INDEX_H_
#define QUILLON_ENGINE_HEADWORD_INDEX_H_

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/block_index.h"
#include "engine/collation.h"
#include "engine/huffman_tree.h"
#include "engine/status.h"
#include "engine/zeroed_array.h"

namespace quillon {

// The prefix code that repeats the previous headword whole.
constexpr unsigned kRepeatPrefix = 223;
// The character symbol that escapes to a token.
constexpr unsigned kTokenEscape = 1;
constexpr int kMaxTokenLength = 127;
constexpr int kMaxHeadwordLength = 255;
// Room for any headword and its NUL: the size callers give HeadwordAt's out.
constexpr int kHeadwordBufferSize = kMaxHeadwordLength + 2;

// Removes every space, ! " ' ( ) , - . ; ? and `, then turns [ into ( and ] into ).
void NormaliseHeadword(char* text);

class HeadwordIndex {
 public:
  // How many entries past the first of a run of equal normalised forms the
  // nearest-headword search looks at for a better match. A real dictionary's
  // longest run is a handful of entries; only a hostile file reaches this.
  static constexpr uint32_t kMaxEqualRunScan = 256;
  // Every this many entries of a scanned block the search keeps a headword.
  static constexpr uint32_t kCheckpointStride = 8;
  // The least memory the kept headwords may take, for a small file.
  static constexpr size_t kMinKeptBytes = 256 * 1024;

  HeadwordIndex() = default;
  HeadwordIndex(const HeadwordIndex&) = delete;
  HeadwordIndex& operator=(const HeadwordIndex&) = delete;

  // Opens the file and reads its tables. On failure the object is closed and
  // the status says what was wrong.
  Status Open(const std::string& path, KeyComparator comparator);
  // The same over bytes in memory (tests, the fuzzer).
  Status OpenBytes(std::string bytes, KeyComparator comparator);
  void Close();

  // Allocates (on) or frees (off) the buffers of the normalised search.
  bool EnableNormalisedSearch(bool on);
  // Lowers (or raises) what the kept headwords may take, from the file's
  // size; past it they are dropped and gathered again. Answers do not change.
  void LimitKeptBytes(size_t bytes) { kept_bytes_limit_ = bytes; }

  // Copies headword `number` into out and moves the cursor there.
  // REQUIRES: out has room for kHeadwordBufferSize bytes.
  // Fails, with "" in out and the cursor unmoved, for a number outside the
  // index; fails with "" in out and the cursor reset when the file is corrupt.
  bool HeadwordAt(int32_t number, char* out);
  // The same without the copy: headword `number` in place, valid until the
  // next call, with its length in *length and in *shared how many leading
  // bytes it shares with the headword current before the call (0 unless
  // that was headword number - 1). Null where HeadwordAt fails.
  const char* StepTo(int32_t number, size_t* length, size_t* shared);

  // The number of the nearest headword to query (see docs/format.md for the
  // tie-breaks), copied into out when out is not null; moves the cursor there.
  // Returns -1 when query is null, when normalised search is off, or when
  // the file turns out to be corrupt.
  // REQUIRES: out, when given, has room for kHeadwordBufferSize bytes.
  int32_t FindHeadword(const char* query, char* out);

  uint32_t entry_count() const { return blocks_.entry_count; }
  int max_length() const { return max_length_; }
  int32_t cursor() const { return cursor_; }
  const char* current_headword() const { return current_.data(); }
  const BlockIndex& blocks() const { return blocks_; }
  const std::vector<std::string>& tokens() const { return tokens_; }
  // Entries decoded since Open: lets tests check what each cursor move costs.
  uint64_t entries_decoded() const { return entries_decoded_; }

 private:
  Status ReadTables();
  // Seeks to the first entry of block b.
  void SeekBlock(uint32_t b);
  // Decodes the next entry into current_. False when the file is corrupt.
  bool DecodeNext();
  // Decodes count entries; on corruption forgets the cursor and returns false.
  bool DecodeEntries(uint32_t count);
  // comparator_(normalised query, normalised copy of current_).
  int CompareNormalisedCurrent();

  // A headword as the search keeps it: "raw\0normalised\0" (or "raw\0" when
  // normalising changes nothing) at `text` in block_texts_, and where the
  // entry after it begins. Block b's first headword is one.
  struct BlockStart {
    uint32_t text = 0;
    uint16_t length = 0;  // of the raw headword
    // Where the normalised form starts after the raw one: length + 1, or 0
    // when the two are the same (then only one is kept).
    uint16_t normalised_at = 0;
    // Where the entry after it begins; 0, which no entry follows, while the
    // block start it stands for is not decoded yet.
    BitAddress after = 0;
  };
  // Block b's first headword, decoded on first use; null when the file is
  // corrupt there (the cursor is then reset, as by a failed decode).
  const BlockStart* FirstOfBlock(uint32_t b);
  // Keeps current_ (the reader just after it) in block_texts_.
  BlockStart Keep();
  const char* RawText(const BlockStart& start) const { return block_texts_.data() + start.text; }
  const char* NormalisedText(const BlockStart& start) const { return RawText(start) + start.normalised_at; }
  // Makes a kept headword current, the reader positioned after it, as if it
  // had just been decoded.
  void ResumeAfter(const BlockStart& start);
  // Entries kCheckpointStride, 2 x kCheckpointStride, ... of block b, at
  // checkpoints_[first] onwards; *count 0 when none are kept. Decodes the
  // block whole when build is true and they are not kept yet (and gives 0
  // when that fails). May drop what was kept before: pointers into
  // block_starts_ do not survive it.
  void CheckpointsOf(uint32_t b, bool build, uint32_t* first, uint32_t* count);
  // Forgets every kept headword when they take more than the file allows.
  void BoundKept();
  // Where the scan of block b for the normalised query starts: the last
  // kept headword of the block below the query, or *start, the block's
  // first. Sets *i to the entries of the block up to and including it.
  // REQUIRES: the query is above *start.
  const BlockStart* ScanStart(uint32_t b, const BlockStart* start, uint32_t* i);

  // A decoded entry that the exact-match scan may come back to: its place in
  // the scan, the reader position after it, and (in a buffer) its text.
  struct Snapshot {
    bool valid = false;
    uint32_t i = 0;
    BitAddress at = 0;
    int length = 0;
  };
  Snapshot Take(uint32_t i, std::vector<char>* text);
  void Restore(const Snapshot& snapshot, const std::vector<char>& text, uint32_t* i);

  BitReader reader_;
  KeyComparator comparator_ = nullptr;
  BlockIndex blocks_;
  HuffmanTree char_tree_, length_tree_, prefix_tree_, token_tree_;
  std::vector<std::string> tokens_;
  int max_length_ = 0;
  int32_t cursor_ = -1;
  bool at_block_start_ = false;  // the next entry is the first after a seek
  bool normalised_search_ = false;
  uint64_t entries_decoded_ = 0;

  // Each max_length_ + 1 bytes or more. current_ is also the decoder's memory
  // of the previous headword.
  std::vector<char> current_;
  int current_length_ = 0;
  int last_shared_ = 0;  // leading bytes the last decoded entry took from the one before
  std::vector<char> query_;    // normalised query
  std::vector<char> scratch_;  // normalised copy of a decoded headword
  std::vector<char> saved_;    // first of the run, during the exact-match scan
  std::vector<char> equal_;    // first equal under the comparator, during the scan

  ZeroedArray<BlockStart> block_starts_;  // one per block, made by the first search
  std::string block_texts_;
  // Per block, 1 + the index in checkpoints_ of its first checkpoint, or 0
  // when none are kept.
  ZeroedArray<uint32_t> block_checkpoints_;
  std::vector<BlockStart> checkpoints_;
  size_t kept_bytes_limit_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_HEADWORD_INDEX_H_
