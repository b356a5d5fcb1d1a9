// Tests of the word list page through its widgets, over a real database of
// 1000 English headwords: the rows shown, keys and scroll-bar actions moving
// the window, the wheel, clicks, double clicks and the dwell rule.

#include "views/word_list_page.h"

#include "controls/context_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <map>
#include <memory>

#include "controls/code_page_text.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "views/headword_list_box.h"

namespace quillon {
namespace {

constexpr int kEn = kLanguageEnglish;
constexpr int kTr = kLanguageTurkish;
constexpr int kCount = 1000;

std::string Numbered(const char* prefix, int i) {
  char text[16];
  std::snprintf(text, sizeof(text), "%s%04d", prefix, i);
  return text;
}

// 149 "a...." headwords, then "run: fast" and "run: slow" on rows 149 and
// 150 (across the first window boundary), then 849 "w....": 1000 in all,
// each translated by one Turkish headword.
DictionarySource ThousandHeadwords(std::map<std::string, std::string>* translation_of) {
  DictionarySource source;
  auto add = [&](const std::string& english, const std::string& turkish) {
    source.entries[0].push_back({english, {{turkish, kTagNoun}}});
    source.entries[1].push_back({turkish, {{english, kTagNoun}}});
    (*translation_of)[english] = turkish;
  };
  for (int i = 0; i < 149; ++i) add(Numbered("a", i), Numbered("ta", i));
  add("run: fast", "h\xFDzl\xFD");
  add("run: slow", "yava\xFE");
  for (int i = 0; i < 849; ++i) add(Numbered("w", i), Numbered("tw", i));
  return source;
}

class WordListPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void resetShowsTheFirstWindow();
  void rowsAbbreviateRepeatedKeys();
  void selectIndexDoesNotReport_data();
  void selectIndexDoesNotReport();
  void keysMoveAcrossWindows_data();
  void keysMoveAcrossWindows();
  void keysWalkTheWholeList();
  void otherKeysOnlyMoveTheThumb();
  void scrollBarActions_data();
  void scrollBarActions();
  void thumbDragShowsHeadwordsLive();
  void wheelStepsOneLine();
  void clickSelectsAndShowsTranslation();
  void doubleClickAddsToFiltered();
  void menuCommandsTakeTheRowsFullHeadword_data();
  void menuCommandsTakeTheRowsFullHeadword();
  void dwellFilesOnce();
  void dwellOnlyOnTheWordList();
  void rowsInViewStayWithinTheOverlap();
  void layoutPutsTheBarRight();
  void frameIsTwoPixelsOnEverySide();
  void selectIndexWhileHidden();

 private:
  QString RowText(int row) const { return page_->listBox()->item(row)->text(); }
  int32_t TopHeadword() const { return page_->window().base() + page_->listBox()->topRow(); }
  std::string TranslationOf(int32_t index) {
    return translation_of_[db_.GetHeadword(index, kEn)];
  }

