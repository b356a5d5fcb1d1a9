// WordListPage is the first page of the main window's tabs: every headword
// of the source language in dictionary order, browsed with the mouse, the
// keys and a scroll bar beside the list.
//
// The list box never holds more than a window of 164 headwords; the scroll
// bar spans the whole index in units of 10 headwords. WordListWindow decides
// every move; the page only reads the list box's state, asks the window and
// applies the answer (re-fill, top row, selection, thumb).
//
// How the main window uses it:
//   - SetLanguages and SetSourceFont on every change of direction, then
//     Reset() once the database's currentCount is the new source's count;
//   - SelectIndex(i) then ShowSelectedTranslation() after a lookup found i;
//     ShowSelectedTranslation() again when the page becomes the current tab;
//   - selectionChanged: the user selected a row (clear notFound, forget the
//     looked-up index); it is always followed, synchronously, by
//     translationReady with that row's translation, which the main window
//     shows (ShowTranslation). The result is passed by reference: connect
//     directly, and copy it if it is needed later;
//   - addToFilteredRequested: the user double-clicked a headword;
//   - historyEntryRequested: the selected headword has stayed selected for
//     three seconds and should become entry 0 of the input's history. The
//     Host callbacks say whether the word list is the current tab and what
//     entry 0 is now.
//
// The database is owned by the caller and must outlive the page. Not
// thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_VIEWS_WORD_LIST_PAGE_H_
#define QUILLON_VIEWS_WORD_LIST_PAGE_H_

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/dictionary_database.h"
#include "views/word_list_window.h"

class QScrollBar;
class QTimer;

namespace quillon {

class HeadwordListBox;

class WordListPage : public QWidget {
  Q_OBJECT

 public:
  // What the page asks of the main window for the dwell rule.
  struct Host {
    // True while the word list is the current tab. Unset: while the page
    // itself is not hidden.
    std::function<bool()> wordListShown;
    // Entry 0 of the input box's history list; nullopt when the list is empty.
    std::function<std::optional<QString>()> firstHistoryEntry;
  };

  // Ticks of the dwell timer (one a second) after a translation was shown
  // at which the selected headword is filed in the history.
  static constexpr int kDwellTicksToFile = 3;
  static constexpr int kDwellIntervalMs = 1000;

  // REQUIRES: database outlives the page.
  explicit WordListPage(DictionaryDatabase* database, QWidget* parent = nullptr);
  ~WordListPage() override;

  void SetHost(Host host) { host_ = std::move(host); }

  // The languages of the current direction; the list box takes the source.
  void SetLanguages(int source_language, int target_language);
  // The font of the source language, in which the rows are drawn.
  void SetSourceFont(const QFont& font);

  // After a change of direction: the scroll range becomes 0 .. N / 10 for
  // the database's currentCount N, and the list shows the first headwords
  // with no row selected.
  void Reset();
  // Shows headword `index` selected, one row below the top; no
  // selectionChanged results. Negative (or too large) indices are ignored.
  void SelectIndex(int32_t index);
  // Emits translationReady for the selected row, if a row is selected, and
  // starts the dwell count again either way.
  void ShowSelectedTranslation();

  // The headword number of the selected row, -1 when none.
  int32_t selectedIndex() const;

  HeadwordListBox* listBox() const { return list_; }
  QScrollBar* scrollBar() const { return scroll_bar_; }
  const WordListWindow& window() const { return window_; }
  int dwellTicks() const { return dwell_ticks_; }

  // One line step of the scroll bar (down or up), as a wheel step over a
  // headword list makes: this page's list, or the search results'.
  void StepLine(bool down);

  // One tick of the dwell timer; public so that tests need not wait.
  void CountDwellTick();

 signals:
  void selectionChanged();
  void translationReady(const quillon::TranslationResult& result);
  void addToFilteredRequested(const std::string& headword);
  void historyEntryRequested(const QString& headword);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool HandleKey(const QKeyEvent& event);
  void HandleScrollAction(int action);
  void HandleThumbReleased();
  void HandleUserSelection();
  void HandleDoubleClick();
  void Apply(const WindowView& view, bool inside_scroll_action = false);
  void Refill(int32_t base);
  void LayOut();

  DictionaryDatabase* const database_;
  HeadwordListBox* list_;
  QScrollBar* scroll_bar_;
  QTimer* dwell_timer_;
  Host host_;
  WordListWindow window_;
  int source_language_ = 0;
  int target_language_ = 0;
  int dwell_ticks_ = 10;  // nothing is filed before the first translation
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_WORD_LIST_PAGE_H_
