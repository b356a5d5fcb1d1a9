#include "engine/headword_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "engine/test_bits.h"
#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"

namespace quillon {
namespace {

// --- A file built by hand, bit by bit, so the reader is not only checked
// against our own writer. Headwords "ab", "ab" (a repeat), "b"; block size 2,
// so "b" starts block 1 in the middle of byte 11.
std::string HandBuiltIndex() {
  std::string file = "DAP ";
  file += Bits(Byte(0x00));              // flags: narrow addresses, no tokens
  file += Bits(Byte(0) + Byte(0) + Byte(12));  // index address: byte 12
  file += Bits(Byte(0) + Byte(0) + Byte(3));   // 3 entries
  // Entries at byte 11. Codes: prefix 0 = 0, 223 = 1; length 1 = 0, 2 = 1;
  // characters a = 0, b = 1.
  file += Bits(
      "0 1 0 1"   // "ab": p = 0, k = 2, a, b
      "1"         // p = 223: "ab" again
      "0 0 1");   // block 1 at bit index 5: p = 0, k = 1, b
  file += Bits(Byte(2));                                  // block size 2
  file += Bits(Byte(0x00) + Byte(0x00) + Byte(0x0B));     // block 0: byte 11
  file += Bits(Byte(0xA0) + Byte(0x00) + Byte(0x0B));     // block 1: byte 11, bit index 5
  file += Bits(Byte(2) +                                  // maximum headword length
               Byte(0) + Leaf('a') + Leaf('b') +          // character tree
               Byte(0) + Leaf(1) + Leaf(2) +              // length tree
               Byte(0) + Leaf(0) + Leaf(223));            // prefix tree
  return file;
}

TEST(HeadwordIndexTest, ReadsHandBuiltFile) {
  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(HandBuiltIndex(), CompareLanguage1Keys).ok());
  ASSERT_TRUE(index.EnableNormalisedSearch(true));
  EXPECT_EQ(index.entry_count(), 3u);
  EXPECT_EQ(index.blocks().block_size, 2);
  EXPECT_EQ(index.blocks().block_shift, 1);
  EXPECT_EQ(index.blocks().block_mask, 1);
  char out[kHeadwordBufferSize];
  const char* expected[] = {"ab", "ab", "b"};
  for (int i : {0, 1, 2, 1, 0, 2}) {
    ASSERT_TRUE(index.HeadwordAt(i, out)) << i;
    EXPECT_STREQ(out, expected[i]) << i;
  }
  EXPECT_FALSE(index.HeadwordAt(3, out));
  EXPECT_STREQ(out, "");
  EXPECT_FALSE(index.HeadwordAt(-1, out));

  EXPECT_EQ(index.FindHeadword("b", out), 2);
  EXPECT_EQ(index.FindHeadword("AB", out), 0);
  EXPECT_STREQ(out, "ab");
  EXPECT_EQ(index.FindHeadword("a", nullptr), 0);
  EXPECT_EQ(index.FindHeadword("zz", out), 2);  // above everything: the last
  EXPECT_EQ(index.FindHeadword(nullptr, out), -1);
}

TEST(HeadwordIndexTest, RejectsBrokenHeaders) {
  const std::string good = HandBuiltIndex();
  struct Case {
    const char* what;
    size_t offset;
    std::string bytes;
  };
  const Case cases[] = {
      {"wrong magic", 0, "DAL\""},
      {"zero entries", 8, std::string("\0\0\0", 3)},
      {"block size 3", 12, "\x03"},
      {"block size 1", 12, "\x01"},
      {"block address beyond the end", 16, std::string("\x00\x40\x00", 3)},
      {"index address beyond the end", 5, std::string("\x00\x10\x00", 3)},
      {"more than 32,767 blocks", 8, "\xFF\xFF\xFF"},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.offset, c.bytes.size(), c.bytes);
    HeadwordIndex index;
    Status s = index.OpenBytes(bad, CompareLanguage1Keys);
    EXPECT_FALSE(s.ok()) << c.what;
    EXPECT_TRUE(s.IsCorruption()) << c.what << ": " << s.ToString();
  }
  HeadwordIndex index;
  Status s = index.Open("/nonexistent/l1_key.bin", CompareLanguage1Keys);
  EXPECT_TRUE(s.IsIOError());
  EXPECT_EQ(s.ToString(), "IO error: /nonexistent/l1_key.bin: cannot open the file");
}

