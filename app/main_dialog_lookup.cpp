// MainDialog: the lookup flow. Typing looks up the nearest headword, the
// word list moves to it and the translation view shows its translations
// (or the not-found notice); a double click on a translation looks it up in
// the other direction; the direction, the pages and the two workers are
// switched from here. Decisions without widgets are LookupFlow's.

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>

#include "app/font_table.h"
#include "app/main_dialog.h"

#include "input/virtual_keyboard.h"
#include "app/assistant_loader.h"
#include "app/worker_runner.h"
#include "assist/assistant.h"
#include "assist/system_morphology.h"
#include "controls/code_page_text.h"
#include "controls/icon_button_bar.h"
#include "engine/dictionary_database.h"
#include "views/filtered_list_page.h"
#include "views/headword_list_box.h"
#include "views/report_list_ctrl.h"
#include "views/search_results_page.h"
#include "views/suggestion_list.h"
#include "views/not_found_notice.h"
#include "views/translation_rows.h"
#include "views/translation_view.h"
#include "views/word_list_page.h"

namespace quillon {

namespace {

// The top bar's buttons that a running worker disables.
constexpr int kDirectionButtons[] = {0, 1, 2};
constexpr int kSourceFlagButton = 0;
constexpr int kTargetFlagButton = 2;
// The search reports its progress in steps of this many headwords.
constexpr int kSearchProgressUnit = 10;

// The suggestions shown under the not-found notice's text, and in the
// strip above an entry that is not what was typed (it leaves the entry
// the most room).
constexpr int kNoticeSuggestions = 3;
constexpr int kStripSuggestions = 2;
// Goes to the first suggestion, turning the direction round where needed.
const QKeySequence kFirstSuggestionKey(Qt::Key_F2);
// The strip's background: a pale yellow, a hint beside the white entry.
const QColor kStripColour(0xFF, 0xF8, 0xDC);

QString LanguageName(int language) {
  return language == kLanguageTurkish ? QStringLiteral("Turkish") : QStringLiteral("English");
}

// The flag buttons' image set for a language.
int FlagState(int language) { return language == kLanguageTurkish ? 1 : 0; }

}  // namespace

bool MainDialog::ready() const { return runner_->ready(); }

void MainDialog::OnInputChanged() {
  const QString text = input_combo_->currentText();
  switch (flow_.OnInputChanged(text.toStdString(), tabs_->currentIndex() == kWordListPage)) {
    case InputAction::kNothing:
    case InputAction::kRemember:
      return;
    case InputAction::kLookUp:
      LookUpInput(text);
      return;
    case InputAction::kShowSecondHeadword:
      SelectSecondHeadword();
      return;
  }
}

void MainDialog::InsertHistoryEntry(const QString& text) {
  // The first item of an empty combo becomes its current one, which would
  // replace what the user is typing: keep the edit field as it was.
  QLineEdit* edit = input_combo_->lineEdit();
  const QString typed = edit->text();
  const int cursor = edit->cursorPosition();
  input_combo_->insertItem(0, text);
  if (edit->text() != typed) {
    input_combo_->setEditText(typed);
    edit->setCursorPosition(cursor);
  }
}

void MainDialog::SelectSecondHeadword() {
  // An emptied input goes back to the top of the list, to headword 1 (the
  // second headword, not headword 0).
  ClearSuggestions();
  word_list_page_->SelectIndex(1);
  word_list_page_->ShowSelectedTranslation();
}

void MainDialog::LookUpInput(const QString& text) {
  const LookupAnswer answer = flow_.LookUp(ToCodePage(text, sourceLanguage()));
  word_list_page_->SelectIndex(answer.index);
  word_list_page_->ShowSelectedTranslation();
  UpdateSuggestions(text, answer);
}

void MainDialog::CreateSuggestionViews() {
  translation_area_ = translation_view_->geometry();
  suggestion_strip_ = new SuggestionList(this);
  suggestion_strip_->setObjectName(QStringLiteral("suggestionStrip"));
  suggestion_strip_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  suggestion_strip_->layout()->setContentsMargins(5, 2, 5, 3);
  QPalette palette = suggestion_strip_->palette();
  palette.setColor(QPalette::Window, kStripColour);
  suggestion_strip_->setPalette(palette);
  suggestion_strip_->setAutoFillBackground(true);
  suggestion_strip_->hide();
  connect(suggestion_strip_, &SuggestionList::lineChosen, this, &MainDialog::GoToSuggestion);
  connect(not_found_notice_->suggestions(), &SuggestionList::lineChosen, this, &MainDialog::GoToSuggestion);
  auto* first = new QShortcut(kFirstSuggestionKey, this);
  connect(first, &QShortcut::activated, this, &MainDialog::ChooseFirstSuggestion);
}

void MainDialog::UpdateSuggestions(const QString& typed, const LookupAnswer& answer) {
  suggested_for_ = typed;
  suggested_answer_ = answer;
  suggestions_.clear();
  if (answer.WantsSuggestions()) {
    // Built once, beside the window, at the first lookup that could use it;
    // asked here, on this thread, since one question costs well under a
    // millisecond.
    if (assistant_loader_ == nullptr) {
      AssistantLoader::StemSourceFactory open_stems = options_.open_stems;
      if (!open_stems) open_stems = [] { return OpenSystemMorphology(); };
      assistant_loader_ = std::make_unique<AssistantLoader>(database_.get(), std::move(open_stems));
      connect(assistant_loader_.get(), &AssistantLoader::loaded, this,
              [this] { UpdateSuggestions(suggested_for_, suggested_answer_); });
      assistant_loader_->Start();
    }
    if (const Assistant* assistant = assistant_loader_->assistant()) {
      suggestions_ = assistant->Suggest(typed.toStdString(), sourceLanguage(), assistant_loader_->stems());
    }
  }
  QList<SuggestionList::Line> lines;
  for (const Suggestion& s : suggestions_) {
    lines.append({FromCodePage(s.headword, s.language), QString::fromStdString(SuggestionNote(s, sourceLanguage()))});
  }
  // The key names where it leads when it turns the direction round.
  QString key = kFirstSuggestionKey.toString(QKeySequence::NativeText);
  if (!suggestions_.empty() && suggestions_.front().language != sourceLanguage()) {
    key += QStringLiteral(": %1 \u2192 %2").arg(LanguageName(suggestions_.front().language),
                                                LanguageName(sourceLanguage()));
  }
  not_found_notice_->suggestions()->SetLines(lines, kNoticeSuggestions, key);
  suggestion_strip_->SetLines(lines, kStripSuggestions, key);
  PlaceSuggestionStrip();
}

void MainDialog::ClearSuggestions() {
  suggestions_.clear();
  suggested_for_.clear();
  suggested_answer_ = LookupAnswer();
  not_found_notice_->suggestions()->SetLines({}, 0, QString());
  suggestion_strip_->SetLines({}, 0, QString());
  PlaceSuggestionStrip();
}

void MainDialog::PlaceSuggestionStrip() {
  // Above the entry the lookup chose for the typed text, and only there:
  // another headword picked in the list, or another page, hides it.
  const bool show = !suggestion_strip_->isEmpty() && !flow_.notFound() && has_rows_ &&
                    tabs_->currentIndex() == kWordListPage &&
                    word_list_page_->selectedIndex() == suggested_answer_.index;
  QRect entry = translation_area_;
  if (show) {
    const int height = qMin(suggestion_strip_->heightForWidth(entry.width()), entry.height() / 2);
    suggestion_strip_->setGeometry(entry.left(), entry.top(), entry.width(), height);
    entry.setTop(entry.top() + height);
  }
  translation_view_->setGeometry(entry);
  suggestion_strip_->setVisible(show);
}

void MainDialog::ChooseFirstSuggestion() {
  if (not_found_notice_->isVisible()) {
    not_found_notice_->suggestions()->ChooseFirst();
  } else if (suggestion_strip_->isVisible()) {
    suggestion_strip_->ChooseFirst();
  }
}

void MainDialog::GoToSuggestion(int index) {
  if (index < 0 || index >= static_cast<int>(suggestions_.size())) return;
  const Suggestion chosen = suggestions_[index];  // a change of direction clears the list
  if (chosen.language != sourceLanguage()) {
    if (!ready()) return;
    SetDirection(chosen.language, sourceLanguage());
  }
  if (tabs_->currentIndex() != kWordListPage) tabs_->setCurrentIndex(kWordListPage);  // shows the page
  input_combo_->setEditText(FromCodePage(chosen.headword, chosen.language));
  input_combo_->setFocus();
  OnInputChanged();
}

void MainDialog::ShowTranslation(const TranslationResult& result) {
  const int target = result.direction == 0 ? database_->language2() : database_->language1();
  // The text of the one row of an empty result comes from the settings.
  const TranslationRows rows = BuildTranslationRows(result, ToCodePage(empty_article_text_, target));
  ClearTranslation();
  for (const TranslationRow& row : rows.rows) {
    translation_view_->AddRow(QString::fromLatin1(row.column0.c_str()), FromCodePage(row.column1, target));
    lookup_words_.push_back(row.lookup_word);
  }
  has_rows_ = rows.has_rows;
  // A result without translations leaves the notice as it stands.
  if (has_rows_) ShowNotice(flow_.notFound());
  PlaceSuggestionStrip();
}

void MainDialog::ClearTranslation() {
  translation_view_->Clear();
  lookup_words_.clear();
  has_rows_ = false;
}

void MainDialog::ShowNotice(bool not_found) {
  translation_view_->setVisible(!not_found);
  not_found_notice_->setVisible(not_found);
}

void MainDialog::ReverseLookUp(int row) {
  if (!ready() || !has_rows_ || row < 0 || row >= static_cast<int>(lookup_words_.size())) return;
  // The word is in the current target language, the source-to-be.
  const QString word = FromCodePage(lookup_words_[row], targetLanguage());
  if (tabs_->currentIndex() != kWordListPage) tabs_->setCurrentIndex(kWordListPage);  // shows the page
  SetDirection(targetLanguage(), sourceLanguage());
  flow_.SetSelectedIndex(-1);
  LookUpInput(word);
}

void MainDialog::SetDirection(int new_source, int new_target) {
  // The page's rows are already kept as the old source's list (every
  // change is); it takes the list of the new source.
  virtual_keyboard_->SelectLanguage(new_source, /*keep_national_off=*/true);
  flow_.SetDirection(Direction{new_source, new_target});
  ApplyDirectionToControls();
  ResetViews();

  top_bar_->SetState(kSourceFlagButton, FlagState(new_source));
  top_bar_->SetState(kTargetFlagButton, FlagState(new_target));
  filtered_page_->SetEntries(filtered_store_.List(new_source));
  if (tabs_->currentIndex() == kFilteredPage) filtered_page_->ShowEntryTranslation(-1);
  emit sourceLanguageChanged(new_source);
}

void MainDialog::ApplyDirectionToControls() {
  const QFont& source_font = fonts_.DictionaryFont(sourceLanguage());
  const QFont& target_font = fonts_.DictionaryFont(targetLanguage());
  source_edit_->setFont(source_font);
  input_combo_->setFont(source_font);
  word_list_page_->SetSourceFont(source_font);
  filtered_page_->SetSourceFont(source_font);
  search_page_->SetSourceFont(source_font);
  translation_edit_->setFont(target_font);
  translation_view_->setFont(target_font);
  translation_view_->SetRowFont(target_font);

  word_list_page_->SetLanguages(sourceLanguage(), targetLanguage());
  filtered_page_->SetLanguages(sourceLanguage(), targetLanguage());
  search_page_->SetLanguages(sourceLanguage(), targetLanguage());
  translation_view_->SetLanguageId(targetLanguage());
  input_combo_->SetLanguage(sourceLanguage());
  source_edit_->SetLanguage(sourceLanguage());
  translation_edit_->SetLanguage(targetLanguage());
}

void MainDialog::ResetViews() {
  word_list_page_->Reset();
  ClearTranslation();
  translation_edit_->clear();
  source_edit_->clear();
  input_combo_->clear();
  input_combo_->clearEditText();
  // The emptied input was looked up in the old direction: the same text
  // typed again is new, and returning to the word list looks nothing up.
  flow_.ForgetLastInput();
  ClearSuggestions();
  search_page_->ClearResults();
}

void MainDialog::ShowPage(int index) {
  // Every page shows its own translation; the view starts empty.
  ClearTranslation();
  PlaceSuggestionStrip();
  switch (index) {
    case kWordListPage:
      word_list_page_->listBox()->setFocus();
      word_list_page_->ShowSelectedTranslation();
      if (!flow_.lastInput().empty()) LookUpInput(QString::fromStdString(flow_.lastInput()));
      break;
    case kFilteredPage:
      filtered_page_->listView()->setFocus();
      filtered_page_->ShowEntryTranslation(-1);
      filtered_page_->update();
      break;
    case kSearchPage:
      if (ready()) search_page_->SetProgress(1);
      search_page_->resultList()->setFocus();
      search_page_->ShowResultTranslation();
      break;
    default:
      break;
  }
}

void MainDialog::SetWorkerControls(bool running) {
  for (int button : kDirectionButtons) top_bar_->SetDisabled(button, running);
  search_bar_->SetDisabled(0, running);
  search_page_->SetStopEnabled(running);
}

void MainDialog::StartPhraseTranslation() {
  if (!ready()) return;
  worker_text_ = source_edit_->toPlainText();
  if (worker_text_.isEmpty()) {
    translation_edit_->clear();
    return;
  }
  SetWorkerControls(true);
  runner_->StartPhraseTranslation(sourceLanguage(), targetLanguage(), ToCodePage(worker_text_, sourceLanguage()));
}

void MainDialog::StartHeadwordSearch() {
  if (!ready()) return;
  worker_text_ = input_combo_->currentText();
  if (worker_text_.isEmpty()) return;

  // The combo's list is the history of searched texts, newest first, with
  // no text twice in a row.
  if (input_combo_->count() == 0 || input_combo_->itemText(0) != worker_text_) InsertHistoryEntry(worker_text_);
  if (tabs_->currentIndex() != kSearchPage) tabs_->setCurrentIndex(kSearchPage);  // shows the page

  search_page_->ClearResults();
  search_page_->SetProgressRange(
      1, qMax<int>(1, static_cast<int>(database_->currentCount() / kSearchProgressUnit)));
  search_page_->SetProgress(1);

  SetWorkerControls(true);
  source_text_at_search_ = source_edit_->toPlainText();
  runner_->StartHeadwordSearch(sourceLanguage(), ToCodePage(worker_text_, sourceLanguage()));
}

void MainDialog::WorkerDone(int kind) {
  runner_->Finish(kind == kSearchWorker ? kSearchWorker : kPhraseWorker);
  SetWorkerControls(false);
  // A source text typed during the search is translated once the timer
  // sees it idle.
  if (kind == kSearchWorker && source_edit_->toPlainText() != source_text_at_search_) idle_ticks_ = 0;
}

}  // namespace quillon
