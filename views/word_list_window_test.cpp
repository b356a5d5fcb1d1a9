// Tests of the word list's sliding window: where windows start and end, the
// key and scroll-bar rules at the window edges, the continuation rows, and a
// walk over whole lists beside a model of one long list.

#include "views/word_list_window.h"

#include <QTest>

#include <random>

namespace quillon {
namespace {

// A list box as the page keeps it: the window it holds, its top row and its
// selection, changed only by applying WindowViews.
struct ListBoxModel {
  int32_t base = -1;
  int rows = 0;
  int top = 0;
  int selected = -1;
  int32_t thumb = 0;

  void Apply(const WordListWindow& window, const WindowView& view) {
    if (view.refill) {
      base = view.base;
      rows = static_cast<int>(WindowRows(view.base, window.count(), [](int32_t) { return std::string("w"); }).size());
      selected = -1;  // a re-filled list box has no selection
    }
    QCOMPARE(view.base, window.base());
    QCOMPARE(base, window.base());
    QCOMPARE(rows, window.rowCount());
    QVERIFY2(view.top_row >= 0 && view.top_row <= window.maxTopRow(), "top row the list box cannot take");
    top = view.top_row;
    if (view.selection == RowSelection::kNone) selected = -1;
    if (view.selection == RowSelection::kRow) {
      QVERIFY(view.selected_row >= 0 && view.selected_row < rows);
      selected = view.selected_row;
    }
    thumb = view.thumb;
    QVERIFY(thumb >= 0 && thumb <= window.scrollMaximum());
  }
  int32_t TopHeadword() const { return base + top; }
  // The headword under the caret: the selection, else the top row.
  int32_t CaretHeadword() const { return base + (selected >= 0 ? selected : top); }
};

class WordListWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowStarts_data();
  void windowStarts();
  void selectIndex_data();
  void selectIndex();
  void selectIndexRefillsOnlyOnNewWindow();
  void end_data();
  void end();
  void thumbPosition_data();
  void thumbPosition();
  void upOnFirstRowOfWindow();
  void downSlidesAtWindowEnd();
  void downSlidesForCaretOutOfView();
  void pagesAcrossWindows();
  void scrollRules_data();
  void scrollRules();
  void continuationRows_data();
  void continuationRows();
  void firstRowOfWindowInFull();
  void walkBehavesAsOneLongList_data();
  void walkBehavesAsOneLongList();
};

void WordListWindowTest::windowStarts_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("base");
  QTest::addColumn<int>("rows");
  QTest::newRow("first window") << 1000 << 0 << 0 << 164;
  QTest::newRow("row 149 still in window 0") << 1000 << 149 << 0 << 164;
  QTest::newRow("row 150 opens window 1") << 1000 << 150 << 150 << 164;
  QTest::newRow("window 750 holds 750..913") << 1000 << 750 << 750 << 164;
  QTest::newRow("window 900 holds 100 rows") << 1000 << 999 << 900 << 100;
  QTest::newRow("base + 163 = N holds 163 rows") << 913 << 800 << 750 << 163;
  QTest::newRow("base + 163 = N - 1 holds 164 rows") << 914 << 800 << 750 << 164;
  QTest::newRow("one headword") << 1 << 0 << 0 << 1;
}

void WordListWindowTest::windowStarts() {
  QFETCH(int, count);
  QFETCH(int, index);
  QFETCH(int, base);
  QFETCH(int, rows);
  WordListWindow window;
  window.Reset(count);
  QVERIFY(window.SelectIndex(index).has_value());
  QCOMPARE(window.base(), base);
  QCOMPARE(window.windowIndex(), base / kWindowStride);
  QCOMPARE(window.rowCount(), rows);
  const auto texts = WindowRows(base, count, [](int32_t i) { return std::to_string(i); });
  QCOMPARE(static_cast<int>(texts.size()), rows);
  QCOMPARE(texts.front(), std::to_string(base));
  QCOMPARE(texts.back(), std::to_string(base + rows - 1));  // never a row past the last headword
}

