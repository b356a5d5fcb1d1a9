// The cost of each of the lookup's fallbacks (assist/assistant.h) on the real
// dictionary, beside the plain lookup of one keystroke in the same run:
//
//   BM_PlainLookup     FindEntry nearest and exact, what a keystroke costs
//                      the window without the fallbacks (the baseline)
//   BM_Folded          the headwords that fold alike ("sisman" -> şişman)
//   BM_OtherDirection  the exact test in the other language
//   BM_WrongLayout     the retypings on the other layouts, each tested
//   BM_NearOneEdit     headwords one edit away (deletion hashes)
//   BM_NearTwoEdits    headwords two edits away (length and letter mask)
//   BM_Keystroke       Suggest: every fallback in play, on texts that miss
//   BM_Build           reading both languages' headwords into the tables
//   ...FromFiles       the same questions from the fold files that
//                      quillon-build writes beside the database (same answers)
//   BM_OpenFoldFiles   what the fold files cost instead of BM_Build
//
// The queries come from the dictionary: every k-th plain headword folded,
// retyped on Turkish F, or with one letter changed; "gibberish" adds texts
// that find nothing anywhere, the slowest case (every fallback runs to its
// end, and the two-edit search scans). The queries alternate the languages.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "assist/assistant.h"
#include "assist/fold.h"
#include "assist/layout_retyping.h"
#include "assist/stored_folds.h"
#include "engine/code_page.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

constexpr const char kDatabaseDir[] = QUILLON_DATABASE_DIR;
constexpr int kQueries = 256;

struct Query {
  std::string typed;  // UTF-8
  std::string stored;  // the same in the source's code page ("" when it has none)
  int source;
};

struct Fixture {
  DictionaryDatabase database;
  std::unique_ptr<Assistant> assistant;
  std::unique_ptr<StoredFolds> stored;  // null without fold files
  std::vector<Query> folded, retyped, misspelt, gibberish;