  TempDir dir_{"quillon-word-list-page"};
  DictionaryDatabase db_;
  std::map<std::string, std::string> translation_of_;
  std::unique_ptr<WordListPage> page_;
  int selections_ = 0;
  std::vector<std::string> translations_;  // first text of each translationReady
};

void WordListPageTest::initTestCase() {
  const Status written = WriteDatabase(ThousandHeadwords(&translation_of_), dir_.Sub("data"), nullptr);
  QVERIFY2(written.ok(), written.ToString().c_str());
  const Status opened = db_.OpenDirectory(dir_.Sub("data"), kEn, kTr);
  QVERIFY2(opened.ok(), opened.ToString().c_str());
  QCOMPARE(db_.count1(), uint32_t{kCount});
  db_.SetCurrentCount(db_.count1());
}

void WordListPageTest::init() {
  page_ = std::make_unique<WordListPage>(&db_);
  page_->findChild<QTimer*>()->stop();  // the tests count dwell ticks themselves
  page_->SetLanguages(kEn, kTr);
  page_->resize(243, 154);  // the page's size in the main window
  page_->show();
  QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
  page_->Reset();
  page_->listBox()->setFocus();
  selections_ = 0;
  translations_.clear();
  connect(page_.get(), &WordListPage::selectionChanged, this, [this] { ++selections_; });
  connect(page_.get(), &WordListPage::translationReady, this,
          [this](const TranslationResult& result) { translations_.push_back(result.Text(0)); });
}

void WordListPageTest::cleanup() { page_.reset(); }

void WordListPageTest::resetShowsTheFirstWindow() {
  HeadwordListBox* list = page_->listBox();
  QCOMPARE(page_->scrollBar()->minimum(), 0);
  QCOMPARE(page_->scrollBar()->maximum(), kCount / 10);
  QCOMPARE(page_->scrollBar()->value(), 0);
  QCOMPARE(list->count(), kWindowLength);
  QCOMPARE(RowText(0), QString("a0000"));
  QCOMPARE(list->topRow(), 0);
  QCOMPARE(list->selectedRow(), -1);
  QCOMPARE(page_->selectedIndex(), -1);

  // Reset again after a walk puts everything back.
  page_->SelectIndex(700);
  page_->Reset();
  QCOMPARE(page_->window().base(), 0);
  QCOMPARE(list->selectedRow(), -1);
  QCOMPARE(page_->scrollBar()->value(), 0);
}

void WordListPageTest::rowsAbbreviateRepeatedKeys() {
  QCOMPARE(RowText(149), QString("run: fast"));
  QCOMPARE(RowText(150), QString::fromUtf8("\u00BB slow"));
  page_->SelectIndex(150);
  QCOMPARE(page_->window().base(), 150);
  QCOMPARE(RowText(0), QString("run: slow"));  // the first row of a window is whole
  page_->SelectIndex(999);
  QCOMPARE(page_->listBox()->count(), 100);
  QCOMPARE(RowText(99), QString("w0848"));
}

void WordListPageTest::selectIndexDoesNotReport_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("base");
  QTest::addColumn<int>("row");
  QTest::newRow("first") << 0 << 0 << 0;
  QTest::newRow("row 149 of window 2") << 449 << 300 << 149;
  QTest::newRow("window 750") << 760 << 750 << 10;
  QTest::newRow("last") << 999 << 900 << 99;
}

void WordListPageTest::selectIndexDoesNotReport() {
  QFETCH(int, index);
  QFETCH(int, base);
  QFETCH(int, row);
  page_->SelectIndex(index);
  HeadwordListBox* list = page_->listBox();
  QCOMPARE(page_->window().base(), base);
  QCOMPARE(list->selectedRow(), row);
  QCOMPARE(page_->selectedIndex(), index);
  QCOMPARE(list->topRow(), std::min(std::max(row - 1, 0), list->count() - list->visibleRows()));
  QCOMPARE(page_->scrollBar()->value(), index / 10);
  QCOMPARE(selections_, 0);
  QVERIFY(translations_.empty());
  page_->ShowSelectedTranslation();
  QCOMPARE(translations_, std::vector<std::string>{TranslationOf(index)});

  page_->SelectIndex(-1);  // ignored
  page_->SelectIndex(kCount);
  QCOMPARE(page_->selectedIndex(), index);
}

void WordListPageTest::keysMoveAcrossWindows_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("headword");
  QTest::addColumn<int>("base");
  QTest::newRow("Up on row 0 of window 3") << 450 << int(Qt::Key_Up) << 449 << 300;
  QTest::newRow("Left acts as Up") << 450 << int(Qt::Key_Left) << 449 << 300;
  QTest::newRow("Up on the first headword") << 0 << int(Qt::Key_Up) << 0 << 0;
  QTest::newRow("Down inside a window") << 449 << int(Qt::Key_Down) << 450 << 300;
  QTest::newRow("Right acts as Down") << 10 << int(Qt::Key_Right) << 11 << 0;
  QTest::newRow("Down on the last headword") << 999 << int(Qt::Key_Down) << 999 << 900;
  QTest::newRow("Home") << 640 << int(Qt::Key_Home) << 0 << 0;
  QTest::newRow("End") << 5 << int(Qt::Key_End) << 999 << 900;
}

void WordListPageTest::keysMoveAcrossWindows() {
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, headword);
  QFETCH(int, base);
  page_->SelectIndex(start);
  QTest::keyClick(page_->listBox(), Qt::Key(key));
  QCOMPARE(page_->selectedIndex(), headword);
  QCOMPARE(page_->window().base(), base);
  const bool moved = headword != start;
  QCOMPARE(selections_, moved ? 1 : 0);
  QCOMPARE(translations_.size(), size_t{moved ? 1u : 0u});
  if (moved) QCOMPARE(translations_[0], TranslationOf(headword));
  if (moved) QCOMPARE(page_->listBox()->fullHeadword(), db_.GetHeadword(headword, kEn));
}