void WordListWindowTest::selectIndex_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("done");
  QTest::addColumn<int>("base");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("row");
  // N = 1000, 12 visible rows.
  QTest::newRow("negative is ignored") << -1 << false << 0 << 0 << 0;
  QTest::newRow("past the end is ignored") << 1000 << false << 0 << 0 << 0;
  QTest::newRow("headword 0: no context row") << 0 << true << 0 << 0 << 0;
  QTest::newRow("headword 1: row 0 above it") << 1 << true << 0 << 0 << 1;
  QTest::newRow("one row of context") << 42 << true << 0 << 41 << 42;
  QTest::newRow("window start") << 150 << true << 150 << 0 << 0;
  QTest::newRow("last headword: top clamped") << 999 << true << 900 << 88 << 99;
}

void WordListWindowTest::selectIndex() {
  QFETCH(int, index);
  QFETCH(bool, done);
  QFETCH(int, base);
  QFETCH(int, top);
  QFETCH(int, row);
  WordListWindow window;
  window.Reset(1000);
  window.SetVisibleRows(12);
  const auto view = window.SelectIndex(index);
  QCOMPARE(view.has_value(), done);
  if (!done) {
    QCOMPARE(window.positionRow(), 0);
    return;
  }
  QCOMPARE(view->base, base);
  QCOMPARE(view->top_row, top);
  QCOMPARE(view->selection, RowSelection::kRow);
  QCOMPARE(view->selected_row, row);
  QCOMPARE(window.positionRow(), index);
  QCOMPARE(view->thumb, index / 10);
}

void WordListWindowTest::selectIndexRefillsOnlyOnNewWindow() {
  WordListWindow window;
  QVERIFY(window.SelectIndex(0) == std::nullopt);  // nothing to select before Reset
  window.Reset(1000);
  QVERIFY(!window.SelectIndex(20)->refill);  // Reset filled window 0
  QVERIFY(window.SelectIndex(160)->refill);
  QVERIFY(!window.SelectIndex(299)->refill);
  QVERIFY(window.SelectIndex(300)->refill);
}

void WordListWindowTest::end_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("base");
  QTest::addColumn<int>("row");
  QTest::newRow("N = 1000") << 1000 << 900 << 99;
  QTest::newRow("N a multiple of 150") << 1050 << 900 << 149;
  QTest::newRow("N = 1051: a one-row last window") << 1051 << 1050 << 0;
  QTest::newRow("N = 5: shorter than a page") << 5 << 0 << 4;
}

void WordListWindowTest::end() {
  QFETCH(int, count);
  QFETCH(int, base);
  QFETCH(int, row);
  WordListWindow window;
  window.Reset(count);
  window.SetVisibleRows(12);
  const WindowView view = window.Key(ListKey::kEnd, 3, 0);
  QVERIFY(view.refill);
  QCOMPARE(view.base, base);
  QCOMPARE(view.selected_row, row);
  QCOMPARE(view.base + view.selected_row, count - 1);
  QCOMPARE(view.top_row, std::max(0, row - 11));  // the last row at the bottom of the view
  QCOMPARE(window.positionRow(), count - 1);
  QCOMPARE(view.thumb, (count - 1) / 10);

  const WindowView home = window.Key(ListKey::kHome, view.selected_row, view.top_row);
  QVERIFY(home.refill);
  QCOMPARE(home.base, 0);
  QCOMPARE(home.top_row, 0);
  QCOMPARE(home.selected_row, 0);
  QCOMPARE(home.thumb, 0);
}

void WordListWindowTest::thumbPosition_data() {
  QTest::addColumn<int>("thumb");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("base");
  QTest::addColumn<int>("topHeadword");
  QTest::newRow("thumb 0") << 0 << 0 << 0 << 0;
  QTest::newRow("thumb 1: one row above 10") << 1 << 10 << 0 << 9;
  QTest::newRow("thumb 15: 150 on top") << 15 << 150 << 150 << 150;
  QTest::newRow("thumb 16: 159 on top, above 160") << 16 << 160 << 150 << 159;
  QTest::newRow("thumb at the maximum: last headword") << 100 << 999 << 900 << 988;
  QTest::newRow("thumb past the maximum is the maximum") << 500 << 999 << 900 << 988;
}

