// The search results page: the result list, the progress bar and the stop
// button. See search_results_page.h.

#include "views/search_results_page.h"

#include <QProgressBar>
#include <QStringList>

#include "controls/code_page_text.h"
#include "controls/icon_button_bar.h"
#include "resources/resources.h"
#include "views/headword_list_box.h"

namespace quillon {

namespace {

// The stop button sends this command (the window's 0x407).
constexpr int kStopCommand = 0x407;
constexpr int kMargin = 2;
constexpr int kStopSize = 18;  // the stop button's square
constexpr int kStopIconSize = 16;
constexpr int kBarGap = 3;  // between the list and the progress bar

}  // namespace

SearchResultsPage::SearchResultsPage(DictionaryDatabase* database, QWidget* parent)
    : QWidget(parent),
      database_(database),
      list_(new HeadwordListBox(this)),
      progress_bar_(new QProgressBar(this)),
      stop_bar_(new IconButtonBar(this)) {
  list_->setObjectName(QStringLiteral("searchList"));
  list_->SetScrollsItself(true);
  progress_bar_->setObjectName(QStringLiteral("searchProgress"));
  progress_bar_->setTextVisible(false);
  progress_bar_->setRange(1, 1000);
  progress_bar_->setValue(1);
  stop_bar_->setObjectName(QStringLiteral("searchStopBar"));
  const int stop = stop_bar_->AddButton(QRect(0, 0, kStopSize, kStopSize), kStopIconSize, kStopCommand,
                                        IconButtonBar::IconSet::FromIds(kIconStop, kIconStop + 1));
  // Greyed while no search runs: a red square that looked live would invite
  // clicks that do nothing.
  stop_bar_->SetToolTip(stop, tr("Stop"));
  stop_bar_->SetDisabled(0, true);

  connect(stop_bar_, &IconButtonBar::commandTriggered, this, [this](int command) {
    if (command == kStopCommand) emit stopRequested();
  });
  connect(list_, &HeadwordListBox::selectionChangedByUser, this, &SearchResultsPage::ShowResultTranslation);
  connect(list_, &HeadwordListBox::doubleClickedByUser, this, &SearchResultsPage::AddSelectedToFiltered);
  connect(list_, &HeadwordListBox::addToFilteredRequested, this, &SearchResultsPage::addToFilteredRequested);
  connect(list_, &HeadwordListBox::wheelStepped, this, &SearchResultsPage::wheelStepped);
}

bool SearchResultsPage::isStopEnabled() const { return !stop_bar_->IsDisabled(0); }

void SearchResultsPage::SetLanguages(int source_language, int target_language) {
  source_language_ = source_language;
  target_language_ = target_language;
  list_->SetLanguageId(source_language);
}

void SearchResultsPage::SetSourceFont(const QFont& font) { list_->setFont(font); }

void SearchResultsPage::ClearResults() { list_->clear(); }

void SearchResultsPage::AddResults(const std::vector<std::string>& headwords) {
  QStringList texts;
  texts.reserve(static_cast<int>(headwords.size()));
  for (const std::string& headword : headwords) texts.append(FromCodePage(headword, source_language_));
  list_->addItems(texts);
}

void SearchResultsPage::SetProgressRange(int minimum, int maximum) { progress_bar_->setRange(minimum, maximum); }

void SearchResultsPage::SetProgress(int position) {
  progress_bar_->setValue(qBound(progress_bar_->minimum(), position, progress_bar_->maximum()));
}

void SearchResultsPage::SetStopEnabled(bool enabled) { stop_bar_->SetDisabled(0, !enabled); }

void SearchResultsPage::ShowResultTranslation() {
  const int row = list_->selectedRow();
  if (row < 0) {
    emit translationCleared();
    return;
  }
  const std::string text = list_->RowHeadwordOf(row);
  const int32_t index = database_->FindEntry(text.c_str(), source_language_, /*exact=*/true);
  if (index < 0) {
    emit translationCleared();
    return;
  }
  emit translationReady(database_->GetTranslation(index, source_language_, target_language_, false));
}

void SearchResultsPage::AddSelectedToFiltered() { list_->AddSelectedRowToFiltered(); }

void SearchResultsPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width();
  const int bottom_top = height() - kMargin - kStopSize;
  list_->setGeometry(kMargin, kMargin, w - 2 * kMargin, bottom_top - kBarGap - kMargin);
  progress_bar_->setGeometry(kMargin, bottom_top + 2, w - 3 * kMargin - kStopSize, kStopSize - 4);
  stop_bar_->setGeometry(w - kMargin - kStopSize, bottom_top, kStopSize, kStopSize);
}

}  // namespace quillon
