// MainDialog with its real workers on their threads while the user goes on
// working: typing during a phrase translation, a headword search stopped
// half-way, and the window closed while a search runs. Run under
// ThreadSanitizer (label "concurrency"), so the window is never shown: with
// nothing painted, Qt's own uninstrumented paint threads stay out of the run.

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "app/test_window_options.h"
#include "engine/dictionary_database.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "views/search_results_page.h"

namespace quillon {
namespace {

constexpr int kManyHeadwords = 20000;

// The small dictionary and many more English headwords, so that a search
// for "a" runs long enough to be stopped.
DictionarySource Fixture() {
  DictionarySource source = SmallDictionarySource();
  for (int i = 0; i < kManyHeadwords; ++i) {
    source.entries[0].push_back({"a" + std::to_string(100000 + i), {{"elma", kTagNoun}}});
  }
  return source;
}

class MainDialogWorkersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InitQuillonResources();
    QVERIFY(WriteDatabase(Fixture(), dir_.path(), nullptr).ok());
    fonts_ = std::make_unique<FontTable>(QString());
  }

  void init() {
    scratch_ = std::make_unique<QTemporaryDir>();
    dialog_ = std::make_unique<MainDialog>(*fonts_, TestWindowOptions(QString::fromStdString(dir_.path()), *scratch_));
    QVERIFY(dialog_->Initialise().ok());
  }
  void cleanup() { dialog_.reset(); }

  // The phrase worker reads the database while the user thread looks words
  // up in it and edits the source text the worker was given a copy of.
  void TypingWhileAPhraseIsTranslated() {
    dialog_->Dispatch(WM_MAIN_EXPAND, 0, 0);
    std::string phrase;
    for (int i = 0; i < 150; ++i) phrase += "good morning, friend ";
    dialog_->sourceEdit()->setPlainText(QString::fromStdString(phrase));
    // The worker starts at the timer's second tick; type as soon as it has.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog_->ready() || !dialog_->translationEdit()->toPlainText().isEmpty(), 10000);
    for (const char* text : {"a", "ab", "aba", "aband", "b", "ba", "ban", "bank"}) {
      dialog_->inputCombo()->setEditText(QString::fromUtf8(text));
    }
    dialog_->sourceEdit()->appendPlainText(QStringLiteral("apple"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog_->ready(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog_->translationEdit()->toPlainText().contains(QStringLiteral("elma")), 60000);
  }

  void SearchStoppedHalfWay() {
    dialog_->inputCombo()->setEditText(QStringLiteral("a"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QVERIFY(!dialog_->ready());
    dialog_->inputCombo()->setEditText(QStringLiteral("ab"));  // a lookup beside the search
    emit dialog_->searchPage()->stopRequested();
    QTRY_VERIFY_WITH_TIMEOUT(dialog_->ready(), 60000);
    // The window takes commands again: a new search runs to its end.
    dialog_->inputCombo()->setEditText(QStringLiteral("bank"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QTRY_VERIFY_WITH_TIMEOUT(dialog_->ready(), 60000);
  }

  void ClosedWhileASearchRuns() {
    dialog_->inputCombo()->setEditText(QStringLiteral("a"));
    dialog_->Dispatch(WM_MAIN_SEARCH, WM_MAIN_SEARCH, 0);
    QVERIFY(!dialog_->ready());
    // What closing the shown window runs (the close command of a hidden
    // dialog is ignored, and showing it would paint).
    dialog_->reject();
    QVERIFY(dialog_->ready());  // stopped and joined before the window let go
    dialog_.reset();
  }

 private:
  TempDir dir_{"main-dialog-workers"};
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<MainDialog> dialog_;
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::MainDialogWorkersTest)
#include "main_dialog_workers_test.moc"