void WordListWindowTest::thumbPosition() {
  QFETCH(int, thumb);
  QFETCH(int, position);
  QFETCH(int, base);
  QFETCH(int, topHeadword);
  for (ScrollCode code : {ScrollCode::kThumbTrack, ScrollCode::kThumbPosition}) {
    WordListWindow window;
    window.Reset(1000);
    window.SetVisibleRows(12);
    window.SelectIndex(500);
    const WindowView view = window.Scroll(code, thumb, 5);
    QVERIFY(view.refill);  // always, so a dragged thumb shows its headwords live
    QCOMPARE(window.positionRow(), position);
    QCOMPARE(view.base, base);
    QCOMPARE(view.base + view.top_row, topHeadword);
    QCOMPARE(view.selection, RowSelection::kNone);
    QCOMPARE(view.thumb, std::min(thumb, 100));
    // End of scroll puts the thumb where positionRow says.
    const WindowView end = window.Scroll(ScrollCode::kEndScroll, 0, view.top_row);
    QVERIFY(!end.refill);
    QCOMPARE(end.thumb, position / 10);
    QCOMPARE(end.top_row, view.top_row);
    QCOMPARE(end.selection, RowSelection::kKeep);
  }
}

void WordListWindowTest::upOnFirstRowOfWindow() {
  WordListWindow window;
  window.Reset(1000);
  window.SetVisibleRows(12);
  const auto at450 = window.SelectIndex(450);
  QCOMPARE(at450->base, 450);
  QCOMPARE(at450->selected_row, 0);
  const WindowView up = window.Key(ListKey::kUp, 0, at450->top_row);
  QVERIFY(up.refill);
  QCOMPARE(up.base, 300);
  QCOMPARE(up.selected_row, 149);
  QCOMPARE(up.base + up.selected_row, 449);
  QCOMPARE(up.top_row, 149);

  // Window 0 has nothing before it: only the list box acts.
  window.SelectIndex(0);
  const WindowView first = window.Key(ListKey::kUp, 0, 0);
  QVERIFY(!first.refill);
  QCOMPARE(first.base, 0);
  QCOMPARE(first.selected_row, 0);
  // Not even when the view was scrolled away from the caret.
  const WindowView scrolled = window.Key(ListKey::kUp, 0, 40);
  QVERIFY(!scrolled.refill);
  QCOMPARE(scrolled.base, 0);
  QCOMPARE(scrolled.selected_row, 0);
  QCOMPARE(scrolled.top_row, 0);
}

void WordListWindowTest::downSlidesAtWindowEnd() {
  WordListWindow window;
  window.Reset(1000);
  window.SetVisibleRows(12);
  window.SelectIndex(300);
  // Caret on the last row, the view at its lowest top row (152 for 12 rows).
  const WindowView down = window.Key(ListKey::kDown, 163, 152);
  QVERIFY(down.refill);
  QCOMPARE(down.base, 450);
  QCOMPARE(down.base + down.selected_row, 464);
  QVERIFY(down.top_row <= down.selected_row && down.selected_row < down.top_row + 12);

  // Walking Down from inside window 2 slides exactly once, with no jump.
  window.SelectIndex(440);
  ListBoxModel box;
  box.Apply(window, window.Reset(1000));
  box.Apply(window, *window.SelectIndex(440));
  int slides = 0;
  for (int32_t want = 441; want <= 480; ++want) {
    const WindowView view = window.Key(ListKey::kDown, box.selected, box.top);
    slides += view.refill;
    box.Apply(window, view);
    QCOMPARE(box.base + box.selected, want);
  }
  QCOMPARE(slides, 1);
  QCOMPARE(box.base, 450);
}

void WordListWindowTest::downSlidesForCaretOutOfView() {
  WordListWindow window;
  window.Reset(1000);
  window.SetVisibleRows(12);
  window.SelectIndex(300);
  // The scroll bar moved the view to the top while the caret stayed on the last row.
  const WindowView down = window.Key(ListKey::kDown, 163, 0);
  QCOMPARE(down.base + down.selected_row, 464);
  // The view at the bottom, the caret above the overlap: no slide, no negative row.
  window.SelectIndex(300);
  const WindowView stay = window.Key(ListKey::kDown, 3, 152);
  QVERIFY(!stay.refill);
  QCOMPARE(stay.base + stay.selected_row, 304);
}

