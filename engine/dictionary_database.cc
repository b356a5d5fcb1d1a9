// The database object: opens the four files and serialises their decoders;
// see dictionary_database.h.

#include "engine/dictionary_database.h"

#include <cstring>

#include "engine/collation.h"

namespace quillon {

namespace {

const char kUnknown[] = "???";
const char kError[] = "<Error>";

const char* const kIndexFiles[2] = {"l1_key.bin", "l2_key.bin"};
const char* const kRecordFiles[2] = {"l1l2_rc.bin", "l2l1_rc.bin"};
const KeyComparator kComparators[2] = {CompareLanguage1Keys, CompareLanguage2Keys};

}  // namespace

const char* TranslationResult::Text(int i) const {
  if (i < 0 || i >= stored_texts) return "";
  const char* p = text;
  const char* end = text + kTextAreaSize;
  for (int k = 0; k < i; ++k) {
    p += strnlen(p, static_cast<size_t>(end - p)) + 1;
    if (p >= end) return "";
  }
  return p;
}

DictionaryDatabase::~DictionaryDatabase() { CloseAll(); }

void DictionaryDatabase::CloseAll() {
  std::lock_guard<std::mutex> index_guard(index_lock_);
  std::lock_guard<std::mutex> record_guard(record_lock_);
  for (int d = 0; d < 2; ++d) {
    indexes_[d].Close();
    records_[d].Close();
  }
}

int DictionaryDatabase::Open(int language1, int language2) {
  return OpenDirectory(kDefaultDataDir, language1, language2).ok() ? 1 : 0;
}

Status DictionaryDatabase::OpenDirectory(const std::string& dir, int language1, int language2) {
  const std::string prefix = dir.empty() ? std::string() : dir + "/";
  return OpenWith(
      language1, language2, prefix,
      [&prefix](int d, HeadwordIndex* index) { return index->Open(prefix + kIndexFiles[d], kComparators[d]); },
      [&prefix](int d, RecordFile* records) { return records->Open(prefix + kRecordFiles[d]); });
}

Status DictionaryDatabase::OpenBytes(DatabaseBytes files, int language1, int language2) {
  return OpenWith(
      language1, language2, "",
      [&files](int d, HeadwordIndex* index) {
        return index->OpenBytes(std::move(files.index[d]), kComparators[d]).WithContext(kIndexFiles[d]);
      },
      [&files](int d, RecordFile* records) {
        return records->OpenBytes(std::move(files.records[d])).WithContext(kRecordFiles[d]);
      });
}

Status DictionaryDatabase::OpenWith(int language1, int language2, const std::string& prefix,
                                    const std::function<Status(int, HeadwordIndex*)>& open_index,
                                    const std::function<Status(int, RecordFile*)>& open_records) {
  language1_ = language1;
  language2_ = language2;
  Status first_failure;
  auto note = [&first_failure](const Status& s) {
    if (!s.ok() && first_failure.ok()) first_failure = s;
  };
  {
    std::lock_guard<std::mutex> index_guard(index_lock_);
    for (int d = 0; d < 2; ++d) {
      Status s = open_index(d, &indexes_[d]);
      if (s.ok()) indexes_[d].EnableNormalisedSearch(true);
      note(s);
    }
  }
  {
    std::lock_guard<std::mutex> record_guard(record_lock_);
    for (int d = 0; d < 2; ++d) note(open_records(d, &records_[d]));
  }
  count1_ = indexes_[0].entry_count();
  count2_ = indexes_[1].entry_count();
  // Records are found by headword number, so each record file must cover
  // every headword of its source index.
  for (int d = 0; d < 2 && first_failure.ok(); ++d) {
    if (records_[d].entry_count() != indexes_[d].entry_count()) {
      note(Status::Corruption(prefix + kRecordFiles[d] + ": " + std::to_string(records_[d].entry_count()) +
                              " records for " + std::to_string(indexes_[d].entry_count()) + " headwords"));
    }
  }
  open_status_ = first_failure;
  return first_failure;
}

std::string DictionaryDatabase::GetHeadword(int32_t number, int language) {
  char buffer[kHeadwordBufferSize];
  bool ok;
  {
    std::lock_guard<std::mutex> guard(index_lock_);
    ok = indexes_[Direction(language)].HeadwordAt(number, buffer);
  }
  return ok ? std::string(buffer) : std::string(kError);
}

void DictionaryDatabase::VisitHeadwords(int language, uint32_t first, uint32_t count,
                                        const std::function<bool(const VisitedHeadword&)>& visit) {
  std::lock_guard<std::mutex> guard(index_lock_);
  HeadwordIndex& index = indexes_[Direction(language)];
  for (uint32_t k = 0; k < count; ++k) {
    VisitedHeadword headword;
    headword.text = index.StepTo(static_cast<int32_t>(first + k), &headword.length, &headword.shared);
    if (headword.text == nullptr) headword = {kError, sizeof kError - 1, 0};
    if (k == 0) headword.shared = 0;
    if (!visit(headword)) break;
  }
}

int32_t DictionaryDatabase::FindEntry(const char* text, int language, bool exact) {
  if (text == nullptr) return -1;
  const int d = Direction(language);
  char query[kMaxQueryLength + 1];
  const size_t length = strnlen(text, kMaxQueryLength);
  std::memcpy(query, text, length);
  query[length] = '\0';

  int32_t n;
  if (exact) {
    char found[kHeadwordBufferSize];
    {
      std::lock_guard<std::mutex> guard(index_lock_);
      n = indexes_[d].FindHeadword(query, found);
    }
    if (n >= 0) {
      // The same upper-casing for both languages: equal up to case is a hit.
      ToUpperLanguage2(query);
      ToUpperLanguage2(found);
      if (std::strcmp(query, found) != 0) n = -1;
    }
    if (static_cast<uint32_t>(n) >= CountOf(language)) n = -1;
  } else {
    {
      std::lock_guard<std::mutex> guard(index_lock_);
      n = indexes_[d].FindHeadword(query, nullptr);
    }
    if (n == -1 || static_cast<uint32_t>(n) >= currentCount()) n = -1;
  }
  return n;
}

TranslationResult DictionaryDatabase::GetTranslation(int32_t number, int source_language,
                                                     int target_language, bool first_only) {
  TranslationResult result;
  std::memcpy(result.text, kUnknown, sizeof kUnknown);
  if (number == -1) return result;
  const int d = Direction(source_language);
  result.direction = static_cast<uint8_t>(d);

  // Copy the record out so that the record lock is not held while the texts
  // are fetched under the index lock.
  TranslationRecord record;
  {
    std::lock_guard<std::mutex> guard(record_lock_);
    const TranslationRecord* current = records_[d].RecordAt(number);
    if (current == nullptr) return result;
    record = *current;
  }
  if (record.count == 0) return result;

  size_t used = 0;
  int stored = 0;
  const int wanted = first_only ? 1 : record.count;
  for (int i = 0; i < wanted; ++i) {
    const std::string text = GetHeadword(record.numbers[i], target_language);
    if (used + text.size() + 1 > sizeof result.text) break;
    std::memcpy(result.text + used, text.c_str(), text.size() + 1);
    used += text.size() + 1;
    ++stored;
  }
  std::memcpy(result.tags, record.tags, sizeof result.tags);
  result.stored_texts = static_cast<int16_t>(stored);
  // A full answer that did not fit reports only the texts it holds.
  result.count = static_cast<int16_t>(first_only && stored == 1 ? record.count : stored);
  if (stored == 0) {
    std::memcpy(result.text, kUnknown, sizeof kUnknown);
    result.count = 0;
  }
  return result;
}

}  // namespace quillon
