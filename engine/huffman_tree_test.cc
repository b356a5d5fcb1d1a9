#include "engine/huffman_tree.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quillon
