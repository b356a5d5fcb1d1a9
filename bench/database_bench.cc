// Benchmarks of the database layer (engine/dictionary_database.h and the two
// workers) on a generated dictionary: 40,000 English-like headwords (a tenth
// of them groups of two or three words) and 40,000 Turkish-like ones, each
// with 1 to 6 translations, written by the writer into a temporary folder
// once per process. Each benchmark runs beside a baseline that does the same
// work on an in-memory model of the same source (memory_model.h), so the
// ratio of the two is the cost of reading the compressed files through the
// database object:
//
//   FindEntry nearest, exact   vs  std::lower_bound over the sorted keys
//   GetTranslation all, first  vs  copying texts from a vector of vectors
//   HeadwordSearchWorker       vs  std::string::find over every headword
//   PhraseTranslationWorker    vs  the same greedy grouping over an
//                                  std::unordered_map
//
// Both sides fill the same result (a TranslationResult, an upper-cased copy
// of each headword, the same output text), so the baselines leave out only
// the decoding and the locks. dir:0 is English to Turkish, dir:1 the reverse.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/database_loops.h"
#include "bench/memory_model.h"
#include "bench/word_generator.h"
#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "writer/database_writer.h"
#include "writer/headword_sort.h"

namespace quillon {
namespace {

constexpr size_t kEnglishSingleWords = 36000;
constexpr size_t kEnglishGroups = 4000;  // headwords of two or three words
constexpr size_t kTurkishWords = 40000;
constexpr size_t kPhraseWords = 1000;
constexpr size_t kQueryCount = 4096;  // a power of two, cycled through
// The generator starts from the same state on every run.
constexpr unsigned kGeneratorStart = 20240612;
constexpr int kLanguages[2] = {kLanguageEnglish, kLanguageTurkish};
// Searched for by the headword search benchmarks, per direction.
const char* const kSearchTexts[2] = {"ea", "lar"};

// Mostly nouns, verbs and adjectives; a record mostly keeps one tag.
uint8_t PickTag(Random& random, uint8_t record_tag) {
  static const uint8_t kTags[] = {1, 1, 1, 4, 4, 5, 5, 2, 3, 13};
  return Pick(random, 5) == 0 ? kTags[Pick(random, std::size(kTags))] : record_tag;
}

// Gives every entry 1 to 6 translations, distinct headwords of the other side.
void Translate(Random& random, std::vector<SourceEntry>* entries, const std::vector<std::string>& targets) {
  std::discrete_distribution<int> count({0, 35, 25, 15, 10, 8, 7});
  for (SourceEntry& e : *entries) {
    const uint8_t record_tag = PickTag(random, 1);
    for (int n = count(random); n > 0; --n) {
      const std::string& t = targets[Pick(random, targets.size())];
      bool repeated = false;
      for (const SourceTranslation& have : e.translations) repeated = repeated || have.text == t;
      if (!repeated) e.translations.push_back({t, PickTag(random, record_tag)});
    }
  }
}

struct GeneratedSource {
  DictionarySource source;
  std::vector<std::string> english_singles;
  std::vector<std::string> english_groups;
  std::unordered_set<std::string> english;  // every English headword
};

GeneratedSource Generate() {
  GeneratedSource g;
  Random random(kGeneratorStart);
  while (g.english_singles.size() < kEnglishSingleWords) {
    std::string w = EnglishWord(random);
    if (g.english.insert(w).second) g.english_singles.push_back(std::move(w));
  }
  while (g.english_groups.size() < kEnglishGroups) {
    std::string w = g.english_singles[Pick(random, kEnglishSingleWords)];
    for (size_t n = 1 + Pick(random, 2); n > 0; --n) w += " " + g.english_singles[Pick(random, kEnglishSingleWords)];
    if (g.english.insert(w).second) g.english_groups.push_back(std::move(w));
  }
  std::unordered_set<std::string> seen;
  std::vector<std::string> turkish;
  while (turkish.size() < kTurkishWords) {
    std::string w = TurkishWord(random);
    if (seen.insert(w).second) turkish.push_back(std::move(w));
  }
  std::vector<std::string> english(g.english_singles);
  english.insert(english.end(), g.english_groups.begin(), g.english_groups.end());
  for (const std::string& w : english) g.source.entries[0].push_back({w, {}});
  for (const std::string& w : turkish) g.source.entries[1].push_back({w, {}});
  Translate(random, &g.source.entries[0], turkish);
  Translate(random, &g.source.entries[1], english);
  return g;
}

// A running text of kPhraseWords words: mostly single headwords, some
// headword groups, some unknown words, commas and full stops.
std::string GeneratePhrase(const GeneratedSource& g) {
  Random random(kGeneratorStart + 1);
  std::string text;
  size_t words = 0;
  while (words < kPhraseWords) {
    const size_t roll = Pick(random, 100);
    std::string piece;
    if (roll < 10) {
      piece = g.english_groups[Pick(random, g.english_groups.size())];
    } else if (roll < 15) {
      do piece = EnglishWord(random);
      while (g.english.count(piece) != 0);
    } else {
      piece = g.english_singles[Pick(random, g.english_singles.size())];
    }
    words += static_cast<size_t>(std::count(piece.begin(), piece.end(), ' ')) + 1;
    text += piece;
    const size_t mark = Pick(random, 100);
    text += mark < 6 ? ", " : mark < 10 ? ". " : " ";
  }
  return text;
}

// Everything the benchmarks share, built on first use.
struct Bench {
  TempDir dir{"quillon-database-bench"};
  DictionaryDatabase database;
  DatabaseStats stats;
  MemoryModel models[2];
  std::vector<std::string> queries[2];  // whole, upper-cased, cut short, misspelt
  std::vector<int32_t> numbers[2];      // random headword numbers
  std::string phrase;
  std::unordered_map<std::string, std::string> first_translations;

