// Benchmarks of the database layer on the real dictionary: the database that
// the `database` build target compiles from FreeDict into the build folder
// (QUILLON_DATABASE_DIR). Each benchmark runs beside a baseline that does the
// same work on an in-memory model of the same dictionary (memory_model.h),
// read out of the database once before any timing (every headword, and every
// record's texts):
//
//   opening the database        vs  reading the four files' bytes into memory
//                                   (the least any open that reads them does),
//                                   and, for scale only, loading the dictionary
//                                   from a plain text dump into the model (a
//                                   different job: parsing 4.8 MB into strings)
//   FindEntry nearest, exact    vs  std::lower_bound over the sorted keys, with
//                                   the index's tie-breaks; the counter
//                                   same_answers is the share of queries both
//                                   answer alike
//   GetTranslation all, first   vs  copying texts from a vector of vectors
//   HeadwordSearchWorker        vs  std::string::find over every headword
//   PhraseTranslationWorker     vs  the same greedy grouping over an
//                                   std::unordered_map
//
// The 10,000 lookup queries per language come from the real headwords: every
// k-th headword whole, its first 3 to 5 letters, and a copy with two letters
// swapped or one dropped. BM_FileSize sets the size of each database file
// beside the size of the same content as plain text, and of that text after
// gzip -9 and xz -9 (run through popen). dir:0 is English to Turkish, dir:1
// the reverse.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/database_loops.h"
#include "bench/memory_model.h"
#include "engine/block_index.h"
#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/headword_index.h"
#include "engine/headword_search_worker.h"
#include "engine/phrase_translation_worker.h"
#include "engine/record_file.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "writer/database_writer.h"

namespace quillon {
namespace {

constexpr const char kDatabaseDir[] = QUILLON_DATABASE_DIR;
constexpr size_t kQueryCount = 10000;
constexpr size_t kNumberCount = 4096;  // a power of two, cycled through
constexpr unsigned kGeneratorStart = 20240613;
constexpr int kLanguages[2] = {kLanguageEnglish, kLanguageTurkish};
using Random = std::mt19937;
// Searched for by the headword search benchmarks, per direction.
const char* const kSearchTexts[2] = {"ter", "lar"};

// About 200 words of everyday English, with the punctuation the phrase
// translation splits off.
const char kPhrase[] =
    "Last summer my brother and I took the early train to the sea. The morning was cold, but the sun "
    "came out before noon and the water looked green and clear. We walked along the beach, looked at "
    "the boats in the harbour and ate fresh bread with cheese and black olives. An old man who sold "
    "fish told us about the storm of the year before: the wind broke the windows of every house on the "
    "hill, and the sea carried away a small bridge. He said that the village is quiet in winter, when "
    "the shops are closed and the young people work in the city. In the afternoon we went up to the "
    "castle. The road was long and steep, and my brother wanted to go back, yet the view from the old "
    "wall was worth the walk: we could see the whole coast, the islands and the white sails of the "
    "ships. We drank tea in a garden under a large tree and wrote letters to our mother. When the "
    "evening came the light turned red, the birds flew home and we ran to the station to catch the "
    "last train. I slept all the way back, and I still remember the smell of the salt and the sound "
    "of the waves on the rocks.";

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "real_database_bench: %s\n", why.c_str());
  std::exit(1);
}

// The plain text form of one direction, as the open baseline reads it: a line
// per headword in index order, "headword TAB translation TAB translation ...".
std::string ModelText(const MemoryModel& model) {
  std::string text;
  for (size_t i = 0; i < model.words.size(); ++i) {
    text += model.words[i];
    for (const std::string& t : model.translations[i]) text += "\t" + t;
    text += '\n';
  }
  return text;
}

// Reads the text of ModelText back into a model, keys included.
void LoadModel(const std::string& path, KeyComparator compare, MemoryModel* model) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  model->compare = compare;
  while (std::getline(in, line)) {
    size_t tab = line.find('\t');
    model->words.push_back(line.substr(0, tab));
    model->keys.push_back(model->words.back());
    NormaliseHeadword(model->keys.back().data());
    model->keys.back().resize(std::strlen(model->keys.back().c_str()));
    std::vector<std::string> texts;
    while (tab != std::string::npos) {
      const size_t next = line.find('\t', tab + 1);
      texts.push_back(line.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1));
      tab = next;
    }
    model->translations.push_back(std::move(texts));
  }
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) Fail(path + ": cannot write");
}

