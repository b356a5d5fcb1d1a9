// Writes the fold files of a database; see fold_writer.h.

#include "writer/fold_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/code_page.h"
#include "engine/fold.h"
#include "engine/fold_index.h"
#include "engine/headword_index.h"
#include "writer/database_writer.h"
#include "writer/headword_index_writer.h"
#include "writer/headword_sort.h"
#include "writer/record_writer.h"

namespace quillon {

namespace {

namespace fs = std::filesystem;

// Whether the index writer takes key: no byte 0 or 1 (the token escape), at
// most kMaxHeadwordLength bytes.
bool Storable(const std::string& key) {
  return !key.empty() && key.size() <= static_cast<size_t>(kMaxHeadwordLength) &&
         key.find('\0') == std::string::npos && key.find('\1') == std::string::npos;
}

Status ReadHeadwords(const std::string& path, int slot, std::vector<std::string>* words) {
  HeadwordIndex index;
  Status s = index.Open(path, slot == 1 ? CompareLanguage1Keys : CompareLanguage2Keys);
  if (!s.ok()) return s;
  char text[kHeadwordBufferSize];
  words->clear();
  words->reserve(index.entry_count());
  for (uint32_t i = 0; i < index.entry_count(); ++i) {
    if (!index.HeadwordAt(static_cast<int32_t>(i), text)) return Status::Corruption(path + ": damaged headword");
    words->emplace_back(text);
  }
  return Status::OK();
}

// Writes bytes to path by way of a temporary file beside it.
Status WriteAtomically(const fs::path& path, const std::string& bytes) {
  const fs::path temporary = path.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return Status::IOError(temporary.string() + ": cannot write the file");
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return Status::IOError(path.string() + ": cannot move the file into place");
  }
  return Status::OK();
}

Status WriteLanguage(const std::string& dir, int slot, int language, const std::vector<std::string>& headwords,
                     FoldFileStats* stats) {
  std::string files[2];
  Status s = BuildFoldFiles(headwords, slot, language, &files[0], &files[1], stats);
  for (int f = 0; f < 2 && s.ok(); ++f) s = WriteAtomically(fs::path(dir) / kFoldFileNames[slot - 1][f], files[f]);
  return s;
}

}  // namespace

Status BuildFoldFiles(const std::vector<std::string>& headwords, int slot, int language, std::string* index_bytes,
                      std::string* record_bytes, FoldFileStats* stats) {
  *stats = FoldFileStats();
  index_bytes->clear();
  record_bytes->clear();
  // Each storable key with the number of its headword, sorted by key and
  // then number, so that the numbers ascend within each key.
  std::vector<std::pair<std::string, int32_t>> folded;
  folded.reserve(headwords.size());
  for (size_t i = 0; i < headwords.size(); ++i) {
    std::string key;
    if (!Utf8ToCodePage(FoldStored(headwords[i], language), LanguageCodePage(language), &key) || !Storable(key)) {
      ++stats->left_out;
      continue;
    }
    folded.emplace_back(std::move(key), static_cast<int32_t>(i));
  }
  std::sort(folded.begin(), folded.end());
  // The distinct keys in byte order; the headwords of key k are folded[first[k], first[k + 1]).
  std::vector<std::string> keys;
  std::vector<size_t> first;
  for (size_t i = 0; i < folded.size(); ++i) {
    if (i > 0 && folded[i].first == folded[i - 1].first) continue;
    keys.push_back(folded[i].first);
    first.push_back(i);
  }
  first.push_back(folded.size());
  std::unordered_map<std::string_view, size_t> key_number;
  key_number.reserve(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) key_number.emplace(folded[first[k]].first, k);
  const auto headwords_of = [&](const std::string& key) {
    const size_t k = key_number.at(key);
    return std::make_pair(folded.begin() + static_cast<std::ptrdiff_t>(first[k]),
                          folded.begin() + static_cast<std::ptrdiff_t>(first[k + 1]));
  };
  SortedHeadwords sorted = SortHeadwords(std::move(keys), slot);
  std::vector<TranslationList> records;
  records.reserve(sorted.words.size());
  for (const std::string& key : sorted.words) {
    TranslationList record;
    const auto [begin, end] = headwords_of(key);
    for (auto it = begin; it != end; ++it) {
      if (record.size() == static_cast<size_t>(kMaxTranslations)) {
        ++stats->left_out;
      } else {
        record.push_back({0, it->second});
      }
    }
    records.push_back(std::move(record));
  }
  for (const std::string& key : sorted.unplaceable) {
    const auto [begin, end] = headwords_of(key);
    stats->left_out += static_cast<size_t>(end - begin);
  }
  if (sorted.words.empty()) return Status::InvalidArgument("fold files: no headword has a folded key");
  stats->keys = sorted.words.size();

  HeadwordIndexOptions index_options;
  index_options.language = slot;
  index_options.tokens = HeadwordIndexOptions::Tokens::kNever;  // see fold_writer.h
  HeadwordIndexStats index_stats;
  Status s = BuildHeadwordIndex(sorted.words, index_options, index_bytes, &index_stats);
  if (!s.ok()) return s.WithContext(kFoldFileNames[slot - 1][0]);
  RecordFileStats record_stats;
  s = BuildRecordFile(records, RecordFileOptions(), record_bytes, &record_stats);
  if (!s.ok()) return s.WithContext(kFoldFileNames[slot - 1][1]);
  stats->index_size = index_stats.file_size;
  stats->records_size = record_stats.file_size;
  return Status::OK();
}

Status WriteFoldFiles(const std::string& dir, int language1, int language2, FoldFileStats stats[2]) {
  std::vector<std::string> headwords[2];
  for (int slot = 1; slot <= 2; ++slot) {
    const Status s =
        ReadHeadwords((fs::path(dir) / kDatabaseFileNames[slot - 1]).string(), slot, &headwords[slot - 1]);
    if (!s.ok()) return s;
  }
  return WriteFoldFiles(dir, language1, language2, headwords, stats);
}

Status WriteFoldFiles(const std::string& dir, int language1, int language2,
                      const std::vector<std::string> headwords[2], FoldFileStats stats[2]) {
  FoldFileStats local[2];
  if (stats == nullptr) stats = local;
  Status second;
  std::thread other([&] { second = WriteLanguage(dir, 2, language2, headwords[1], &stats[1]); });
  const Status first = WriteLanguage(dir, 1, language1, headwords[0], &stats[0]);
  other.join();
  return first.ok() ? second : first;
}

}  // namespace quillon
