// WordListWindow is the arithmetic of the word list page, without widgets.
//
// A direction's index can hold far more headwords than a list box should
// carry, so the page's list box holds a window of at most 164 consecutive
// headwords, starting at a multiple of 150 (consecutive windows overlap by 14
// rows), and a separate scroll bar spans the whole index in units of 10
// headwords. Every movement over the index slides that window:
//
//   row r of the list box  = headword 150 * windowIndex + r
//   scroll bar thumb       = positionRow / 10, range 0 .. N / 10
//
// Each operation takes what the list box shows now (its top row and the row
// of its caret) and answers with a WindowView: what the page must do to the
// list box and the scroll bar, in order (re-fill, top row, selection, thumb).
// The page only applies it; it never computes a row itself.
//
// Keys carry out the list box's own move too (one row, one page, first or
// last row, as a Windows list box does: a page is the number of fully
// visible rows less one), so that across the windows the keys behave as in
// one long list. Rows the list box cannot show (a top row past the last full
// page) are clamped here exactly as the list box clamps them.
//
// WindowRows() gives the texts of a window's rows, with the continuation mark
// for headwords that repeat the key of the headword before them.
//
// Not thread-safe; the page owns one on the user-interface thread.

#ifndef QUILLON_VIEWS_WORD_LIST_WINDOW_H_
#define QUILLON_VIEWS_WORD_LIST_WINDOW_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

constexpr int32_t kWindowStride = 150;  // window bases are multiples of this
constexpr int32_t kWindowLength = 164;  // rows a window holds at most
constexpr int32_t kScrollUnit = 10;     // headwords per scroll-bar unit
constexpr int32_t kScrollPageRows = 10; // rows a page key or page scroll moves positionRow
// The slide rules only work while the list box shows few enough rows: Down
// slides once the top row reaches 150 (at most 14 rows then fit below it),
// a scroll-bar line down slides once the top row passes 150 (at most 13),
// and Page Up slides only for a caret on rows 0 to 10, so a page move (one
// less than the visible rows) from row 11 must still stay inside the window
// (at most 12). The list box therefore never shows more than 12 full rows;
// the page makes its rows taller rather than show more.
constexpr int kMaxVisibleRows = 12;
// First byte of a row whose headword repeats the key ("run: ") of the one
// before it: "»" in Windows-1252 and in Windows-1254.
constexpr char kContinuationMark = '\xBB';

// Keys the page reacts to. Left acts as Up and Right as Down.
enum class ListKey { kUp, kDown, kPageUp, kPageDown, kHome, kEnd, kOther };

// Scroll-bar actions, as the bar reports them.
enum class ScrollCode {
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kThumbPosition,  // the thumb was let go at a position
  kThumbTrack,     // the thumb is being dragged
  kEndScroll,      // a scroll-bar action ended
  kOther,          // top, bottom and anything else: nothing changes
};

// What the list box's selection becomes.
enum class RowSelection {
  kKeep,  // as it is
  kNone,  // no row selected
  kRow,   // WindowView::selected_row selected (and the caret on it)
};

// What the page must do to its list box and scroll bar after an operation.
struct WindowView {
  bool refill = false;           // re-fill the list box with the rows of the window at base
  int32_t base = 0;              // the window's first headword number
  int top_row = 0;               // the list box's top row
  RowSelection selection = RowSelection::kKeep;
  int selected_row = -1;         // with RowSelection::kRow
  int32_t thumb = 0;             // the scroll bar's thumb position
  bool standard_action = false;  // a key the list box carries out by itself
};

// Gives the headword with a number (code-page bytes); "<Error>" or any other
// text for a number it cannot decode.
using HeadwordProvider = std::function<std::string(int32_t)>;

// The row texts of the window that starts at headword `base` of `count`:
// headwords base .. min(base + 163, count - 1). A headword "key: rest" whose
// previous headword begins with key shows as the mark, a blank and rest; the
// first row is always shown in full.
// REQUIRES: base >= 0.
std::vector<std::string> WindowRows(int32_t base, int32_t count, const HeadwordProvider& headword);

class WordListWindow {
 public:
  WordListWindow() = default;

  // A new direction with `count` headwords: the window goes back to the
  // first headword and is re-filled; no row is selected.
  WindowView Reset(int32_t count);

  // Rows the list box shows in full; the page tells it on every resize.
  // Clamped to 1 .. kMaxVisibleRows.
  void SetVisibleRows(int rows);
  int visibleRows() const { return visible_rows_; }

  int32_t count() const { return count_; }
  // The headword number the thumb stands for.
  int32_t positionRow() const { return position_row_; }
  int32_t windowIndex() const { return window_index_; }
  int32_t base() const { return kWindowStride * window_index_; }
  // Rows of the current window: min(164, count - base).
  int rowCount() const;
  // The highest top row the list box takes: rowCount() less the visible
  // rows, not below 0.
  int maxTopRow() const;
  // The scroll bar's range is 0 .. scrollMaximum().
  int32_t scrollMaximum() const { return count_ / kScrollUnit; }
  // The headword shown on a row of the current window.
  int32_t HeadwordAt(int row) const { return base() + row; }

  // Moves to headword `index`: the window that holds it (re-filled only when
  // the window changes), one row of context above it, the row selected.
  // Nothing (nullopt) for an index outside 0 .. count - 1.
  std::optional<WindowView> SelectIndex(int32_t index);

  // A key pressed in the list box. caret_row is the selected row, or -1 when
  // no row is selected (the caret then stands on the top row). For kOther
  // the answer only moves the thumb and asks for the standard action.
  WindowView Key(ListKey key, int caret_row, int top_row);

  // A scroll-bar action. `thumb` is the bar's thumb position for
  // kThumbPosition and kThumbTrack, ignored otherwise. A slide leaves no row
  // selected; a move inside the window keeps the selection.
  WindowView Scroll(ScrollCode code, int32_t thumb, int top_row);

 private:
  int ClampTop(int top) const;
  WindowView ViewOf(bool refill, int top_row) const;

  int32_t count_ = 0;
  int32_t position_row_ = 0;
  int32_t window_index_ = 0;
  int visible_rows_ = 1;
  bool filled_ = false;  // the list box holds the current window's rows
};

}  // namespace quillon

#endif  // QUILLON_VIEWS_WORD_LIST_WINDOW_H_