void WordListWindowTest::pagesAcrossWindows() {
  WordListWindow window;
  ListBoxModel box;
  box.Apply(window, window.Reset(1000));
  window.SetVisibleRows(12);
  box.Apply(window, *window.SelectIndex(445));
  const struct {
    ListKey key;
    int32_t headword;
    int32_t base;
    bool slide;
  } steps[] = {
      {ListKey::kPageDown, 456, 300, false},  // caret 145: stays in window 2
      {ListKey::kPageDown, 467, 450, true},   // caret 156 is in the overlap: window 3
      {ListKey::kPageUp, 456, 450, false},    // caret 17
      {ListKey::kPageUp, 445, 300, true},     // caret 6: back to window 2
  };
  for (const auto& step : steps) {
    const WindowView view = window.Key(step.key, box.selected, box.top);
    QCOMPARE(view.refill, step.slide);
    box.Apply(window, view);
    QCOMPARE(box.base + box.selected, step.headword);
    QCOMPARE(box.base, step.base);
  }
}

void WordListWindowTest::scrollRules_data() {
  QTest::addColumn<int>("index");  // SelectIndex first
  QTest::addColumn<int>("top");    // then this top row
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("base");
  QTest::addColumn<int>("newTop");
  QTest::addColumn<int>("position");
  QTest::addColumn<bool>("slide");
  const int kLineUp = static_cast<int>(ScrollCode::kLineUp);
  const int kLineDown = static_cast<int>(ScrollCode::kLineDown);
  const int kPageUp = static_cast<int>(ScrollCode::kPageUp);
  const int kPageDown = static_cast<int>(ScrollCode::kPageDown);
  const int kOther = static_cast<int>(ScrollCode::kOther);
  // N = 1000, 12 visible rows.
  QTest::newRow("line up inside") << 300 << 5 << kLineUp << 300 << 4 << 304 << false;
  QTest::newRow("line up at window top slides") << 300 << 0 << kLineUp << 150 << 149 << 299 << true;
  QTest::newRow("line up to the first headword") << 0 << 1 << kLineUp << 0 << 0 << 0 << false;
  QTest::newRow("line up at the first headword") << 0 << 0 << kLineUp << 0 << 0 << 0 << false;
  QTest::newRow("line down inside") << 300 << 150 << kLineDown << 300 << 151 << 451 << false;
  QTest::newRow("line down past 150 slides") << 300 << 151 << kLineDown << 450 << 2 << 452 << true;
  QTest::newRow("line down at the end stays") << 999 << 88 << kLineDown << 900 << 88 << 989 << false;
  QTest::newRow("page up inside") << 300 << 50 << kPageUp << 300 << 40 << 340 << false;
  QTest::newRow("page up at top 10 slides") << 300 << 10 << kPageUp << 150 << 150 << 300 << true;
  QTest::newRow("page up in window 0") << 0 << 7 << kPageUp << 0 << 0 << 0 << false;
  QTest::newRow("page down inside") << 300 << 140 << kPageDown << 300 << 150 << 450 << false;
  QTest::newRow("page down past 150 slides") << 300 << 141 << kPageDown << 450 << 1 << 451 << true;
  QTest::newRow("page down in the last window") << 900 << 80 << kPageDown << 900 << 88 << 990 << false;
  QTest::newRow("top/bottom change nothing") << 300 << 20 << kOther << 300 << 20 << 300 << false;
}

void WordListWindowTest::scrollRules() {
  QFETCH(int, index);
  QFETCH(int, top);
  QFETCH(int, code);
  QFETCH(int, base);
  QFETCH(int, newTop);
  QFETCH(int, position);
  QFETCH(bool, slide);
  WordListWindow window;
  window.Reset(1000);
  window.SetVisibleRows(12);
  window.SelectIndex(index);
  const WindowView view = window.Scroll(static_cast<ScrollCode>(code), 0, top);
  QCOMPARE(view.refill, slide);
  QCOMPARE(view.base, base);
  QCOMPARE(view.top_row, newTop);
  QCOMPARE(window.positionRow(), position);
  QCOMPARE(view.thumb, position / 10);
  // A slide leaves no row selected; a move inside the window keeps it.
  QCOMPARE(view.selection, slide ? RowSelection::kNone : RowSelection::kKeep);
}

