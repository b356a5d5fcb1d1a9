// Benchmarks of Hunspell's Turkish dictionary (hunspell-tr) as the typo
// mending of the compiler uses it, read by SuffixDictionary beside the
// baseline libhunspell, which gives the same answers (checked before the
// timing starts):
//
//   Load     reading tr_TR.aff and tr_TR.dic
//   Accepts  a word a time: dictionary words with suffixes, and the same
//            with a letter changed, as the compiler asks about a typo's
//            neighbours
//
// Skipped when the dictionary is not installed.

#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/compiler/suffix_dictionary.h"
#include "tools/compiler/turkish_speller.h"

namespace quillon {
namespace {

const std::string kAff = kDefaultTurkishAff;
const std::string kDic = kDefaultTurkishDic;

bool Installed() { return std::ifstream(kAff).good() && std::ifstream(kDic).good(); }

// Every 40th stem of the dictionary, alone, with two common suffixes, and
// with its last letter changed.
const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> out;
    std::ifstream in(kDic);
    std::string line;
    std::getline(in, line);  // the count
    for (size_t n = 0; std::getline(in, line); ++n) {
      if (n % 40 != 0) continue;
      const std::string stem = line.substr(0, line.find('/'));
      out.push_back(stem);
      out.push_back(stem + "lar");
      out.push_back(stem + "ları");
      out.push_back(stem.substr(0, stem.size() - 1) + "x");
    }
    return out;
  }();
  return words;
}

void BM_LoadSuffixDictionary(benchmark::State& state) {
  if (!Installed()) return state.SkipWithError("hunspell-tr is not installed");
  for (auto _ : state) benchmark::DoNotOptimize(SuffixDictionary::Open(kAff, kDic));
}
BENCHMARK(BM_LoadSuffixDictionary)->Unit(benchmark::kMillisecond);

void BM_LoadLibhunspell(benchmark::State& state) {
  if (!Installed()) return state.SkipWithError("hunspell-tr is not installed");
  for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<Hunspell>(kAff.c_str(), kDic.c_str()));
}
BENCHMARK(BM_LoadLibhunspell)->Unit(benchmark::kMillisecond);

void BM_AcceptsSuffixDictionary(benchmark::State& state) {
  if (!Installed()) return state.SkipWithError("hunspell-tr is not installed");
  const auto dictionary = SuffixDictionary::Open(kAff, kDic);
  if (dictionary == nullptr) return state.SkipWithError("hunspell-tr needs libhunspell");
  Hunspell hunspell(kAff.c_str(), kDic.c_str());
  for (const std::string& w : Words()) {
    if (dictionary->Accepts(w) != std::optional<bool>(hunspell.spell(w))) {
      return state.SkipWithError(("not libhunspell's answer for " + w).c_str());
    }
  }
  size_t accepted = 0;
  for (auto _ : state) {
    for (const std::string& w : Words()) accepted += dictionary->Accepts(w).value_or(false) ? 1 : 0;
  }
  benchmark::DoNotOptimize(accepted);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Words().size()));
}
BENCHMARK(BM_AcceptsSuffixDictionary)->Unit(benchmark::kMillisecond);

void BM_AcceptsLibhunspell(benchmark::State& state) {
  if (!Installed()) return state.SkipWithError("hunspell-tr is not installed");
  Hunspell hunspell(kAff.c_str(), kDic.c_str());
  size_t accepted = 0;
  for (auto _ : state) {
    for (const std::string& w : Words()) accepted += hunspell.spell(w) ? 1 : 0;
  }
  benchmark::DoNotOptimize(accepted);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Words().size()));
}
BENCHMARK(BM_AcceptsLibhunspell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