  Bench() {
    const GeneratedSource g = Generate();
    const std::string path = dir.Sub("data");
    Status s = WriteDatabase(g.source, path, &stats);
    if (s.ok()) s = database.OpenDirectory(path, kLanguageEnglish, kLanguageTurkish);
    if (!s.ok()) Fail("cannot build the database: " + s.ToString());
    BuildModels(g);
    Random random(kGeneratorStart + 2);
    for (int d = 0; d < 2; ++d) {
      const std::vector<std::string>& words = models[d].words;
      for (size_t i = 0; i < kQueryCount; ++i) {
        std::string w = words[Pick(random, words.size())];
        if (i % 4 == 1) UpperCase(kLanguages[d], &w);
        if (i % 4 == 2 && w.size() > 1) w.resize(1 + Pick(random, w.size() - 1));
        if (i % 4 == 3 && w.size() > 1) w.erase(Pick(random, w.size()), 1);
        queries[d].push_back(std::move(w));
        numbers[d].push_back(static_cast<int32_t>(Pick(random, words.size())));
      }
    }
    phrase = GeneratePhrase(g);
    first_translations = FirstTranslations(models[0], kLanguageEnglish);
  }

  // The model takes the index order from the writer's own sort, then checks
  // it against the database: the two sides must number headwords alike.
  void BuildModels(const GeneratedSource& g) {
    for (int d = 0; d < 2; ++d) {
      MemoryModel& m = models[d];
      std::unordered_map<std::string, const SourceEntry*> entries;
      std::vector<std::string> words;
      for (const SourceEntry& e : g.source.entries[d]) {
        entries.emplace(e.headword, &e);
        words.push_back(e.headword);
      }
      SortedHeadwords sorted = SortHeadwords(std::move(words), d + 1);
      m.words = std::move(sorted.words);
      m.compare = ComparatorForLanguage(d + 1);
      for (size_t i = 0; i < m.words.size(); ++i) {
        if (database.GetHeadword(static_cast<int32_t>(i), kLanguages[d]) != m.words[i]) {
          Fail("the model and the database disagree at headword " + std::to_string(i));
        }
        m.keys.push_back(NormalisedHeadword(m.words[i]));
        std::vector<std::string> texts;
        for (const SourceTranslation& t : entries[m.words[i]]->translations) texts.push_back(t.text);
        m.translations.push_back(std::move(texts));
      }
      if (m.words.size() != database.CountOf(kLanguages[d])) Fail("the model and the database differ in size");
    }
  }

  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "database_bench: %s\n", why.c_str());
    std::exit(1);
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

int Direction(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_FindEntryDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  const bool exact = state.range(1) != 0;
  b.database.SetCurrentCount(b.database.CountOf(kLanguages[d]));
  const std::vector<std::string>& queries = b.queries[d];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.database.FindEntry(queries[i].c_str(), kLanguages[d], exact));
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["same_answers"] = SameFindAnswers(b.models[d], &b.database, kLanguages[d], queries, exact);
  state.counters["file_bytes"] = static_cast<double>(b.stats.file_sizes[d]);
  state.counters["block_size"] = b.stats.block_sizes[d];
}

void BM_FindEntryVector(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  const bool exact = state.range(1) != 0;
  const std::vector<std::string>& queries = b.queries[d];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindInModel(b.models[d], queries[i].c_str(), exact));
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["same_answers"] = SameFindAnswers(b.models[d], &b.database, kLanguages[d], queries, exact);
}