TEST(HeadwordIndexTest, BlockStartMustNotBorrowFromThePreviousHeadword) {
  // Byte 11 spelled again with block 1's entry as "1": p = 223, a repeat,
  // which would make headword 2 whatever was decoded before the seek.
  std::string file = HandBuiltIndex();
  file[11] = Bits("0 1 0 1  1  1 0 1")[0];
  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(file, CompareLanguage1Keys).ok());
  char out[kHeadwordBufferSize];
  ASSERT_TRUE(index.HeadwordAt(0, out));
  EXPECT_FALSE(index.HeadwordAt(2, out));  // a seek to block 1
  EXPECT_STREQ(out, "");
  EXPECT_EQ(index.cursor(), -1);
  EXPECT_TRUE(index.HeadwordAt(0, out));  // the rest of the file still reads
  EXPECT_STREQ(out, "ab");
}

TEST(HeadwordIndexTest, NarrowAddressesCannotReachPast2MiB) {
  std::string file = HandBuiltIndex();
  file.resize(AddressForm::Narrow().max_file_size() + 1, '\0');
  HeadwordIndex index;
  Status s = index.OpenBytes(file, CompareLanguage1Keys);
  EXPECT_TRUE(s.IsCorruption()) << s.ToString();
}

TEST(HeadwordIndexTest, NormaliseHeadword) {
  const std::pair<const char*, const char*> cases[] = {
      {"(to) be-at", "tobeat"}, {"a [b]", "a(b)"}, {"don't!", "dont"},
      {"\"x\",.;?`", "x"},      {"", ""},          {"[(a)]", "(a)"},
  };
  for (const auto& [in, want] : cases) {
    char buf[64];
    std::strcpy(buf, in);
    NormaliseHeadword(buf);
    EXPECT_STREQ(buf, want) << in;
  }
}

// --- Round trips through the writer, checked against a sorted vector.

std::string Normalised(const std::string& s) {
  std::string n = s;
  NormaliseHeadword(n.data());
  n.resize(std::strlen(n.c_str()));
  return n;
}

// The nearest-headword rule over a plain vector: the first headword whose
// normalised form is not below the query's; within the run of equal
// normalised forms a byte-identical headword, else the first equal to the raw
// query under the comparator; a run that reaches the end without either gives
// the last headword. Also returns the run of equal normalised forms around
// the answer, [run_begin, run_end).
struct ModelAnswer {
  int32_t index;
  size_t run_begin, run_end;
  bool exact;      // some member of the run equals the raw query
  bool identical;  // some member of the run is the raw query byte for byte
};

ModelAnswer ModelFind(const std::vector<std::string>& words, KeyComparator cmp, const std::string& query,
                      size_t max_length) {
  const std::string nq = Normalised(query.substr(0, std::min(query.size(), max_length)));
  auto same_form = [&](size_t k) { return cmp(nq.c_str(), Normalised(words[k]).c_str()) == 0; };
  auto raw_equal = [&](size_t k) { return cmp(query.c_str(), words[k].c_str()) == 0; };
  size_t j = 0;
  while (j < words.size() && cmp(nq.c_str(), Normalised(words[j]).c_str()) > 0) ++j;
  if (j == words.size()) return {static_cast<int32_t>(words.size() - 1), j, j, false, false};
  if (!same_form(j)) return {static_cast<int32_t>(j), j, j, false, false};
  size_t end = j;
  while (end < words.size() && same_form(end)) ++end;
  for (size_t k = j; k < end; ++k) {
    if (words[k] == query) return {static_cast<int32_t>(k), j, end, true, true};
  }
  for (size_t k = j; k < end; ++k) {
    if (raw_equal(k)) return {static_cast<int32_t>(k), j, end, true, false};
  }
  return {static_cast<int32_t>(end == words.size() ? end - 1 : j), j, end, false, false};
}

