// Assistant finds what the user meant by a typed text that the plain lookup
// does not find as typed. It tries, in this order, and offers each headword
// once, with its reason:
//   folded        the same letters without marks or case: "sisman" -> şişman
//   inflected     the dictionary form of an inflected word, from a StemSource
//   other         a headword of the other language (first, when the text has
//                 a letter only Turkish writes and the source is English)
//   wrong layout  the same keys on another keyboard layout
//   did you mean  headwords one or two edits away, in both languages
// A text that is a headword of the source language gets no suggestions: the
// plain lookup shows it.
//
// Without fold files it is built over the open database (it reads every
// headword of both languages, a fraction of a second) and after that never
// touches the database. Given a folder with the database's fold files
// (assist/stored_folds.h), the folded, other-direction, wrong-layout and
// one-edit answers come from them, and the tables of every headword are built
// only when a question needs them (two edits, a text that is not ASCII once
// folded, damaged fold files); the answers are the same either way.
//
// Thread-safe: queries are const; the tables are built once, under a lock.

#ifndef QUILLON_ASSIST_ASSISTANT_H_
#define QUILLON_ASSIST_ASSISTANT_H_

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "assist/headword_table.h"
#include "assist/stored_folds.h"
#include "assist/suggestion.h"

namespace quillon {

class DictionaryDatabase;
class StemSource;

class Assistant {
 public:
  // At most this many near spellings are offered.
  static constexpr size_t kMaxNearSpellings = 5;
  // Folded texts shorter than this get near spellings one edit away only.
  static constexpr size_t kTwoEditLength = 5;

  // REQUIRES: database is open (languages 1 and 11); no other thread
  // changes it meanwhile.
  explicit Assistant(DictionaryDatabase* database);
  // The same, reading the fold files in fold_dir where there are any; the
  // database must then stay open, and unchanged, while this object lives.
  Assistant(DictionaryDatabase* database, const std::string& fold_dir);

  // What the user may have meant by `typed` (UTF-8, blanks around it
  // ignored) in the direction whose source is source_language, best first;
  // empty when it is a headword of that language as typed. stems may be
  // nullptr: then inflected forms are not looked at.
  Suggestions Suggest(std::string_view typed, int source_language, const StemSource* stems) const;

  // Whether typed (UTF-8) is a headword of language as the plain lookup
  // finds one (equal up to case). *index gets its number.
  bool IsHeadword(std::string_view typed, int language, int32_t* index = nullptr) const;

  // REQUIRES: language is one of the database's two. Builds the tables on
  // first use when fold files answer the rest.
  const HeadwordTable& table(int language) const;

  // Whether the fold files answer the cheap questions, and whether the
  // tables have been built (for tests and measurements).
  bool uses_fold_files() const { return stored_ != nullptr && stored_->present(); }
  bool tables_built() const;

  int OtherLanguage(int language) const;

 private:
  class Collector;

  void AddFolded(const std::string& typed, int language, SuggestionKind kind, Collector* out) const;
  void AddInflected(const std::string& typed, int language, const StemSource* stems, Collector* out) const;
  // The Turkish noun suffix table's split whose stem is a headword, for a
  // word the stem source does not lead to one.
  void AddSuffixSplit(const std::string& typed, Collector* out) const;
  // The headword `stem` (UTF-8) stands for: itself, else the first that
  // folds alike.
  bool FindStem(const std::string& stem, int language, int32_t* index) const;
  void AddOtherDirection(const std::string& typed, int source_language, Collector* out) const;
  void AddWrongLayout(const std::string& typed, Collector* out) const;
  void AddNearSpellings(const std::string& typed, int source_language, Collector* out) const;

  // The questions the fallbacks ask, from the fold files where they answer,
  // else from the tables.
  std::string HeadwordText(int language, int32_t index) const;
  std::vector<int32_t> FoldedAlike(int language, std::string_view folded) const;
  bool IsStoredHeadword(int language, std::string_view stored, int32_t* index) const;
  // (headword number, its folded form), ascending.
  std::vector<std::pair<int32_t, std::string>> Near(int language, const std::string& folded, int distance) const;

  DictionaryDatabase* database_;
  int language1_;
  int language2_;
  std::unique_ptr<StoredFolds> stored_;
  mutable std::once_flag built_[2];
  mutable std::unique_ptr<HeadwordTable> tables_[2];
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_ASSISTANT_H_
