// MainDialog: construction, layout, painting, sizing, the idle timer and the
// end of the window. The lookup flow is in main_dialog_lookup.cpp, the
// message dispatch in main_dialog_messages.cpp.

#include "app/main_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include "app/assistant_loader.h"
#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/main_messages.h"
#include "app/worker_runner.h"
#include "assist/speech.h"
#include "ui/settings_store.h"
#include "controls/bitmap_button.h"
#include "controls/code_page_text.h"
#include "controls/drag_bar.h"
#include "controls/icon_button_bar.h"
#include "controls/region_tool_tip.h"
#include "engine/database_location.h"
#include "engine/dictionary_database.h"
#include "input/virtual_keyboard.h"
#include "resources/resources.h"
#include "views/filtered_list_page.h"
#include "views/headword_list_box.h"
#include "views/not_found_notice.h"
#include "views/page_tab_ctrl.h"
#include "views/search_results_page.h"
#include "views/translation_view.h"
#include "views/word_list_page.h"

namespace quillon {

namespace {

// The top bar's buttons: 32 x 32 icons in 33 x 33 cells, three from the
// left, five from the right edge of the bar.
constexpr int kTopButtonCell = 33;
constexpr int kTopIconSize = 32;
constexpr int kSearchIconSize = 16;
// The collapsed window ends this far below the tab control.
constexpr int kBelowTabs = 21;
// The drag bar and the expand button sit this far above the bottom edge.
constexpr int kGripInset = 13;
constexpr int kGripSize = 12;

// Cell n of the top bar counted from its left edge (the first is 0), and
// cell n counted back from its right edge (the last is 1).
QRect LeftCell(int n) { return QRect(n * kTopButtonCell, 0, kTopButtonCell, kTopButtonCell); }
QRect RightCell(int bar_width, int n) {
  return QRect(bar_width - n * kTopButtonCell, 0, kTopButtonCell, kTopButtonCell);
}

// A one-state button's pictures: normal and hot; disabled, it keeps its
// normal picture.
IconButtonBar::IconSet OneStateIcons(int first_id) {
  return IconButtonBar::IconSet::FromIds(first_id, first_id + 1, first_id);
}

// Normal and hot; disabled, the normal picture greyed.
IconButtonBar::IconSet GreyedWhenDisabled(int first_id) { return IconButtonBar::IconSet::FromIds(first_id, first_id + 1); }

}  // namespace

MainDialog::MainDialog(const FontTable& fonts, MainDialogOptions options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fonts_(fonts),
      options_(std::move(options)),
      database_(std::make_unique<DictionaryDatabase>()),
      flow_(database_.get()),
      runner_(std::make_unique<WorkerRunner>(database_.get())),
      units_(DialogUnits::DialogFont()),
      link_base_(options_.link_base_dir.isEmpty() ? DefaultLinkBase() : options_.link_base_dir),
      filtered_store_(options_.filtered_list_dir.isEmpty() ? FilteredListStore::DefaultDir()
                                                           : options_.filtered_list_dir) {
  setObjectName(QStringLiteral("mainDialog"));
  setWindowTitle(QString::fromLatin1(kApplicationName));
  setWindowIcon(QIcon(IconResourcePath(kIconApplication)));
  setFont(DialogUnits::DialogFont());

  CreateControls();
  ConnectSignals();
  CreateShell();
}

MainDialog::~MainDialog() {
  StopWorkers();
  CloseShellWindows();
}

QString MainDialog::DefaultLinkBase() {
  const QString beside = QCoreApplication::applicationDirPath();
  if (QFile::exists(QDir(beside).filePath(QStringLiteral("SplitInfo.html")))) return beside;
  // Installed: the page lives in the share folder, above the database.
  return QFileInfo(QString::fromStdString(InstalledDatabaseDir())).path();
}

void MainDialog::CreateControls() {
  CreateTopBar();

  input_combo_ = new InputComboBox(this);
  input_combo_->setObjectName(QStringLiteral("inputCombo"));
  input_combo_->setEditable(true);
  input_combo_->setInsertPolicy(QComboBox::NoInsert);
  input_combo_->setMaxVisibleItems(units_.Y(72 - 14) / qMax(1, input_combo_->fontMetrics().height()));
  // The search bar beside it is as high as the combo; both fit between the
  // bar's left edge and the combo's.
  const QRect combo = units_.Rect(21, 30, 165, 12);
  const int combo_height = qMin(input_combo_->sizeHint().height(), combo.left() - units_.X(7) - 1);
  input_combo_->setGeometry(combo.left(), combo.top(), combo.width(), combo_height);
  CreateSearchBar();
  CreateSpeechBar();

  CreatePages();

  // The on-screen keyboard and logo panel: at least as large as its
  // 240 x 80 image, the logo first.
  virtual_keyboard_ = new VirtualKeyboard(this);
  virtual_keyboard_->setObjectName(QStringLiteral("virtualKeyboardPanel"));
  const QRect panel = units_.Rect(194, 7, 178, 40);
  virtual_keyboard_->setGeometry(panel.left(), panel.top(), qMax(panel.width(), kKeyboardImageWidth),
                                 qMax(panel.height(), kKeyboardImageHeight));
  virtual_keyboard_->SetLanguages(kLanguageEnglish, kLanguageTurkish);
  virtual_keyboard_->LoadLogo();

  // The translation view and the not-found notice share one place.
  const QRect translation_area = units_.Rect(201, 66, 164, 90);
  translation_view_ = new TranslationView(this);
  translation_view_->setObjectName(QStringLiteral("translationView"));
  translation_view_->setGeometry(translation_area);

  not_found_notice_ = new NotFoundNotice(link_base_, this);
  not_found_notice_->setObjectName(QStringLiteral("notFoundNotice"));
  not_found_notice_->setGeometry(translation_area);
  not_found_notice_->hide();
  CreateSuggestionViews();

  CreatePhraseTranslator();
  CreatePropertiesDialog();
}

void MainDialog::CreateTopBar() {
  top_bar_ = new IconButtonBar(this);
  top_bar_->setObjectName(QStringLiteral("topBar"));
  top_bar_->setGeometry(units_.Rect(7, 7, 179, 20));
  const int w = top_bar_->width();
  const QList<IconButtonBar::IconSet> flags = {IconButtonBar::IconSet::FromFirstId(kIconFlagEnglish),
                                               IconButtonBar::IconSet::FromFirstId(kIconFlagTurkish)};
  struct {
    QRect rect;
    int command;
    QList<IconButtonBar::IconSet> icons;
    const char* tip;
  } const buttons[] = {
      {LeftCell(0), WM_MAIN_SOURCEFLAG, flags, "Source language"},
      {LeftCell(1), WM_MAIN_CHANGEDIRECTION, {OneStateIcons(kIconChangeDirection)}, "Change direction"},
      {LeftCell(2), WM_MAIN_TARGETFLAG, flags, "Target language"},
      // Greyed while disabled: these two wait for later work.
      {RightCell(w, 5), WM_MAIN_VIRTUALKEYBOARD, {GreyedWhenDisabled(kIconVirtualKeyboard)}, "Virtual keyboard"},
      {RightCell(w, 4), WM_MAIN_PROPERTIES, {GreyedWhenDisabled(kIconProperties)}, "Properties"},
      {RightCell(w, 3), WM_MAIN_HELP, {OneStateIcons(kIconHelp)}, "Help"},
      {RightCell(w, 2), WM_MAIN_ABOUT, {OneStateIcons(kIconAbout)}, "About..."},
      {RightCell(w, 1), kCloseCommand, {OneStateIcons(kIconExit)}, "Exit"},
  };
  // The bar's tips wait for the pointer to rest on a button, as the
  // window's other tips do, but do not start over at every small move.
  top_bar_tips_ = new RegionToolTip(top_bar_);
  for (const auto& button : buttons) {
    const int index = top_bar_->AddButton(button.rect, kTopIconSize, button.command, button.icons);
    top_bar_->SetToolTip(index, QString::fromLatin1(button.tip));
    top_bar_tips_->SetTool(index, QString::fromLatin1(button.tip), button.rect);
  }
}

void MainDialog::CreateSearchBar() {
  // As high as the combo (plus one), as wide as high, at the template's
  // top-left corner.
  const int h = input_combo_->height();
  search_bar_ = new IconButtonBar(this);
  search_bar_->setObjectName(QStringLiteral("searchBar"));
  search_bar_->setGeometry(units_.X(7), units_.Y(30), h, h + 1);
  const int index = search_bar_->AddButton(QRect(2, 2, h - 4, h - 3), kSearchIconSize, WM_MAIN_SEARCH,
                                           OneStateIcons(kIconSearch));
  search_bar_->SetToolTip(index, QStringLiteral("Search"));
}

void MainDialog::CreatePages() {
  tabs_ = new PageTabCtrl(this);
  tabs_->setObjectName(QStringLiteral("pageTabs"));
  tabs_->setGeometry(units_.Rect(7, 47, 179, 121));

  word_list_page_ = new WordListPage(database_.get());
  word_list_page_->setObjectName(QStringLiteral("wordListPage"));
  WordListPage::Host host;
  host.wordListShown = [this] { return tabs_->currentIndex() == kWordListPage; };
  host.firstHistoryEntry = [this]() -> std::optional<QString> {
    if (input_combo_->count() == 0) return std::nullopt;
    return input_combo_->itemText(0);
  };
  word_list_page_->SetHost(std::move(host));

  filtered_page_ = new FilteredListPage(database_.get());
  filtered_page_->setObjectName(QStringLiteral("filteredPage"));

  search_page_ = new SearchResultsPage(database_.get());
  search_page_->setObjectName(QStringLiteral("searchPage"));

  tabs_->addTab(word_list_page_, QStringLiteral("Main"));
  tabs_->addTab(filtered_page_, QStringLiteral("Filtered"));
  tabs_->addTab(search_page_, QStringLiteral("Query"));
}

void MainDialog::CreatePhraseTranslator() {
  source_label_ = new QLabel(QStringLiteral("Source Text"), this);
  source_label_->setObjectName(QStringLiteral("sourceLabel"));
  source_label_->setGeometry(units_.Rect(7, 168, 179, 10));
  source_label_->hide();
  translation_label_ = new QLabel(QStringLiteral("Translation"), this);
  translation_label_->setObjectName(QStringLiteral("translationLabel"));
  translation_label_->setGeometry(units_.Rect(194, 168, 178, 10));
  translation_label_->hide();

  source_edit_ = new InputEdit(this);
  source_edit_->setObjectName(QStringLiteral("sourceEdit"));
  source_edit_->setGeometry(units_.Rect(7, 197, 365, 16));
  translation_edit_ = new InputEdit(this);
  translation_edit_->setObjectName(QStringLiteral("translationEdit"));
  translation_edit_->setReadOnly(true);
  translation_edit_->setGeometry(units_.Rect(7, 219, 365, 14));

  // Dragging the bar or clicking the button folds the lower part in and
  // out; the window's border does not resize it.
  drag_bar_ = new DragBar(this);
  drag_bar_->setGeometry(units_.Rect(120, 183, 66, 8));
  drag_bar_->SetHeightSource([this] { return fold_height_; });
  drag_bar_->SetSizer([this](int requested) {
    const bool was_expanded = expanded_;
    ApplyFold(DragTo(foldGeometry(), CurrentFold(), requested));
    if (expanded_ != was_expanded) WriteSettings();  // the fold is a setting
    return fold_height_;
  });
  expand_button_ = new BitmapButton(this);
  expand_button_->setObjectName(QStringLiteral("expandButton"));
  expand_button_->AddImage(IconResourcePath(kBitmapExpand), IconResourcePath(kBitmapExpandPressed),
                           WM_MAIN_EXPAND, kGripSize);
  expand_button_->AddImage(IconResourcePath(kBitmapCollapse), IconResourcePath(kBitmapCollapsePressed),
                           WM_MAIN_COLLAPSE, kGripSize);
  expand_button_->move(units_.X(355), units_.Y(178));
  SetPhraseEditsOpen(false);
}

void MainDialog::ConnectSignals() {
  connect(top_bar_, &IconButtonBar::commandTriggered, this,
          [this](int command) { Dispatch(command, command, 0); });
  connect(search_bar_, &IconButtonBar::commandTriggered, this,
          [this](int command) { Dispatch(command, command, 0); });
  connect(expand_button_, &BitmapButton::commandTriggered, this, [this](int command) { Dispatch(command, 0, 0); });

  // Only the user's edits are input changes; texts set by the program are not.
  connect(input_combo_->lineEdit(), &QLineEdit::textEdited, this, &MainDialog::OnInputChanged);
  connect(input_combo_, &QComboBox::textActivated, this, &MainDialog::OnInputChanged);
  connect(tabs_, &QTabWidget::currentChanged, this, &MainDialog::ShowPage);

  connect(word_list_page_, &WordListPage::selectionChanged, this, [this] {
    flow_.SetNotFound(false);
    flow_.SetSelectedIndex(-1);
  });
  connect(word_list_page_, &WordListPage::translationReady, this, &MainDialog::ShowTranslation);
  connect(word_list_page_, &WordListPage::historyEntryRequested, this, &MainDialog::InsertHistoryEntry);
  connect(word_list_page_, &WordListPage::addToFilteredRequested, this,
          [this](const std::string& headword) { filtered_page_->AddWord(headword); });

  connect(filtered_page_, &FilteredListPage::listChanged, this, &MainDialog::KeepFilteredList);
  connect(filtered_page_, &FilteredListPage::translationReady, this, &MainDialog::ShowPageTranslation);
  connect(filtered_page_, &FilteredListPage::translationCleared, this, &MainDialog::ClearTranslation);
  // The session may end without closing the window (log-out, quit): what
  // the lists still hold unsaved is written then.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &MainDialog::SaveFilteredLists);
  if (qGuiApp) connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &MainDialog::SaveFilteredLists);

  connect(translation_view_, &TranslationView::rowDoubleClicked, this, &MainDialog::ReverseLookUp);
  connect(source_edit_, &QPlainTextEdit::textChanged, this, [this] { idle_ticks_ = 0; });

  connect(runner_.get(), &WorkerRunner::phraseOutputChanged, this, [this](const std::string& output) {
    QString text = FromPhraseOutput(output, sourceLanguage(), targetLanguage());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    translation_edit_->setPlainText(text);
  });
  connect(runner_.get(), &WorkerRunner::headwordsFound, search_page_, &SearchResultsPage::AddResults);
  connect(runner_.get(), &WorkerRunner::searchProgressed, search_page_, &SearchResultsPage::SetProgress);
  connect(runner_.get(), &WorkerRunner::finished, this,
          [this](int kind) { Dispatch(WM_MAIN_WORKERDONE, WM_MAIN_WORKERDONE, kind); });
  // A stop is only asked for: the worker ends by its own steps, and its
  // end arrives as WM_MAIN_WORKERDONE.
  connect(search_page_, &SearchResultsPage::stopRequested, this, [this] { runner_->RequestStop(); });
  connect(search_page_, &SearchResultsPage::translationReady, this, &MainDialog::ShowPageTranslation);
  connect(search_page_, &SearchResultsPage::translationCleared, this, &MainDialog::ClearTranslation);
  connect(search_page_, &SearchResultsPage::wheelStepped, word_list_page_, &WordListPage::StepLine);

  // "Add to filtered": a double click or the context menu of either list.
  connect(word_list_page_->listBox(), &HeadwordListBox::addToFilteredRequested, filtered_page_,
          &FilteredListPage::AddWord);
  connect(search_page_, &SearchResultsPage::addToFilteredRequested, filtered_page_, &FilteredListPage::AddWord);

  connect(&timer_, &QTimer::timeout, this, &MainDialog::OnTimer);
}

Status MainDialog::Initialise() {
  const QString dir = options_.database_dir.isEmpty()
                          ? QString::fromStdString(FindDatabaseDir(QCoreApplication::applicationDirPath().toStdString()))
                          : options_.database_dir;
  const Status status =
      database_->OpenDirectory(QFile::encodeName(dir).toStdString(), kLanguageEnglish, kLanguageTurkish);
  if (!status.ok()) return status;

  lookup_words_.clear();
  filtered_store_.Load();
  FixGeometry();

  idle_ticks_ = kIdleTicksAtStart;
  timer_.start(kTimerPeriodMs);
  hidden_to_tray_ = false;

  // The settings unfold the phrase translator and give the direction.
  ReadSettings();
  ShowNotice(false);
  input_combo_->setFocus();
  AddTrayIcon();
  return status;
}

void MainDialog::FixGeometry() {
  client_width_ = units_.X(379);
  collapsed_height_ = tabs_->geometry().bottom() + 1 + kBelowTabs;
  window_width_ = client_width_;
  lower_height_ = kExpandedHeight - collapsed_height_;
  last_height_ = collapsed_height_;
  client_height_ = collapsed_height_;
  expanded_ = false;
  sizing_ready_ = true;
  ApplyFold(FoldState{collapsed_height_, false, last_height_});
}

void MainDialog::ApplyFold(const FoldState& fold) {
  expanded_ = fold.expanded;
  last_height_ = fold.last_height;
  fold_height_ = fold.height;
  // The width never changes and the height only through the fold button
  // and the drag bar: the window's border does not resize it.
  setFixedSize(window_width_, fold.height);
  PlaceLowerPart();
  source_label_->setVisible(expanded_);
  translation_label_->setVisible(expanded_);
  expand_button_->SetCurrent(expanded_ ? 1 : 0);
  SetPhraseEditsOpen(expanded_);
}

void MainDialog::SetPhraseEditsOpen(bool open) {
  // Folded away, the edits are a pixel high: neither Tab nor a click may
  // reach them, or typing there would be invisible.
  for (QPlainTextEdit* edit : {source_edit_, translation_edit_}) {
    edit->setEnabled(open);
    edit->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
  }
}

void MainDialog::PlaceLowerPart() {
  const int h = fold_height_;
  const int d = h - client_height_;
  drag_bar_->setGeometry(0, h - kGripInset, client_width_ - kGripInset, kGripSize);
  expand_button_->setGeometry(client_width_ - kGripSize, h - kGripInset, kGripSize, kGripSize);
  if (!expanded_) {
    // Folded: the edits exist but are one pixel high, below the collapsed
    // window's edge.
    source_edit_->setGeometry(0, client_height_, client_width_, 1);
    translation_edit_->setGeometry(0, client_height_, client_width_, 1);
  } else {
    source_edit_->setGeometry(11, client_height_, client_width_ / 2 - 15, d - 14);
    translation_edit_->setGeometry(client_width_ / 2 + 7, client_height_, client_width_ / 2 - 17, d - 14);
  }
}

QRect MainDialog::TranslationFrame() const {
  const int left = client_width_ / 2 + 7;
  const int right = left + client_width_ / 2 - 17;
  const QTabBar* bar = tabs_->tabBar();
  const int item_bottom = bar->geometry().top() + bar->tabRect(qMax(0, bar->currentIndex())).bottom() + 1;
  const int top = tabs_->geometry().top() + item_bottom + 3;
  const int bottom = tabs_->geometry().bottom() + 1 + 3;
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void MainDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!sizing_ready_ || isMinimized()) return;
  // A double raised frame around the translation area: light over shadow
  // outside, midlight over dark inside.
  QPainter painter(this);
  qDrawWinPanel(&painter, TranslationFrame(), palette(), /*sunken=*/false);
}

void MainDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (sizing_ready_) PlaceLowerPart();
}

void MainDialog::keyPressEvent(QKeyEvent* event) {
  // A key that reaches the window itself goes to the input field. Escape
  // and Enter never end the window (the program filters them before). The
  // speak shortcut remembers where its modifiers took the focus from.
  NoteKeyForSpeech(*event);
  input_combo_->setFocus();
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void MainDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    OnWindowStateChanged();
  } else if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
             tabs_->currentIndex() == kFilteredPage) {
    tabs_->setFocus();
  }
}

void MainDialog::OnTimer() {
  // The phrase translation starts at the second tick after the source text
  // last changed, and once only.
  if (idle_ticks_ == kIdleTicksToTranslate && expanded_) StartPhraseTranslation();
  ++idle_ticks_;
}

void MainDialog::StopWorkers() {
  // A request and a join: the engine stops at its next step.
  if (runner_) runner_->Stop();
}

void MainDialog::ReleaseResources() {
  ClearTranslation();
  SaveFilteredLists();
  timer_.stop();
}

void MainDialog::KeepFilteredList() {
  // Written at once: the list on disk is the one the user sees.
  filtered_store_.SetList(sourceLanguage(), filtered_page_->Entries());
}

void MainDialog::SaveFilteredLists() { filtered_store_.SaveChanged(); }

void MainDialog::ShowPageTranslation(const TranslationResult& result) {
  // An entry the user chose is a headword: the notice of a typed text
  // that was not found gives way.
  flow_.SetNotFound(false);
  ShowTranslation(result);
  ShowNotice(false);
}

void MainDialog::done(int result) {
  // Closing: stop a running worker, then let go of what the window holds.
  StopWorkers();
  WriteSettings();
  ReleaseResources();
  CloseShellWindows();
  QDialog::done(result);
}

}  // namespace quillon
