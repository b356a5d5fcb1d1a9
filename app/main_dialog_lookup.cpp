// MainDialog: the lookup flow. Typing looks up the nearest headword, the
// word list moves to it and the translation view shows its translations
// (or the not-found notice); a double click on a translation looks it up in
// the other direction; the direction, the pages and the two workers are
// switched from here. Decisions without widgets are LookupFlow's.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/font_table.h"
#include "app/main_dialog.h"

#include "input/virtual_keyboard.h"
#include "app/worker_runner.h"
#include "controls/code_page_text.h"
#include "controls/icon_button_bar.h"
#include "engine/dictionary_database.h"
#include "views/filtered_list_page.h"
#include "views/headword_list_box.h"
#include "views/report_list_ctrl.h"
#include "views/search_results_page.h"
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
  word_list_page_->SelectIndex(1);
  word_list_page_->ShowSelectedTranslation();
}

void MainDialog::LookUpInput(const QString& text) {
  const LookupAnswer answer = flow_.LookUp(ToCodePage(text, sourceLanguage()));
  word_list_page_->SelectIndex(answer.index);
  word_list_page_->ShowSelectedTranslation();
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
  search_page_->ClearResults();
}

void MainDialog::ShowPage(int index) {
  // Every page shows its own translation; the view starts empty.
  ClearTranslation();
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
