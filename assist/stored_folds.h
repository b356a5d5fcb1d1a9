// StoredFolds answers the cheap fallbacks' questions from a database's fold
// files (engine/fold_index.h, written by quillon-build) instead of from
// tables of every headword: which headwords fold to a text, and which are
// one edit from it. A question costs a few index searches, so a miss that
// folding answers needs no table built at all.
//
// One edit away is found by trying every text one edit from the folded
// query (a letter dropped, added, changed, or two neighbours swapped) in the
// key index. It answers only for a folded query of ASCII bytes, whose
// neighbours one edit away are ASCII too; for any other it says it cannot,
// and the caller asks the tables.
//
// Thread-safe: every query holds one lock.

#ifndef QUILLON_ASSIST_STORED_FOLDS_H_
#define QUILLON_ASSIST_STORED_FOLDS_H_

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fold_index.h"

namespace quillon {

class DictionaryDatabase;

class StoredFolds {
 public:
  // Opens the fold files in dir for the open database's two languages.
  // Missing or damaged files leave it !present().
  StoredFolds(DictionaryDatabase* database, const std::string& dir);

  // False when the files are missing, or turned out damaged in a query:
  // from then on the caller asks the tables.
  bool present() const;

  // The headwords of language whose folded form is `folded` (UTF-8), ascending.
  // False when the files turned out damaged.
  bool FoldedAlike(int language, std::string_view folded, std::vector<int32_t>* numbers) const;

  // The headwords of language whose folded form is one edit from `folded`,
  // ascending, each with its folded form. False when `folded` is not ASCII
  // or the files turned out damaged.
  bool OneEditAway(int language, std::string_view folded,
                   std::vector<std::pair<int32_t, std::string>>* found) const;

  // Headword `number` of language, code-page bytes.
  std::string Headword(int language, int32_t number) const;

 private:
  FoldIndex& folds(int language) const { return folds_[language == language1_ ? 0 : 1]; }
  // Find under the lock already held; false (and absent from then on) when damaged.
  bool FindLocked(int language, const std::string& key, std::vector<int32_t>* numbers) const;

  // Whether every headword in numbers folds to key (code-page bytes): the
  // files belong to this database.
  bool NameTheirKey(int language, const std::string& key, const std::vector<int32_t>& numbers) const;

  DictionaryDatabase* database_;
  int language1_;
  mutable std::mutex lock_;
  mutable FoldIndex folds_[2];
  mutable bool present_ = false;
};

}  // namespace quillon

#endif  // QUILLON_ASSIST_STORED_FOLDS_H_
