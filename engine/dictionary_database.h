// DictionaryDatabase is the one object through which the program reads the
// dictionary: two headword indexes and two translation record files, made by
// tools/quillon_build. It answers three queries: the headword with a number
// (GetHeadword), the headword nearest to or equal to a text (FindEntry) and
// the translations of a headword (GetTranslation).
//
// Files, in the data folder:
//   l1_key.bin   headwords of language 1 (English), CompareLanguage1Keys
//   l2_key.bin   headwords of language 2 (Turkish), CompareLanguage2Keys
//   l1l2_rc.bin  record i: translations of l1 headword i, as l2 numbers
//   l2l1_rc.bin  the reverse
//
// A language id equal to the first id given to Open selects direction 0
// (language 1 is the source); any other id selects direction 1.
//
// Thread-safe: the user-interface thread and one background worker query it
// at once. The decoders keep cursors, so the indexes sit behind one mutex that
// is held only around index access, and the record files behind a second one.
// GetTranslation never holds both: it copies the record out, lets the record
// lock go, then fetches each text through GetHeadword. The counts and ids are
// written only by Open and by SetCurrentCount while no worker runs.

#ifndef QUILLON_ENGINE_DICTIONARY_DATABASE_H_
#define QUILLON_ENGINE_DICTIONARY_DATABASE_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/headword_index.h"
#include "engine/record_file.h"
#include "engine/status.h"

namespace quillon {

// The answer to GetTranslation: fixed size, returned by value.
struct TranslationResult {
  static constexpr int kMaxTranslations = 255;
  static constexpr int kTextAreaSize = 5000;

  uint8_t tags[kMaxTranslations] = {};   // WordClassTag of each translation
  char text[kTextAreaSize] = {};         // the texts, each followed by a NUL
  int16_t count = 0;                     // translations of the record
  uint8_t direction = 0;                 // 0: the source is language 1
  // Texts actually in the text area: count, or 1 for a first-only answer,
  // or 0 when the text area holds "???".
  int16_t stored_texts = 0;

  // The i-th text in the text area, or "" when i >= stored_texts.
  const char* Text(int i) const;
};

// The contents of the four files, for opening a database held in memory.
struct DatabaseBytes {
  std::string index[2];    // l1_key.bin, l2_key.bin
  std::string records[2];  // l1l2_rc.bin, l2l1_rc.bin
};

class DictionaryDatabase {
 public:
  // The folder the program reads by default, relative to the current directory.
  static constexpr const char* kDefaultDataDir = "data";
  static constexpr int kMaxQueryLength = 255;

  DictionaryDatabase() = default;
  DictionaryDatabase(const DictionaryDatabase&) = delete;
  DictionaryDatabase& operator=(const DictionaryDatabase&) = delete;
  virtual ~DictionaryDatabase();

  // Opens data/ with the two language ids: 1 on success, 0 on failure. Every
  // file is tried, whatever became of the others; open_status() says why one
  // failed.
  int Open(int language1, int language2);
  // The same from another folder; the status names the file and the fault.
  Status OpenDirectory(const std::string& dir, int language1, int language2);
  // The same over the four files' bytes already in memory (tests, the fuzzer).
  Status OpenBytes(DatabaseBytes files, int language1, int language2);
  const Status& open_status() const { return open_status_; }

  // The headword, or "<Error>" for a number outside the index.
  std::string GetHeadword(int32_t number, int language);

  // A headword as VisitHeadwords shows it, valid during the call only.
  struct VisitedHeadword {
    const char* text;  // NUL-terminated
    size_t length;
    // Leading bytes equal to those of the headword visited just before in
    // the same call (0 for the first): a search may skip what it has seen.
    size_t shared;
  };

  // Calls visit on headwords first, first + 1, ... of language, in order,
  // while it returns true, for at most count headwords, all under one hold
  // of the index lock: a walk in order decodes one entry per headword and
  // makes no string. A number outside the index is visited as "<Error>",
  // as GetHeadword gives it. visit must not call the database.
  void VisitHeadwords(int language, uint32_t first, uint32_t count,
                      const std::function<bool(const VisitedHeadword&)>& visit);

  // Exact: the number of the headword equal to text after upper-casing, or
  // -1. Nearest: the nearest headword's number, or -1 when it is not below
  // currentCount(). The text is cut to its first 255 bytes. -1 for a null text.
  int32_t FindEntry(const char* text, int language, bool exact);

  // The translations of headword `number` of the source language. Number -1
  // gives "???" with count 0. A record whose texts overflow the text area
  // keeps those that fit and lowers count to them.
  TranslationResult GetTranslation(int32_t number, int source_language, int target_language,
                                   bool first_only);

  uint32_t currentCount() const { return current_count_.load(std::memory_order_relaxed); }
  // REQUIRES: no worker is running.
  void SetCurrentCount(uint32_t count) { current_count_.store(count, std::memory_order_relaxed); }
  uint32_t count1() const { return count1_; }
  uint32_t count2() const { return count2_; }
  int language1() const { return language1_; }
  int language2() const { return language2_; }
  int Direction(int language) const { return language == language1_ ? 0 : 1; }
  uint32_t CountOf(int language) const { return Direction(language) == 0 ? count1_ : count2_; }

 private:
  void CloseAll();
  // Opens each index and record file through the given functions (d is the
  // direction) and checks that they belong together.
  Status OpenWith(int language1, int language2, const std::string& prefix,
                  const std::function<Status(int, HeadwordIndex*)>& open_index,
                  const std::function<Status(int, RecordFile*)>& open_records);

  std::atomic<uint32_t> current_count_{0};
  uint32_t count1_ = 0;
  uint32_t count2_ = 0;
  int language1_ = 0;
  int language2_ = 0;
  Status open_status_ = Status::NotFound("the database has not been opened");

  std::mutex index_lock_;   // guards indexes_
  std::mutex record_lock_;  // guards records_
  HeadwordIndex indexes_[2];
  RecordFile records_[2];
};

}  // namespace quillon

#endif  // QUILLON_ENGINE_DICTIONARY_DATABASE_H_
