#include "app/search_page_placeholder.h"

#include <QListWidget>
#include <QProgressBar>

#include "app/main_messages.h"
#include "controls/icon_button_bar.h"
#include "resources/resources.h"

namespace quillon {

namespace {

constexpr int kMargin = 2;
constexpr int kStopSize = 20;     // the stop button's square
constexpr int kStopIconSize = 16;

}  // namespace

SearchPagePlaceholder::SearchPagePlaceholder(QWidget* parent)
    : QWidget(parent),
      result_list_(new QListWidget(this)),
      progress_bar_(new QProgressBar(this)),
      stop_bar_(new IconButtonBar(this)) {
  result_list_->setObjectName(QStringLiteral("searchList"));
  progress_bar_->setObjectName(QStringLiteral("searchProgress"));
  progress_bar_->setTextVisible(false);
  progress_bar_->setRange(0, 1);
  progress_bar_->setValue(0);
  stop_bar_->setObjectName(QStringLiteral("searchStopBar"));
  stop_bar_->AddButton(QRect(0, 0, kStopSize, kStopSize), kStopIconSize, kSearchStopCommand,
                       IconButtonBar::IconSet::FromIds(kIconStop, kIconStop + 1));
  stop_bar_->SetDisabled(0, true);
  connect(stop_bar_, &IconButtonBar::commandTriggered, this, [this](int command) {
    if (command == kSearchStopCommand) emit stopRequested();
  });
}

bool SearchPagePlaceholder::isStopEnabled() const { return !stop_bar_->IsDisabled(0); }

void SearchPagePlaceholder::ClearResults() { result_list_->clear(); }

void SearchPagePlaceholder::AddResults(const QStringList& headwords) { result_list_->addItems(headwords); }

void SearchPagePlaceholder::SetProgressRange(int minimum, int maximum) { progress_bar_->setRange(minimum, maximum); }

void SearchPagePlaceholder::SetProgress(int position) {
  // A position outside the range stands at its nearer end, as the search's
  // closing 0 leaves the bar empty.
  progress_bar_->setValue(qBound(progress_bar_->minimum(), position, progress_bar_->maximum()));
}

void SearchPagePlaceholder::SetStopEnabled(bool enabled) { stop_bar_->SetDisabled(0, !enabled); }

void SearchPagePlaceholder::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width();
  const int h = height();
  const int bottom_top = h - kMargin - kStopSize;
  result_list_->setGeometry(kMargin, kMargin, w - 2 * kMargin, bottom_top - 2 * kMargin);
  progress_bar_->setGeometry(kMargin, bottom_top + 3, w - 3 * kMargin - kStopSize, kStopSize - 6);
  stop_bar_->setGeometry(w - kMargin - kStopSize, bottom_top, kStopSize, kStopSize);
}

}  // namespace quillon