// The size of `command < path` on standard output, e.g. gzip -9 -c.
size_t CompressedSize(const std::string& command, const std::string& path) {
  const std::string line = command + " < '" + path + "'";
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) Fail("cannot run " + line);
  char buffer[1 << 16];
  size_t total = 0;
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) total += n;
  if (pclose(pipe) != 0) Fail(line + " failed");
  return total;
}

// Everything the benchmarks share, built on first use.
struct Bench {
  TempDir dir{"quillon-real-database-bench"};
  DictionaryDatabase database;
  MemoryModel models[2];
  std::string model_paths[2];          // the models as text, for the open baseline
  std::vector<std::string> queries[2];  // kQueryCount each
  std::vector<int32_t> numbers[2];      // random headword numbers
  std::unordered_map<std::string, std::string> first_translations;

  Bench() {
    const Status s = database.OpenDirectory(kDatabaseDir, kLanguageEnglish, kLanguageTurkish);
    if (!s.ok()) Fail("cannot open the database: " + s.ToString());
    Random random(kGeneratorStart);
    for (int d = 0; d < 2; ++d) {
      ReadModel(d);
      model_paths[d] = dir.Sub("l" + std::to_string(d + 1) + ".txt");
      WriteText(model_paths[d], ModelText(models[d]));
      MakeQueries(d, random);
      const size_t count = models[d].words.size();
      for (size_t i = 0; i < kNumberCount; ++i) {
        numbers[d].push_back(std::uniform_int_distribution<int32_t>(0, static_cast<int32_t>(count) - 1)(random));
      }
    }
    first_translations = FirstTranslations(models[0], kLanguageEnglish);
  }

  void ReadModel(int d) {
    MemoryModel& m = models[d];
    m.compare = d == 0 ? CompareLanguage1Keys : CompareLanguage2Keys;
    const uint32_t count = database.CountOf(kLanguages[d]);
    for (uint32_t i = 0; i < count; ++i) {
      const int32_t n = static_cast<int32_t>(i);
      m.words.push_back(database.GetHeadword(n, kLanguages[d]));
      char key[kHeadwordBufferSize];
      std::memcpy(key, m.words.back().c_str(), m.words.back().size() + 1);
      NormaliseHeadword(key);
      m.keys.push_back(key);
      const TranslationResult r = database.GetTranslation(n, kLanguages[d], kLanguages[1 - d], false);
      std::vector<std::string> texts;
      for (int k = 0; k < r.stored_texts; ++k) texts.push_back(r.Text(k));
      m.translations.push_back(std::move(texts));
    }
  }

  // Every k-th headword: whole, cut to 3 to 5 letters, and misspelt (two
  // neighbouring letters swapped, or one dropped), until kQueryCount.
  void MakeQueries(int d, Random& random) {
    const std::vector<std::string>& words = models[d].words;
    const size_t step = std::max<size_t>(1, words.size() / (kQueryCount / 3 + 1));
    for (size_t i = 0, j = 0; queries[d].size() < kQueryCount; i = (i + step) % words.size(), ++j) {
      const std::string& w = words[i];
      queries[d].push_back(w);
      if (queries[d].size() < kQueryCount) queries[d].push_back(w.substr(0, 3 + j % 3));
      if (queries[d].size() < kQueryCount) {
        std::string typo = w;
        if (typo.size() > 1) {
          const size_t p = std::uniform_int_distribution<size_t>(0, typo.size() - 2)(random);
          if (j % 2 == 0) {
            std::swap(typo[p], typo[p + 1]);
          } else {
            typo.erase(p, 1);
          }
        }
        queries[d].push_back(typo);
      }
    }
  }
};

Bench& Shared() {
  static Bench bench;
  return bench;
}