// Down, Up, Page Down and Page Up over the whole list through the widget,
// checked against one long list with the list box's page.
void WordListPageTest::keysWalkTheWholeList() {
  HeadwordListBox* list = page_->listBox();
  const int page = list->visibleRows();
  QVERIFY(page >= 2 && page <= kMaxVisibleRows);
  auto press = [&](Qt::Key key, int32_t want) {
    QTest::keyClick(list, key);
    QCOMPARE(page_->selectedIndex(), want);
    QVERIFY(list->topRow() <= list->selectedRow() && list->selectedRow() < list->topRow() + page);
    QCOMPARE(page_->scrollBar()->value(), page_->window().positionRow() / 10);
  };
  page_->SelectIndex(0);
  for (int32_t i = 1; i < kCount && !QTest::currentTestFailed(); ++i) press(Qt::Key_Down, i);
  for (int32_t i = kCount - 2; i >= 0 && !QTest::currentTestFailed(); --i) press(Qt::Key_Up, i);
  int32_t at = 0;
  while (at < kCount - 1 && !QTest::currentTestFailed()) {
    at = std::min(at + page - 1, kCount - 1);
    press(Qt::Key_PageDown, at);
  }
  while (at > 0 && !QTest::currentTestFailed()) {
    at = std::max(at - (page - 1), 0);
    press(Qt::Key_PageUp, at);
  }
}

void WordListPageTest::otherKeysOnlyMoveTheThumb() {
  page_->SelectIndex(455);  // top row: headword 454
  QCOMPARE(page_->window().positionRow(), 455);
  QTest::keyClick(page_->listBox(), Qt::Key_Shift);
  QCOMPARE(page_->window().positionRow(), 454);  // the top row's headword
  QCOMPARE(page_->scrollBar()->value(), 45);
  QCOMPARE(page_->selectedIndex(), 455);
  QCOMPARE(TopHeadword(), 454);
  QCOMPARE(selections_, 0);
}

void WordListPageTest::scrollBarActions_data() {
  QTest::addColumn<int>("start");  // SelectIndex first
  QTest::addColumn<int>("action");
  QTest::addColumn<int>("topHeadword");
  QTest::addColumn<bool>("keepsSelection");
  QTest::newRow("line down") << 400 << int(QAbstractSlider::SliderSingleStepAdd) << 400 << true;
  QTest::newRow("line up") << 400 << int(QAbstractSlider::SliderSingleStepSub) << 398 << true;
  QTest::newRow("line up at a window start") << 451 << int(QAbstractSlider::SliderSingleStepSub) << 449 << false;
  QTest::newRow("page down") << 400 << int(QAbstractSlider::SliderPageStepAdd) << 409 << true;
  QTest::newRow("page up") << 400 << int(QAbstractSlider::SliderPageStepSub) << 389 << true;
  QTest::newRow("page up into the window before") << 455 << int(QAbstractSlider::SliderPageStepSub) << 444 << false;
  QTest::newRow("to the top changes nothing") << 400 << int(QAbstractSlider::SliderToMinimum) << 399 << true;
}

void WordListPageTest::scrollBarActions() {
  QFETCH(int, start);
  QFETCH(int, action);
  QFETCH(int, topHeadword);
  QFETCH(bool, keepsSelection);
  page_->SelectIndex(start);
  page_->scrollBar()->triggerAction(QAbstractSlider::SliderAction(action));
  QCOMPARE(TopHeadword(), topHeadword);
  QCOMPARE(page_->selectedIndex(), keepsSelection ? start : -1);
  QCOMPARE(page_->scrollBar()->value(), page_->window().positionRow() / 10);
  QCOMPARE(selections_, 0);
  QVERIFY(translations_.empty());  // the translation view keeps what it shows
}

void WordListPageTest::thumbDragShowsHeadwordsLive() {
  QScrollBar* bar = page_->scrollBar();
  bar->setSliderDown(true);
  bar->setSliderPosition(15);
  QCOMPARE(TopHeadword(), 150);
  QCOMPARE(RowText(0), QString("run: slow"));
  bar->setSliderPosition(16);
  QCOMPARE(TopHeadword(), 159);  // one row above headword 160
  bar->setSliderPosition(100);
  QCOMPARE(page_->window().positionRow(), 999);
  QCOMPARE(page_->listBox()->item(page_->listBox()->count() - 1)->text(), QString("w0848"));
  bar->setSliderDown(false);
  QCOMPARE(bar->value(), 99);  // end of scroll: the thumb of positionRow 999
  QCOMPARE(page_->selectedIndex(), -1);
}

