// SearchResultsPage is the third page of the main window's tabs: the
// headwords of the source language that contain the searched text, in
// dictionary order, as the search worker finds them, with a progress bar
// under the list and a stop button beside the bar. Selecting a result shows
// its translation; double-clicking it adds it to the filtered list.
//
// The page only shows: the main window starts the search, feeds the rows
// (AddResults, one batch at a time) and the progress, and enables the stop
// button while a worker runs. The rows keep until the next search or a
// change of direction.
//
// How the main window uses it:
//   - SetLanguages and SetSourceFont on every change of direction;
//   - stopRequested: the stop button was clicked; the running worker is to
//     be asked to stop (it ends by its normal steps, the rows stay);
//   - translationReady / translationCleared: as FilteredListPage's;
//   - addToFilteredRequested: a double click, or "Add to filtered" in the
//     list's context menu;
//   - wheelStepped: a notch of the wheel over the list, which also moves
//     the word list.
//
// The database is owned by the caller and must outlive the page. Not
// thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_SEARCH_RESULTS_PAGE_H_
#define QUILLON_VIEWS_SEARCH_RESULTS_PAGE_H_

#include <QWidget>
#include <string>
#include <vector>

#include "engine/dictionary_database.h"

class QProgressBar;

namespace quillon {

class HeadwordListBox;
class IconButtonBar;

class SearchResultsPage : public QWidget {
  Q_OBJECT

 public:
  // REQUIRES: database outlives the page.
  explicit SearchResultsPage(DictionaryDatabase* database, QWidget* parent = nullptr);

  HeadwordListBox* resultList() const { return list_; }
  QProgressBar* progressBar() const { return progress_bar_; }
  IconButtonBar* stopBar() const { return stop_bar_; }
  bool isStopEnabled() const;

  void SetLanguages(int source_language, int target_language);
  void SetSourceFont(const QFont& font);

  void ClearResults();
  // Appends found headwords (code-page bytes of the source language) in
  // one insertion: the list is laid out once per batch, not per row.
  void AddResults(const std::vector<std::string>& headwords);
  // REQUIRES: minimum <= maximum.
  void SetProgressRange(int minimum, int maximum);
  // Clamped into the range: the search's closing 0 leaves the bar empty.
  void SetProgress(int position);
  void SetStopEnabled(bool enabled);

  // Shows the translation of the selected result: translationReady when it
  // is a headword, translationCleared when no row is selected or it is not.
  void ShowResultTranslation();

 signals:
  void stopRequested();
  void translationReady(const quillon::TranslationResult& result);
  void translationCleared();
  void addToFilteredRequested(const std::string& headword);
  void wheelStepped(bool down);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AddSelectedToFiltered();

  DictionaryDatabase* const database_;
  HeadwordListBox* list_;
  QProgressBar* progress_bar_;
  IconButtonBar* stop_bar_;
  int source_language_ = 0;
  int target_language_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_SEARCH_RESULTS_PAGE_H_
