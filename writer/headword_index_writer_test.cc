#include "writer/container_writer.h"
#include "writer/headword_index_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/bit_reader.h"
#include "engine/block_index.h"
#include "engine/headword_index.h"
#include "engine/huffman_tree.h"
#include "writer/headword_sort.h"

namespace quillon {
namespace {

using Words = std::vector<std::string>;
using Tokens = HeadwordIndexOptions::Tokens;

// A plain decoder of the whole file, built from the engine's bit reader and
// trees, that also keeps what the writer chose for each entry: its prefix
// code, and whether it ran on from the block before without a gap.
struct DecodedIndex {
  BlockIndex blocks;
  int max_length = 0;
  Words tokens;
  Words words;
  std::vector<unsigned> prefixes;
};

::testing::AssertionResult Decode(const std::string& file, DecodedIndex* out) {
  BitReader r;
  r.OpenBytes(file);
  if (!r.CheckMagic("DAP ")) return ::testing::AssertionFailure() << "magic";
  Status s = out->blocks.Read(&r);
  if (!s.ok()) return ::testing::AssertionFailure() << s.ToString();
  out->max_length = static_cast<int>(r.ReadBits(8));
  HuffmanTree chars, lengths, prefixes, token_numbers;
  if (!chars.Read(&r).ok() || !lengths.Read(&r).ok() || !prefixes.Read(&r).ok()) {
    return ::testing::AssertionFailure() << "trees";
  }
  if (out->blocks.flags & kFlagTokenTable) {
    unsigned count = r.ReadBits(8);
    if (count == 0) count = 256;
    if (!token_numbers.Read(&r).ok()) return ::testing::AssertionFailure() << "token tree";
    for (unsigned t = 0; t < count; ++t) {
      std::string token;
      for (int n = r.Decode(lengths); n > 0; --n) token.push_back(static_cast<char>(r.Decode(chars)));
      out->tokens.push_back(token);
    }
  }
  // The kind-specific part ends the file, padded to a byte.
  const uint64_t end = r.form().ByteOffset(r.Tell());
  if (r.overrun() || end + 1 < file.size() || end > file.size()) {
    return ::testing::AssertionFailure() << "kind part ends at byte " << end << " of " << file.size();
  }

  for (uint32_t b = 0; b < out->blocks.block_count; ++b) {
    if (b > 0 && r.Tell() != out->blocks.block_addresses[b]) {
      return ::testing::AssertionFailure()
             << "block " << b << " does not start where block " << b - 1 << " ends";
    }
    r.Seek(out->blocks.block_addresses[b]);
    std::string word;
    for (uint32_t j = 0; j < out->blocks.EntriesInBlock(b); ++j) {
      const int p = r.Decode(prefixes);
      out->prefixes.push_back(static_cast<unsigned>(p));
      if (p != static_cast<int>(kRepeatPrefix)) {
        if (p < 0 || static_cast<size_t>(p) > word.size()) {
          return ::testing::AssertionFailure() << "prefix " << p << " of \"" << word << "\"";
        }
        word.resize(static_cast<size_t>(p));
        for (int k = r.Decode(lengths); k > 0; --k) {
          const int symbol = r.Decode(chars);
          if (symbol == static_cast<int>(kTokenEscape)) {
            word += out->tokens.at(static_cast<size_t>(r.Decode(token_numbers)));
          } else {
            word.push_back(static_cast<char>(symbol));
          }
        }
      }
      out->words.push_back(word);
    }
  }
  if (r.overrun()) return ::testing::AssertionFailure() << "entries run past the end";
  return ::testing::AssertionSuccess();
}

// The prefix code that the format asks for: 0 at a block start, 223 for a
// repeat, else the shared bytes with 223 itself stored as 222.
unsigned ExpectedPrefix(const Words& words, size_t i, int block_size) {
  if (i % static_cast<size_t>(block_size) == 0) return 0;
  if (words[i] == words[i - 1]) return kRepeatPrefix;
  size_t shared = 0;
  while (shared < std::min(words[i].size(), words[i - 1].size()) &&
         words[i][shared] == words[i - 1][shared]) {
    ++shared;
  }
  return shared == kRepeatPrefix ? kRepeatPrefix - 1 : static_cast<unsigned>(shared);
}

Words Sorted(Words words, int language = 1) {
  SortedHeadwords sorted = SortHeadwords(std::move(words), language);
  EXPECT_TRUE(sorted.unplaceable.empty());
  return sorted.words;
}

// About 1,700 English-looking headwords with homographs, phrases and accents.
Words DictionaryWords() {
  const char* stems[] = {"abandon", "act",   "back",  "bear",    "cab",   "carry",    "class", "dance",
                         "dea",     "educa", "form",  "general", "help",  "inform",   "kind",  "light",
                         "nation",  "order", "par",   "quick",   "rela",  "r\xE9sum", "stand", "termina",
                         "under",   "vari",  "water", "x",       "young", "zone"};
  const char* endings[] = {
      "",       "s",       "ed",       "ing",  "ment",  "ments", "ness",   "tion",  "tions", "able",
      "ably",   "er",      "ers",      "ive",  "ively", "al",    "ally",   "e",     "ize",   "ized",
      "izing",  "ization", "izations", "ful",  "fully", "less",  "lessly", " out",  "-like", "'s",
      " (of)",  "#2",      "ish",      "ist",  "ists",  "ism",   "ity",    "ities", "ic",    "ical",
      "ically", "ous",     "ously",    "ure",  "ures",  "or",    "ors",    "ory",   "ant",   "ants",
      "ance",   "ances",   "ent",      "ence", "ency",  "ial",   "ian"};
  Words words;
  for (const char* stem : stems) {
    for (const char* ending : endings) words.push_back(std::string(stem) + ending);
  }
  words.push_back("bear");  // homographs
  words.push_back("bear");
  words.push_back("Bear");
  return Sorted(words);
}

// Words that share exactly 223 bytes, more than 223, and the whole 255.
Words LongWords() {
  const std::string x223(223, 'x');
  return Sorted({x223, x223 + "a", x223 + "b", x223 + "bc", x223 + "bcd", x223 + "bcd", std::string(255, 'x'),
                 std::string(254, 'x') + "y", std::string(224, 'x'), "x"});
}

struct WordList {
  const char* name;
  int language;
  Words words;
};

std::vector<WordList> WordLists() {
  return {
      {"dictionary", 1, DictionaryWords()},
      {"long shared prefixes", 1, LongWords()},
      {"one word", 1, {"word"}},
      {"one empty word", 1, {""}},
      {"all the same", 1, {"a", "a", "a", "a", "a", "a", "a"}},
      {"Turkish", 2,
       Sorted({"\xE7"
               "ay",
               "cam",
               "\xE7"
               "am",
               "da\xF0", "dag",
               "\xFD"
               "s\xFD",
               "ispanak", "kar#1", "kar#2",
               "\xF6"
               "rnek",
               "\xF6"
               "rnekler",
               "\xFE"
               "eker",
               "\xFE"
               "ekerler",
               "\xFE"
               "ekerli"},
              2)},
  };
}

// Every word list at several block sizes, with and without tokens, in both
// address forms: the plain decoder gets the words back, every prefix code is
// the one the format asks for, and the engine's index reads the same words.
TEST(HeadwordIndexWriterTest, WritesWhatTheFormatAsksFor) {
  for (const WordList& list : WordLists()) {
    for (int block_size : {2, 4, 16, 256, 0}) {
      for (Tokens tokens : {Tokens::kNever, Tokens::kAlways, Tokens::kAuto}) {
        for (bool wide : {false, true}) {
          const bool has_piece = std::any_of(list.words.begin(), list.words.end(),
                                             [](const std::string& w) { return w.size() >= 2; });
          if (tokens == Tokens::kAlways && !has_piece) continue;  // an error, tested below
          SCOPED_TRACE(::testing::Message() << list.name << ", block size " << block_size << ", tokens "
                                            << static_cast<int>(tokens) << (wide ? ", wide" : ""));
          HeadwordIndexOptions options;
          options.language = list.language;
          options.block_size = block_size;
          options.tokens = tokens;
          options.force_wide = wide;
          std::string file;
          HeadwordIndexStats stats;
          const Status s = BuildHeadwordIndex(list.words, options, &file, &stats);
          ASSERT_TRUE(s.ok()) << s.ToString();

          DecodedIndex decoded;
          ASSERT_TRUE(Decode(file, &decoded));
          EXPECT_EQ(decoded.words, list.words);
          EXPECT_EQ(stats.file_size, file.size());
          EXPECT_EQ(stats.wide, wide);
          EXPECT_EQ(decoded.blocks.flags & kFlagWideAddresses, wide ? kFlagWideAddresses : 0u);
          if (block_size != 0) {
            EXPECT_EQ(stats.block_size, block_size);
          }
          EXPECT_EQ(decoded.blocks.block_size, stats.block_size);
          EXPECT_EQ(stats.token_count, static_cast<int>(decoded.tokens.size()));
          if (tokens == Tokens::kNever) {
            EXPECT_EQ(stats.token_count, 0);
          }
          if (tokens == Tokens::kAlways) {
            EXPECT_GT(stats.token_count, 0);
          }
          size_t longest = 0;
          for (const std::string& w : list.words) longest = std::max(longest, w.size());
          EXPECT_EQ(decoded.max_length, static_cast<int>(longest));
          for (const std::string& t : decoded.tokens) {
            EXPECT_GE(t.size(), 2u);
            EXPECT_LE(t.size(), static_cast<size_t>(kMaxTokenLength));
          }
          for (size_t i = 0; i < list.words.size(); ++i) {
            ASSERT_EQ(decoded.prefixes[i], ExpectedPrefix(list.words, i, stats.block_size)) << "entry " << i;
          }

          HeadwordIndex index;
          const Status opened = index.OpenBytes(file, ComparatorForLanguage(list.language));
          ASSERT_TRUE(opened.ok()) << opened.ToString();
          ASSERT_EQ(index.entry_count(), list.words.size());
          EXPECT_EQ(index.tokens(), decoded.tokens);
          char out[kHeadwordBufferSize];
          for (size_t i = list.words.size(); i-- > 0;) {  // backwards: a seek for every block
            ASSERT_TRUE(index.HeadwordAt(static_cast<int32_t>(i), out)) << i;
            ASSERT_EQ(std::string(out), list.words[i]) << i;
          }
        }
      }
    }
  }
}

TEST(HeadwordIndexWriterTest, RejectsBadInputWithEmptyOutput) {
  struct Case {
    const char* name;
    Words words;
    HeadwordIndexOptions options;
  };
  auto with = [](int language, int block_size, Tokens tokens) {
    HeadwordIndexOptions o;
    o.language = language;
    o.block_size = block_size;
    o.tokens = tokens;
    return o;
  };
  const HeadwordIndexOptions plain;
  const Case cases[] = {
      {"no headwords", {}, plain},
      {"byte 1, the token escape",
       {"a",
        "b\x01"
        "c"},
       plain},
      {"byte 0", {"a", std::string("b\0c", 3)}, plain},
      {"256 bytes", {"a", std::string(256, 'b')}, plain},
      {"out of order", {"b", "a"}, plain},
      {"out of order after folding", {"B", "a"}, plain},
      {"equal forms apart", {"ab", "ac", "a-b"}, plain},
      {"Turkish order in an English index", {"\xFD", "j"}, with(1, 0, Tokens::kAuto)},
      {"a ligature clash", {"\x9C", "oedema"}, plain},
      {"language 0", {"a"}, with(0, 0, Tokens::kAuto)},
      {"language 3", {"a"}, with(3, 0, Tokens::kAuto)},
      {"block size 1", {"a"}, with(1, 1, Tokens::kAuto)},
      {"block size 3", {"a"}, with(1, 3, Tokens::kAuto)},
      {"block size 512", {"a"}, with(1, 512, Tokens::kAuto)},
      {"block size -2", {"a"}, with(1, -2, Tokens::kAuto)},
      {"32,768 blocks", Words(2 * 32768, "a"), with(1, 2, Tokens::kNever)},
      {"no piece to make a token of", {"a", "b"}, with(1, 0, Tokens::kAlways)},
  };
  for (const Case& c : cases) {
    std::string file = "stale";
    const Status s = BuildHeadwordIndex(c.words, c.options, &file);
    EXPECT_TRUE(s.IsInvalidArgument()) << c.name << ": " << s.ToString();
    EXPECT_TRUE(file.empty()) << c.name;
  }

  // The edges that are still fine.
  std::string file;
  EXPECT_TRUE(BuildHeadwordIndex({std::string(255, 'b')}, plain, &file).ok());
  EXPECT_TRUE(BuildHeadwordIndex(Words(2 * 32767, "a"), with(1, 2, Tokens::kNever), &file).ok());
  HeadwordIndexStats stats;
  ASSERT_TRUE(BuildHeadwordIndex(Words(2 * 32768, "a"), with(1, 0, Tokens::kNever), &file, &stats).ok());
  EXPECT_GE(stats.block_size, 4);
}

TEST(HeadwordIndexWriterTest, SameInputGivesSameBytes) {
  const Words words = DictionaryWords();
  for (Tokens tokens : {Tokens::kNever, Tokens::kAlways, Tokens::kAuto}) {
    HeadwordIndexOptions options;
    options.tokens = tokens;
    std::string first, second, reshuffled;
    ASSERT_TRUE(BuildHeadwordIndex(words, options, &first).ok());
    ASSERT_TRUE(BuildHeadwordIndex(words, options, &second).ok());
    EXPECT_EQ(first, second);
    Words shuffled = words;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(4));
    ASSERT_TRUE(BuildHeadwordIndex(Sorted(shuffled), options, &reshuffled).ok());
    EXPECT_EQ(first, reshuffled);
  }
}

// With block size 0 the writer picks the smallest block size whose file is
// within kBlockSizeSlackPercent of the smallest file, and at that size the
// smaller of the files with and without tokens.
TEST(HeadwordIndexWriterTest, ChosenBlockSizeFollowsTheRule) {
  const Words words = DictionaryWords();
  size_t sizes[9] = {};  // by log2 of the block size; kAuto at a fixed size keeps the smaller file
  size_t smallest = SIZE_MAX;
  for (int shift = 1; shift <= 8; ++shift) {
    HeadwordIndexOptions options;
    options.block_size = 1 << shift;
    std::string file;
    HeadwordIndexStats stats;
    ASSERT_TRUE(BuildHeadwordIndex(words, options, &file, &stats).ok());
    sizes[shift] = stats.file_size;
    smallest = std::min(smallest, stats.file_size);

    // kAuto at a fixed size: the smaller of never and always-with-gain.
    options.tokens = Tokens::kNever;
    HeadwordIndexStats never;
    ASSERT_TRUE(BuildHeadwordIndex(words, options, &file, &never).ok());
    EXPECT_LE(stats.file_size, never.file_size) << options.block_size;
  }
  int expected = 0;
  for (int shift = 1; shift <= 8 && expected == 0; ++shift) {
    if (WithinBlockSizeSlack(sizes[shift], smallest)) expected = 1 << shift;
  }
  HeadwordIndexStats chosen;
  std::string file;
  ASSERT_TRUE(BuildHeadwordIndex(words, HeadwordIndexOptions(), &file, &chosen).ok());
  EXPECT_EQ(chosen.block_size, expected);
  EXPECT_GT(chosen.block_size, 2);   // block addresses alone rule out 2 here
  EXPECT_GT(chosen.token_count, 0);  // these words are full of shared endings
}

TEST(HeadwordIndexWriterTest, TokensOnlyWhenTheyPay) {
  HeadwordIndexStats stats;
  std::string file;
  ASSERT_TRUE(BuildHeadwordIndex({"ab", "cd", "ef"}, HeadwordIndexOptions(), &file, &stats).ok());
  EXPECT_EQ(stats.token_count, 0);
  EXPECT_EQ(file[4] & static_cast<char>(kFlagTokenTable), 0);
}

// A file beyond 2,097,152 bytes needs wide addresses and gets them unasked.
TEST(HeadwordIndexWriterTest, LargeIndexTurnsWide) {
  std::mt19937 rng(2);
  Words words;
  for (int i = 0; i < 250000; ++i) {
    std::string w;
    for (int j = 0; j < 24; ++j) w.push_back(static_cast<char>('a' + rng() % 26));
    words.push_back(w);
  }
  words = Sorted(words);
  HeadwordIndexOptions options;
  options.block_size = 64;
  options.tokens = Tokens::kNever;
  std::string file;
  HeadwordIndexStats stats;
  ASSERT_TRUE(BuildHeadwordIndex(words, options, &file, &stats).ok());
  ASSERT_GT(file.size(), AddressForm::Narrow().max_file_size());
  EXPECT_TRUE(stats.wide);
  DecodedIndex decoded;
  ASSERT_TRUE(Decode(file, &decoded));
  EXPECT_EQ(decoded.words, words);
}

}  // namespace
}  // namespace quillon
