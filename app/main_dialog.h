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
// main_dialog_messages.cpp is the private message dispatch;
// main_dialog_speech.cpp is the speak button;
// main_dialog_shell.cpp is the tray icon, the window's menu, the About box,
// the help and the keyboard paths to the commands. The decisions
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
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialog_units.h"
#include "app/filtered_list_store.h"
#include "app/fold_rules.h"
#include "app/lookup_flow.h"
#include "assist/suggestion.h"
#include "engine/status.h"
#include "input/input_combo_box.h"
#include "input/input_edit.h"

class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace quillon {

class BitmapButton;
class AboutBox;
class AssistantLoader;
class DictionaryDatabase;
class StemSource;
class FilteredListPage;
class DragBar;
class FontTable;
class HelpWindow;
class IconButtonBar;
class ContextMenu;
class NotFoundNotice;
class PropertiesDialog;
class SettingsStore;
class Speech;
class SearchResultsPage;
class SuggestionList;
class RegionToolTip;
class TranslationView;
class TrayIcon;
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
  // INI file of the settings; empty: the user's settings of the program.
  QString settings_file;
  // Folder of the filtered lists "lang1.sav" and "lang2.sav"; empty: the
  // per-user data folder.
  QString filtered_list_dir;
  // Opens the speech of the speak button, or gives null when there is none
  // (the button is hidden then); empty: espeak-ng on the sound device.
  std::function<std::unique_ptr<Speech>()> open_speech;
  // Opens the morphology that leads inflected forms to their headwords, or
  // gives null when there is none; called on the suggestions' loading
  // thread. Empty: Hunspell's and WordNet's data of the system.
  std::function<std::unique_ptr<StemSource>()> open_stems;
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
  // Goes to suggestion `index` of the typed text: into the input field and
  // looked up, the direction turned round first for a headword of the
  // other language (not while a worker runs). A click on a suggestion and
  // F2 (the first one) come here.
  void GoToSuggestion(int index);
  // Empties the views after a change of direction.
  void ResetViews();
  // Shows tab page `index` (MainPage).
  void ShowPage(int index);
  // Starts the phrase translation of the source text, when no worker runs.
  void StartPhraseTranslation();
  // Starts the search for the combo's text, when no worker runs.
  void StartHeadwordSearch();
  // Says the translation row the user is on, else the selected headword,
  // else the typed text, each in its language (app/spoken_text.h); returns
  // at once. Nothing without speech (main_dialog_speech.cpp).
  void SpeakSelection();
  // Relabels the window's own controls in interface `language`, with its
  // font and, for right-to-left languages, mirrored alignment
  // (main_dialog_language.cpp).
  void ApplyInterfaceTexts(int language);
  // Writes the settings now: at the end, and whenever the user changed one.
  void WriteSettings();

  // Shows the window and runs until it is closed; hidden to the tray it
  // keeps running. Returns the dialog's result.
  int Run();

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
  FilteredListPage* filteredPage() const { return filtered_page_; }
  const FilteredListStore& filteredLists() const { return filtered_store_; }
  SearchResultsPage* searchPage() const { return search_page_; }
  TranslationView* translationView() const { return translation_view_; }
  NotFoundNotice* notFoundNotice() const { return not_found_notice_; }
  // The suggestions above the translation view (the notice has its own).
  SuggestionList* suggestionStrip() const { return suggestion_strip_; }
  // What the typed text may have meant, best first; empty when it was found.
  const Suggestions& suggestions() const { return suggestions_; }
  // Null until the first lookup starts it.
  AssistantLoader* assistantLoader() const { return assistant_loader_.get(); }
  IconButtonBar* topBar() const { return top_bar_; }
  VirtualKeyboard* virtualKeyboard() const { return virtual_keyboard_; }
  IconButtonBar* searchBar() const { return search_bar_; }
  RegionToolTip* topBarTips() const { return top_bar_tips_; }
  // The speak button's bar: hidden when there is no speech.
  IconButtonBar* speechBar() const { return speech_bar_; }
  DragBar* dragBar() const { return drag_bar_; }
  BitmapButton* foldButton() const { return expand_button_; }
  QPlainTextEdit* sourceEdit() const { return source_edit_; }
  QPlainTextEdit* translationEdit() const { return translation_edit_; }
  PropertiesDialog* propertiesDialog() const { return properties_; }
  ContextMenu* contextMenu() const { return context_menu_; }
  QLabel* sourceLabel() const { return source_label_; }
  QLabel* translationLabel() const { return translation_label_; }
  int interfaceLanguage() const { return interface_language_; }
  bool propertiesShown() const { return properties_shown_; }