void WordListPageTest::wheelStepsOneLine() {
  page_->SelectIndex(300);
  auto turn = [this](int delta) {
    QWheelEvent wheel(QPointF(10, 10), page_->listBox()->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page_->listBox()->viewport(), &wheel);
  };
  QCOMPARE(TopHeadword(), 300);
  turn(-120);  // one notch, one line
  QCOMPARE(TopHeadword(), 301);
  // A fine wheel brings a notch in small parts: one line when it is whole.
  turn(-40);
  turn(-40);
  QCOMPARE(TopHeadword(), 301);
  turn(-40);
  QCOMPARE(TopHeadword(), 302);
  turn(-60);
  turn(60);  // turned back: the part turned down is forgotten
  turn(60);
  QCOMPARE(TopHeadword(), 301);
  turn(-360);  // three notches in one event: three lines
  QCOMPARE(TopHeadword(), 304);
  turn(360);
  QCOMPARE(TopHeadword(), 301);
  turn(0);  // a sideways wheel moves nothing
  QCOMPARE(TopHeadword(), 301);
  QCOMPARE(page_->selectedIndex(), 300);
}

void WordListPageTest::clickSelectsAndShowsTranslation() {
  HeadwordListBox* list = page_->listBox();
  page_->SelectIndex(20);
  const QPoint row21 = list->visualItemRect(list->item(21)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row21);
  QCOMPARE(page_->selectedIndex(), 21);
  QCOMPARE(selections_, 1);
  QCOMPARE(translations_, std::vector<std::string>{TranslationOf(21)});
  // The row already selected reports again: the notice may be showing.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row21);
  QCOMPARE(selections_, 2);
  QCOMPARE(translations_.size(), size_t{2});
}

void WordListPageTest::menuCommandsTakeTheRowsFullHeadword_data() {
  QTest::addColumn<bool>("typed");  // reached by typing, not by a click
  QTest::newRow("row clicked") << false;
  QTest::newRow("row reached by a lookup") << true;
}
void WordListPageTest::menuCommandsTakeTheRowsFullHeadword() {
  // Row 150 shows "» slow": copying it or adding it to the filtered list
  // takes "run: slow", however the row came to be selected, even when the
  // headword last clicked was another one.
  QFETCH(bool, typed);
  HeadwordListBox* list = page_->listBox();
  page_->SelectIndex(149);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(149)).center());
  QCOMPARE(list->item(150)->text(), QString::fromUtf8("» slow"));
  if (typed) {
    page_->SelectIndex(150);
  } else {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(150)).center());
  }
  QCOMPARE(page_->selectedIndex(), 150);
  std::vector<std::string> added;
  connect(list, &HeadwordListBox::addToFilteredRequested, this,
          [&added](const std::string& headword) { added.push_back(headword); });
  list->RunContextCommand(kCommandAddToFiltered);
  QCOMPARE(added, std::vector<std::string>{"run: slow"});
  list->RunContextCommand(kCommandCopy);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("run: slow"));
}

void WordListPageTest::doubleClickAddsToFiltered() {
  HeadwordListBox* list = page_->listBox();
  std::vector<std::string> added;
  connect(page_.get(), &WordListPage::addToFilteredRequested, this,
          [&added](const std::string& headword) { added.push_back(headword); });
  page_->SelectIndex(149);
  // Row 150 shows "» slow"; the filtered list gets the whole headword.
  const QPoint row150 = list->visualItemRect(list->item(150)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row150);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row150);
  QCOMPARE(added, std::vector<std::string>{"run: slow"});
  QCOMPARE(list->fullHeadword(), std::string("run: slow"));
}

void WordListPageTest::dwellFilesOnce() {
  std::optional<QString> history;  // entry 0 of the input's list
  QStringList filed;
  page_->SetHost({[] { return true; }, [&history] { return history; }});
  connect(page_.get(), &WordListPage::historyEntryRequested, this, [&](const QString& headword) {
    filed << headword;
    history = headword;
  });
  page_->SelectIndex(42);
  for (int i = 0; i < 5; ++i) page_->CountDwellTick();  // dwellTicks starts at 10: nothing yet
  QVERIFY(filed.isEmpty());

  page_->ShowSelectedTranslation();
  QCOMPARE(page_->dwellTicks(), 0);
  for (int i = 0; i < 3; ++i) page_->CountDwellTick();
  QVERIFY(filed.isEmpty());  // not before the third second
  page_->CountDwellTick();
  QCOMPARE(filed, QStringList{"a0042"});
  for (int i = 0; i < 5; ++i) page_->CountDwellTick();
  QCOMPARE(filed.size(), 1);

  // Dwelling again on the same headword does not file it twice in a row.
  page_->ShowSelectedTranslation();
  for (int i = 0; i < 5; ++i) page_->CountDwellTick();
  QCOMPARE(filed.size(), 1);

  // Another headword is filed; none selected files nothing.
  QTest::keyClick(page_->listBox(), Qt::Key_Down);
  for (int i = 0; i < 4; ++i) page_->CountDwellTick();
  QCOMPARE(filed, (QStringList{"a0042", "a0043"}));
  page_->scrollBar()->triggerAction(QAbstractSlider::SliderMove);  // re-fills: no selection
  page_->ShowSelectedTranslation();
  for (int i = 0; i < 4; ++i) page_->CountDwellTick();
  QCOMPARE(filed.size(), 2);
}

