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
    runs_.clear();
    return Status::Corruption("Huffman tree runs past the end of the file");
  }
  return Assign(std::move(nodes));
}

Status HuffmanTree::Assign(std::vector<Node> nodes) {
  nodes_ = std::move(nodes);
  root_ = static_cast<uint16_t>(256 + nodes_.size() - 1);
  Status s = Validate();
  runs_.clear();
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

void HuffmanTree::BuildRunTable() {
  runs_.clear();
  if (nodes_.empty()) return;
  constexpr unsigned kWindows = 1u << kRunBits;
  // The first code of every window: (length << 8) | symbol, or 0 where the
  // code is longer than the window. Filled leaf by leaf from a walk of the
  // tree, which Validate() has proved free of loops.
  std::vector<uint16_t> first(kWindows, 0);
  struct Pending {
    unsigned code, node, depth;
  };
  std::vector<Pending> pending{{0, root_ - 256u, 0}};
  while (!pending.empty()) {
    const Pending at = pending.back();
    pending.pop_back();
    for (unsigned bit = 0; bit < 2; ++bit) {
      const unsigned child = nodes_[at.node][bit];
      const unsigned code = at.code << 1 | bit;
      const unsigned depth = at.depth + 1;
      if (depth > kRunBits) continue;
      if (child >= 256) {
        pending.push_back({code, child - 256u, depth});
        continue;
      }
      const unsigned shift = kRunBits - depth;
      for (unsigned w = code << shift; w < (code + 1) << shift; ++w) {
        first[w] = static_cast<uint16_t>(depth << 8 | child);
      }
    }
  }
  // Then each window's codes one after another, while they end inside it:
  // after `used` bits the next code is the first code of the rest shifted up,
  // provided it does not reach into the zeros shifted in.
  runs_.assign(kWindows, Run{});
  for (unsigned w = 0; w < kWindows; ++w) {
    Run& run = runs_[w];
    unsigned used = 0;
    while (run.count < kRunSymbols) {
      const unsigned entry = first[(w << used) & (kWindows - 1)];
      const unsigned length = entry >> 8;
      if (length == 0 || used + length > kRunBits) break;
      used += length;
      run.symbols[run.count] = static_cast<uint8_t>(entry & 0xFF);
      run.ends[run.count] = static_cast<uint8_t>(used);
      ++run.count;
    }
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
