// FilteredListPage over the small dictionary: the AddWord rule, removal by
// double click and Delete, the translations of chosen entries, and rows
// that keep their bytes.

#include "views/filtered_list_page.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "controls/code_page_text.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "views/report_list_ctrl.h"

namespace quillon {
namespace {

using Entries = std::vector<std::string>;

// initTestCase writes and opens the small dictionary once for every test; init builds a fresh page
// each time, and cleanup destroys it.
class FilteredListPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The dictionary is built into the temporary directory and opened with English as source and
    // Turkish as target.
    QVERIFY(WriteDatabase(SmallDictionarySource(), dir_.path(), nullptr).ok());
    QVERIFY(database_.OpenDirectory(dir_.path(), kLanguageEnglish, kLanguageTurkish).ok());
  }

  void init() {
    page_ = std::make_unique<FilteredListPage>(&database_);
    page_->SetLanguages(kLanguageEnglish, kLanguageTurkish);
    // The page is shown and exposed so that rows are laid out and have visual rects for the mouse
    // clicks.
    page_->resize(240, 200);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
  }
  void cleanup() { page_.reset(); }

  void AddWordSkipsOnlyTheLastEntry_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("kept");
    // changes is the number of listChanged signals, one for each word actually added.
    QTest::addColumn<int>("changes");
    QTest::newRow("twice in a row once") << QStringList{"dog", "dog"} << QStringList{"dog"} << 1;
    QTest::newRow("an earlier one again") << QStringList{"dog", "cat", "dog"} << QStringList{"dog", "cat", "dog"} << 3;
    QTest::newRow("case counts") << QStringList{"dog", "Dog"} << QStringList{"dog", "Dog"} << 2;
    QTest::newRow("empty list takes anything") << QStringList{""} << QStringList{""} << 1;
  }
  void AddWordSkipsOnlyTheLastEntry() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, kept);
    QFETCH(int, changes);
    QSignalSpy changed(page_.get(), &FilteredListPage::listChanged);
    // toStdString gives UTF-8, which for these ASCII words equals their code-page bytes.
    for (const QString& word : added) page_->AddWord(word.toStdString());
    QCOMPARE(Texts(), kept);
    QCOMPARE(changed.count(), changes);
  }

  void RowsKeepTheirBytes() {
    // Shown as Unicode, kept as code-page bytes, whatever they are.
    page_->SetLanguages(kLanguageTurkish, kLanguageEnglish);
    // Bytes above 0x7F and a long entry must come back from Entries exactly as they were given.
    const Entries entries = {"k\xFDy\xFD", "\x81\x8D odd", std::string(120, 'x')};
    page_->SetEntries(entries);
    QCOMPARE(page_->Entries(), entries);
    // The shown text is the decoding of the stored bytes in the Turkish code page.
    QCOMPARE(page_->listView()->CellText(0, 0), QString::fromUtf8("kıyı"));
  }

  void ClickShowsTheTranslation() {
    page_->SetEntries({"apple", "bank"});
    QSignalSpy ready(page_.get(), &FilteredListPage::translationReady);
    // The click's release runs ShowEntryTranslation(-1), which looks up "bank" and emits
    // translationReady.
    Click(1);
    QCOMPARE(ready.count(), 1);
    const auto result = ready.at(0).at(0).value<TranslationResult>();
    QCOMPARE(int(result.count), 2);  // banka, kıyı
    QCOMPARE(page_->listView()->focusedRow(), 1);
  }

  void EntryThatIsNoHeadwordClearsTheView() {
    page_->SetEntries({"nosuchword"});
    QSignalSpy ready(page_.get(), &FilteredListPage::translationReady);
    QSignalSpy cleared(page_.get(), &FilteredListPage::translationCleared);
    Click(0);
    QCOMPARE(ready.count(), 0);
    // Only that the view was cleared matters here, and that the entry is not removed.
    QVERIFY(cleared.count() >= 1);
    QCOMPARE(Texts(), QStringList{"nosuchword"});  // it stays
  }

  void DoubleClickRemovesTheRowUnderThePointer_data() {
    QTest::addColumn<int>("focused");  // the row focused before
    // A clicked value of -1 places the point just above the viewport's bottom edge, below the
    // three rows of a 200-pixel page.
    QTest::addColumn<int>("clicked");  // -1: blank space below the rows
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("the row clicked") << 0 << 1 << QStringList{"apple", "good"};
    QTest::newRow("blank space removes nothing") << 2 << -1 << QStringList{"apple", "bank", "good"};
  }
  void DoubleClickRemovesTheRowUnderThePointer() {
    QFETCH(int, focused);
    QFETCH(int, clicked);
    QFETCH(QStringList, kept);
    page_->SetEntries({"apple", "bank", "good"});
    Click(focused);
    // The spy is made after the click, so it counts only the double click's changes.
    QSignalSpy changed(page_.get(), &FilteredListPage::listChanged);
    ReportListCtrl* list = page_->listView();
    const QPoint point = clicked >= 0 ? RowCenter(clicked) : QPoint(10, list->viewport()->height() - 3);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(Texts(), kept);
    QCOMPARE(changed.count(), clicked >= 0 ? 1 : 0);
  }

  // With no rows left, RemoveRow focuses nothing, and ShowEntryTranslation(-1) finds no focused
  // row, giving exactly one translationCleared.
  void DoubleClickOnTheOnlyEntryEmptiesListAndView() {
    page_->SetEntries({"apple"});
    QSignalSpy cleared(page_.get(), &FilteredListPage::translationCleared);
    QTest::mouseDClick(page_->listView()->viewport(), Qt::LeftButton, {}, RowCenter(0));
    QCOMPARE(page_->rowCount(), 0);
    QCOMPARE(cleared.count(), 1);
  }

  void DeleteRemovesEverySelectedRow() {
    page_->SetEntries({"apple", "bank", "good", "morning", "zebra"});
    Click(1);
    // Control-clicks add rows 2 and 4 to row 1, so Delete removes bank, good and zebra.
    QTest::mouseClick(page_->listView()->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(2));
    QTest::mouseClick(page_->listView()->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(4));
    QSignalSpy ready(page_.get(), &FilteredListPage::translationReady);
    QTest::keyClick(page_->listView(), Qt::Key_Delete);
    QCOMPARE(Texts(), (QStringList{"apple", "morning"}));
    // The row at the top of the view is focused, selected and shown.
    QCOMPARE(page_->listView()->focusedRow(), 0);
    QCOMPARE(page_->listView()->selectedItems().size(), 1);
    // A single translationReady comes from apple, the new top row.
    QCOMPARE(ready.count(), 1);
  }

  void DeleteWithNothingSelectedDoesNothing() {
    page_->SetEntries({"apple"});
    QSignalSpy changed(page_.get(), &FilteredListPage::listChanged);
    page_->listView()->setFocus();
    // Nothing is selected, so RemoveSelectedRows returns at once without listChanged.
    QTest::keyClick(page_->listView(), Qt::Key_Delete);
    QCOMPARE(Texts(), QStringList{"apple"});
    QCOMPARE(changed.count(), 0);
  }

  void UpAndDownShowTheRowReached_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shown");
    QTest::newRow("down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("up on the first stays") << 0 << int(Qt::Key_Up) << 0;
    // At either end the list does not move, but the row reached is still shown once.
    QTest::newRow("down on the last stays") << 2 << int(Qt::Key_Down) << 2;
  }
  void UpAndDownShowTheRowReached() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, shown);
    page_->SetEntries({"apple", "bank", "good"});
    Click(start);
    QSignalSpy ready(page_.get(), &FilteredListPage::translationReady);
    // The arrow key passes through the page's filter, which resends it to the list before showing
    // the row.
    QTest::keyClick(page_->listView(), Qt::Key(key));
    QCOMPARE(page_->listView()->focusedRow(), shown);
    QCOMPARE(ready.count(), 1);
  }

 private:
  // Collects the shown texts, not the stored bytes.
  QStringList Texts() const {
    QStringList texts;
    for (int row = 0; row < page_->rowCount(); ++row) texts << page_->listView()->CellText(row, 0);
    return texts;
  }
  QPoint RowCenter(int row) const {
    ReportListCtrl* list = page_->listView();
    // The row's centre in viewport coordinates, where the mouse helpers aim.
    return list->visualItemRect(list->topLevelItem(row)).center();
  }
  void Click(int row) {
    QTest::mouseClick(page_->listView()->viewport(), Qt::LeftButton, {}, RowCenter(row));
  }

  // Members are destroyed in reverse order, so the page goes before the database it points to.
  TempDir dir_{"filtered-list-page-test"};
  DictionaryDatabase database_;
  std::unique_ptr<FilteredListPage> page_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::FilteredListPageTest)
#include "filtered_list_page_test.moc"
