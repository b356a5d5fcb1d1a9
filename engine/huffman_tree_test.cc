#include "engine/huffman_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/test_bits.h"

namespace quillon {
namespace {

Status ReadTree(const std::string& spelled, HuffmanTree* tree) {
  BitReader reader;
  reader.OpenBytes(Bits(spelled));
  reader.Seek(0);
  return tree->Read(&reader);
}

TEST(HuffmanTreeTest, SingleNodeTreeCodesTwoSymbolsWithOneBit) {
  HuffmanTree tree;
  // n = 0: one internal node, the root, with two leaves.
  ASSERT_TRUE(ReadTree(Byte(0) + Leaf('x') + Leaf('y'), &tree).ok());
  EXPECT_EQ(tree.root(), 256);
  BitReader reader;
  reader.OpenBytes(Bits("0110"));
  reader.Seek(0);
  EXPECT_EQ(reader.Decode(tree), 'x');
  EXPECT_EQ(reader.Decode(tree), 'y');
  EXPECT_EQ(reader.Decode(tree), 'y');
  EXPECT_EQ(reader.Decode(tree), 'x');
}

TEST(HuffmanTreeTest, StoredShapeDefinesTheCodes) {
  HuffmanTree tree;
  // Node 0: 3 | 4. Node 1: 0 | node 0. Node 2 (root): node 1 | 255.
  // Codes: 0 = 00, 3 = 010, 4 = 011, 255 = 1.
  const std::string spelled = Byte(2) + Leaf(3) + Leaf(4) + Leaf(0) + Node(0) + Node(1) + Leaf(255);
  ASSERT_TRUE(ReadTree(spelled, &tree).ok());
  EXPECT_EQ(tree.root(), 258);
  // The tree's size is 8 + 18 x (n + 1) bits.
  EXPECT_EQ(Bits(spelled).size(), (8u + 18u * 3u + 7u) / 8u);
  BitReader reader;
  reader.OpenBytes(Bits("1 011 00 010 1"));
  reader.Seek(0);
  for (int expected : {255, 4, 0, 3, 255}) EXPECT_EQ(reader.Decode(tree), expected);
}

TEST(HuffmanTreeTest, RejectsMalformedTrees) {
  struct Case {
    const char* what;
    std::string spelled;
  };
  const Case cases[] = {
      {"child names node 5 of 2", Byte(1) + Leaf('a') + Node(5) + Leaf('b') + Node(0)},
      {"root names itself", Byte(0) + Leaf('a') + Node(0)},
      {"two nodes point at each other",
       Byte(1) + Leaf('a') + Node(1) + Leaf('b') + Node(0)},
      {"a subtree reached twice", Byte(1) + Leaf('a') + Leaf('b') + Node(0) + Node(0)},
      {"cut off in the middle", Byte(3) + Leaf('a')},
  };
  for (const Case& c : cases) {
    HuffmanTree tree;
    Status s = ReadTree(c.spelled, &tree);
    EXPECT_TRUE(s.IsCorruption()) << c.what << ": " << s.ToString();
    EXPECT_TRUE(tree.empty()) << c.what;
    BitReader reader;
    reader.OpenBytes("\x55");
    reader.Seek(0);
    EXPECT_EQ(reader.Decode(tree), -1) << c.what;  // an unusable tree decodes nothing
  }
}

// A random full tree over `leaves` distinct symbols, numbered as the writer
// numbers them: each node made from two earlier items, the root last.
std::vector<HuffmanTree::Node> RandomTree(unsigned leaves, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint16_t> items;
  for (unsigned s = 0; s < leaves; ++s) items.push_back(static_cast<uint16_t>(255 - s));
  std::vector<HuffmanTree::Node> nodes;
  while (items.size() > 1) {
    HuffmanTree::Node node;
    for (uint16_t& child : node) {
      const size_t at = rng() % items.size();
      child = items[at];
      items.erase(items.begin() + static_cast<long>(at));
    }
    items.push_back(static_cast<uint16_t>(256 + nodes.size()));
    nodes.push_back(node);
  }
  return nodes;
}

// A comb: every node has one leaf and one node below it, so codes grow by one
// bit per symbol, far past the run window.
std::vector<HuffmanTree::Node> CombTree(unsigned depth) {
  std::vector<HuffmanTree::Node> nodes{{0, 1}};
  for (unsigned k = 1; k < depth; ++k) {
    nodes.push_back({static_cast<uint16_t>(k + 1), static_cast<uint16_t>(256 + k - 1)});
  }
  return nodes;
}

TEST(HuffmanTreeTest, RunTableHoldsTheCodesOfEachWindow) {
  struct Case {
    const char* what;
    std::vector<HuffmanTree::Node> nodes;
  };
  const Case cases[] = {
      {"one node", {{'x', 'y'}}},
      {"stored shape", {{3, 4}, {0, 256}, {257, 255}}},
      {"comb of 40 levels", CombTree(40)},
      {"comb of 200 levels", CombTree(200)},
      {"random, 3 symbols", RandomTree(3, 1)},
      {"random, 40 symbols", RandomTree(40, 2)},
      {"random, 256 symbols", RandomTree(256, 3)},
      {"random, 256 symbols again", RandomTree(256, 4)},
  };
  constexpr unsigned kBits = HuffmanTree::kRunBits;
  for (const Case& c : cases) {
    HuffmanTree tree;
    ASSERT_TRUE(tree.Assign(c.nodes).ok()) << c.what;
    EXPECT_FALSE(tree.has_run_table()) << c.what;
    tree.BuildRunTable();
    ASSERT_TRUE(tree.has_run_table()) << c.what;
    for (unsigned w = 0; w < (1u << kBits); ++w) {
      // The model: walk the window's bits from the root, noting each code
      // that ends inside it.
      std::vector<unsigned> symbols, ends;
      unsigned code = tree.root();
      for (unsigned bit = 0; bit < kBits && symbols.size() < HuffmanTree::kRunSymbols; ++bit) {
        code = tree.nodes()[code - 256][(w >> (kBits - 1 - bit)) & 1u];
        if (code < 256) {
          symbols.push_back(code);
          ends.push_back(bit + 1);
          code = tree.root();
        }
      }
      const HuffmanTree::Run& run = tree.RunAt(w);
      ASSERT_EQ(run.count, symbols.size()) << c.what << ", window " << w;
      for (size_t k = 0; k < symbols.size(); ++k) {
        ASSERT_EQ(run.symbols[k], symbols[k]) << c.what << ", window " << w;
        ASSERT_EQ(run.ends[k], ends[k]) << c.what << ", window " << w;
      }
    }
  }
}

TEST(HuffmanTreeTest, MalformedTreeHasNoRunTable) {
  HuffmanTree tree;
  ASSERT_FALSE(tree.Assign({{'a', 257}, {'b', 256}}).ok());
  tree.BuildRunTable();
  EXPECT_FALSE(tree.has_run_table());
}

}  // namespace
}  // namespace quillon