  // The tray, the About box and the help (main_dialog_shell.cpp).
  //
  // Opens the About box, or raises the one already open.
  void ShowAbout();
  // Opens the help window on the help page, or raises it.
  void ShowHelp();
  // A left click on the tray icon: show or hide, then paste the clipboard
  // into an unfolded translator.
  void ClickTrayIcon();
  // The window's own menu ("&About..."), also the tray icon's.
  QMenu* windowMenu() const { return window_menu_; }
  TrayIcon* trayIcon() const { return tray_icon_; }
  // The About box and the help window while they exist, else null.
  AboutBox* aboutBox() const;
  HelpWindow* helpWindow() const;
  // Where the help page is looked for; the default folders unless set
  // (before the first ShowHelp).
  void SetHelpFolders(const QStringList& folders) { help_folders_ = folders; }

 signals:
  // The direction was set (at start-up and at every change): the keyboard
  // follows the new source language.
  void sourceLanguageChanged(int source);
  // The keyboard choices of the three slots ("KB1".."KB3": 0 Generic, 1 and
  // 2 the language's emulated layouts) were read from the settings or
  // changed in the Properties window. Emitted before the direction is set
  // at start-up; a change in Properties is followed by sourceLanguageChanged
  // so that it acts at once.
  void keyboardChoicesChanged(int kb1, int kb2, int kb3);
  // SpeakSelection started saying text in language.
  void textSpoken(const QString& text, int language);

 public slots:
  // The one entry of the private messages (MainMessage), of the icon bars'
  // commands and of the workers' ends.
  void Dispatch(int message, int w_param, intptr_t l_param);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void done(int result) override;

 private:
  // Construction and layout (main_dialog.cpp).
  void CreateControls();
  void CreateTopBar();
  void CreateSearchBar();
  // The speak button at the input field's right end, its shortcut and its
  // tip, when there is speech (main_dialog_speech.cpp).
  void CreateSpeechBar();
  void SetSpeechTip(int language);
  // Before a key that reached the window moves the focus to the input
  // field: a modifier (Ctrl, Shift, Alt) pressed on the way to the speak
  // shortcut keeps the widget it leaves, which the shortcut then speaks
  // from; any other key forgets it.
  void NoteKeyForSpeech(const QKeyEvent& event);
  void CreatePages();
  void CreatePhraseTranslator();
  void ConnectSignals();
  void FixGeometry();
  void PlaceLowerPart();
  // Takes the fold state's height and shows the lower part as it says:
  // edits, labels and the fold button's arrow together.
  void ApplyFold(const FoldState& fold);
  // The phrase edits take the focus and input only while shown.
  void SetPhraseEditsOpen(bool open);
  FoldState CurrentFold() const { return FoldState{fold_height_, expanded_, last_height_}; }
  FoldGeometry foldGeometry() const { return FoldGeometry{collapsed_height_, lower_height_}; }
  QRect TranslationFrame() const;
  void OnTimer();
  void StopWorkers();
  void ReleaseResources();
  // Keeps the filtered page's rows as the list of the source language.
  void KeepFilteredList();
  // Writes the filtered lists whose changes are not on disk yet.
  void SaveFilteredLists();
  // The translation of an entry chosen on the filtered or search page.
  void ShowPageTranslation(const TranslationResult& result);
  static QString DefaultLinkBase();

  // Settings and interface language (main_dialog_language.cpp).
  void CreatePropertiesDialog();
  void ReadSettings();
  // Tells the keyboard the choices the Properties window holds now.
  void AnnounceKeyboardChoices();
  void PropertiesClosed(bool accepted);