std::vector<std::string> GeneratedWords(int language, size_t count, unsigned salt) {
  // Syllables with the letters each code page adds, some punctuation and case,
  // and deliberate homographs and near-duplicates.
  const std::vector<std::string> l1 = {"ab", "an", "ste", "re", "con", "ing", "-", " ", "'",
                                       "\xE9", "\xC9", "\xE7", "ou", "X", "tion", "."};
  const std::vector<std::string> l2 = {"ka", "\xE7" "a", "\xFD", "i", "\xDD", "\xFE" "e", "\xF0",
                                       "lar", "ler", "#2", "o", "\xF6", "\xFC", "-", " ", "U"};
  const auto& syl = language == 1 ? l1 : l2;
  std::mt19937 rng(salt);
  std::vector<std::string> words;
  while (words.size() < count) {
    std::string w;
    const int parts = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < parts; ++i) w += syl[rng() % syl.size()];
    words.push_back(w);
    if (rng() % 20 == 0) words.push_back(w);  // a homograph
  }
  words.resize(count);
  return words;
}

struct RoundTrip {
  int language;
  int block_size;
  HeadwordIndexOptions::Tokens tokens;
  bool wide;
  size_t count;
};

class HeadwordIndexRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(HeadwordIndexRoundTripTest, AgreesWithSortedVector) {
  const RoundTrip& p = GetParam();
  const KeyComparator cmp = p.language == 1 ? CompareLanguage1Keys : CompareLanguage2Keys;
  SortedHeadwords sorted = SortHeadwords(GeneratedWords(p.language, p.count, 42 + p.block_size), p.language);
  const std::vector<std::string>& words = sorted.words;
  ASSERT_FALSE(words.empty());

