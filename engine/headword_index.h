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
// search over the blocks decodes nothing, and the scan of a block starts
// after its first entry. They are decoded on first use rather than at open,
// so opening stays as cheap as reading the tables and a damaged block's first
// entry fails the searches that reach it, as it always did, not the open.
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

  // Copies headword `number` into out and moves the cursor there.
  // REQUIRES: out has room for kHeadwordBufferSize bytes.
  // Fails, with "" in out and the cursor unmoved, for a number outside the
  // index; fails with "" in out and the cursor reset when the file is corrupt.
  bool HeadwordAt(int32_t number, char* out);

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

  // Block b's first headword as the search keeps it: "raw\0normalised\0" at
  // `text` in block_texts_, and where the block's second entry begins.
  struct BlockStart {
    static constexpr uint32_t kNotDecoded = UINT32_MAX;
    uint32_t text = kNotDecoded;
    uint32_t length = 0;  // of the raw headword
    BitAddress after = 0;
  };
  // Block b's first headword, decoded on first use; null when the file is
  // corrupt there (the cursor is then reset, as by a failed decode).
  const BlockStart* FirstOfBlock(uint32_t b);
  const char* RawText(const BlockStart& start) const { return block_texts_.data() + start.text; }
  const char* NormalisedText(const BlockStart& start) const { return RawText(start) + start.length + 1; }
  // Makes block b's first headword current, the reader positioned after it,
  // as if it had just been decoded.
  void ResumeAfter(const BlockStart& start);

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
  std::vector<char> query_;    // normalised query
  std::vector<char> scratch_;  // normalised copy of a decoded headword
  std::vector<char> saved_;    // first of the run, during the exact-match scan
  std::vector<char> equal_;    // first equal under the comparator, during the scan

  std::vector<BlockStart> block_starts_;  // one per block
  std::string block_texts_;
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_HEADWORD_INDEX_H_
