// HeadwordTable holds what the fallbacks need of one language's headwords,
// read once from the open database: each headword's text and folded form,
// the headword numbers sorted by folded form (for "folds alike"), and two
// indexes of near spellings over the folded forms: every form with one
// character deleted, hashed (a query one edit away shares one of them), and
// the forms by length with a mask of their letters (for two edits).
//
// Thread-safe once built: every query is const.

#ifndef QUILLON_ASSIST_HEADWORD_TABLE_H_
#define QUILLON_ASSIST_HEADWORD_TABLE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon {

class DictionaryDatabase;

class HeadwordTable {
 public:
  // The longest folded form the near-spelling search looks at; a longer
  // text is no typing slip that an edit or two explains.
  static constexpr size_t kMaxNearLength = 40;

  // Reads every headword of language.
  // REQUIRES: database is open.
  HeadwordTable(DictionaryDatabase* database, int language);

  int language() const { return language_; }
  int32_t size() const { return static_cast<int32_t>(headwords_.size()); }
  // REQUIRES: 0 <= index < size().
  const std::string& headword(int32_t index) const { return headwords_[index]; }
  const std::string& folded(int32_t index) const { return folded_[index]; }

  // The headwords whose folded form is `folded`, in index order.
  std::vector<int32_t> FoldedAlike(std::string_view folded) const;

  // Whether `stored` (bytes in the language's code page) is a headword as
  // the plain lookup finds one: equal after upper-casing. *index gets the
  // first such headword.
  bool IsHeadword(std::string_view stored, int32_t* index = nullptr) const;

  // The headwords whose folded forms are exactly `distance` (1 or 2) edits
  // from `folded`, in index order.
  std::vector<int32_t> Near(std::string_view folded, int distance) const;

 private:
  void IndexDeletions();
  void IndexLengths();
  void AddOneEditAway(std::string_view folded, std::vector<int32_t>* found) const;
  void AddTwoEditsAway(std::string_view folded, std::vector<int32_t>* found) const;

  int language_;
  std::vector<std::string> headwords_;
  std::vector<std::string> folded_;
  std::vector<int32_t> by_fold_;  // headword numbers sorted by folded form
  // (hash of a folded form or of it less one character, headword number),
  // sorted; each number once per distinct hash.
  std::vector<std::pair<uint32_t, int32_t>> deletions_;
  // by_length_[n]: (letter mask, headword number) of the folded forms n long.
  std::vector<std::vector<std::pair<uint32_t, int32_t>>> by_length_;
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_HEADWORD_TABLE_H_