  // Lookup flow (main_dialog_lookup.cpp).
  void InsertHistoryEntry(const QString& text);
  void SelectSecondHeadword();
  // Empties the translation view with its lookup words.
  void ClearTranslation();
  void ShowNotice(bool not_found);
  void ReverseLookUp(int row);
  // The suggestions (main_dialog_lookup.cpp): the strip and the F2 key, and
  // what the typed text may have meant, asked once the fallbacks are built.
  void CreateSuggestionViews();
  void UpdateSuggestions(const QString& typed, const LookupAnswer& answer);
  void ClearSuggestions();
  void PlaceSuggestionStrip();
  void ChooseFirstSuggestion();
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

  // Tray, menu, About box, help and keyboard paths (main_dialog_shell.cpp).
  void CreateShell();
  void CreateKeyboardPaths();
  // Sets a top-bar button's tip, in the bar and in its region tips, with the
  // button's shortcut where it has one.
  void SetTopBarTip(int button, const QString& text);
  void AddTrayIcon();
  void RemoveTrayIcon();
  bool HidesToTray();
  bool InFront() const;
  void OnWindowStateChanged();
  void SwallowMinimise();
  void HideWithOwnWindows();
  void CloseShellWindows();

  const FontTable& fonts_;
  MainDialogOptions options_;
  std::unique_ptr<DictionaryDatabase> database_;
  LookupFlow flow_;
  // Declared after the database: destroyed (and joined) before it.
  std::unique_ptr<WorkerRunner> runner_;
  std::unique_ptr<AssistantLoader> assistant_loader_;
  DialogUnits units_;
  QString link_base_;
  FilteredListStore filtered_store_;

  // Controls of the template, by role.
  IconButtonBar* top_bar_ = nullptr;
  IconButtonBar* search_bar_ = nullptr;
  IconButtonBar* speech_bar_ = nullptr;
  std::unique_ptr<Speech> speech_;  // null: no speech
  QPointer<QWidget> focus_before_modifier_;  // NoteKeyForSpeech
  InputComboBox* input_combo_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  WordListPage* word_list_page_ = nullptr;
  FilteredListPage* filtered_page_ = nullptr;
  SearchResultsPage* search_page_ = nullptr;
  VirtualKeyboard* virtual_keyboard_ = nullptr;
  TranslationView* translation_view_ = nullptr;
  NotFoundNotice* not_found_notice_ = nullptr;
  SuggestionList* suggestion_strip_ = nullptr;
  QRect translation_area_;  // of the translation view, the notice and the strip together
  QLabel* source_label_ = nullptr;
  QLabel* translation_label_ = nullptr;
  InputEdit* source_edit_ = nullptr;
  InputEdit* translation_edit_ = nullptr;
  RegionToolTip* top_bar_tips_ = nullptr;
  DragBar* drag_bar_ = nullptr;
  BitmapButton* expand_button_ = nullptr;
  QTimer timer_;
  PropertiesDialog* properties_ = nullptr;
  ContextMenu* context_menu_ = nullptr;  // shared by the input fields
  std::unique_ptr<SettingsStore> settings_store_;
  int interface_language_ = 1;
  bool settings_ready_ = false;  // read; from now on changes are written
  QString empty_article_text_;   // the row shown for a result without entries

  // Layout state, in pixels of the client area.
  int window_width_ = 0;
  int collapsed_height_ = 0;
  int lower_height_ = 0;
  int last_height_ = 0;
  int fold_height_ = 0;  // the height the fold gave the window (the window system may lag)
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
  Suggestions suggestions_;
  QString suggested_for_;        // the typed text the suggestions are for
  LookupAnswer suggested_answer_;  // and its lookup
  QString worker_text_;
  QString source_text_at_search_;  // the source edit's text when the search started

  // The tray icon (null until a tray manager runs: added at initialisation
  // or when the window first hides after one started), the window's menu
  // and the windows it opened itself, which it alone closes.
  TrayIcon* tray_icon_ = nullptr;
  QMenu* window_menu_ = nullptr;
  QPointer<AboutBox> about_box_;
  QPointer<HelpWindow> help_window_;
  bool about_hidden_with_window_ = false;
  QStringList help_folders_;
};

}  // namespace quillon

#endif  // QUILLON_APP_MAIN_DIALOG_H_
