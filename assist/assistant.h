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
// Built once over the open database (it reads every headword of both
// languages, a fraction of a second); after that it never touches the
// database, so the window's thread and a worker may ask it at once.
//
// Thread-safe: const after construction.

#ifndef QUILLON_ASSIST_ASSISTANT_H_
#define QUILLON_ASSIST_ASSISTANT_H_

#include <memory>
#include <string>
#include <string_view>

#include "assist/headword_table.h"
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

  // What the user may have meant by `typed` (UTF-8, blanks around it
  // ignored) in the direction whose source is source_language, best first;
  // empty when it is a headword of that language as typed. stems may be
  // nullptr: then inflected forms are not looked at.
  Suggestions Suggest(std::string_view typed, int source_language, const StemSource* stems) const;

  // Whether typed (UTF-8) is a headword of language as the plain lookup
  // finds one (equal up to case). *index gets its number.
  bool IsHeadword(std::string_view typed, int language, int32_t* index = nullptr) const;

  // REQUIRES: language is one of the database's two.
  const HeadwordTable& table(int language) const;

  int OtherLanguage(int language) const;

 private:
  class Collector;

  void AddFolded(const std::string& typed, int language, SuggestionKind kind, Collector* out) const;
  void AddInflected(const std::string& typed, int language, const StemSource* stems, Collector* out) const;
  void AddOtherDirection(const std::string& typed, int source_language, Collector* out) const;
  void AddWrongLayout(const std::string& typed, Collector* out) const;
  void AddNearSpellings(const std::string& typed, int source_language, Collector* out) const;

  int language1_;
  std::unique_ptr<HeadwordTable> tables_[2];
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_ASSISTANT_H_
