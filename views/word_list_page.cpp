// The word list page: a headword list and its scroll bar over the whole
// index, moved by WordListWindow. See word_list_page.h.

#include "views/word_list_page.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <qdrawutil.h>

#include "controls/code_page_text.h"
#include "views/headword_list_box.h"

namespace quillon {

namespace {

// The page's frame is two pixels wide on every side.
constexpr int kFrame = 2;

// The keys the page moves the window for; everything else is the list's.
ListKey ListKeyOf(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      return ListKey::kUp;
    case Qt::Key_Down:
    case Qt::Key_Right:
      return ListKey::kDown;
    case Qt::Key_PageUp:
      return ListKey::kPageUp;
    case Qt::Key_PageDown:
      return ListKey::kPageDown;
    case Qt::Key_Home:
      return ListKey::kHome;
    case Qt::Key_End:
      return ListKey::kEnd;
    default:
      return ListKey::kOther;
  }
}

// Scroll-bar actions as WordListWindow names them. Dragging the thumb is
// SliderMove; letting it go arrives separately (sliderReleased).
ScrollCode ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollCode::kLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollCode::kLineDown;
    case QAbstractSlider::SliderPageStepSub:
      return ScrollCode::kPageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return ScrollCode::kPageDown;
    case QAbstractSlider::SliderMove:
      return ScrollCode::kThumbTrack;
    default:
      return ScrollCode::kOther;
  }
}

}  // namespace

WordListPage::WordListPage(DictionaryDatabase* database, QWidget* parent)
    : QWidget(parent),
      database_(database),
      list_(new HeadwordListBox(this)),
      scroll_bar_(new QScrollBar(Qt::Vertical, this)),
      dwell_timer_(new QTimer(this)) {
  list_->SetMaxVisibleRows(kMaxVisibleRows);
  list_->SetKeyHandler([this](const QKeyEvent& event) { return HandleKey(event); });
  // A row may show "» fast" for "run: fast": copies and the filtered list
  // take the headword the row stands for.
  list_->SetRowHeadword([this](int row) {
    const int32_t index = window_.HeadwordAt(row);
    return index < 0 ? std::string() : database_->GetHeadword(index, source_language_);
  });
  connect(list_, &HeadwordListBox::selectionChangedByUser, this, &WordListPage::HandleUserSelection);
  connect(list_, &HeadwordListBox::doubleClickedByUser, this, &WordListPage::HandleDoubleClick);
  connect(list_, &HeadwordListBox::wheelStepped, this, &WordListPage::StepLine);

  // The thumb stands for a place in the index, not for a share of it: the
  // page moves it itself after every action.
  scroll_bar_->setRange(0, 0);
  scroll_bar_->setSingleStep(1);
  scroll_bar_->setPageStep(1);
  scroll_bar_->setFocusPolicy(Qt::NoFocus);
  scroll_bar_->setContextMenuPolicy(Qt::NoContextMenu);  // its "Scroll here" would bypass the page
  connect(scroll_bar_, &QScrollBar::actionTriggered, this, &WordListPage::HandleScrollAction);
  connect(scroll_bar_, &QScrollBar::sliderReleased, this, &WordListPage::HandleThumbReleased);

  dwell_timer_->setInterval(kDwellIntervalMs);
  connect(dwell_timer_, &QTimer::timeout, this, &WordListPage::CountDwellTick);
  dwell_timer_->start();
  LayOut();
}

WordListPage::~WordListPage() {
  dwell_timer_->stop();
  list_->clear();
}

void WordListPage::SetLanguages(int source_language, int target_language) {
  source_language_ = source_language;
  target_language_ = target_language;
  list_->SetLanguageId(source_language);
}

void WordListPage::SetSourceFont(const QFont& font) { list_->setFont(font); }

void WordListPage::Reset() {
  const WindowView view = window_.Reset(static_cast<int32_t>(database_->currentCount()));
  scroll_bar_->setRange(0, window_.scrollMaximum());
  Apply(view);
}

void WordListPage::SelectIndex(int32_t index) {
  window_.SetVisibleRows(list_->visibleRows());
  if (const auto view = window_.SelectIndex(index)) Apply(*view);
}