  Fixture() {
    if (!database.OpenDirectory(kDatabaseDir, kLanguageEnglish, kLanguageTurkish).ok()) return;
    assistant = std::make_unique<Assistant>(&database);
    stored = std::make_unique<StoredFolds>(&database, kDatabaseDir);
    if (!stored->present()) stored.reset();
    for (int i = 0; i < kQueries; ++i) {
      const int language = i % 2 == 0 ? kLanguageEnglish : kLanguageTurkish;
      const HeadwordTable& table = assistant->table(language);
      const int32_t n = static_cast<int32_t>((static_cast<int64_t>(i) * 7919 * 13) % table.size());
      const std::string word = CodePageToUtf8(table.headword(n), LanguageCodePage(language));
      Add(&folded, FoldUtf8(word), language);
      std::string typed;
      if (RetypeOn(word, language == kLanguageEnglish ? KeyLayout::kUs : KeyLayout::kTurkishQ, KeyLayout::kTurkishF,
                   &typed)) {
        Add(&retyped, typed, language);
      }
      std::string misspelt_word = FoldUtf8(word);
      if (misspelt_word.size() > 2) misspelt_word[misspelt_word.size() / 2] = 'q';
      Add(&misspelt, misspelt_word, language);
      Add(&gibberish, std::string("zqxv") + std::string(1, static_cast<char>('a' + i % 26)) + "jqwk", language);
    }
  }
  void Add(std::vector<Query>* queries, const std::string& typed, int source) {
    std::string stored;
    Utf8ToCodePage(typed, LanguageCodePage(source), &stored);
    queries->push_back({typed, stored, source});
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

bool Ready(benchmark::State& state) {
  if (Data().assistant != nullptr) return true;
  state.SkipWithError("no database in " QUILLON_DATABASE_DIR " (build the `database` target)");
  return false;
}

// Runs body over the queries in turn, one per iteration.
template <typename Body>
void OverQueries(benchmark::State& state, const std::vector<Query>& queries, Body body) {
  if (!Ready(state)) return;
  size_t i = 0;
  for (auto _ : state) {
    body(queries[i]);
    if (++i == queries.size()) i = 0;
  }
}

void BM_PlainLookup(benchmark::State& state) {
  OverQueries(state, Data().misspelt, [](const Query& q) {
    Data().database.SetCurrentCount(Data().database.CountOf(q.source));
    benchmark::DoNotOptimize(Data().database.FindEntry(q.stored.c_str(), q.source, false));
    benchmark::DoNotOptimize(Data().database.FindEntry(q.stored.c_str(), q.source, true));
  });
}

void BM_Folded(benchmark::State& state) {
  OverQueries(state, Data().folded, [](const Query& q) {
    benchmark::DoNotOptimize(Data().assistant->table(q.source).FoldedAlike(FoldUtf8(q.typed)));
  });
}

void BM_OtherDirection(benchmark::State& state) {
  OverQueries(state, Data().folded, [](const Query& q) {
    benchmark::DoNotOptimize(Data().assistant->IsHeadword(q.typed, Data().assistant->OtherLanguage(q.source)));
  });
}

void BM_WrongLayout(benchmark::State& state) {
  OverQueries(state, Data().retyped, [](const Query& q) {
    for (const Retyping& r : Retype(q.typed)) {
      benchmark::DoNotOptimize(Data().assistant->IsHeadword(r.text, kLanguageEnglish));
      benchmark::DoNotOptimize(Data().assistant->IsHeadword(r.text, kLanguageTurkish));
    }
  });
}

void BM_NearOneEdit(benchmark::State& state) {
  OverQueries(state, Data().misspelt, [](const Query& q) {
    benchmark::DoNotOptimize(Data().assistant->table(q.source).Near(FoldUtf8(q.typed), 1));
  });
}

void BM_NearTwoEdits(benchmark::State& state) {
  OverQueries(state, Data().misspelt, [](const Query& q) {
    benchmark::DoNotOptimize(Data().assistant->table(q.source).Near(FoldUtf8(q.typed), 2));
  });
}

bool HasFoldFiles(benchmark::State& state) {
  if (Data().stored != nullptr) return true;
  state.SkipWithError("no fold files in " QUILLON_DATABASE_DIR);
  return false;
}

void BM_FoldedFromFiles(benchmark::State& state) {
  if (!HasFoldFiles(state)) return;
  std::vector<int32_t> numbers;
  OverQueries(state, Data().folded, [&numbers](const Query& q) {
    benchmark::DoNotOptimize(Data().stored->FoldedAlike(q.source, FoldUtf8(q.typed), &numbers));
  });
}

void BM_NearOneEditFromFiles(benchmark::State& state) {
  if (!HasFoldFiles(state)) return;
  std::vector<std::pair<int32_t, std::string>> found;
  OverQueries(state, Data().misspelt, [&found](const Query& q) {
    benchmark::DoNotOptimize(Data().stored->OneEditAway(q.source, FoldUtf8(q.typed), &found));
  });
}

void BM_OpenFoldFiles(benchmark::State& state) {
  if (!Ready(state) || !HasFoldFiles(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(StoredFolds(&Data().database, kDatabaseDir).present());
}

void BM_Keystroke(benchmark::State& state) {
  const std::vector<Query>* sets[] = {&Data().folded, &Data().retyped, &Data().misspelt, &Data().gibberish};
  OverQueries(state, *sets[state.range(0)], [](const Query& q) {
    Data().database.SetCurrentCount(Data().database.CountOf(q.source));
    benchmark::DoNotOptimize(Data().database.FindEntry(q.stored.c_str(), q.source, false));
    benchmark::DoNotOptimize(Data().assistant->Suggest(q.typed, q.source, nullptr));
  });
}

void BM_Build(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(Assistant(&Data().database));
}

BENCHMARK(BM_PlainLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Folded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OtherDirection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrongLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearOneEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearTwoEdits)->Unit(benchmark::kMicrosecond);
// 0 folded, 1 retyped, 2 misspelt, 3 gibberish.
BENCHMARK(BM_Keystroke)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FoldedFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearOneEditFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenFoldFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