  HeadwordIndexOptions options;
  options.language = p.language;
  options.block_size = p.block_size;
  options.tokens = p.tokens;
  options.force_wide = p.wide;
  std::string file;
  HeadwordIndexStats stats;
  Status s = BuildHeadwordIndex(words, options, &file, &stats);
  ASSERT_TRUE(s.ok()) << s.ToString();

  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(file, cmp).ok());
  ASSERT_TRUE(index.EnableNormalisedSearch(true));
  ASSERT_EQ(index.entry_count(), words.size());
  if (p.block_size != 0) {
    EXPECT_EQ(index.blocks().block_size, p.block_size);
  }
  EXPECT_EQ(index.blocks().flags & kFlagWideAddresses, p.wide ? kFlagWideAddresses : 0u);

  char out[kHeadwordBufferSize];
  for (size_t i = 0; i < words.size(); ++i) {  // in sequence
    ASSERT_TRUE(index.HeadwordAt(static_cast<int32_t>(i), out));
    ASSERT_EQ(out, words[i]) << i;
  }
  std::mt19937 rng(3);
  for (int n = 0; n < 500; ++n) {  // at random
    const int32_t i = static_cast<int32_t>(rng() % words.size());
    ASSERT_TRUE(index.HeadwordAt(i, out));
    ASSERT_EQ(out, words[i]) << i;
  }

  std::vector<std::string> queries;
  for (size_t i = 0; i < words.size(); i += 3) {
    queries.push_back(words[i]);
    queries.push_back(words[i].substr(0, words[i].size() / 2));
    queries.push_back(words[i] + "zz");
  }
  queries.push_back("");
  queries.push_back(std::string(300, 'z'));
  queries.push_back("\x01");
  const size_t block = index.blocks().block_size;
  for (const std::string& q : queries) {
    const ModelAnswer model = ModelFind(words, cmp, q, static_cast<size_t>(index.max_length()));
    const int32_t got = index.FindHeadword(q.c_str(), out);
    ASSERT_GE(got, 0);
    ASSERT_EQ(out, words[got]);
    // The block search steps back at most one block, so where a run of equal
    // normalised forms crosses a block boundary the scan may start inside the
    // run: then any member of the run will do, and an exact match still wins
    // while the run crosses only one boundary.
    const size_t boundaries =
        model.run_end > model.run_begin ? (model.run_end - 1) / block - model.run_begin / block : 0;
    if (boundaries == 0) {
      ASSERT_EQ(got, model.index) << "query \"" << q << "\"";
    } else {
      ASSERT_GE(static_cast<size_t>(got), model.run_begin) << q;
      ASSERT_LT(static_cast<size_t>(got), model.run_end) << q;
      if (model.identical && boundaries == 1) {
        ASSERT_EQ(words[got], q);
      } else if (model.exact && boundaries == 1) {
        ASSERT_EQ(cmp(q.c_str(), words[got].c_str()), 0) << q;
      }
    }
    const int32_t want = got;
    // The cursor now stands on the result: the next headword costs one entry.
    if (static_cast<size_t>(want) + 1 < words.size()) {
      const uint64_t before = index.entries_decoded();
      ASSERT_TRUE(index.HeadwordAt(want + 1, out));
      ASSERT_EQ(index.entries_decoded() - before, 1u);
      ASSERT_EQ(out, words[want + 1]);
    }
  }
  // Again at random, now that the searches have kept headwords inside the
  // blocks to start from.
  for (int n = 0; n < 500; ++n) {
    const int32_t i = static_cast<int32_t>(rng() % words.size());
    ASSERT_TRUE(index.HeadwordAt(i, out));
    ASSERT_EQ(out, words[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HeadwordIndexRoundTripTest,
    ::testing::Values(RoundTrip{1, 2, HeadwordIndexOptions::Tokens::kNever, false, 1},
                      RoundTrip{1, 2, HeadwordIndexOptions::Tokens::kNever, false, 300},
                      RoundTrip{1, 4, HeadwordIndexOptions::Tokens::kAlways, true, 256},
                      RoundTrip{1, 16, HeadwordIndexOptions::Tokens::kAlways, false, 1000},
                      RoundTrip{1, 256, HeadwordIndexOptions::Tokens::kNever, true, 1000},
                      RoundTrip{1, 0, HeadwordIndexOptions::Tokens::kAuto, false, 2000},
                      RoundTrip{2, 2, HeadwordIndexOptions::Tokens::kAlways, false, 257},
                      RoundTrip{2, 8, HeadwordIndexOptions::Tokens::kNever, true, 1000},
                      RoundTrip{2, 256, HeadwordIndexOptions::Tokens::kAlways, false, 512},
                      RoundTrip{2, 0, HeadwordIndexOptions::Tokens::kAuto, true, 2000}));

// --- Cursor rules, counted in decoded entries.

class HeadwordIndexCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> words;
    for (int i = 0; i < 64; ++i) words.push_back("w" + std::to_string(1000 + i));
    HeadwordIndexOptions options;
    options.block_size = 16;
    std::string file;
    ASSERT_TRUE(BuildHeadwordIndex(words, options, &file).ok());
    ASSERT_TRUE(index_.OpenBytes(file, CompareLanguage1Keys).ok());
  }
  uint64_t Cost(int32_t i) {
    const uint64_t before = index_.entries_decoded();
    char out[kHeadwordBufferSize];
    EXPECT_TRUE(index_.HeadwordAt(i, out));
    EXPECT_EQ(out, "w" + std::to_string(1000 + i));
    return index_.entries_decoded() - before;
  }
  HeadwordIndex index_;
};

TEST_F(HeadwordIndexCursorTest, EachMoveDecodesWhatItMust) {
  EXPECT_EQ(Cost(20), 5u);   // no cursor yet: block 1 from its start
  EXPECT_EQ(Cost(20), 0u);   // the same number: nothing
  EXPECT_EQ(Cost(21), 1u);   // the next one
  EXPECT_EQ(Cost(24), 3u);   // cursor + 3 in the same block
  EXPECT_EQ(Cost(23), 8u);   // backwards: from the block start
  EXPECT_EQ(Cost(31), 8u);   // forwards to the last of the block
  EXPECT_EQ(Cost(32), 1u);   // on into the next block without a seek
  EXPECT_EQ(Cost(50), 3u);   // a later block: from its start
  EXPECT_EQ(Cost(63), 13u);  // the last headword, on from 50
  char out[kHeadwordBufferSize];
  EXPECT_FALSE(index_.HeadwordAt(64, out));
  EXPECT_EQ(index_.cursor(), 63);  // a failed call leaves the cursor
}

