// HuffmanTree is one code tree of a database file, read from its stored,
// non-canonical form (the writer's HuffmanBuilder serialises it):
//
//   tree  := n:8  node{n+1}        the nodes are numbered 0..n; node n is the root
//   node  := child child           the 0-branch, then the 1-branch
//   child := flag:1 value:8        flag 1: internal node `value`; flag 0: leaf `value`
//
// In memory a child code below 256 is a leaf (the symbol); 256 + k refers to
// node k. The root code is 256 + n.
//
// Trees come from files and are untrusted: Read() rejects a child naming a node
// beyond the table and any node reachable twice from the root (a loop or a
// shared subtree), so a decode walk always ends within n + 1 steps.
//
// Besides the node table a tree keeps a 256-entry table that resolves the
// next eight bits at once: the symbol they begin with and its code length,
// or, for a code longer than eight bits, the node the walk has reached.
// BitReader::Decode starts there; both ways decode every symbol alike.
//
// Thread-safe once read: decoding only reads the tree.

#ifndef QUILLON_ENGINE_HUFFMAN_TREE_H_
#define QUILLON_ENGINE_HUFFMAN_TREE_H_

#include <array>
#include <cstdint>
#include <vector>

#include "engine/status.h"

namespace quillon {

class BitReader;

class HuffmanTree {
 public:
  using Node = std::array<uint16_t, 2>;  // child codes: [0] 0-branch, [1] 1-branch

  HuffmanTree() = default;

  // Reads a serialised tree at the reader's position.
  Status Read(BitReader* reader);
  // Builds a tree from a node table whose last node is the root (tests and the
  // writer). Applies the same checks as Read().
  Status Assign(std::vector<Node> nodes);

  bool empty() const { return nodes_.empty(); }
  uint16_t root() const { return root_; }
  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  friend class BitReader;

  // What the next eight bits resolve to.
  struct Lookup {
    uint16_t code;  // a symbol (< 256), or the node reached after 8 bits
    uint8_t bits;   // bits the lookup consumes: the code length, or 8
  };

  Status Validate() const;
  void BuildLookup();

  std::vector<Node> nodes_;
  uint16_t root_ = 0;
  std::array<Lookup, 256> lookup_{};
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_HUFFMAN_TREE_H_
