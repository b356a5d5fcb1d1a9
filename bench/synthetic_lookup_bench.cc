// Lookups in a running program over databases of several sizes, made by
// bench/synthetic_database (scripts/synthetic-scale.sh runs both):
//
//   synthetic_lookup_bench [benchmark flags] DIR...
//
// For each database folder, in one run: FindEntry in nearest mode, and a
// whole lookup (FindEntry, then GetTranslation of what it found), in both
// directions, over 4,096 queries per language spread over the index:
// headwords whole, upper-cased, cut short and with a letter dropped. The
// ratio between the sizes is what growing the dictionary costs a lookup.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/word_generator.h"
#include "engine/collation.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

constexpr size_t kQueryCount = 4096;  // a power of two, cycled through
constexpr int kLanguages[2] = {kLanguageEnglish, kLanguageTurkish};

struct Opened {
  DictionaryDatabase database;
  std::vector<std::string> queries[2];
};

std::unique_ptr<Opened> OpenDatabase(const std::string& dir) {
  auto opened = std::make_unique<Opened>();
  const Status s = opened->database.OpenDirectory(dir, kLanguageEnglish, kLanguageTurkish);
  if (!s.ok()) {
    std::fprintf(stderr, "synthetic_lookup_bench: %s\n", s.ToString().c_str());
    return nullptr;
  }
  Random random(20261214);
  for (int d = 0; d < 2; ++d) {
    const uint32_t count = opened->database.CountOf(kLanguages[d]);
    for (size_t i = 0; i < kQueryCount; ++i) {
      std::string w = opened->database.GetHeadword(static_cast<int32_t>(Pick(random, count)), kLanguages[d]);
      if (i % 4 == 1) (d == 0 ? ToUpperLanguage1 : ToUpperLanguage2)(w.data());
      if (i % 4 == 2 && w.size() > 1) w.resize(1 + Pick(random, w.size() - 1));
      if (i % 4 == 3 && w.size() > 1) w.erase(Pick(random, w.size()), 1);
      opened->queries[d].push_back(std::move(w));
    }
  }
  return opened;
}

void TimeLookups(benchmark::State& state, Opened* opened, int d, bool translate) {
  DictionaryDatabase& database = opened->database;
  database.SetCurrentCount(database.CountOf(kLanguages[d]));
  const std::vector<std::string>& queries = opened->queries[d];
  size_t i = 0;
  for (auto _ : state) {
    const int32_t n = database.FindEntry(queries[i].c_str(), kLanguages[d], false);
    if (translate) {
      TranslationResult r = database.GetTranslation(n, kLanguages[d], kLanguages[1 - d], false);
      benchmark::DoNotOptimize(r);
    }
    benchmark::DoNotOptimize(n);
    i = (i + 1) & (kQueryCount - 1);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["headwords"] = database.CountOf(kLanguages[d]);
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::unique_ptr<quillon::Opened>> opened;
  for (int a = 1; a < argc; ++a) {
    opened.push_back(quillon::OpenDatabase(argv[a]));
    if (!opened.back()) return 1;
    quillon::Opened* o = opened.back().get();
    const std::string name = std::to_string(o->database.count1());
    for (int d = 0; d < 2; ++d) {
      const std::string suffix = "/" + name + "/dir:" + std::to_string(d);
      benchmark::RegisterBenchmark(("BM_FindEntry" + suffix).c_str(), quillon::TimeLookups, o, d, false);
      benchmark::RegisterBenchmark(("BM_LookUp" + suffix).c_str(), quillon::TimeLookups, o, d, true);
    }
  }
  if (opened.empty()) {
    std::fprintf(stderr, "usage: synthetic_lookup_bench [benchmark flags] DIR...\n");
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