// --- Headwords kept by the search inside a block.

class HeadwordIndexKeptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    words_ = SortHeadwords(GeneratedWords(1, 3000, 7), 1).words;
    HeadwordIndexOptions options;
    options.block_size = 64;
    ASSERT_TRUE(BuildHeadwordIndex(words_, options, &file_).ok());
  }
  void Open(HeadwordIndex* index) {
    ASSERT_TRUE(index->OpenBytes(file_, CompareLanguage1Keys).ok());
    ASSERT_TRUE(index->EnableNormalisedSearch(true));
  }
  std::vector<std::string> words_;
  std::string file_;
};

TEST_F(HeadwordIndexKeptTest, ASearchedBlockIsReachedFromItsNearestKeptHeadword) {
  HeadwordIndex index;
  Open(&index);
  char out[kHeadwordBufferSize];
  // Block 10 is searched once, which keeps every eighth of its headwords.
  ASSERT_EQ(index.FindHeadword(words_[640 + 20].c_str(), out) >> 6, 10);
  for (const uint32_t j : {0u, 7u, 8u, 9u, 31u, 63u, 40u, 8u}) {
    ASSERT_TRUE(index.HeadwordAt(0, out));  // the cursor elsewhere
    const uint64_t before = index.entries_decoded();
    ASSERT_TRUE(index.HeadwordAt(static_cast<int32_t>(640 + j), out));
    EXPECT_EQ(out, words_[640 + j]);
    EXPECT_EQ(index.entries_decoded() - before, j % HeadwordIndex::kCheckpointStride + (j < 8 ? 1 : 0)) << j;
  }
  // A search there decodes fewer entries than the stride.
  const uint64_t before = index.entries_decoded();
  const int32_t got = index.FindHeadword(words_[640 + 45].c_str(), out);
  EXPECT_EQ(words_[got], words_[640 + 45]);
  EXPECT_LE(index.entries_decoded() - before, HeadwordIndex::kCheckpointStride);
}

TEST_F(HeadwordIndexKeptTest, DroppingWhatIsKeptChangesNoAnswer) {
  HeadwordIndex roomy, tight;
  Open(&roomy);
  Open(&tight);
  tight.LimitKeptBytes(1);  // everything kept is dropped before each block is decoded whole
  std::mt19937 rng(11);
  char a[kHeadwordBufferSize], b[kHeadwordBufferSize];
  for (int n = 0; n < 2000; ++n) {
    const std::string& w = words_[rng() % words_.size()];
    const std::string q = n % 3 == 0 ? w : n % 3 == 1 ? w.substr(0, w.size() / 2) : w + "zz";
    ASSERT_EQ(tight.FindHeadword(q.c_str(), b), roomy.FindHeadword(q.c_str(), a)) << q;
    ASSERT_STREQ(b, a);
    const int32_t i = static_cast<int32_t>(rng() % words_.size());
    ASSERT_TRUE(tight.HeadwordAt(i, b));
    ASSERT_EQ(b, words_[i]);
  }
}

// --- Search tie-breaks.

