// Reads and checks a stored Huffman tree; see huffman_tree.h. The trees are
// written by writer/huffman_builder.cc.

#include "engine/huffman_tree.h"

#include <string>

#include "engine/bit_reader.h"

namespace quillon {

Status HuffmanTree::Read(BitReader* reader) {
  const unsigned n = reader->ReadBits(8);
  std::vector<Node> nodes(n + 1);
  for (Node& node : nodes) {
    for (uint16_t& child : node) {
      const unsigned internal = reader->ReadBits(1);
      const unsigned value = reader->ReadBits(8);
      child = static_cast<uint16_t>(internal ? 256 + value : value);
    }
  }
  if (reader->overrun()) {
    nodes_.clear();
    return Status::Corruption("Huffman tree runs past the end of the file");
  }
  return Assign(std::move(nodes));
}

Status HuffmanTree::Assign(std::vector<Node> nodes) {
  nodes_ = std::move(nodes);
  root_ = static_cast<uint16_t>(256 + nodes_.size() - 1);
  Status s = Validate();
  if (!s.ok()) {
    nodes_.clear();
    return s;
  }
  BuildLookup();
  return s;
}

void HuffmanTree::BuildLookup() {
  for (unsigned window = 0; window < 256; ++window) {
    unsigned code = root_;
    uint8_t bits = 0;
    while (code >= 256 && bits < 8) {
      const unsigned bit = (window >> (7 - bits)) & 1u;
      code = nodes_[code - 256][bit];
      ++bits;
    }
    lookup_[window] = {static_cast<uint16_t>(code), bits};
  }
}

Status HuffmanTree::Validate() const {
  if (nodes_.empty() || nodes_.size() > 256) {
    return Status::Corruption("Huffman tree has " + std::to_string(nodes_.size()) + " nodes");
  }
  // Walk from the root; a node met twice means a loop or a shared subtree,
  // either of which a decoder could not trust.
  std::vector<bool> seen(nodes_.size(), false);
  std::vector<unsigned> pending{static_cast<unsigned>(nodes_.size() - 1)};
  seen.back() = true;
  while (!pending.empty()) {
    const unsigned k = pending.back();
    pending.pop_back();
    for (uint16_t child : nodes_[k]) {
      if (child < 256) continue;
      const unsigned next = child - 256u;
      if (next >= nodes_.size()) {
        return Status::Corruption("Huffman tree node " + std::to_string(k) + " names node " +
                                  std::to_string(next) + " of " + std::to_string(nodes_.size()));
      }
      if (seen[next]) {
        return Status::Corruption("Huffman tree reaches node " + std::to_string(next) + " twice");
      }
      seen[next] = true;
      pending.push_back(next);
    }
  }
  return Status::OK();
}

}  // namespace quillon