void WordListPageTest::dwellOnlyOnTheWordList() {
  bool shown = false;
  QStringList filed;
  page_->SetHost({[&shown] { return shown; }, [] { return std::optional<QString>(); }});
  connect(page_.get(), &WordListPage::historyEntryRequested, this, [&](const QString& h) { filed << h; });
  page_->SelectIndex(7);
  page_->ShowSelectedTranslation();
  for (int i = 0; i < 4; ++i) page_->CountDwellTick();
  QVERIFY(filed.isEmpty());
  shown = true;
  for (int i = 0; i < 4; ++i) page_->CountDwellTick();
  QVERIFY(filed.isEmpty());  // the moment has passed
}

void WordListPageTest::rowsInViewStayWithinTheOverlap() {
  HeadwordListBox* list = page_->listBox();
  const int normal_height = list->rowHeight();
  page_->resize(243, 1200);
  QTRY_VERIFY(list->height() > 1000);
  QVERIFY(list->visibleRows() <= kMaxVisibleRows);
  QVERIFY(list->rowHeight() > normal_height);
  // Down still walks across a window boundary.
  page_->SelectIndex(440);
  for (int32_t want = 441; want <= 470; ++want) {
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(page_->selectedIndex(), want);
  }
  page_->resize(243, 154);
  QTRY_COMPARE(list->rowHeight(), normal_height);
}

void WordListPageTest::layoutPutsTheBarRight() {
  const QRect bar = page_->scrollBar()->geometry();
  const QRect list = page_->listBox()->geometry();
  QCOMPARE(bar.right(), page_->width() - 3);
  QCOMPARE(bar.top(), 2);
  QCOMPARE(bar.height(), page_->height() - 4);
  QCOMPARE(list.topLeft(), QPoint(2, 2));
  QCOMPARE(list.right() + 1, bar.left());
  QCOMPARE(list.height(), page_->height() - 4);
}

// The sunken frame fills the two pixels around the list and the bar on all
// four sides: dark then shadow at the top and left, light then midlight at
// the bottom and right.
void WordListPageTest::frameIsTwoPixelsOnEverySide() {
  QPalette palette = page_->palette();
  palette.setColor(QPalette::Dark, Qt::blue);
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Light, Qt::red);
  palette.setColor(QPalette::Midlight, Qt::green);
  page_->setPalette(palette);
  const QImage image = page_->grab().toImage();
  const int w = image.width();
  const int h = image.height();
  const int mid_x = w / 2;
  const int mid_y = h / 2;
  QCOMPARE(image.pixelColor(mid_x, 0), QColor(Qt::blue));
  QCOMPARE(image.pixelColor(mid_x, 1), QColor(Qt::black));
  QCOMPARE(image.pixelColor(0, mid_y), QColor(Qt::blue));
  QCOMPARE(image.pixelColor(1, mid_y), QColor(Qt::black));
  QCOMPARE(image.pixelColor(mid_x, h - 1), QColor(Qt::red));
  QCOMPARE(image.pixelColor(mid_x, h - 2), QColor(Qt::green));
  QCOMPARE(image.pixelColor(w - 1, mid_y), QColor(Qt::red));
  QCOMPARE(image.pixelColor(w - 2, mid_y), QColor(Qt::green));
}

// The main window may look a word up while another tab hides the page.
void WordListPageTest::selectIndexWhileHidden() {
  WordListPage hidden(&db_);
  hidden.SetLanguages(kEn, kTr);
  hidden.resize(243, 154);
  hidden.Reset();
  hidden.SelectIndex(449);
  hidden.show();
  QVERIFY(QTest::qWaitForWindowExposed(&hidden));
  HeadwordListBox* list = hidden.listBox();
  QCOMPARE(hidden.selectedIndex(), 449);
  QCOMPARE(list->topRow(), 148);
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(hidden.selectedIndex(), 450);
  QVERIFY(list->topRow() <= list->selectedRow() && list->selectedRow() < list->topRow() + list->visibleRows());
}

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::WordListPageTest)
#include "word_list_page_test.moc"