TEST(HeadwordIndexSearchTest, TieBreaksAmongEqualNormalisedForms) {
  SortedHeadwords sorted = SortHeadwords({"reenter", "re-enter", "read", "rest", "apple", "zoo", "Zoo"}, 1);
  ASSERT_TRUE(sorted.unplaceable.empty());
  HeadwordIndexOptions options;
  options.block_size = 2;
  std::string file;
  ASSERT_TRUE(BuildHeadwordIndex(sorted.words, options, &file).ok());
  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(file, CompareLanguage1Keys).ok());
  ASSERT_TRUE(index.EnableNormalisedSearch(true));

  auto position = [&](const std::string& w) {
    return static_cast<int32_t>(std::find(sorted.words.begin(), sorted.words.end(), w) - sorted.words.begin());
  };
  const int32_t first_of_run = std::min(position("reenter"), position("re-enter"));
  ASSERT_EQ(std::abs(position("reenter") - position("re-enter")), 1);

  char out[kHeadwordBufferSize];
  EXPECT_EQ(index.FindHeadword("re-enter", out), position("re-enter"));
  EXPECT_EQ(index.FindHeadword("reenter", out), position("reenter"));
  EXPECT_EQ(index.FindHeadword("re enter", out), first_of_run);
  EXPECT_EQ(index.FindHeadword("RE-ENTER", out), position("re-enter"));  // case does not count
  EXPECT_EQ(index.FindHeadword("", out), 0);
  EXPECT_EQ(index.FindHeadword("aardvark", out), 0);
  EXPECT_EQ(index.FindHeadword("rea", out), position("read"));
  // "Zoo" and "zoo" are both equal to "ZOO" under the comparator and sit
  // either side of a block boundary: each finds itself, and "ZOO" the first.
  ASSERT_EQ(position("Zoo") + 1, position("zoo"));
  ASSERT_EQ(position("zoo") % 2, 0);
  EXPECT_EQ(index.FindHeadword("ZOO", out), position("Zoo"));
  EXPECT_EQ(index.FindHeadword("Zoo", out), position("Zoo"));
  EXPECT_EQ(index.FindHeadword("zoo", out), position("zoo"));
  // Above everything: the last headword.
  EXPECT_EQ(index.FindHeadword("zzz", out), static_cast<int32_t>(sorted.words.size() - 1));
}

TEST(HeadwordIndexSearchTest, RunReachingTheEndWithoutExactMatchGivesLastHeadword) {
  SortedHeadwords sorted = SortHeadwords({"alpha", "ma-ma", "mam a", "mama."}, 1);
  std::string file;
  HeadwordIndexOptions options;
  options.block_size = 2;
  ASSERT_TRUE(BuildHeadwordIndex(sorted.words, options, &file).ok());
  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(file, CompareLanguage1Keys).ok());
  ASSERT_TRUE(index.EnableNormalisedSearch(true));
  char out[kHeadwordBufferSize];
  EXPECT_EQ(index.FindHeadword("mama", out), 3);
}

// Headwords that compare equal but differ in their bytes (a circumflex, a
// capital): the one typed exactly as stored wins, whichever sorts first, at
// any block size; a form equal to none of them finds the first equal one.
TEST(HeadwordIndexSearchTest, ByteIdenticalHeadwordWinsAmongEqualOnes) {
  struct Case {
    int language;
    std::vector<std::string> words;
    std::vector<std::string> look_alikes;  // compare equal to each other
  };
  const Case cases[] = {
      {2, {"hikaye", "hik\xE2ye", "hikmet", "adet", "\xE2" "det", "ada"}, {"hikaye", "hik\xE2ye"}},
      {2, {"hikaye", "hik\xE2ye", "hikmet", "adet", "\xE2" "det", "ada"}, {"adet", "\xE2" "det"}},
      {1, {"turkey", "Turkey", "turn", "Turk", "tureen"}, {"turkey", "Turkey"}},
  };
  for (const Case& c : cases) {
    const KeyComparator cmp = c.language == 1 ? CompareLanguage1Keys : CompareLanguage2Keys;
    SortedHeadwords sorted = SortHeadwords(c.words, c.language);
    ASSERT_TRUE(sorted.unplaceable.empty());
    for (int block_size : {2, 4, 16}) {
      HeadwordIndexOptions options;
      options.language = c.language;
      options.block_size = block_size;
      std::string file;
      ASSERT_TRUE(BuildHeadwordIndex(sorted.words, options, &file).ok());
      HeadwordIndex index;
      ASSERT_TRUE(index.OpenBytes(file, cmp).ok());
      ASSERT_TRUE(index.EnableNormalisedSearch(true));
      char out[kHeadwordBufferSize];
      for (const std::string& w : c.look_alikes) {
        ASSERT_GE(index.FindHeadword(w.c_str(), out), 0);
        EXPECT_EQ(std::string(out), w) << "block size " << block_size;
      }
    }
  }
}