void BM_GetTranslationDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  TimeGetTranslation(state, &b.database, b.numbers[d], kLanguages[d], kLanguages[1 - d], state.range(1) != 0);
  state.counters["file_bytes"] = static_cast<double>(b.stats.file_sizes[2 + d]);
  state.counters["block_size"] = b.stats.block_sizes[2 + d];
}

void BM_GetTranslationVector(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  TimeGetTranslationInModel(state, b.models[d], b.numbers[d], state.range(1) != 0);
}

void BM_SearchDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  TimeSearch(state, &b.database, kLanguages[d], kSearchTexts[d]);
}

void BM_SearchVector(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  TimeSearchInModel(state, b.models[d], kLanguages[d], kSearchTexts[d]);
}

// One iteration translates the whole text; items are its words.
void BM_PhraseDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const std::atomic<bool> abort{false};
  std::string output;
  for (auto _ : state) {
    output = PhraseTranslationWorker(&b.database, kLanguageEnglish, kLanguageTurkish, b.phrase, abort, nullptr);
    benchmark::DoNotOptimize(output);
  }
  state.SetItemsProcessed(state.iterations() * kPhraseWords);
  // 1 when the baseline produced the same text, so that both did the same work.
  state.counters["same_output"] =
      output == TranslatePhraseWithMap(b.first_translations, kLanguageEnglish, b.phrase) ? 1 : 0;
}

void BM_PhraseUnorderedMap(benchmark::State& state) {
  Bench& b = Shared();
  std::string output;
  for (auto _ : state) {
    output = TranslatePhraseWithMap(b.first_translations, kLanguageEnglish, b.phrase);
    benchmark::DoNotOptimize(output);
  }
  state.SetItemsProcessed(state.iterations() * kPhraseWords);
}

void Directions(benchmark::internal::Benchmark* b) { b->ArgName("dir")->Arg(0)->Arg(1); }

void DirectionsAndMode(const char* mode, benchmark::internal::Benchmark* b) {
  b->ArgNames({"dir", mode})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});
}
void FindModes(benchmark::internal::Benchmark* b) { DirectionsAndMode("exact", b); }
void TranslationModes(benchmark::internal::Benchmark* b) { DirectionsAndMode("first_only", b); }

BENCHMARK(BM_FindEntryDatabase)->Apply(FindModes);
BENCHMARK(BM_FindEntryVector)->Apply(FindModes);
BENCHMARK(BM_GetTranslationDatabase)->Apply(TranslationModes);
BENCHMARK(BM_GetTranslationVector)->Apply(TranslationModes);
BENCHMARK(BM_SearchDatabase)->Apply(Directions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchVector)->Apply(Directions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhraseDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhraseUnorderedMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
