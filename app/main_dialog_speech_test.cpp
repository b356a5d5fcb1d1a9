// The main window's speak button: hidden without speech, beside the input
// field with it; the button and its shortcut say the selected headword in
// the source language, the translation row the user is on in the target
// language, and the typed text when it is no headword. The choice itself is
// checked as a table too.

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/spoken_text.h"
#include "app/test_window_options.h"
#include "assist/speech.h"
#include "controls/icon_button_bar.h"
#include "engine/script_class.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "views/translation_view.h"

namespace quillon {

class MainDialogSpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(PrepareWindowTests(dir_.path(), &fonts_));
  }
  void cleanup() { dialog_.reset(); }

  void choosesWhatToSay_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("headword");
    QTest::addColumn<bool>("notFound");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("language");
    QTest::newRow("the headword") << "aba" << "abandon" << false << "" << "abandon" << kLanguageEnglish;
    QTest::newRow("the translation row") << "aba" << "abandon" << false << "bırakmak" << "bırakmak"
                                         << kLanguageTurkish;
    QTest::newRow("a miss says what was typed") << " zzyzx " << "zebra" << true << "" << "zzyzx"
                                                << kLanguageEnglish;
    QTest::newRow("no headword yet") << "app" << "" << false << "" << "app" << kLanguageEnglish;
    QTest::newRow("nothing at all") << "  " << "" << false << "" << "" << 0;
  }
  void choosesWhatToSay() {
    QFETCH(QString, typed);
    QFETCH(QString, headword);
    QFETCH(bool, notFound);
    QFETCH(QString, translation);
    QFETCH(QString, said);
    QFETCH(int, language);
    SpeechSelection selection;
    selection.source_language = kLanguageEnglish;
    selection.target_language = kLanguageTurkish;
    selection.typed = typed;
    selection.headword = headword;
    selection.not_found = notFound;
    selection.translation = translation;
    const SpokenText spoken = ChooseSpokenText(selection);
    QCOMPARE(spoken.text, said);
    QCOMPARE(spoken.language, language);
  }

  void buttonHiddenWithoutSpeech() {
    Open([] { return std::unique_ptr<Speech>(); });
    QVERIFY(dialog_->speechBar() != nullptr);
    QVERIFY(dialog_->speechBar()->isHidden());
    // The input field keeps its whole width, up to where the button would be.
    const QRect bar = dialog_->speechBar()->geometry();
    QCOMPARE(dialog_->inputCombo()->geometry().right(), bar.right());
    QSignalSpy spoken(dialog_.get(), &MainDialog::textSpoken);
    TypeWord("apple");
    QTest::keyClick(dialog_->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    dialog_->SpeakSelection();
    QCOMPARE(spoken.count(), 0);
  }

  void buttonSaysTheHeadwordAndTheTranslation() {
    if (!SpeechBuilt()) QSKIP("built without espeak-ng");
    // Synthesized into samples: no sound device is needed.
    Open([] { return Speech::Open(Speech::Output::kSamples); });
    if (dialog_->speechBar()->isHidden()) QSKIP("espeak-ng cannot load its data");
    QVERIFY(dialog_->isVisible());
    QVERIFY(dialog_->speechBar()->isVisible());
    QVERIFY(dialog_->inputCombo()->geometry().right() < dialog_->speechBar()->x());
    QVERIFY(dialog_->speechBar()->ButtonToolTip(0).contains(QStringLiteral("Speak")));

    QSignalSpy spoken(dialog_.get(), &MainDialog::textSpoken);
    TypeWord("aban");
    Click(dialog_->speechBar());
    QCOMPARE(spoken.count(), 1);
    QCOMPARE(spoken.at(0).at(0).toString(), QStringLiteral("abandon"));
    QCOMPARE(spoken.at(0).at(1).toInt(), kLanguageEnglish);

    // On the second translation row, the shortcut says it in Turkish.
    TranslationView* view = dialog_->translationView();
    QVERIFY(view->rowCount() >= 2);
    view->setFocus();
    view->setCurrentItem(view->topLevelItem(1));
    // Through the window, as the window system delivers a key: the shortcut
    // is tried before the focused view sees the key.
    QTest::keyClick(dialog_->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(spoken.count(), 2);
    QCOMPARE(spoken.at(1).at(0).toString(), QStringLiteral("bırakmak"));
    QCOMPARE(spoken.at(1).at(1).toInt(), kLanguageTurkish);
    // The modifiers took the focus to the input field, as any key that
    // reaches the window does; the shortcut gave it back to the row.
    QVERIFY(view->hasFocus());
    QCOMPARE(view->focusedRow(), 1);

    // Typing after that forgets the row: the headword again.
    TypeWord("apple");
    QTest::keyClick(dialog_->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(spoken.count(), 3);
    QCOMPARE(spoken.at(2).at(0).toString(), QStringLiteral("apple"));
  }

 private:
  void Open(std::function<std::unique_ptr<Speech>()> open_speech) {
    scratch_ = std::make_unique<QTemporaryDir>();
    MainDialogOptions options = TestWindowOptions(QString::fromStdString(dir_.path()), *scratch_);
    options.open_speech = std::move(open_speech);
    dialog_ = std::make_unique<MainDialog>(*fonts_, options);
    QVERIFY(dialog_->Initialise().ok());
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }

  void TypeWord(const char* word) {
    QLineEdit* edit = dialog_->inputCombo()->lineEdit();
    edit->setFocus();
    edit->selectAll();  // typed over
    QTest::keyClicks(edit, QString::fromLatin1(word));
  }

  static void Click(IconButtonBar* bar) {
    const QPoint at = bar->ButtonRect(0).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
  }

  TempDir dir_{"main-dialog-speech-test"};
  std::unique_ptr<FontTable> fonts_;
  std::unique_ptr<QTemporaryDir> scratch_;
  std::unique_ptr<MainDialog> dialog_;
};

}  // namespace quillon

QTEST_MAIN(quillon::MainDialogSpeechTest)
#include "main_dialog_speech_test.moc"
