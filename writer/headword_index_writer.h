// BuildHeadwordIndex writes a headword index file (magic "DAP "): the sorted
// headwords of one language, read back by engine/headword_index.h. The layout
// is drawn in docs/format.md; in short, after the container's block addresses
// (writer/container_writer.h) comes the kind-specific part
//
//   kind_part := max_length:8 char_tree length_tree prefix_tree
//                [token_count:8 token_tree token{token_count}]   with flag bit 1
//   token     := length:length_tree byte:char_tree{length}       token_count 0 means 256
//
// and every entry is
//
//   entry := p:prefix_tree                          p = 223: the previous headword again
//          | p:prefix_tree k:length_tree item{k}    p bytes of the previous headword, then
//   item  := byte:char_tree                         a byte (never 1)
//          | 1:char_tree t:token_tree               or all bytes of token t
//
// What the writer decides:
// - p is the number of leading bytes shared with the previous headword, 0 for
//   the first headword of every block so that a block decodes on its own; a
//   shared prefix of exactly 223 bytes is stored as 222 and one more byte.
// - Tokens cover only the bytes after the shared prefix. The table is learned
//   from those bytes (writer/token_table.h).
// - Block size, when not given: every power of two from 2 to 256 is tried and
//   the smallest block size whose file is within kBlockSizeSlackPercent of the
//   smallest file wins. A block is what a seek decodes (half of it on
//   average), so a smaller block is faster and the few percent buy that.
// - Tokens::kAuto builds with and without tokens and keeps the smaller file
//   (under the block-size rule above, both are candidates).
// - A candidate whose entries outgrow the 24-bit index address (or whose
//   file outgrows the block addresses) is left out; the build fails only
//   when no block size and token choice fits.
// - Addresses are narrow while the file fits 2,097,152 bytes, wide beyond.
//
// The same input and options give byte-identical output.
// Thread-safe: a pure function of its arguments.

#ifndef QUILLON_WRITER_HEADWORD_INDEX_WRITER_H_
#define QUILLON_WRITER_HEADWORD_INDEX_WRITER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "engine/status.h"

namespace quillon {


struct HeadwordIndexOptions {
  int language = 1;    // 1 (CompareLanguage1Keys) or 2 (CompareLanguage2Keys)
  int block_size = 0;  // a power of two from 2 to 256; 0: chosen (see above)
  enum class Tokens { kAuto, kNever, kAlways } tokens = Tokens::kAuto;
  bool force_wide = false;  // wide addresses even when narrow ones would do
};

struct HeadwordIndexStats {
  int block_size = 0;
  bool wide = false;
  int token_count = 0;  // 0: no token table
  size_t file_size = 0;
};

// Builds the index file of sorted_words into *file_bytes and, when stats is
// not null, says what was chosen. sorted_words must be in the order that
// SortHeadwords (writer/headword_sort.h) produces for options.language: each
// neighbour pair is checked with the comparator on normalised forms.
//
// Fails with InvalidArgument, leaving *file_bytes empty, for: no headwords;
// more than 16,777,215; a headword with byte 0 or byte 1 (the token escape) or
// longer than 255 bytes; words out of order; a bad language or block size;
// more than 32,767 blocks; with Tokens::kAlways, no headword of 2 bytes or more
// to make a token of; no candidate that fits the addresses
// (IsTooLargeForAddresses).
// REQUIRES: file_bytes != nullptr.
Status BuildHeadwordIndex(const std::vector<std::string>& sorted_words, const HeadwordIndexOptions& options,
                          std::string* file_bytes, HeadwordIndexStats* stats = nullptr);

}  // namespace quillon

#endif  // QUILLON_WRITER_HEADWORD_INDEX_WRITER_H_
