// The timing loops that database_bench (a generated dictionary) and
// real_database_bench (the compiled FreeDict one) share: each runs one
// operation, on the database or on its in-memory model, over a set of inputs
// that the benchmark prepared. The two programs differ only in their setup.

#ifndef QUILLON_BENCH_DATABASE_LOOPS_H_
#define QUILLON_BENCH_DATABASE_LOOPS_H_

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/memory_model.h"
#include "engine/dictionary_database.h"
#include "engine/headword_search_worker.h"

namespace quillon {

// GetTranslation of each number in turn, from source to target.
// REQUIRES: numbers is not empty.
inline void TimeGetTranslation(benchmark::State& state, DictionaryDatabase* database,
                               const std::vector<int32_t>& numbers, int source, int target, bool first_only) {
  size_t i = 0;
  for (auto _ : state) {
    TranslationResult r = database->GetTranslation(numbers[i], source, target, first_only);
    benchmark::DoNotOptimize(r);
    if (++i == numbers.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// The same through the in-memory model.
// REQUIRES: numbers is not empty.
inline void TimeGetTranslationInModel(benchmark::State& state, const MemoryModel& model,
                                      const std::vector<int32_t>& numbers, bool first_only) {
  size_t i = 0;
  for (auto _ : state) {
    TranslationResult r = TranslateFromModel(model, numbers[i], first_only);
    benchmark::DoNotOptimize(r);
    if (++i == numbers.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["translations"] = MeanTranslations(model);
}

// One iteration searches every headword of the language for text; items are headwords.
inline void TimeSearch(benchmark::State& state, DictionaryDatabase* database, int language, const char* text) {
  database->SetCurrentCount(database->CountOf(language));
  const std::atomic<bool> abort{false};
  HeadwordSearchCallbacks callbacks;
  callbacks.found = [](const std::string& headword) { benchmark::DoNotOptimize(headword.data()); };
  uint32_t listed = 0;
  for (auto _ : state) {
    listed = HeadwordSearchWorker(database, language, text, abort, callbacks);
    benchmark::DoNotOptimize(listed);
  }
  state.SetItemsProcessed(state.iterations() * database->CountOf(language));
  state.counters["found"] = listed;
}

// The same through the in-memory model.
inline void TimeSearchInModel(benchmark::State& state, const MemoryModel& model, int language, const char* text) {
  uint32_t listed = 0;
  for (auto _ : state) {
    listed = SearchModel(model, language, text);
    benchmark::DoNotOptimize(listed);
  }
  state.SetItemsProcessed(state.iterations() * model.words.size());
  state.counters["found"] = listed;
}

}  // namespace quillon

#endif  // QUILLON_BENCH_DATABASE_LOOPS_H_
