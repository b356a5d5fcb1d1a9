// FilteredListPage is the second page of the main window's tabs: the user's
// filtered word list of the current source language, headwords collected
// from the word list and the search results, in the order they were added.
// Clicking an entry shows its translation; double-clicking an entry or
// pressing Delete on selected ones removes them.
//
// The page holds one list, the one of the current direction; the main
// window keeps both (FilteredListStore) and fills the page with SetEntries
// when the direction changes. Rows keep their headword as code-page bytes
// beside the text shown, so a list read from a file is written back byte
// for byte.
//
// How the main window uses it:
//   - SetLanguages and SetSourceFont on every change of direction, then
//     SetEntries with the list of the new source language;
//   - AddWord from a double click or "Add to filtered" in the headword lists;
//   - listChanged: the user added or removed entries; Entries() is the list
//     to keep;
//   - translationReady: an entry was chosen and is a headword; the main
//     window clears its not-found state and shows the result. The result is
//     passed by reference: connect directly;
//   - translationCleared: the chosen entry is not a headword (or no entry is
//     chosen): the translation view is to be emptied.
//
// The database is owned by the caller and must outlive the page. Not
// thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_FILTERED_LIST_PAGE_H_
#define QUILLON_VIEWS_FILTERED_LIST_PAGE_H_

#include <QWidget>
#include <string>
#include <vector>

#include "engine/dictionary_database.h"

namespace quillon {

class ReportListCtrl;

class FilteredListPage : public QWidget {
  Q_OBJECT

 public:
  // REQUIRES: database outlives the page.
  explicit FilteredListPage(DictionaryDatabase* database, QWidget* parent = nullptr);

  ReportListCtrl* listView() const { return list_; }

  // The languages of the current direction; the rows are in the source's.
  void SetLanguages(int source_language, int target_language);
  void SetSourceFont(const QFont& font);

  // The entries in order, as code-page bytes of the source language.
  std::vector<std::string> Entries() const;
  // Replaces every row; no listChanged.
  void SetEntries(const std::vector<std::string>& entries);
  int rowCount() const;

  // Appends `word` (code-page bytes) unless it equals the last entry, byte
  // for byte; an earlier equal entry does not count. Emits listChanged when
  // it added the word. Returns whether it did.
  bool AddWord(const std::string& word);

  // Shows the translation of entry `row` (-1: the focused row) and makes
  // that row focused and selected: translationReady when the entry is a
  // headword, translationCleared otherwise.
  void ShowEntryTranslation(int row);

  // Removes the row, then focuses and selects the row that took its place
  // (or the new last one) and shows its translation. Emits listChanged.
  void RemoveRow(int row);
  // Removes every selected row; the row at the top of the view becomes
  // focused and selected and its translation is shown. Emits listChanged
  // when something was selected.
  void RemoveSelectedRows();

 signals:
  void listChanged();
  void translationReady(const quillon::TranslationResult& result);
  void translationCleared();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The row under a point of the list's viewport, -1 over blank space.
  int RowAt(const QPoint& point) const;
  void AppendEntry(const std::string& entry);
  void FocusRow(int row);

  DictionaryDatabase* const database_;
  ReportListCtrl* list_;
  int source_language_ = 0;
  int target_language_ = 0;
  bool passing_key_ = false;  // a key is being handed on to the list
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_FILTERED_LIST_PAGE_H_
