// Writes a whole dictionary database; see database_writer.h.

#include "writer/database_writer.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"
#include "writer/record_writer.h"

namespace quillon {

const char* const kDatabaseFileNames[4] = {"l1_key.bin", "l2_key.bin", "l1l2_rc.bin", "l2l1_rc.bin"};

namespace {

namespace fs = std::filesystem;

// One language's headwords in index order, each with the entry it came from.
struct NumberedLanguage {
  std::vector<std::string> words;
  std::vector<const SourceEntry*> entries;  // parallel to words
  // The number of the first headword of each text; the keys point into words.
  std::unordered_map<std::string_view, int32_t> first_number;
  std::vector<std::string> unplaceable;
};

void Number(const std::vector<SourceEntry>& entries, int language, NumberedLanguage* out) {
  std::vector<std::string> words;
  words.reserve(entries.size());
  // Homographs: equal texts take their entries in the order they were given,
  // each entry linked to the next of its text.
  constexpr size_t kNone = SIZE_MAX;
  std::unordered_map<std::string_view, std::pair<size_t, size_t>> by_text;  // first unused, last
  std::vector<size_t> next(entries.size(), kNone);
  by_text.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    words.push_back(entries[i].headword);
    const auto [it, added] = by_text.emplace(entries[i].headword, std::make_pair(i, i));
    if (!added) {
      next[it->second.second] = i;
      it->second.second = i;
    }
  }
  SortedHeadwords sorted = SortHeadwords(std::move(words), language);
  out->words = std::move(sorted.words);
  out->unplaceable = std::move(sorted.unplaceable);
  out->entries.reserve(out->words.size());
  out->first_number.reserve(out->words.size());
  for (size_t i = 0; i < out->words.size(); ++i) {
    size_t& first = by_text.find(out->words[i])->second.first;
    out->entries.push_back(&entries[first]);
    first = next[first];
    out->first_number.emplace(out->words[i], static_cast<int32_t>(i));
  }
}

Status WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return Status::IOError(path.string() + ": cannot write the file");
  return Status::OK();
}

}  // namespace

Status BuildDatabaseFiles(const DictionarySource& source, std::string files[4], DatabaseStats* stats) {
  DatabaseStats local;
  if (stats == nullptr) stats = &local;
  *stats = DatabaseStats();
  // The two languages, then the two directions, are independent of each
  // other: the second of each pair is built on a thread of its own.
  NumberedLanguage languages[2];
  {
    std::thread second([&] { Number(source.entries[1], 2, &languages[1]); });
    Number(source.entries[0], 1, &languages[0]);
    second.join();
  }

  auto build_direction = [&](int d) -> Status {
    const NumberedLanguage& from = languages[d];
    const NumberedLanguage& to = languages[1 - d];
    stats->headwords[d] = from.words.size();
    stats->unplaceable[d] = from.unplaceable;

    HeadwordIndexOptions index_options;
    index_options.language = d + 1;
    HeadwordIndexStats index_stats;
    Status s = BuildHeadwordIndex(from.words, index_options, &files[d], &index_stats);
    if (!s.ok()) return s.WithContext(kDatabaseFileNames[d]);
    stats->file_sizes[d] = index_stats.file_size;
    stats->block_sizes[d] = index_stats.block_size;

    std::vector<TranslationList> records(from.words.size());
    for (size_t i = 0; i < from.words.size(); ++i) {
      for (const SourceTranslation& t : from.entries[i]->translations) {
        auto it = to.first_number.find(t.text);
        if (it == to.first_number.end()) {
          bool left_out = false;
          for (const std::string& w : to.unplaceable) left_out = left_out || w == t.text;
          if (left_out) continue;  // its headword could not be placed: reported there
          return Status::InvalidArgument("\"" + from.words[i] + "\" translates to \"" + t.text +
                                         "\", which is not a headword of the other language");
        }
        records[i].push_back({t.tag, it->second});
      }
      stats->translations[d] += records[i].size();
    }
    RecordFileStats record_stats;
    s = BuildRecordFile(records, RecordFileOptions(), &files[2 + d], &record_stats);
    if (!s.ok()) return s.WithContext(kDatabaseFileNames[2 + d]);
    stats->file_sizes[2 + d] = record_stats.file_size;
    stats->block_sizes[2 + d] = record_stats.block_size;
    return Status::OK();
  };
  Status second_status;
  std::thread second([&] { second_status = build_direction(1); });
  const Status first_status = build_direction(0);
  second.join();
  for (int d = 0; d < 2; ++d) stats->words[d] = std::move(languages[d].words);
  return first_status.ok() ? second_status : first_status;
}

Status WriteDatabase(const DictionarySource& source, const std::string& dir, DatabaseStats* stats) {
  std::string files[4];
  Status s = BuildDatabaseFiles(source, files, stats);
  if (!s.ok()) return s;

  // Write beside the target, then swap folders, so that readers never see a
  // mixture of old and new files and a failure leaves the old database.
  std::error_code ec;
  const fs::path target = fs::path(dir).lexically_normal();
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::create_directories(parent, ec);
  if (ec) return Status::IOError(parent.string() + ": cannot create the folder: " + ec.message());
  const fs::path fresh = parent / (target.filename().string() + ".new");
  const fs::path old = parent / (target.filename().string() + ".old");
  fs::remove_all(fresh, ec);
  fs::create_directory(fresh, ec);
  if (ec) return Status::IOError(fresh.string() + ": cannot create the folder: " + ec.message());
  for (int f = 0; f < 4; ++f) {
    s = WriteFile(fresh / kDatabaseFileNames[f], files[f]);
    if (!s.ok()) {
      fs::remove_all(fresh, ec);
      return s;
    }
  }
  fs::remove_all(old, ec);
  const bool had_target = fs::exists(target, ec);
  if (had_target) {
    fs::rename(target, old, ec);
    if (ec) {
      fs::remove_all(fresh, ec);
      return Status::IOError(target.string() + ": cannot replace the folder: " + ec.message());
    }
  }
  fs::rename(fresh, target, ec);
  if (ec) {
    const std::string why = ec.message();
    if (had_target) fs::rename(old, target, ec);
    return Status::IOError(target.string() + ": cannot move the new database into place: " + why);
  }
  fs::remove_all(old, ec);
  return Status::OK();
}

}  // namespace quillon
