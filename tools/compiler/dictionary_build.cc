// The dictionary compiler's steps; see dictionary_build.h.

#include "tools/compiler/dictionary_build.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <thread>

#include "tools/compiler/dictd_reader.h"
#include "tools/compiler/lexicon.h"
#include "engine/fold_index.h"
#include "engine/script_class.h"

namespace quillon {

namespace {

DictionarySource ToSource(const Lexicon& lexicon) {
  DictionarySource source;
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<Lexicon::Side>(side);
    for (const LexiconEntry& e : lexicon.entries(s)) {
      SourceEntry entry{e.headword, {}};
      entry.translations.reserve(e.translations.size());
      for (const LexiconTranslation& t : e.translations) {
        entry.translations.push_back({lexicon.TranslationText(s, t), t.tag});
      }
      source.entries[side].push_back(std::move(entry));
    }
  }
  return source;
}

std::string Kilobytes(size_t bytes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f KiB", static_cast<double>(bytes) / 1024.0);
  return buf;
}

}  // namespace

Status ReadSupplement(const std::string& path, std::vector<std::pair<std::string, std::string>>* pairs) {
  pairs->clear();
  std::string text;
  Status s = ReadWholeFile(path, &text);
  if (!s.ok()) return s;
  size_t line_number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    size_t bad = 0;
    if (tab == 0 || tab == std::string::npos || tab + 1 == line.size() ||
        line.find('\t', tab + 1) != std::string::npos || !IsWellFormedUtf8(line, &bad)) {
      return Status::Corruption(path + ":" + std::to_string(line_number) +
                                ": expected English TAB Turkish in UTF-8");
    }
    pairs->emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return Status::OK();
}

Status BuildDictionary(const DictionaryBuildOptions& options, DictionaryBuildReport* report,
                       const BuildProgress& progress) {
  const auto start = std::chrono::steady_clock::now();
  auto step = [&progress](const std::string& what) {
    if (progress) progress(what);
  };
  *report = DictionaryBuildReport();

  step("reading and parsing " + options.eng_tur + " and " + options.tur_eng);
  Lexicon lexicon;
  lexicon.KeepExamples(options.examples_per_reason);
  if (!options.supplement.empty()) {
    std::vector<std::pair<std::string, std::string>> supplement;
    Status s = ReadSupplement(options.supplement, &supplement);
    if (!s.ok()) return s;
    lexicon.SetSupplement(std::move(supplement));
  }
  // The Turkish dictionary loads while the sources are read and parsed;
  // typos are then mended on two threads, one speller each (the second
  // shares the dictionary, or opens it again when libhunspell reads it).
  constexpr int kSpellers = 2;
  std::unique_ptr<TurkishSpeller> spellers[kSpellers];
  std::thread loader;
  if (options.correct_typos) {
    loader = std::thread([&] {
      spellers[0] = TurkishSpeller::Open(options.turkish_aff, options.turkish_dic);
      for (int i = 1; i < kSpellers && spellers[0] != nullptr; ++i) spellers[i] = spellers[0]->Clone();
    });
    lexicon.SetTurkishSpellers([&]() {
      if (loader.joinable()) loader.join();
      std::vector<TurkishSpeller*> ready;
      for (auto& speller : spellers) {
        if (speller != nullptr) ready.push_back(speller.get());
      }
      return ready;
    });
  }
  Status s = lexicon.BuildFromFiles(options.eng_tur + ".index", options.eng_tur + ".dict.dz",
                                    options.tur_eng + ".index", options.tur_eng + ".dict.dz");
  if (loader.joinable()) loader.join();
  if (!s.ok()) return s;
  report->stats = lexicon.stats();

  step("sorting headwords and writing the database to " + options.output_dir);
  s = WriteDatabase(ToSource(lexicon), options.output_dir, &report->database);
  if (!s.ok()) return s;
  step("writing the folded keys");
  const auto folds_start = std::chrono::steady_clock::now();
  s = WriteFoldFiles(options.output_dir, kLanguageEnglish, kLanguageTurkish, report->database.words, report->folds);
  if (!s.ok()) return s;
  report->fold_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - folds_start).count();

  report->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Status::OK();
}

std::string FormatBuildReport(const DictionaryBuildReport& report) {
  std::ostringstream out;
  const DatabaseStats& db = report.database;
  out << "Headwords: " << db.headwords[0] << " English, " << db.headwords[1] << " Turkish\n";
  out << "Translations: " << db.translations[0] << " English->Turkish, " << db.translations[1]
      << " Turkish->English\n";
  for (int side = 0; side < 2; ++side) {
    if (db.unplaceable[side].empty()) continue;
    out << "Left out, cannot be placed in the " << (side == 0 ? "English" : "Turkish")
        << " collation order: " << db.unplaceable[side].size() << "\n";
  }
  out << report.stats.ToString();
  out << "Files:\n";
  for (int f = 0; f < 4; ++f) {
    out << "  " << kDatabaseFileNames[f] << "  " << Kilobytes(db.file_sizes[f]) << "  (block size "
        << db.block_sizes[f] << ")\n";
  }
  for (int side = 0; side < 2; ++side) {
    const FoldFileStats& fold = report.folds[side];
    out << "  " << kFoldFileNames[side][0] << "  " << Kilobytes(fold.index_size) << ", " << kFoldFileNames[side][1]
        << "  " << Kilobytes(fold.records_size) << "  (" << fold.keys << " folded keys"
        << (fold.left_out > 0 ? ", " + std::to_string(fold.left_out) + " headwords left out" : std::string()) << ")\n";
  }
  char seconds[64];
  std::snprintf(seconds, sizeof seconds, "%.2f (folded keys %.2f)", report.seconds, report.fold_seconds);
  out << "Time: " << seconds << " s\n";
  return out.str();
}

}  // namespace quillon