void WordListPage::ShowSelectedTranslation() {
  dwell_ticks_ = 0;
  const int32_t index = selectedIndex();
  if (index < 0) return;
  const TranslationResult result = database_->GetTranslation(index, source_language_, target_language_, false);
  emit translationReady(result);
}

int32_t WordListPage::selectedIndex() const {
  const int row = list_->selectedRow();
  return row < 0 ? -1 : window_.HeadwordAt(row);
}

void WordListPage::CountDwellTick() {
  const bool shown = host_.wordListShown ? host_.wordListShown() : !isHidden();
  if (dwell_ticks_ == kDwellTicksToFile && shown) {
    const std::optional<QString> first = host_.firstHistoryEntry ? host_.firstHistoryEntry() : std::nullopt;
    const int32_t index = selectedIndex();
    if (index >= 0) {
      const QString candidate = FromCodePage(database_->GetHeadword(index, source_language_), source_language_);
      // An empty history has no entry 0 for any headword to equal.
      if (!first || candidate != *first) emit historyEntryRequested(candidate);
    }
  }
  ++dwell_ticks_;
}

bool WordListPage::HandleKey(const QKeyEvent& event) {
  const ListKey key = ListKeyOf(event.key());
  window_.SetVisibleRows(list_->visibleRows());
  const int32_t before = selectedIndex();
  const WindowView view = window_.Key(key, list_->selectedRow(), list_->topRow());
  Apply(view);
  if (view.standard_action) return false;
  // Like a list box, report a move only when it selected another headword.
  if (selectedIndex() != before) HandleUserSelection();
  return true;
}

void WordListPage::HandleScrollAction(int action) {
  window_.SetVisibleRows(list_->visibleRows());
  const WindowView view = window_.Scroll(ScrollCodeOf(action), scroll_bar_->sliderPosition(), list_->topRow());
  Apply(view, true);
}

void WordListPage::HandleThumbReleased() {
  window_.SetVisibleRows(list_->visibleRows());
  Apply(window_.Scroll(ScrollCode::kThumbPosition, scroll_bar_->sliderPosition(), list_->topRow()));
  Apply(window_.Scroll(ScrollCode::kEndScroll, 0, list_->topRow()));
}

void WordListPage::StepLine(bool down) {
  scroll_bar_->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

void WordListPage::HandleUserSelection() {
  emit selectionChanged();
  const int32_t index = selectedIndex();
  if (index >= 0) list_->SetFullHeadword(database_->GetHeadword(index, source_language_));
  ShowSelectedTranslation();
}

void WordListPage::HandleDoubleClick() {
  const int32_t index = selectedIndex();
  if (index >= 0) emit addToFilteredRequested(database_->GetHeadword(index, source_language_));
}

void WordListPage::Apply(const WindowView& view, bool inside_scroll_action) {
  if (view.refill) Refill(view.base);
  if (view.selection == RowSelection::kNone) list_->SelectRow(-1);
  if (view.selection == RowSelection::kRow) list_->SelectRow(view.selected_row);
  list_->SetTopRow(view.top_row);
  // Inside an action the bar takes its value from the slider position after
  // the handler returns; elsewhere setValue moves the thumb without an action.
  if (inside_scroll_action) {
    scroll_bar_->setSliderPosition(view.thumb);
  } else {
    scroll_bar_->setValue(view.thumb);
  }
}

void WordListPage::Refill(int32_t base) {
  const std::vector<std::string> rows = WindowRows(
      base, window_.count(), [this](int32_t i) { return database_->GetHeadword(i, source_language_); });
  QStringList texts;
  texts.reserve(static_cast<int>(rows.size()));
  for (const std::string& row : rows) texts << FromCodePage(row, source_language_);
  list_->SetRows(texts);
}

void WordListPage::LayOut() {
  const int bar_width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_bar_);
  const int w = width();
  const int h = height();
  scroll_bar_->setGeometry(w - bar_width - kFrame, kFrame, bar_width, std::max(0, h - 2 * kFrame));
  list_->setGeometry(kFrame, kFrame, std::max(0, w - bar_width - 2 * kFrame), std::max(0, h - 2 * kFrame));
}

void WordListPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void WordListPage::paintEvent(QPaintEvent*) {
  // A sunken double frame, kFrame pixels on every side around the list and
  // the bar: shadow over light outside, dark shadow over midlight inside.
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

}  // namespace quillon
