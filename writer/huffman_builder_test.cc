#include "writer/huffman_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/huffman_tree.h"
#include "engine/test_bits.h"

namespace quillon {
namespace {

SymbolCounts CountsOf(std::initializer_list<std::pair<unsigned, uint64_t>> list) {
  SymbolCounts counts{};
  for (const auto& p : list) counts[p.first] = p.second;
  return counts;
}

struct CountCase {
  const char* name;
  SymbolCounts counts;
};

std::vector<CountCase> CountCases() {
  std::vector<CountCase> cases;
  cases.push_back({"no symbol", SymbolCounts{}});
  cases.push_back({"only symbol 0", CountsOf({{0, 3}})});
  cases.push_back({"only symbol 1", CountsOf({{1, 1}})});
  cases.push_back({"only symbol 255", CountsOf({{255, 1000}})});
  cases.push_back({"two symbols", CountsOf({{'a', 1}, {'b', 100}})});
  cases.push_back({"skewed four", CountsOf({{'a', 5}, {'b', 2}, {'c', 1}, {'d', 1}})});
  SymbolCounts all{};
  for (auto& c : all) c = 1;
  cases.push_back({"all 256 equal", all});
  std::mt19937_64 rng(3);
  SymbolCounts random{};
  for (auto& c : random) c = rng() % 4 == 0 ? 0 : 1 + rng() % 100000;
  cases.push_back({"random", random});
  // Fibonacci counts make the deepest tree there is: 60 of them would give
  // codes of 59 bits without the length limit.
  SymbolCounts fibonacci{};
  uint64_t a = 1, b = 1;
  for (unsigned s = 0; s < 60; ++s) {
    fibonacci[s] = a;
    const uint64_t next = a + b;
    a = b;
    b = next;
  }
  cases.push_back({"fibonacci", fibonacci});
  return cases;
}

bool IsPrefixOf(const HuffmanBuilder& code, unsigned a, unsigned b) {
  const int la = code.code_length(a), lb = code.code_length(b);
  if (la > lb) return false;
  const uint64_t bits_b = code.code_bits(b);
  return (bits_b >> (lb - la)) == code.code_bits(a);
}

TEST(HuffmanBuilderTest, CodesAreCompletePrefixFreeAndBounded) {
  for (const CountCase& c : CountCases()) {
    SCOPED_TRACE(c.name);
    const HuffmanBuilder code(c.counts);
    std::vector<unsigned> coded;
    for (unsigned s = 0; s < 256; ++s) {
      if (c.counts[s] > 0) {
        EXPECT_TRUE(code.has_code(s)) << s;
      }
      if (code.has_code(s)) coded.push_back(s);
    }
    ASSERT_GE(coded.size(), 2u);  // dummy leaves fill a code up to two
    EXPECT_EQ(code.nodes().size(), coded.size() - 1);
    // A full binary tree: the Kraft sum is exactly 1.
    long double kraft = 0;
    for (unsigned s : coded) {
      EXPECT_LE(code.code_length(s), HuffmanBuilder::kMaxCodeLength);
      kraft += 1.0L / static_cast<long double>(uint64_t{1} << code.code_length(s));
    }
    EXPECT_EQ(kraft, 1.0L);
    for (unsigned a : coded) {
      for (unsigned b : coded) {
        if (a != b) {
          ASSERT_FALSE(IsPrefixOf(code, a, b)) << a << " is a prefix of " << b;
        }
      }
    }
  }
}

TEST(HuffmanBuilderTest, CodeLengthsAreOptimalForSmallCounts) {
  const HuffmanBuilder code(CountsOf({{'a', 5}, {'b', 2}, {'c', 1}, {'d', 1}}));
  EXPECT_EQ(code.code_length('a'), 1);
  EXPECT_EQ(code.code_length('b'), 2);
  EXPECT_EQ(code.code_length('c'), 3);
  EXPECT_EQ(code.code_length('d'), 3);
  EXPECT_EQ(code.code_length('e'), 0);
}

TEST(HuffmanBuilderTest, StoredFormIsSpelledOut) {
  struct Case {
    const char* name;
    SymbolCounts counts;
    std::string expected;
  };
  const Case cases[] = {
      // The lighter leaf takes the 0-branch; equal counts go by symbol.
      {"two symbols", CountsOf({{'A', 1}, {'B', 2}}), Bits("00000000 " + Leaf('A') + Leaf('B'))},
      {"equal counts", CountsOf({{'B', 4}, {'A', 4}}), Bits("00000000 " + Leaf('A') + Leaf('B'))},
      // One symbol: a dummy leaf (the smallest unused symbol) fills the node.
      {"one symbol", CountsOf({{7, 10}}), Bits("00000000 " + Leaf(0) + Leaf(7))},
      {"one symbol 0", CountsOf({{0, 10}}), Bits("00000000 " + Leaf(1) + Leaf(0))},
      {"no symbol", SymbolCounts{}, Bits("00000000 " + Leaf(0) + Leaf(1))},
      // c and d join first (node 0); b (a leaf wins the tie of 2) with node 0
      // (node 1); then node 1, lighter than a, takes the root's 0-branch.
      {"three nodes", CountsOf({{'a', 5}, {'b', 2}, {'c', 1}, {'d', 1}}),
       Bits("00000010 " + Leaf('c') + Leaf('d') + Leaf('b') + Node(0) + Node(1) + Leaf('a'))},
  };
  for (const Case& c : cases) {
    const HuffmanBuilder code(c.counts);
    BitWriter w;
    code.WriteTree(&w);
    EXPECT_EQ(w.bytes(), c.expected) << c.name;
  }
}

TEST(HuffmanBuilderTest, SameCountsGiveSameBytes) {
  for (const CountCase& c : CountCases()) {
    BitWriter first, second;
    HuffmanBuilder(c.counts).WriteTree(&first);
    HuffmanBuilder(c.counts).WriteTree(&second);
    EXPECT_EQ(first.bytes(), second.bytes()) << c.name;
  }
}

TEST(HuffmanBuilderTest, EncodeRefusesSymbolsWithoutCode) {
  const HuffmanBuilder code(CountsOf({{'a', 1}, {'b', 1}}));
  BitWriter w;
  EXPECT_FALSE(code.Encode('c', &w));
  EXPECT_FALSE(code.Encode(256, &w));
  EXPECT_EQ(w.bit_count(), 0u);
  EXPECT_TRUE(code.Encode('b', &w));
  EXPECT_EQ(w.bit_count(), 1u);
}

// The engine's reader takes the stored tree and decodes every symbol back.
TEST(HuffmanBuilderTest, EngineDecodesWhatIsEncoded) {
  for (const CountCase& c : CountCases()) {
    SCOPED_TRACE(c.name);
    const HuffmanBuilder code(c.counts);
    BitWriter w;
    w.WriteBits(5, 3);  // start the tree away from a byte boundary
    code.WriteTree(&w);
    EXPECT_EQ(w.bit_count(), 3u + static_cast<uint64_t>(code.tree_bits()));
    EXPECT_EQ(code.tree_bits(), 8 + 18 * static_cast<int>(code.nodes().size()));
    std::vector<int> message;
    for (int round = 0; round < 3; ++round) {
      for (unsigned s = 0; s < 256; ++s) {
        if (code.has_code(s)) message.push_back(static_cast<int>(s));
      }
    }
    for (int s : message) ASSERT_TRUE(code.Encode(static_cast<unsigned>(s), &w));

    BitReader r;
    r.OpenBytes(w.bytes());
    r.ReadBits(3);
    HuffmanTree tree;
    ASSERT_TRUE(tree.Read(&r).ok());
    EXPECT_EQ(tree.nodes(), code.nodes());
    for (size_t i = 0; i < message.size(); ++i) {
      ASSERT_EQ(r.Decode(tree), message[i]) << "symbol " << i;
    }
    EXPECT_FALSE(r.overrun());
  }
}

}  // namespace
}  // namespace quillon
