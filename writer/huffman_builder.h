// HuffmanBuilder makes the Huffman code of one tree of a database file from
// the counts of its byte symbols, writes the tree in the stored form that
// engine/huffman_tree.h reads, and encodes symbols with it:
//
//   tree  := n:8  node{n+1}        node n, the last, is the root
//   node  := child child           the 0-branch, then the 1-branch
//   child := flag:1 value:8        flag 1: internal node `value`; flag 0: leaf `value`
//
// The stored tree is not canonical: its shape is the code. Internal nodes are
// numbered in the order they are made, so children always come before their
// parent and the root comes last.
//
// The code is always a real tree with at least two leaves: when fewer than two
// symbols have a count, dummy leaves (the smallest unused symbols) fill it up,
// so one symbol is coded by a single bit. Ties between equal counts are broken
// by symbol, so the same counts give the same bytes. No code is longer than
// kMaxCodeLength bits: if the counts would make one longer, they are halved
// (keeping every used symbol above 0) until none is.
//
// Thread-safe once built: encoding only reads the code.

#ifndef QUILLON_WRITER_HUFFMAN_BUILDER_H_
#define QUILLON_WRITER_HUFFMAN_BUILDER_H_

#include <array>
#include <cstdint>
#include <vector>

#include "engine/huffman_tree.h"
#include "writer/bit_writer.h"

namespace quillon {

// How often each byte symbol occurs.
using SymbolCounts = std::array<uint64_t, 256>;

class HuffmanBuilder {
 public:
  static constexpr int kMaxCodeLength = 32;

  // A code for the symbols whose count is not 0.
  explicit HuffmanBuilder(const SymbolCounts& counts);
  // A code with no used symbol: two dummy leaves (0 and 1).
  HuffmanBuilder() : HuffmanBuilder(SymbolCounts{}) {}

  // Writes the tree in its stored form: tree_bits() bits.
  void WriteTree(BitWriter* out) const;
  int tree_bits() const { return 8 + 18 * static_cast<int>(nodes_.size()); }

  // Appends the code of symbol. Returns false, writing nothing, when symbol
  // has no code (its count was 0 and it is not a dummy leaf): the caller
  // counted its symbols wrongly.
  bool Encode(unsigned symbol, BitWriter* out) const;

  // The bits that the codes of symbols counted `counts` times take.
  uint64_t CodedBits(const SymbolCounts& counts) const;

  bool has_code(unsigned symbol) const { return symbol < 256 && lengths_[symbol] > 0; }
  // 0 for a symbol without a code.
  int code_length(unsigned symbol) const { return symbol < 256 ? lengths_[symbol] : 0; }
  // The code's bits, the first bit (taken at the root) highest.
  uint32_t code_bits(unsigned symbol) const { return symbol < 256 ? codes_[symbol] : 0; }

  // The node table, last node the root, as HuffmanTree::Assign takes it.
  const std::vector<HuffmanTree::Node>& nodes() const { return nodes_; }

 private:
  // Builds nodes_ from counts; false when a code came out longer than
  // kMaxCodeLength (nodes_ is then to be rebuilt from smaller counts).
  bool BuildFrom(const SymbolCounts& counts);

  std::vector<HuffmanTree::Node> nodes_;
  std::array<uint32_t, 256> codes_{};
  std::array<uint8_t, 256> lengths_{};
};

}  // namespace quillon

#endif  // QUILLON_WRITER_HUFFMAN_BUILDER_H_
