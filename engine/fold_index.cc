// Reads the optional fold files of one language; see fold_index.h. Written by
// writer/fold_writer.h (quillon-build).

#include "engine/fold_index.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace quillon {

const char* const kFoldFileNames[2][2] = {{"l1_fold.bin", "l1_fold_rc.bin"}, {"l2_fold.bin", "l2_fold_rc.bin"}};

namespace {

std::string Normalised(const char* text) {
  std::string out(text);
  NormaliseHeadword(out.data());
  out.resize(std::strlen(out.c_str()));
  return out;
}

}  // namespace

Status FoldIndex::Open(const std::string& dir, int slot, uint32_t headword_count) {
  Close();
  if (slot != 1 && slot != 2) return Status::InvalidArgument("fold files: slot must be 1 or 2");
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string index_path = (fs::path(dir) / kFoldFileNames[slot - 1][0]).string();
  const std::string record_path = (fs::path(dir) / kFoldFileNames[slot - 1][1]).string();
  const bool has_index = fs::exists(index_path, ec);
  const bool has_records = fs::exists(record_path, ec);
  if (!has_index && !has_records) return Status::OK();
  if (has_index != has_records) {
    return Status::Corruption((has_index ? record_path : index_path) + ": missing beside its pair");
  }
  comparator_ = slot == 1 ? CompareLanguage1Keys : CompareLanguage2Keys;
  Status s = keys_.Open(index_path, comparator_);
  if (s.ok()) s = records_.Open(record_path);
  if (s.ok()) s = FinishOpen(headword_count);
  if (!s.ok()) Close();
  return s;
}

Status FoldIndex::OpenBytes(std::string index, std::string records, int slot, uint32_t headword_count) {
  Close();
  if (slot != 1 && slot != 2) return Status::InvalidArgument("fold files: slot must be 1 or 2");
  comparator_ = slot == 1 ? CompareLanguage1Keys : CompareLanguage2Keys;
  Status s = keys_.OpenBytes(std::move(index), comparator_);
  if (s.ok()) s = records_.OpenBytes(std::move(records));
  if (s.ok()) s = FinishOpen(headword_count);
  if (!s.ok()) Close();
  return s;
}

Status FoldIndex::FinishOpen(uint32_t headword_count) {
  if (keys_.entry_count() != records_.entry_count()) {
    return Status::Corruption("fold files: " + std::to_string(keys_.entry_count()) + " keys but " +
                              std::to_string(records_.entry_count()) + " records");
  }
  if (!keys_.EnableNormalisedSearch(true)) return Status::Corruption("fold files: no room for the search");
  headword_count_ = headword_count;
  present_ = true;
  return Status::OK();
}

void FoldIndex::Close() {
  keys_.Close();
  records_.Close();
  present_ = false;
  comparator_ = nullptr;
  headword_count_ = 0;
}

Status FoldIndex::ReadRecord(int32_t key_number, std::vector<int32_t>* numbers) {
  const TranslationRecord* record = records_.RecordAt(key_number);
  if (record == nullptr) return Status::Corruption("fold files: record " + std::to_string(key_number) + " is damaged");
  for (int i = 0; i < record->count; ++i) {
    const int32_t n = record->numbers[i];
    if (static_cast<uint32_t>(n) >= headword_count_ || (!numbers->empty() && n <= numbers->back())) {
      numbers->clear();
      return Status::Corruption("fold files: record " + std::to_string(key_number) +
                                " names a headword out of order or past the index");
    }
    numbers->push_back(n);
  }
  return Status::OK();
}

Status FoldIndex::Find(std::string_view key, std::vector<int32_t>* numbers) {
  numbers->clear();
  if (!present_ || key.empty() || key.size() > static_cast<size_t>(kMaxHeadwordLength) ||
      key.find('\0') != std::string_view::npos) {
    return Status::OK();
  }
  const std::string query(key);
  char found[kHeadwordBufferSize];
  const int32_t nearest = keys_.FindHeadword(query.c_str(), found);
  if (nearest < 0) return keys_.entry_count() == 0 ? Status::OK() : Status::Corruption("fold files: damaged key index");
  // The nearest key stands in the run of keys equal to the query after
  // normalisation (which drops blanks and punctuation); the exact one, if
  // any, is in that run, before or after it.
  const std::string normalised = Normalised(query.c_str());
  for (int step : {-1, 1}) {
    for (uint32_t k = step < 0 ? 0 : 1; k <= HeadwordIndex::kMaxEqualRunScan; ++k) {
      const int64_t at = static_cast<int64_t>(nearest) + step * static_cast<int64_t>(k);
      if (at < 0 || at >= static_cast<int64_t>(keys_.entry_count())) break;
      if (!keys_.HeadwordAt(static_cast<int32_t>(at), found)) return Status::Corruption("fold files: damaged key index");
      if (query == found) return ReadRecord(static_cast<int32_t>(at), numbers);
      if (comparator_(normalised.c_str(), Normalised(found).c_str()) != 0) break;
    }
  }
  return Status::OK();
}

bool FoldIndex::KeyAt(int32_t number, std::string* key, std::vector<int32_t>* numbers) {
  key->clear();
  numbers->clear();
  char text[kHeadwordBufferSize];
  if (!present_ || !keys_.HeadwordAt(number, text)) return false;
  *key = text;
  return ReadRecord(number, numbers).ok();
}

}  // namespace quillon