// A hostile index whose every entry normalises alike: the search for a form
// equal to none of them stops after a bounded scan.
TEST(HeadwordIndexSearchTest, EqualRunScanIsBounded) {
  std::vector<std::string> words;
  for (int k = 0; k < 3000; ++k) {
    std::string w = "a";
    for (int bits = k + 1; bits > 1; bits >>= 1) w += (bits & 1) ? '-' : '.';
    words.push_back(w);
  }
  SortedHeadwords sorted = SortHeadwords(words, 1);
  ASSERT_EQ(sorted.words.size(), words.size());
  HeadwordIndexOptions options;
  options.block_size = 16;
  std::string file;
  ASSERT_TRUE(BuildHeadwordIndex(sorted.words, options, &file).ok());
  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(file, CompareLanguage1Keys).ok());
  ASSERT_TRUE(index.EnableNormalisedSearch(true));
  char out[kHeadwordBufferSize];
  const uint64_t before = index.entries_decoded();
  // The block search lands somewhere inside the run; any member will do.
  const int32_t got = index.FindHeadword("a!", out);
  ASSERT_GE(got, 0);
  EXPECT_EQ(std::string(out), sorted.words[got]);
  const uint64_t cost = index.entries_decoded() - before;
  EXPECT_LE(cost, HeadwordIndex::kMaxEqualRunScan + 3 * 16 + 16) << "binary search, a block and the bounded run";
  // The cursor is on the answer: the next headword costs one entry.
  ASSERT_TRUE(index.HeadwordAt(got + 1, out));
  EXPECT_EQ(std::string(out), sorted.words[got + 1]);
}

TEST(HeadwordIndexSearchTest, QueryIsCutToTheLongestHeadwordBeforeNormalising) {
  SortedHeadwords sorted = SortHeadwords({"abc", "abd", "abcd"}, 1);
  std::string file;
  ASSERT_TRUE(BuildHeadwordIndex(sorted.words, HeadwordIndexOptions(), &file).ok());
  HeadwordIndex index;
  ASSERT_TRUE(index.OpenBytes(file, CompareLanguage1Keys).ok());
  ASSERT_TRUE(index.EnableNormalisedSearch(true));
  ASSERT_EQ(index.max_length(), 4);
  char out[kHeadwordBufferSize];
  // Cut to "abcd" it finds "abcd"; uncut, "abcde" would sort after it.
  EXPECT_EQ(index.FindHeadword("abcde", out), 1);
  EXPECT_STREQ(out, "abcd");
}

// --- Malformed files: every truncation and many byte flips must fail cleanly.

TEST(HeadwordIndexCorruptionTest, TruncationsAndFlipsNeverCrash) {
  SortedHeadwords sorted = SortHeadwords(GeneratedWords(1, 300, 9), 1);
  HeadwordIndexOptions options;
  options.block_size = 8;
  options.tokens = HeadwordIndexOptions::Tokens::kAlways;
  std::string file;
  ASSERT_TRUE(BuildHeadwordIndex(sorted.words, options, &file).ok());

  auto exercise = [](const std::string& bytes) {
    HeadwordIndex index;
    if (!index.OpenBytes(bytes, CompareLanguage1Keys).ok()) return;
    index.EnableNormalisedSearch(true);
    char out[kHeadwordBufferSize];
    const int32_t n = static_cast<int32_t>(index.entry_count());
    for (int32_t i : {0, n / 2, n - 1, n / 3, n / 2 + 1}) {
      if (index.HeadwordAt(i, out)) {
        EXPECT_LE(std::strlen(out), static_cast<size_t>(index.max_length()));
      }
    }
    for (const char* q : {"", "con", "zzzz", "ab-"}) {
      const int32_t r = index.FindHeadword(q, out);
      EXPECT_TRUE(r == -1 || (r >= 0 && r < n));
    }
  };
  for (size_t len = 0; len < file.size(); ++len) exercise(file.substr(0, len));
  std::mt19937 rng(5);
  for (int n = 0; n < 2000; ++n) {
    std::string bad = file;
    const int flips = 1 + static_cast<int>(rng() % 3);
    for (int f = 0; f < flips; ++f) bad[rng() % bad.size()] ^= static_cast<char>(1 << (rng() % 8));
    exercise(bad);
  }
}

}  // namespace
}  // namespace quillon
