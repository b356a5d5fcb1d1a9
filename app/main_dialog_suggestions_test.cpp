// MainDialog's suggestions on a small dictionary: which lookups offer them
// and where (under the not-found notice, or in the strip above an entry that
// is not what was typed), and where a click or F2 leads, turning the
// direction round for a word of the other language.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/assistant_loader.h"
#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/test_window_options.h"
#include "controls/code_page_text.h"
#include "engine/dictionary_database.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "ui/settings_folder.h"
#include "views/not_found_notice.h"
#include "views/suggestion_list.h"
#include "views/translation_view.h"
#include "views/word_list_page.h"

namespace quillon {

class MainDialogSuggestionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseSettingsFolder(QString::fromStdString(dir_.path()));
    QVERIFY(PrepareWindowTests(dir_.path(), &fonts_));
  }
  void init() {
    QFile::remove(QSettings(QString::fromLatin1(kOrganizationName), QString::fromLatin1(kApplicationName)).fileName());
    lists_ = std::make_unique<QTemporaryDir>();
    MainDialogOptions options;
    options.database_dir = QString::fromStdString(dir_.path());
    options.filtered_list_dir = lists_->path();
    dialog_ = std::make_unique<MainDialog>(*fonts_, options);
    QVERIFY(dialog_->Initialise().ok());
  }
  void cleanup() { dialog_.reset(); }

  void WhereSuggestionsShow_data();
  void WhereSuggestionsShow();
  void AWordBeingTypedAsksNothing();
  void F2TurnsTheDirectionForAWordOfTheOtherLanguage();
  void AClickGoesToTheHeadword();
  void AnotherHeadwordPickedHidesTheStrip();

 private:
  // Puts text into the input field as a paste does (typed keys would go
  // through the keyboard emulation) and waits for the fallbacks if the
  // lookup started building them.
  void Enter(const QString& text) {
    dialog_->inputCombo()->setEditText(text);
    dialog_->OnInputChanged();
    AssistantLoader* loader = dialog_->assistantLoader();
    if (loader != nullptr && loader->assistant() == nullptr) {
      QSignalSpy loaded(loader, &AssistantLoader::loaded);
      QVERIFY(loaded.wait(20000));
    }
  }
  QString Selected() const {
    const int32_t index = dialog_->wordListPage()->selectedIndex();
    return FromCodePage(dialog_->database()->GetHeadword(index, dialog_->sourceLanguage()), dialog_->sourceLanguage());
  }
  static bool Shown(const QWidget* widget) { return !widget->isHidden(); }

  TempDir dir_{"quillon-suggestions-test"};
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<QTemporaryDir> lists_;
  std::unique_ptr<MainDialog> dialog_;
};

void MainDialogSuggestionsTest::WhereSuggestionsShow_data() {
  QTest::addColumn<int>("source");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("notice");    // the not-found notice, with the list under it
  QTest::addColumn<QString>("first");  // the first line of the list shown
  QTest::newRow("Turkish word typed as English")
      << int(kLanguageEnglish) << "elma" << true << QString::fromUtf8("elma  Turkish word  [F2: Turkish → English]");
  QTest::newRow("near spelling under the notice")
      << int(kLanguageEnglish) << "aplpe" << true << QString::fromUtf8("apple  two letters swapped  [F2]");
  // The list stands on "good morning", whose first four letters match: no
  // notice, but the entry is another word.
  QTest::newRow("strip above another entry")
      << int(kLanguageEnglish) << "goodd" << false << QString::fromUtf8("good  one letter off  [F2]");
  QTest::newRow("Turkish letters typed without marks")
      << int(kLanguageTurkish) << "arkadas" << false
      << QString::fromUtf8("arkadaş  with Turkish letters: s → ş  [F2]");
}

void MainDialogSuggestionsTest::WhereSuggestionsShow() {
  QFETCH(int, source);
  QFETCH(QString, typed);
  QFETCH(bool, notice);
  QFETCH(QString, first);
  if (dialog_->sourceLanguage() != source) dialog_->SetDirection(source, dialog_->targetLanguage());
  Enter(typed);
  QCOMPARE(dialog_->notFound(), notice);
  QVERIFY(!dialog_->suggestions().empty());
  SuggestionList* list = notice ? dialog_->notFoundNotice()->suggestions() : dialog_->suggestionStrip();
  QCOMPARE(list->plainText().section(QLatin1Char('\n'), 1, 1), first);
  QCOMPARE(Shown(dialog_->suggestionStrip()), !notice);
  if (!notice) {
    // The strip sits on top of the entry, which keeps the rest of the place.
    QCOMPARE(dialog_->translationView()->geometry().top(), dialog_->suggestionStrip()->geometry().bottom() + 1);
    QVERIFY(Shown(dialog_->translationView()));
  }
}

void MainDialogSuggestionsTest::AWordBeingTypedAsksNothing() {
  // "aban" begins "abandon": the user is still typing it.
  QTest::keyClicks(dialog_->inputCombo(), QStringLiteral("aban"));
  QVERIFY(dialog_->suggestions().empty());
  QVERIFY(dialog_->assistantLoader() == nullptr);
  QVERIFY(!Shown(dialog_->suggestionStrip()));
  // Found as typed: nothing to suggest once the fallbacks are there either.
  Enter(QStringLiteral("elmx"));
  Enter(QStringLiteral("apple"));
  QVERIFY(dialog_->suggestions().empty());
  QVERIFY(dialog_->notFoundNotice()->suggestions()->isEmpty());
}

void MainDialogSuggestionsTest::F2TurnsTheDirectionForAWordOfTheOtherLanguage() {
  // A shortcut of the window acts while the window is active.
  dialog_->show();
  QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  Enter(QStringLiteral("elma"));
  QTest::keyClick(dialog_->inputCombo(), Qt::Key_F2);
  QCOMPARE(dialog_->sourceLanguage(), int(kLanguageTurkish));
  QCOMPARE(dialog_->inputCombo()->currentText(), QStringLiteral("elma"));
  QCOMPARE(Selected(), QStringLiteral("elma"));
  QVERIFY(!dialog_->notFound());
  QVERIFY(dialog_->hasRows());
  QVERIFY(dialog_->suggestions().empty());
  QVERIFY(!Shown(dialog_->suggestionStrip()));
}

void MainDialogSuggestionsTest::AClickGoesToTheHeadword() {
  Enter(QStringLiteral("aplpe"));
  QLabel* text = dialog_->notFoundNotice()->suggestions()->findChild<QLabel*>(QStringLiteral("suggestionText"));
  QVERIFY(text != nullptr);
  emit text->linkActivated(QStringLiteral("0"));
  QCOMPARE(dialog_->sourceLanguage(), int(kLanguageEnglish));
  QCOMPARE(Selected(), QStringLiteral("apple"));
  QVERIFY(!dialog_->notFound());
  QVERIFY(dialog_->notFoundNotice()->suggestions()->isEmpty());
}

void MainDialogSuggestionsTest::AnotherHeadwordPickedHidesTheStrip() {
  Enter(QStringLiteral("goodd"));
  QVERIFY(Shown(dialog_->suggestionStrip()));
  dialog_->wordListPage()->SelectIndex(0);
  dialog_->wordListPage()->ShowSelectedTranslation();
  QVERIFY(!Shown(dialog_->suggestionStrip()));
}

}  // namespace quillon

QTEST_MAIN(quillon::MainDialogSuggestionsTest)
#include "main_dialog_suggestions_test.moc"