int Direction(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_OpenDatabase(benchmark::State& state) {
  for (auto _ : state) {
    DictionaryDatabase database;
    const Status s = database.OpenDirectory(kDatabaseDir, kLanguageEnglish, kLanguageTurkish);
    if (!s.ok()) {
      state.SkipWithError(s.ToString().c_str());
      break;
    }
    benchmark::DoNotOptimize(database.count2());
  }
}

void BM_OpenReadBytes(benchmark::State& state) {
  static const char* const kFiles[] = {"/l1_key.bin", "/l2_key.bin", "/l1l2_rc.bin", "/l2l1_rc.bin"};
  size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (const char* name : kFiles) {
      std::FILE* f = std::fopen((std::string(kDatabaseDir) + name).c_str(), "rb");
      if (f == nullptr) {
        state.SkipWithError("cannot open a database file");
        return;
      }
      std::fseek(f, 0, SEEK_END);
      std::string bytes(static_cast<size_t>(std::ftell(f)), '\0');
      std::fseek(f, 0, SEEK_SET);
      total += std::fread(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
      benchmark::DoNotOptimize(bytes.data());
    }
  }
  state.counters["bytes"] = static_cast<double>(total);
}

void BM_OpenTextModel(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state) {
    MemoryModel models[2];
    LoadModel(b.model_paths[0], CompareLanguage1Keys, &models[0]);
    LoadModel(b.model_paths[1], CompareLanguage2Keys, &models[1]);
    benchmark::DoNotOptimize(models[1].words.data());
  }
  state.counters["same_model"] = [&b] {
    MemoryModel m[2];
    LoadModel(b.model_paths[0], CompareLanguage1Keys, &m[0]);
    LoadModel(b.model_paths[1], CompareLanguage2Keys, &m[1]);
    for (int d = 0; d < 2; ++d) {
      if (m[d].words != b.models[d].words || m[d].keys != b.models[d].keys ||
          m[d].translations != b.models[d].translations) {
        return 0;
      }
    }
    return 1;
  }();
}

void BM_FindEntryDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  const bool exact = state.range(1) != 0;
  b.database.SetCurrentCount(b.database.CountOf(kLanguages[d]));
  const std::vector<std::string>& queries = b.queries[d];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.database.FindEntry(queries[i].c_str(), kLanguages[d], exact));
    if (++i == kQueryCount) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["same_answers"] = SameFindAnswers(b.models[d], &b.database, kLanguages[d], queries, exact);
}

void BM_FindEntryVector(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  const bool exact = state.range(1) != 0;
  const std::vector<std::string>& queries = b.queries[d];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindInModel(b.models[d], queries[i].c_str(), exact));
    if (++i == kQueryCount) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["same_answers"] = SameFindAnswers(b.models[d], &b.database, kLanguages[d], queries, exact);
}

void BM_GetTranslationDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const int d = Direction(state);
  TimeGetTranslation(state, &b.database, b.numbers[d], kLanguages[d], kLanguages[1 - d], state.range(1) != 0);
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

size_t PhraseWordCount() {
  const std::atomic<bool> abort{false};
  return SplitPhraseWords(kPhrase, abort).size();
}

// One iteration translates the whole text; items are its words.
void BM_PhraseDatabase(benchmark::State& state) {
  Bench& b = Shared();
  const std::atomic<bool> abort{false};
  std::string output;
  for (auto _ : state) {
    output = PhraseTranslationWorker(&b.database, kLanguageEnglish, kLanguageTurkish, kPhrase, abort, nullptr);
    benchmark::DoNotOptimize(output);
  }
  state.SetItemsProcessed(state.iterations() * PhraseWordCount());
  // 1 when the baseline produced the same text, so that both did the same work.
  state.counters["same_output"] =
      output == TranslatePhraseWithMap(b.first_translations, kLanguageEnglish, kPhrase) ? 1 : 0;
}

