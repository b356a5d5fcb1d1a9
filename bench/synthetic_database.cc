// synthetic_database: writes a made-up English-Turkish database of a chosen
// size with the project's writer (writer/database_writer.h), for measuring
// how the reader scales (scripts/synthetic-scale.sh). Not a test: a database
// of 3,200,000 headwords per language takes minutes to build.
//
//   synthetic_database HEADWORDS DIR
//
// Both languages get HEADWORDS distinct made-up headwords (bench/word_generator.h),
// each with one translation into the other, a quarter of them two (random
// headwords: the record files must stay below the 16 MiB that the 24-bit
// index address reaches, about 5 bytes a record at 3,200,000). Beside the four files
// DIR gets queries.txt: 1,000 English headwords spread over the index, one a
// line, for lookups. The same HEADWORDS always gives the same files.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/word_generator.h"
#include "writer/database_writer.h"

namespace quillon {
namespace {

constexpr unsigned kGeneratorStart = 20261213;
constexpr size_t kQueryCount = 1000;
constexpr size_t kMaxHeadwords = 16777215;

std::vector<std::string> DistinctWords(Random& random, size_t count, std::string (*make)(Random&)) {
  std::unordered_set<std::string> seen;
  seen.reserve(count);
  std::vector<std::string> words;
  words.reserve(count);
  while (words.size() < count) {
    std::string w = make(random);
    if (seen.insert(w).second) words.push_back(std::move(w));
  }
  return words;
}

void AddEntries(Random& random, const std::vector<std::string>& words, const std::vector<std::string>& targets,
                std::vector<SourceEntry>* entries) {
  static const uint8_t kTags[] = {1, 1, 1, 4, 4, 5, 5, 2, 3, 13};
  entries->reserve(words.size());
  for (const std::string& w : words) {
    SourceEntry e{w, {}};
    for (size_t n = Pick(random, 4) == 0 ? 2 : 1; n > 0; --n) {
      const std::string& t = targets[Pick(random, targets.size())];
      bool repeated = false;
      for (const SourceTranslation& have : e.translations) repeated = repeated || have.text == t;
      if (!repeated) e.translations.push_back({t, kTags[Pick(random, sizeof kTags)]});
    }
    entries->push_back(std::move(e));
  }
}

int Run(size_t count, const std::string& dir) {
  Random random(kGeneratorStart);
  const std::vector<std::string> english = DistinctWords(random, count, EnglishWord);
  const std::vector<std::string> turkish = DistinctWords(random, count, TurkishWord);
  DictionarySource source;
  AddEntries(random, english, turkish, &source.entries[0]);
  AddEntries(random, turkish, english, &source.entries[1]);

  DatabaseStats stats;
  const Status s = WriteDatabase(source, dir, &stats);
  if (!s.ok()) {
    std::fprintf(stderr, "synthetic_database: %s\n", s.ToString().c_str());
    return 1;
  }
  std::ofstream queries(dir + "/queries.txt", std::ios::binary);
  for (size_t i = 0; i < kQueryCount; ++i) queries << english[i * english.size() / kQueryCount] << '\n';
  for (int f = 0; f < 4; ++f) {
    std::printf("%s: %zu bytes, block size %d\n", kDatabaseFileNames[f], stats.file_sizes[f], stats.block_sizes[f]);
  }
  return queries.good() ? 0 : 1;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  const size_t count = argc == 3 ? std::strtoul(argv[1], nullptr, 10) : 0;
  if (count < 2 || count > quillon::kMaxHeadwords) {
    std::fprintf(stderr, "usage: synthetic_database HEADWORDS DIR  (HEADWORDS from 2 to 16,777,215)\n");
    return 2;
  }
  return quillon::Run(count, argv[2]);
}
