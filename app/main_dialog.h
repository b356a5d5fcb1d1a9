// MainDialog is the dictionary's one main window. Its upper part is the
// dictionary: the top icon bar, the input combo box with its search button,
// the tabs of the word list, filtered list and search pages on the left, and
// the translation view (or the not-found notice) on the right. Its lower
// part, folded away at first, is the phrase translator: a source-text edit
// and a translation edit. Every control stands where the dialog template
// puts it, converted from dialog units with the dialog font's base units;
// the width is fixed and the height is the collapsed or expanded one.
//
// The window is split over several files: main_dialog.cpp builds and lays
// out the controls and owns painting, sizing, the timer and closing;
// main_dialog_lookup.cpp is the lookup flow (input change, LookUpInput,
// ShowTranslation, SetDirection, ShowPage, ResetViews, the workers);
// main_dialog_messages.cpp is the private message dispatch. The decisions
// that need no window live in LookupFlow (app/lookup_flow.h).
//
// The window owns the dictionary database, which it opens in Initialise(),
// and the worker runner, which it stops (request and join) when it closes.
// The font table belongs to the caller and must outlive the window.
//
// Not thread-safe: every method runs on the user-interface thread; worker
// output reaches it as queued signals.

#ifndef QUILLON_APP_MAIN_DIALOG_H_
#define QUILLON_APP_MAIN_DIALOG_H_

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/dialog_units.h"
#include "app/lookup_flow.h"
#include "engine/status.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace quillon {

class DictionaryDatabase;
class FontTable;
class IconButtonBar;
class NotFoundNotice;
class SearchPagePlaceholder;
class TranslationView;
class VirtualKeyboard;
class WorkerRunner;
class WordListPage;
struct TranslationResult;

struct MainDialogOptions {
  // Folder of the dictionary files; empty: the first folder of the search
  // path that holds them (data/ here, beside the program, or installed).
  QString database_dir;
  // Folder of SplitInfo.html, the page the not-found notice links to;
  // empty: beside the program when it is there, else the installed one.
  QString link_base_dir;
};

// Tab pages, in the order of the tabs.
enum MainPage : int { kWordListPage = 0, kFilteredPage = 1, kSearchPage = 2 };

class MainDialog : public QDialog {
  Q_OBJECT

 public:
  // The height of the fully expanded window, in pixels.
  static constexpr int kExpandedHeight = 480;
  // Period of the phrase translator's idle timer.
  static constexpr int kTimerPeriodMs = 1000;
  // The idle count is zeroed by every change of the source text and raised
  // on every tick; the phrase translation starts when a tick finds it at
  // kIdleTicksToTranslate (the second tick after the change). It starts
  // past that value, so nothing is translated before the first change.
  static constexpr int kIdleTicksToTranslate = 1;
  static constexpr int kIdleTicksAtStart = 5;

  // Builds the controls; nothing is read from disk yet.
  MainDialog(const FontTable& fonts, MainDialogOptions options, QWidget* parent = nullptr);
  ~MainDialog() override;

  // The window's initialisation: opens the dictionary and, when it opened,
  // fixes the geometry, sets the direction (English to Turkish) and starts
  // the timer. Returns the database's open status; on failure the window
  // must not be shown.
  // REQUIRES: called once, before the window is shown.
  Status Initialise();

  // The input-change steps: the combo's text was changed by the user (or by
  // a control that changed it for the user, such as a paste).
  void OnInputChanged();
  // Positions the word list on the nearest headword of `text` (typed text;
  // converted to the source language's code page) and shows its
  // translation or the not-found notice.
  void LookUpInput(const QString& text);
  // Fills the translation view from a result of the database.
  void ShowTranslation(const TranslationResult& result);
  // Changes the direction of translation.
  // REQUIRES: no worker is running (callers check ready()).
  void SetDirection(int new_source, int new_target);
  // Empties the views after a change of direction.
  void ResetViews();
  // Shows tab page `index` (MainPage).
  void ShowPage(int index);
  // Starts the phrase translation of the source text, when no worker runs.
  void StartPhraseTranslation();
  // Starts the search for the combo's text, when no worker runs.
  void StartHeadwordSearch();

  // State, for the pages and the tests.
  DictionaryDatabase* database() const { return database_.get(); }
  const LookupFlow& lookupFlow() const { return flow_; }
  int sourceLanguage() const { return flow_.sourceLanguage(); }
  int targetLanguage() const { return flow_.targetLanguage(); }
  bool notFound() const { return flow_.notFound(); }
  int32_t selectedIndex() const { return flow_.selectedIndex(); }
  bool hasRows() const { return has_rows_; }
  bool ready() const;
  bool expanded() const { return expanded_; }
  bool hiddenToTray() const { return hidden_to_tray_; }
  int idleTicks() const { return idle_ticks_; }
  const std::vector<std::string>& lookupWords() const { return lookup_words_; }
  const DialogUnits& dialogUnits() const { return units_; }
  int collapsedHeight() const { return collapsed_height_; }
  int lowerHeight() const { return lower_height_; }
  QString linkBase() const { return link_base_; }