void BM_PhraseUnorderedMap(benchmark::State& state) {
  Bench& b = Shared();
  std::string output;
  for (auto _ : state) {
    output = TranslatePhraseWithMap(b.first_translations, kLanguageEnglish, kPhrase);
    benchmark::DoNotOptimize(output);
  }
  state.SetItemsProcessed(state.iterations() * PhraseWordCount());
}

// The record file of direction d as text: a line per record, each
// translation as "number/tag", separated by spaces.
std::string RecordText(int d) {
  RecordFile records;
  const std::string path = std::string(kDatabaseDir) + "/" + kDatabaseFileNames[2 + d];
  const Status s = records.Open(path);
  if (!s.ok()) Fail(s.ToString());
  std::string text;
  for (uint32_t i = 0; i < records.entry_count(); ++i) {
    const TranslationRecord* r = records.RecordAt(static_cast<int32_t>(i));
    if (r == nullptr) Fail(path + ": cannot read record " + std::to_string(i));
    for (int k = 0; k < r->count; ++k) {
      if (k > 0) text += ' ';
      text += std::to_string(r->numbers[k]) + "/" + std::to_string(r->tags[k]);
    }
    text += '\n';
  }
  return text;
}

size_t FileSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) Fail(path + ": cannot open");
  return static_cast<size_t>(in.tellg());
}

// file:0-3: a database file beside the same content as plain text:
//   l1_key, l2_key  the headwords in index order, one per line
//   l1l2, l2l1_rc   the translation numbers and tags, a line per record
// file:4: the four files together beside the whole dictionary as text, a line
//   per headword with its translations' texts (both directions' ModelText).
// Nothing is timed: the numbers are the counters.
void BM_FileSize(benchmark::State& state) {
  Bench& b = Shared();
  const int f = static_cast<int>(state.range(0));
  size_t bytes = 0;
  std::string text;
  if (f < 4) {
    const std::string path = std::string(kDatabaseDir) + "/" + kDatabaseFileNames[f];
    bytes = FileSize(path);
    BlockIndex blocks;
    if (f < 2) {
      for (const std::string& w : b.models[f].words) text += w + "\n";
      HeadwordIndex index;
      if (index.Open(path, f == 0 ? CompareLanguage1Keys : CompareLanguage2Keys).ok()) blocks = index.blocks();
    } else {
      text = RecordText(f - 2);
      RecordFile records;
      if (records.Open(path).ok()) blocks = records.blocks();
    }
    state.counters["entries"] = blocks.entry_count;
    state.counters["block_size"] = blocks.block_size;
  } else {
    for (const char* name : kDatabaseFileNames) bytes += FileSize(std::string(kDatabaseDir) + "/" + name);
    text = ModelText(b.models[0]) + ModelText(b.models[1]);
  }
  const std::string path = b.dir.Sub("size.txt");
  WriteText(path, text);
  const size_t gzip = CompressedSize("gzip -9 -c", path);
  const size_t xz = CompressedSize("xz -9 -c", path);
  for (auto _ : state) {
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["gzip9_bytes"] = static_cast<double>(gzip);
  state.counters["xz9_bytes"] = static_cast<double>(xz);
}

void Directions(benchmark::internal::Benchmark* b) { b->ArgName("dir")->Arg(0)->Arg(1); }

void DirectionsAndMode(const char* mode, benchmark::internal::Benchmark* b) {
  b->ArgNames({"dir", mode})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});
}
void FindModes(benchmark::internal::Benchmark* b) { DirectionsAndMode("exact", b); }
void TranslationModes(benchmark::internal::Benchmark* b) { DirectionsAndMode("first_only", b); }

BENCHMARK(BM_OpenDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenReadBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenTextModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindEntryDatabase)->Apply(FindModes);
BENCHMARK(BM_FindEntryVector)->Apply(FindModes);
BENCHMARK(BM_GetTranslationDatabase)->Apply(TranslationModes);
BENCHMARK(BM_GetTranslationVector)->Apply(TranslationModes);
BENCHMARK(BM_SearchDatabase)->Apply(Directions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchVector)->Apply(Directions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhraseDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhraseUnorderedMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileSize)->ArgName("file")->DenseRange(0, 4)->Iterations(1)->Repetitions(1);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