void WordListWindowTest::continuationRows_data() {
  // Byte strings, as the code pages keep them.
  QTest::addColumn<QByteArrayList>("headwords");
  QTest::addColumn<QByteArrayList>("rows");
  QTest::newRow("key repeated") << QByteArrayList{"ruin", "run: slow", "run: fast", "rust"}
                                << QByteArrayList{"ruin", "run: slow", "\xBB fast", "rust"};
  QTest::newRow("previous begins with the key") << QByteArrayList{"ab", "a: x"} << QByteArrayList{"ab", "\xBB x"};
  QTest::newRow("previous shorter than the key") << QByteArrayList{"ru", "run: x"} << QByteArrayList{"ru", "run: x"};
  QTest::newRow("compared with the full previous")
      << QByteArrayList{"run: a", "run: b", "run: c"} << QByteArrayList{"run: a", "\xBB b", "\xBB c"};
  QTest::newRow("colon without blank") << QByteArrayList{"a", "a:b"} << QByteArrayList{"a", "a:b"};
  QTest::newRow("only the first colon cuts") << QByteArrayList{"x: y", "x: y: z"} << QByteArrayList{"x: y", "\xBB y: z"};
  QTest::newRow("an error row is a row") << QByteArrayList{"<Error>", "<Error>"} << QByteArrayList{"<Error>", "<Error>"};
}

void WordListWindowTest::continuationRows() {
  QFETCH(QByteArrayList, headwords);
  QFETCH(QByteArrayList, rows);
  const auto got = WindowRows(0, static_cast<int32_t>(headwords.size()),
                              [&](int32_t i) { return headwords[i].toStdString(); });
  QByteArrayList texts;
  for (const std::string& row : got) texts << QByteArray::fromStdString(row);
  QCOMPARE(texts, rows);
}

void WordListWindowTest::firstRowOfWindowInFull() {
  std::vector<std::string> words(400);
  for (size_t i = 0; i < words.size(); ++i) words[i] = "w" + std::to_string(1000 + i);
  words[149] = "run: slow";
  words[150] = "run: fast";
  const HeadwordProvider provider = [&](int32_t i) { return words[static_cast<size_t>(i)]; };
  const auto window0 = WindowRows(0, 400, provider);
  const auto window1 = WindowRows(150, 400, provider);
  QCOMPARE(window0[150], std::string("\xBB fast"));
  QCOMPARE(window1[0], std::string("run: fast"));
  QVERIFY(WindowRows(400, 400, provider).empty());
}

void WordListWindowTest::walkBehavesAsOneLongList_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("page");
  for (int count : {1000, 1050, 1051, 1064, 913, 151, 5, 1}) {
    for (int page : {1, 2, 7, 11, 12}) {
      QTest::addRow("N=%d page=%d", count, page) << count << page;
    }
  }
}

