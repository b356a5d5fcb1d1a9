// The sliding window of the word list page: which headwords the list box
// holds, where it stands and where the scroll bar's thumb stands after each
// key, scroll-bar action or lookup. See word_list_window.h.

#include "views/word_list_window.h"

#include <algorithm>

namespace quillon {

namespace {

// Threshold rows of the slide rules.
constexpr int kLastOverlapTop = kWindowStride;  // top rows from here show only overlap rows
constexpr int kPageUpSlideRow = 10;             // Page Up on rows 0..10 slides back
constexpr int kLineUpSlideTop = kWindowStride - 1;

}  // namespace

std::vector<std::string> WindowRows(int32_t base, int32_t count, const HeadwordProvider& headword) {
  std::vector<std::string> rows;
  if (base < 0 || base >= count) return rows;
  const int32_t last = std::min(base + kWindowLength - 1, count - 1);
  rows.reserve(static_cast<size_t>(last - base + 1));
  std::string previous;
  for (int32_t i = base; i <= last; ++i) {
    std::string full = headword(i);
    const size_t cut = full.find(": ");
    // The first row has no previous headword in the window: always in full.
    if (i > base && cut != std::string::npos && previous.size() >= cut &&
        previous.compare(0, cut, full, 0, cut) == 0) {
      rows.push_back(kContinuationMark + full.substr(cut + 1));
    } else {
      rows.push_back(full);
    }
    previous = std::move(full);
  }
  return rows;
}

WindowView WordListWindow::Reset(int32_t count) {
  count_ = std::max<int32_t>(count, 0);
  position_row_ = 0;
  window_index_ = 0;
  filled_ = true;
  WindowView view = ViewOf(true, 0);
  view.selection = RowSelection::kNone;
  return view;
}

void WordListWindow::SetVisibleRows(int rows) { visible_rows_ = std::clamp(rows, 1, kMaxVisibleRows); }

int WordListWindow::rowCount() const {
  const int32_t left = count_ - base();
  return left <= 0 ? 0 : static_cast<int>(std::min(left, kWindowLength));
}

int WordListWindow::maxTopRow() const { return std::max(0, rowCount() - visible_rows_); }

int WordListWindow::ClampTop(int top) const { return std::clamp(top, 0, maxTopRow()); }

WindowView WordListWindow::ViewOf(bool refill, int top_row) const {
  WindowView view;
  view.refill = refill;
  view.base = base();
  view.top_row = ClampTop(top_row);
  view.thumb = position_row_ / kScrollUnit;
  return view;
}

std::optional<WindowView> WordListWindow::SelectIndex(int32_t index) {
  if (index < 0 || index >= count_) return std::nullopt;
  position_row_ = index;
  const int32_t window = index / kWindowStride;
  const bool refill = window != window_index_ || !filled_;
  window_index_ = window;
  filled_ = true;
  const int row = static_cast<int>(index % kWindowStride);
  // One row of context above the selection, except at the very first headword.
  WindowView view = ViewOf(refill, index == 0 ? 0 : std::max(row - 1, 0));
  view.selection = RowSelection::kRow;
  view.selected_row = row;
  return view;
}

WindowView WordListWindow::Key(ListKey key, int caret_row, int top_row) {
  const int rows = rowCount();
  if (rows == 0) return ViewOf(false, 0);
  const int top = ClampTop(top_row);
  const int page = visible_rows_;
  int caret = (caret_row < 0 || caret_row >= rows) ? top : caret_row;
  const int32_t at = base() + top;  // the headword on the top row
  const int32_t last = count_ - 1;

  // First positionRow and the slide of the window, keeping the caret on its
  // headword (rows renumber by 150); then the list box's own move.
  bool slide = false;
  int new_top = top;
  switch (key) {
    case ListKey::kUp:
      position_row_ = (caret == top && at > 0) ? at - 1 : at;
      // The first window has nothing before it, whatever the thumb says.
      if (caret == 0 && position_row_ / kScrollUnit != 0 && window_index_ > 0) {
        --window_index_;
        slide = true;
        new_top = kWindowStride;
        caret += kWindowStride;
      }
      caret = std::max(caret - 1, 0);
      break;
    case ListKey::kDown:
      position_row_ = at < last ? at + 1 : at;
      // A caret in the overlap moves on in the next window once the view
      // shows only overlap rows, or once it stands on the window's last row
      // (a caret scrolled out of view by the scroll bar). A caret above the
      // overlap still has room in this window. Either way the next window
      // exists, since this one holds more than 150 rows.
      if (caret >= kWindowStride && (top >= kLastOverlapTop || caret == rows - 1)) {
        ++window_index_;
        slide = true;
        new_top = 1;
        caret -= kWindowStride;
      }
      caret += 1;
      break;
    case ListKey::kPageDown:
      position_row_ = at < last - kScrollPageRows ? at + kScrollPageRows : last;
      if (caret >= kWindowStride) {
        ++window_index_;
        slide = true;
        new_top = 1;
        caret -= kWindowStride;
      }
      caret += page - 1;
      break;
    case ListKey::kPageUp:
      position_row_ = at > kScrollPageRows ? at - kScrollPageRows : 0;
      if (caret <= kPageUpSlideRow && position_row_ / kScrollUnit != 0 && window_index_ > 0) {
        --window_index_;
        slide = true;
        new_top = kWindowStride;
        caret += kWindowStride;
      }
      caret = std::max(caret - (page - 1), 0);
      break;
    case ListKey::kHome:
      position_row_ = 0;
      window_index_ = 0;
      slide = true;
      new_top = 0;
      caret = 0;
      break;
    case ListKey::kEnd:
      position_row_ = last;
      window_index_ = last / kWindowStride;
      slide = true;
      new_top = static_cast<int>(last % kWindowStride);
      caret = new_top;  // the window's last row: the list box's End keeps it
      break;
    case ListKey::kOther: {
      position_row_ = at;
      WindowView view = ViewOf(false, top);
      view.standard_action = true;
      return view;
    }
  }

  // The list box's move ends on a row of the (new) window and scrolls it
  // into view, as little as possible.
  caret = std::clamp(caret, 0, rowCount() - 1);
  new_top = ClampTop(new_top);
  if (caret < new_top) {
    new_top = caret;
  } else if (caret >= new_top + page) {
    new_top = caret - page + 1;
  }
  WindowView view = ViewOf(slide, new_top);
  view.selection = RowSelection::kRow;
  view.selected_row = caret;
  return view;
}

WindowView WordListWindow::Scroll(ScrollCode code, int32_t thumb, int top_row) {
  const int top = ClampTop(top_row);
  const int32_t at = base() + top;
  const int32_t last = count_ - 1;
  if (count_ == 0) return ViewOf(false, 0);

  auto slide_to = [this](int32_t window, int new_top) {
    window_index_ = window;
    WindowView view = ViewOf(true, new_top);
    view.selection = RowSelection::kNone;
    return view;
  };

  switch (code) {
    case ScrollCode::kLineUp:
      position_row_ = at > 0 ? at - 1 : at;
      if (position_row_ == 0) return ViewOf(false, 0);
      if (top > 0) return ViewOf(false, top - 1);
      return slide_to(window_index_ - 1, kLineUpSlideTop);
    case ScrollCode::kLineDown:
      position_row_ = at < last ? at + 1 : at;
      if (top <= kLastOverlapTop) return ViewOf(false, top + 1);
      return slide_to(window_index_ + 1, top + 1 - kWindowStride);
    case ScrollCode::kPageUp:
      position_row_ = at > kScrollPageRows ? at - kScrollPageRows : 0;
      if (top - kScrollPageRows > 0) return ViewOf(false, top - kScrollPageRows);
      if (window_index_ > 0) return slide_to(window_index_ - 1, top - kScrollPageRows + kWindowStride);
      return ViewOf(false, 0);
    case ScrollCode::kPageDown:
      position_row_ = at < last - kScrollPageRows ? at + kScrollPageRows : last;
      if (top + kScrollPageRows <= kLastOverlapTop) return ViewOf(false, top + kScrollPageRows);
      if (base() + kWindowStride < count_) {
        return slide_to(window_index_ + 1, top + kScrollPageRows - kWindowStride);
      }
      return ViewOf(false, top + kScrollPageRows);
    case ScrollCode::kThumbPosition:
    case ScrollCode::kThumbTrack: {
      const int32_t t = std::clamp<int32_t>(thumb, 0, scrollMaximum());
      position_row_ = std::min(kScrollUnit * t, last);
      const int row = static_cast<int>(position_row_ % kWindowStride);
      WindowView view = slide_to(position_row_ / kWindowStride, position_row_ == 0 ? 0 : std::max(row - 1, 0));
      filled_ = true;
      view.thumb = t;
      return view;
    }
    case ScrollCode::kEndScroll:
    case ScrollCode::kOther:
      break;
  }
  return ViewOf(false, top);
}

}  // namespace quillon