  // Controls, for the pages and the tests.
  QComboBox* inputCombo() const { return input_combo_; }
  QTabWidget* tabs() const { return tabs_; }
  WordListPage* wordListPage() const { return word_list_page_; }
  SearchPagePlaceholder* searchPage() const { return search_page_; }
  TranslationView* translationView() const { return translation_view_; }
  NotFoundNotice* notFoundNotice() const { return not_found_notice_; }
  IconButtonBar* topBar() const { return top_bar_; }
  VirtualKeyboard* virtualKeyboard() const { return virtual_keyboard_; }
  IconButtonBar* searchBar() const { return search_bar_; }
  QPlainTextEdit* sourceEdit() const { return source_edit_; }
  QPlainTextEdit* translationEdit() const { return translation_edit_; }

 signals:
  // The direction was set (at start-up and at every change): the keyboard
  // follows the new source language.
  void sourceLanguageChanged(int source);

 public slots:
  // The one entry of the private messages (MainMessage), of the icon bars'
  // commands and of the workers' ends.
  void Dispatch(int message, int w_param, intptr_t l_param);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void done(int result) override;

 private:
  // Construction and layout (main_dialog.cpp).
  void CreateControls();
  void CreateTopBar();
  void CreateSearchBar();
  void CreatePages();
  void CreatePhraseTranslator();
  void ConnectSignals();
  void FixGeometry();
  void PlaceLowerPart();
  QRect TranslationFrame() const;
  void OnTimer();
  void StopWorkers();
  void ReleaseResources();
  static QString DefaultLinkBase();

  // Lookup flow (main_dialog_lookup.cpp).
  void InsertHistoryEntry(const QString& text);
  void SelectSecondHeadword();
  // Empties the translation view with its lookup words.
  void ClearTranslation();
  void ShowNotice(bool not_found);
  void ReverseLookUp(int row);
  void SetWorkerControls(bool running);
  void ApplyDirectionToControls();

  // Messages (main_dialog_messages.cpp).
  void ChangeDirectionCommand();
  void ToggleProperties();
  void Expand();
  void Collapse();
  void LookUpTextMessage(const char* text);
  void WorkerDone(int kind);
  void ShowOrHide(bool show);

  const FontTable& fonts_;
  MainDialogOptions options_;
  std::unique_ptr<DictionaryDatabase> database_;
  LookupFlow flow_;
  // Declared after the database: destroyed (and joined) before it.
  std::unique_ptr<WorkerRunner> runner_;
  DialogUnits units_;
  QString link_base_;

  // Controls of the template, by role.
  IconButtonBar* top_bar_ = nullptr;
  IconButtonBar* search_bar_ = nullptr;
  QComboBox* input_combo_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  WordListPage* word_list_page_ = nullptr;
  QListWidget* filtered_list_ = nullptr;
  SearchPagePlaceholder* search_page_ = nullptr;
  VirtualKeyboard* virtual_keyboard_ = nullptr;
  TranslationView* translation_view_ = nullptr;
  NotFoundNotice* not_found_notice_ = nullptr;
  QLabel* source_label_ = nullptr;
  QLabel* translation_label_ = nullptr;
  QPlainTextEdit* source_edit_ = nullptr;
  QPlainTextEdit* translation_edit_ = nullptr;
  QWidget* drag_bar_ = nullptr;
  QToolButton* expand_button_ = nullptr;
  QTimer timer_;

  // Layout state, in pixels of the client area.
  int window_width_ = 0;
  int collapsed_height_ = 0;
  int lower_height_ = 0;
  int last_height_ = 0;
  int client_width_ = 0;
  int client_height_ = 0;
  bool expanded_ = false;
  bool sizing_ready_ = false;
  bool hidden_to_tray_ = false;
  bool properties_shown_ = false;
  bool properties_visible_ = false;
  int idle_ticks_ = kIdleTicksAtStart;

  // Lookup state kept by the window.
  std::vector<std::string> lookup_words_;  // per translation row, target code page
  bool has_rows_ = false;
  QString worker_text_;
  QString source_text_at_search_;  // the source edit's text when the search started
};

}  // namespace quillon

#endif  // QUILLON_APP_MAIN_DIALOG_H_