// Every key moves the caret's headword exactly as in one long list with the
// same page; scroll-bar lines and pages move the top headword likewise.
void WordListWindowTest::walkBehavesAsOneLongList() {
  QFETCH(int, count);
  QFETCH(int, page);
  WordListWindow window;
  window.SetVisibleRows(page);
  ListBoxModel box;
  box.Apply(window, window.Reset(count));
  const int32_t last = count - 1;
  const int32_t lowest_top = std::max(0, count - page);

  auto press = [&](ListKey key) {
    if (QTest::currentTestFailed()) return;
    const int32_t from = box.CaretHeadword();
    int32_t want = from;
    switch (key) {
      case ListKey::kUp: want = std::max(from - 1, 0); break;
      case ListKey::kDown: want = std::min(from + 1, last); break;
      case ListKey::kPageUp: want = std::max(from - (page - 1), 0); break;
      case ListKey::kPageDown: want = std::min(from + (page - 1), last); break;
      case ListKey::kHome: want = 0; break;
      case ListKey::kEnd: want = last; break;
      case ListKey::kOther: break;
    }
    const WindowView view = window.Key(key, box.selected, box.top);
    box.Apply(window, view);
    QCOMPARE(box.base + box.selected, want);
    QVERIFY(box.top <= box.selected && box.selected < box.top + page);  // the caret is in view
    QCOMPARE(box.thumb, window.positionRow() / 10);
  };
  auto scroll = [&](ScrollCode code) {
    if (QTest::currentTestFailed()) return;
    const int32_t from = box.TopHeadword();
    const WindowView view = window.Scroll(code, 0, box.top);
    box.Apply(window, view);
    if (from > lowest_top) return;  // a thumb dropped near the end may stand lower
    int32_t want = from;
    if (code == ScrollCode::kLineUp) want = from - 1;
    if (code == ScrollCode::kLineDown) want = from + 1;
    if (code == ScrollCode::kPageUp) want = from - kScrollPageRows;
    if (code == ScrollCode::kPageDown) want = from + kScrollPageRows;
    want = std::clamp(want, 0, lowest_top);
    // A page or line down may slide into a last window of fewer rows than a
    // page (N = 151: headword 150 alone), which then stands on its top row.
    const int32_t last_base = last / kWindowStride * kWindowStride;
    if (box.TopHeadword() != want && box.base == last_base && last_base > lowest_top && box.top == 0) return;
    QCOMPARE(box.TopHeadword(), want);
  };

  // Straight runs over the whole list and back.
  press(ListKey::kHome);
  for (int32_t i = 0; i < count; ++i) press(ListKey::kDown);
  QCOMPARE(box.base + box.selected, last);
  for (int32_t i = 0; i < count; ++i) press(ListKey::kUp);
  QCOMPARE(box.base + box.selected, 0);
  for (int32_t i = 0; i <= count / std::max(page - 1, 1); ++i) press(ListKey::kPageDown);
  for (int32_t i = 0; i <= count / std::max(page - 1, 1); ++i) press(ListKey::kPageUp);
  for (int32_t i = 0; i < count + 2; ++i) scroll(ScrollCode::kLineDown);
  QCOMPARE(box.TopHeadword(), lowest_top);
  for (int32_t i = 0; i < count + 2; ++i) scroll(ScrollCode::kLineUp);
  QCOMPARE(box.TopHeadword(), 0);
  for (int32_t i = 0; i <= count / 10; ++i) scroll(ScrollCode::kPageDown);
  for (int32_t i = 0; i <= count / 10; ++i) scroll(ScrollCode::kPageUp);

  // Then everything mixed, with lookups and thumb drags in between.
  std::mt19937 random(static_cast<unsigned>(count * 31 + page));
  const ListKey keys[] = {ListKey::kUp, ListKey::kDown, ListKey::kPageUp,
                          ListKey::kPageDown, ListKey::kHome, ListKey::kEnd};
  const ScrollCode codes[] = {ScrollCode::kLineUp, ScrollCode::kLineDown, ScrollCode::kPageUp,
                              ScrollCode::kPageDown, ScrollCode::kEndScroll};
  for (int step = 0; step < 3000; ++step) {
    const unsigned what = random() % 100;
    if (what < 60) {
      // Runs of one key, long enough to cross windows.
      const ListKey key = keys[random() % 4];
      for (int n = random() % 40; n >= 0; --n) press(key);
      if (random() % 20 == 0) press(keys[4 + random() % 2]);
    } else if (what < 90) {
      const ScrollCode code = codes[random() % 5];
      for (int n = random() % 30; n >= 0; --n) scroll(code);
    } else if (what < 95) {
      const int32_t t = static_cast<int32_t>(random() % (window.scrollMaximum() + 1));
      box.Apply(window, window.Scroll(ScrollCode::kThumbTrack, t, box.top));
      QCOMPARE(window.positionRow(), std::min(10 * t, last));
      QCOMPARE(box.selected, -1);
    } else {
      const int32_t index = static_cast<int32_t>(random() % count);
      box.Apply(window, *window.SelectIndex(index));
      QCOMPARE(box.base + box.selected, index);
    }
    if (QTest::currentTestFailed()) return;
  }
}

}  // namespace
}  // namespace quillon

QTEST_APPLESS_MAIN(quillon::WordListWindowTest)
#include "word_list_window_test.moc"
