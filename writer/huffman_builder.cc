// HuffmanBuilder: the classic two-queue construction. Leaves wait in one queue
// sorted by (count, symbol); internal nodes join a second queue in the order
// they are made, which is also their order by weight. Each step takes the two
// lightest items, a leaf first on equal weights (that keeps codes short), and
// makes them the 0- and 1-branch of a new node.

#include "writer/huffman_builder.h"

#include <algorithm>
#include <utility>

namespace quillon {

namespace {

constexpr uint16_t kFirstNodeCode = 256;

struct Item {
  uint64_t weight;
  uint16_t code;  // < 256: leaf symbol; else 256 + node number
};

}  // namespace

HuffmanBuilder::HuffmanBuilder(const SymbolCounts& counts) {
  SymbolCounts scaled = counts;
  while (!BuildFrom(scaled)) {
    for (uint64_t& c : scaled) {
      if (c > 0) c = (c + 1) / 2;  // stays at least 1
    }
  }
}

bool HuffmanBuilder::BuildFrom(const SymbolCounts& counts) {
  nodes_.clear();
  codes_.fill(0);
  lengths_.fill(0);

  std::vector<Item> leaves;
  for (unsigned s = 0; s < 256; ++s) {
    if (counts[s] > 0) leaves.push_back({counts[s], static_cast<uint16_t>(s)});
  }
  // Dummy leaves: the smallest symbols without a count, weight 0.
  for (unsigned s = 0; leaves.size() < 2; ++s) {
    if (counts[s] == 0) leaves.push_back({0, static_cast<uint16_t>(s)});
  }
  std::sort(leaves.begin(), leaves.end(), [](const Item& a, const Item& b) {
    return a.weight != b.weight ? a.weight < b.weight : a.code < b.code;
  });

  std::vector<Item> internal;
  size_t next_leaf = 0, next_internal = 0;
  auto take_lightest = [&]() {
    const bool leaf_left = next_leaf < leaves.size();
    const bool internal_left = next_internal < internal.size();
    if (leaf_left && (!internal_left || leaves[next_leaf].weight <= internal[next_internal].weight)) {
      return leaves[next_leaf++];
    }
    return internal[next_internal++];
  };
  const size_t items = leaves.size();
  for (size_t made = 0; made + 1 < items; ++made) {
    const Item zero = take_lightest();
    const Item one = take_lightest();
    nodes_.push_back({zero.code, one.code});
    internal.push_back({zero.weight + one.weight, static_cast<uint16_t>(kFirstNodeCode + made)});
  }

  // Codes by a walk from the root; every node is reached once.
  struct Pending {
    uint16_t code;
    uint32_t bits;
    int length;
  };
  std::vector<Pending> stack = {{static_cast<uint16_t>(kFirstNodeCode + nodes_.size() - 1), 0, 0}};
  while (!stack.empty()) {
    const Pending p = stack.back();
    stack.pop_back();
    if (p.code < kFirstNodeCode) {
      codes_[p.code] = p.bits;
      lengths_[p.code] = static_cast<uint8_t>(p.length);
      continue;
    }
    if (p.length == kMaxCodeLength) return false;  // its leaves would be longer
    const HuffmanTree::Node& node = nodes_[p.code - kFirstNodeCode];
    for (uint32_t bit = 0; bit < 2; ++bit) {
      stack.push_back({node[bit], (p.bits << 1) | bit, p.length + 1});
    }
  }
  return true;
}

void HuffmanBuilder::WriteTree(BitWriter* out) const {
  out->WriteBits(static_cast<uint32_t>(nodes_.size() - 1), 8);
  for (const HuffmanTree::Node& node : nodes_) {
    for (uint16_t child : node) {
      if (child >= kFirstNodeCode) {
        out->WriteBits(0x100u | (child - kFirstNodeCode), 9);  // flag 1, node number
      } else {
        out->WriteBits(child, 9);  // flag 0, symbol
      }
    }
  }
}

bool HuffmanBuilder::Encode(unsigned symbol, BitWriter* out) const {
  if (!has_code(symbol)) return false;
  out->WriteBits(codes_[symbol], lengths_[symbol]);
  return true;
}

uint64_t HuffmanBuilder::CodedBits(const SymbolCounts& counts) const {
  uint64_t bits = 0;
  for (unsigned symbol = 0; symbol < counts.size(); ++symbol) bits += counts[symbol] * lengths_[symbol];
  return bits;
}

}  // namespace quillon
