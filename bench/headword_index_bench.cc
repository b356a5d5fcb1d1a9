// Benchmarks of the headword index reader on 100,000 generated English-like
// headwords built by the writer, each beside a baseline that does the same
// work on the same words held uncompressed in a sorted std::vector, so the
// ratio of the two is the cost of the compressed format:
//
//   HeadwordAt in sequence   (the word list scrolling)  vs  copying words[i]
//   HeadwordAt at random     (jumping to a headword)    vs  copying words[i]
//   FindHeadword             (each typed character)     vs  std::lower_bound
//
// The index benchmarks run at the writer's own block size (block_size:0) and
// at a small and a large one. The counters show the file size (file_bytes)
// beside the size of the plain texts (text_bytes).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/collation.h"
#include "engine/headword_index.h"
#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"

namespace quillon {
namespace {

constexpr size_t kWordCount = 100000;
constexpr size_t kQueryCount = 4096;  // a power of two, cycled through
// The generator starts from the same state on every run.
constexpr unsigned kGeneratorStart = 20240611;

// Syllable-built words: onset, vowel, optional coda; one to four syllables.
std::vector<std::string> GenerateWords() {
  static const char* const kOnsets[] = {"",   "b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",
                                        "n",  "p",  "r",  "s",  "t",  "v",  "w",  "br", "ch", "cl", "cr",
                                        "dr", "fl", "gr", "pl", "pr", "sh", "sl", "st", "th", "tr"};
  static const char* const kVowels[] = {"a", "e", "i", "o", "u", "y", "ea", "ee", "oo", "ou", "ai"};
  static const char* const kCodas[] = {"", "", "", "n", "r", "s", "t", "l", "m", "ck", "ng", "st", "nd"};
  std::mt19937 random(kGeneratorStart);
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  std::discrete_distribution<int> syllables({0, 20, 45, 25, 10});

  std::unordered_set<std::string> seen;
  std::vector<std::string> words;
  while (words.size() < kWordCount) {
    std::string w;
    for (int n = syllables(random); n > 0; --n) {
      w += kOnsets[pick(std::size(kOnsets))];
      w += kVowels[pick(std::size(kVowels))];
      w += kCodas[pick(std::size(kCodas))];
    }
    if (seen.insert(w).second) words.push_back(w);
  }
  return words;
}

// The sorted words, shared by every benchmark.
const std::vector<std::string>& SortedWords() {
  static const std::vector<std::string> words = [] {
    SortedHeadwords sorted = SortHeadwords(GenerateWords(), 1);
    if (!sorted.unplaceable.empty()) {
      std::fprintf(stderr, "%zu generated words could not be placed\n", sorted.unplaceable.size());
    }
    return sorted.words;
  }();
  return words;
}

struct BuiltIndex {
  std::string bytes;
  HeadwordIndexStats stats;
};

// The index file for a block size (0: the writer's choice), built once.
const BuiltIndex& IndexFile(int block_size) {
  static std::map<int, BuiltIndex> built;
  auto it = built.find(block_size);
  if (it != built.end()) return it->second;
  BuiltIndex& b = built[block_size];
  HeadwordIndexOptions options;
  options.language = 1;
  options.block_size = block_size;
  const Status s = BuildHeadwordIndex(SortedWords(), options, &b.bytes, &b.stats);
  if (!s.ok()) {
    std::fprintf(stderr, "cannot build the index: %s\n", s.ToString().c_str());
    std::exit(1);
  }
  return b;
}

// Opens the index for state's block size, with the normalised search on.
// Returns false (and skips the benchmark) when it cannot.
bool OpenIndex(benchmark::State& state, HeadwordIndex* index) {
  const BuiltIndex& b = IndexFile(static_cast<int>(state.range(0)));
  const Status s = index->OpenBytes(b.bytes, CompareLanguage1Keys);
  if (!s.ok() || !index->EnableNormalisedSearch(true)) {
    state.SkipWithError(("cannot open the index: " + s.ToString()).c_str());
    return false;
  }
  state.counters["block_size"] = b.stats.block_size;
  state.counters["file_bytes"] = static_cast<double>(b.stats.file_size);
  state.counters["tokens"] = b.stats.token_count;
  return true;
}

// The baselines' counter: the bytes of the words as NUL-terminated texts,
// beside the index's file_bytes.
void CountTextBytes(benchmark::State& state) {
  size_t bytes = 0;
  for (const std::string& w : SortedWords()) bytes += w.size() + 1;
  state.counters["text_bytes"] = static_cast<double>(bytes);
}

// Headword numbers in random order, the same on every run.
const std::vector<int32_t>& RandomNumbers() {
  static const std::vector<int32_t> numbers = [] {
    std::mt19937 random(kGeneratorStart + 1);
    std::uniform_int_distribution<int32_t> pick(0, static_cast<int32_t>(SortedWords().size()) - 1);
    std::vector<int32_t> v(kQueryCount);
    for (int32_t& n : v) n = pick(random);
    return v;
  }();
  return numbers;
}

// Half whole headwords, half prefixes of headwords, as typing produces them.
const std::vector<std::string>& RandomQueries() {
  static const std::vector<std::string> queries = [] {
    const std::vector<std::string>& words = SortedWords();
    std::mt19937 random(kGeneratorStart + 2);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    std::vector<std::string> v(kQueryCount);
    for (size_t i = 0; i < v.size(); ++i) {
      const std::string& w = words[pick(random)];
      if (i % 2 == 0 || w.size() < 2) {
        v[i] = w;
      } else {
        v[i] = w.substr(0, std::uniform_int_distribution<size_t>(1, w.size() - 1)(random));
      }
    }
    return v;
  }();
  return queries;
}

void CopyOut(const std::string& word, char* out) { std::memcpy(out, word.c_str(), word.size() + 1); }

void BM_SequentialIndex(benchmark::State& state) {
  HeadwordIndex index;
  if (!OpenIndex(state, &index)) return;
  const int32_t count = static_cast<int32_t>(index.entry_count());
  char out[kHeadwordBufferSize];
  int32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.HeadwordAt(n, out));
    benchmark::DoNotOptimize(out);
    if (++n == count) n = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SequentialVector(benchmark::State& state) {
  const std::vector<std::string>& words = SortedWords();
  const size_t count = words.size();
  char out[kHeadwordBufferSize];
  size_t n = 0;
  for (auto _ : state) {
    CopyOut(words[n], out);
    benchmark::DoNotOptimize(out);
    if (++n == count) n = 0;
  }
  state.SetItemsProcessed(state.iterations());
  CountTextBytes(state);
}

void BM_RandomIndex(benchmark::State& state) {
  HeadwordIndex index;
  if (!OpenIndex(state, &index)) return;
  const std::vector<int32_t>& numbers = RandomNumbers();
  char out[kHeadwordBufferSize];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.HeadwordAt(numbers[i], out));
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_RandomVector(benchmark::State& state) {
  const std::vector<std::string>& words = SortedWords();
  const std::vector<int32_t>& numbers = RandomNumbers();
  char out[kHeadwordBufferSize];
  size_t i = 0;
  for (auto _ : state) {
    CopyOut(words[numbers[i]], out);
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
  CountTextBytes(state);
}

// The baseline's nearest headword. The generated words are lower-case
// letters only, all different, so normalising changes nothing and no two
// compare equal: a plain lower_bound is the index's whole rule here, and
// same_answers (the share of queries both answer alike) shows it.
int32_t FindInVector(const std::vector<std::string>& words, const char* q) {
  auto it = std::lower_bound(words.begin(), words.end(), q, [](const std::string& stored, const char* query) {
    return CompareLanguage1Keys(query, stored.c_str()) > 0;
  });
  if (it == words.end()) --it;
  return static_cast<int32_t>(it - words.begin());
}

double SameFindAnswers(HeadwordIndex* index) {
  const std::vector<std::string>& words = SortedWords();
  const std::vector<std::string>& queries = RandomQueries();
  size_t same = 0;
  for (const std::string& q : queries) {
    if (index->FindHeadword(q.c_str(), nullptr) == FindInVector(words, q.c_str())) ++same;
  }
  return static_cast<double>(same) / queries.size();
}

void BM_FindIndex(benchmark::State& state) {
  HeadwordIndex index;
  if (!OpenIndex(state, &index)) return;
  const std::vector<std::string>& queries = RandomQueries();
  char out[kHeadwordBufferSize];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.FindHeadword(queries[i].c_str(), out));
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["same_answers"] = SameFindAnswers(&index);
}

void BM_FindVector(benchmark::State& state) {
  const std::vector<std::string>& words = SortedWords();
  const std::vector<std::string>& queries = RandomQueries();
  char out[kHeadwordBufferSize];
  size_t i = 0;
  for (auto _ : state) {
    CopyOut(words[FindInVector(words, queries[i].c_str())], out);
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
  CountTextBytes(state);
}

void IndexBlockSizes(benchmark::internal::Benchmark* b) {
  b->ArgName("block_size")->Arg(0)->Arg(16)->Arg(128);
}

BENCHMARK(BM_SequentialIndex)->Apply(IndexBlockSizes);
BENCHMARK(BM_SequentialVector);
BENCHMARK(BM_RandomIndex)->Apply(IndexBlockSizes);
BENCHMARK(BM_RandomVector);
BENCHMARK(BM_FindIndex)->Apply(IndexBlockSizes);
BENCHMARK(BM_FindVector);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
