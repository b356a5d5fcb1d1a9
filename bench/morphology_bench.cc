// The cost of the morphology fallback (assist/system_morphology.h) beside
// the plain lookup it follows: for each word, an exact FindEntry in the real
// dictionary (the lookup that found nothing as typed) and Analyze() of the
// same word. The words take each path of Analyze: a Turkish form Hunspell
// stems (evlerimizden), a softened stem that the suffix table splits and
// Hunspell confirms (kitabımızdan), a Turkish word known to neither
// (xqzwv), an English regular form (abandoned), a WordNet irregular form
// (went) and an English form only the ending rules find (running).
// BM_Open times opening the morphology (reading both Hunspell dictionaries
// and WordNet's lists) beside reading the same files' bytes.
//
// Skips what is missing: the real database, libhunspell or the data.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "assist/system_morphology.h"
#include "engine/code_page.h"
#include "engine/dictionary_database.h"
#include "engine/script_class.h"

namespace quillon {
namespace {

struct Word {
  const char* text;  // UTF-8
  int language;
};

const Word kWords[] = {
    {"evlerimizden", kLanguageTurkish}, {"kitabımızdan", kLanguageTurkish}, {"xqzwv", kLanguageTurkish},
    {"abandoned", kLanguageEnglish},    {"went", kLanguageEnglish},         {"running", kLanguageEnglish},
};

StemSource* Morphology() {
  static const std::unique_ptr<StemSource> morphology = OpenSystemMorphology();
  return morphology.get();
}

DictionaryDatabase* Database() {
  static DictionaryDatabase* database = [] {
    auto* opened = new DictionaryDatabase();
    if (!opened->OpenDirectory(QUILLON_DATABASE_DIR, kLanguageEnglish, kLanguageTurkish).ok()) {
      delete opened;
      return static_cast<DictionaryDatabase*>(nullptr);
    }
    return opened;
  }();
  return database;
}

void BM_PlainLookup(benchmark::State& state) {
  const Word& word = kWords[state.range(0)];
  DictionaryDatabase* database = Database();
  if (database == nullptr) return state.SkipWithError("no real database in " QUILLON_DATABASE_DIR);
  std::string stored;
  Utf8ToCodePage(word.text, word.language == kLanguageEnglish ? kCodePageWestern : kCodePageTurkish, &stored);
  for (auto _ : state) benchmark::DoNotOptimize(database->FindEntry(stored.c_str(), word.language, true));
  state.SetLabel(word.text);
}

void BM_Analyze(benchmark::State& state) {
  const Word& word = kWords[state.range(0)];
  StemSource* morphology = Morphology();
  if (morphology == nullptr) return state.SkipWithError("no morphology: libhunspell or its data missing");
  size_t readings = 0;
  for (auto _ : state) readings = morphology->Analyze(word.text, word.language).size();
  state.SetLabel(std::string(word.text) + " readings:" + std::to_string(readings));
}

void BM_Open(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenSystemMorphology());
}

// Baseline of BM_Open: the bytes of the files it reads.
void BM_ReadDataFiles(benchmark::State& state) {
  const MorphologyPaths paths;
  const std::string files[] = {paths.hunspell_dirs[0] + "/en_US.aff", paths.hunspell_dirs[0] + "/en_US.dic",
                               paths.hunspell_dirs[0] + "/tr_TR.aff", paths.hunspell_dirs[0] + "/tr_TR.dic",
                               paths.wordnet_dir + "/noun.exc",       paths.wordnet_dir + "/verb.exc",
                               paths.wordnet_dir + "/adj.exc",        paths.wordnet_dir + "/adv.exc"};
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      bytes += text.size();
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_PlainLookup)->DenseRange(0, std::size(kWords) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Analyze)->DenseRange(0, std::size(kWords) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadDataFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
