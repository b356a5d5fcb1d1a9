// DictionaryApp and its parts that need no dictionary window of their own:
// the key filter (table and on live widgets), the font table, and the whole
// start-up: the error box and 255 for a missing dictionary (Escape in the
// box shows no window), 0 after a normal run, Escape hiding the running
// window.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <QTimer>
#include <QUuid>
#include <functional>

#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/key_filter.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "engine/test_dictionary.h"
#include "ui/properties_dialog.h"
#include "ui/settings_folder.h"
#include "input/key_event_adapter.h"
#include "input/keyboard_choices.h"

namespace quillon {
namespace {

QString UniqueServerName() {
  return QStringLiteral("quillon-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// A font file of the system to stand in for a private font file.
QString AnySystemFontFile() {
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"}) {
    if (QFile::exists(QString::fromLatin1(path))) return QString::fromLatin1(path);
  }
  return QString();
}

class DictionaryAppTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseSettingsFolder(QString::fromStdString(settings_dir_.path())); }

  void ClassifiesKeys_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("action");
    QTest::newRow("escape down") << int(QEvent::KeyPress) << int(Qt::Key_Escape) << int(KeyFilterAction::kHide);
    QTest::newRow("escape up") << int(QEvent::KeyRelease) << int(Qt::Key_Escape) << int(KeyFilterAction::kSwallow);
    QTest::newRow("return down") << int(QEvent::KeyPress) << int(Qt::Key_Return) << int(KeyFilterAction::kSwallow);
    QTest::newRow("return up") << int(QEvent::KeyRelease) << int(Qt::Key_Return) << int(KeyFilterAction::kSwallow);
    QTest::newRow("keypad enter") << int(QEvent::KeyPress) << int(Qt::Key_Enter) << int(KeyFilterAction::kSwallow);
    QTest::newRow("letter") << int(QEvent::KeyPress) << int(Qt::Key_A) << int(KeyFilterAction::kPass);
    QTest::newRow("space") << int(QEvent::KeyPress) << int(Qt::Key_Space) << int(KeyFilterAction::kPass);
    QTest::newRow("not a key event") << int(QEvent::ShortcutOverride) << int(Qt::Key_Escape)
                                     << int(KeyFilterAction::kPass);
  }
  void ClassifiesKeys() {
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, action);
    QCOMPARE(int(ClassifyKey(QEvent::Type(type), key)), action);
  }

  void FilterKeepsDialogsFromClosing() {
    KeyFilter filter;
    QSignalSpy hide(&filter, &KeyFilter::hideRequested);
    qApp->installEventFilter(&filter);
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    edit->setFocus();
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    qApp->removeEventFilter(&filter);

    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(hide.count(), 1);
    QCOMPARE(edit->text(), QStringLiteral("ab"));  // other keys pass
  }

  void SystemFontsWithoutPrivateFiles() {
    TempDir empty("fonts-empty");
    const FontTable fonts(QString::fromStdString(empty.path()));
    const QString sans = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                             ? QStringLiteral("Verdana")
                             : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (int script_class = 0; script_class < kScriptClassCount; ++script_class) {
      QVERIFY(!fonts.PrivateFont(script_class).has_value());
      QCOMPARE(fonts.SystemFont(script_class).pixelSize(), script_class == kVietnameseScript ? 13 : 11);
      QCOMPARE(fonts.SystemFont(script_class).weight(), QFont::Normal);
    }
    QCOMPARE(fonts.SystemFont(kWesternScript).family(), sans);
    // English text in the Western font, Turkish in the Turkish one.
    QCOMPARE(fonts.DictionaryFont(kLanguageEnglish), fonts.SystemFont(kWesternScript));
    QCOMPARE(fonts.DictionaryFont(kLanguageTurkish), fonts.SystemFont(kTurkishScript));
    // Without a private font, interface texts keep the control's font.
    const QFont fallback(QStringLiteral("Serif"), 17);
    QCOMPARE(fonts.InterfaceFont(kLanguageEnglish, fallback), fallback);
  }

  void PrivateFontFilesPresentAreRegistered() {
    const QString source = AnySystemFontFile();
    if (source.isEmpty()) QSKIP("no TrueType file on this system to stand in for a private font");
    TempDir dir("fonts-private");
    QVERIFY(QFile::copy(source, QString::fromStdString(dir.Sub("morvexwe.ttf"))));
    QVERIFY(QFile::copy(source, QString::fromStdString(dir.Sub("morvexvi.ttf"))));
    const FontTable fonts(QString::fromStdString(dir.path()));

    QVERIFY(fonts.PrivateFont(kWesternScript).has_value());
    QCOMPARE(fonts.PrivateFont(kWesternScript)->pixelSize(), 11);
    QVERIFY(QFontInfo(*fonts.PrivateFont(kWesternScript)).family().contains(QStringLiteral("DejaVu")));
    // Vietnamese text always takes the system face, even with its file.
    QVERIFY(fonts.PrivateFont(kVietnameseScript).has_value());
    QCOMPARE(*fonts.PrivateFont(kVietnameseScript), fonts.SystemFont(kVietnameseScript));
    // The files that are missing are passed over.
    QVERIFY(!fonts.PrivateFont(kTurkishScript).has_value());
    QVERIFY(!fonts.PrivateFont(5).has_value());
    // English interface texts take the Western private font.
    QCOMPARE(fonts.InterfaceFont(kLanguageEnglish, QFont()), *fonts.PrivateFont(kWesternScript));
  }

  void MissingDictionaryShowsTheErrorAndEnds255() {
    QString text, caption;
    int icon = -1;
    const int code = RunWithoutDictionary([&](QMessageBox* box) {
      text = box->text();
      caption = box->windowTitle();
      icon = box->icon();
    });
    QCOMPARE(code, 255);
    QCOMPARE(text, QStringLiteral("Cannot load the dictionary database. \n Please reinstall dictionary and try again."));
    QCOMPARE(caption, QStringLiteral("Error!"));
    QCOMPARE(icon, int(QMessageBox::Critical));
  }

  void EscapeInTheErrorBoxShowsNoWindow() {
    // The key filter is already on while the error box is up: Escape there
    // must not bring up the main window that failed to initialise.
    bool box_seen = false;
    bool window_shown = false;
    const int code = RunWithoutDictionary([&](QMessageBox* box) {
      box_seen = true;
      QTest::keyClick(box, Qt::Key_Escape);
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainDialog*>(widget) != nullptr && widget->isVisible()) window_shown = true;
      }
    });
    QCOMPARE(code, 255);
    QVERIFY(box_seen);
    QVERIFY(!window_shown);
  }

  void RunsTheWindowAndEndsWithZero() {
    TempDir dir("app-database");
    QVERIFY(WriteDatabase(SmallDictionarySource(), dir.path(), nullptr).ok());
    DictionaryApp app(OptionsFor(dir));

    bool hidden_by_escape = false;
    QString caption;
    connect(&app, &DictionaryApp::mainDialogStarted, this, [&](MainDialog* dialog) {
      QTimer::singleShot(0, dialog, [&, dialog] {
        caption = dialog->windowTitle();
        // Escape anywhere in the program hides the window instead of
        // closing it.
        QTest::keyClick(dialog->inputCombo(), Qt::Key_Escape);
        hidden_by_escape = dialog->hiddenToTray() && dialog->result() == 0 && dialog->isVisible();
        dialog->Dispatch(kCloseCommand, kCloseCommand, 0);
      });
    });
    QCOMPARE(app.Run(), 0);
    QVERIFY(hidden_by_escape);
    QCOMPARE(caption, QString::fromLatin1(kApplicationName));
    QCOMPARE(QCoreApplication::applicationName(), QString::fromLatin1(kApplicationName));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Morvex"));
  }

  void TerminationSignalClosesTheWindowAndEndsWithZero() {
    // Log-out sends SIGTERM and closes no window: the program closes it
    // itself and ends as if the user had.
    TempDir dir("app-database");
    QVERIFY(WriteDatabase(SmallDictionarySource(), dir.path(), nullptr).ok());
    DictionaryApp app(OptionsFor(dir));
    MainDialog* started = nullptr;
    connect(&app, &DictionaryApp::mainDialogStarted, this, [&](MainDialog* dialog) {
      started = dialog;
      QTimer::singleShot(0, dialog, [] { ::raise(SIGTERM); });
    });
    QCOMPARE(app.Run(), 0);
    QVERIFY(started != nullptr);
  }

  // The keyboard follows the source language: at start-up the choice
  // (Generic until the settings say otherwise) turns emulation off; a
  // change of direction applies the new source language's choice, and the
  // emulated layout types into every field of the window.
  void KeyboardFollowsTheDirection() {
    TempDir dir("app-keyboard");
    QVERIFY(WriteDatabase(SmallDictionarySource(), dir.path(), nullptr).ok());
    DictionaryAppOptions options;
    options.server_name = UniqueServerName();
    options.database_dir = QString::fromStdString(dir.path());
    DictionaryApp app(options);
    QString combo_text, source_text;
    bool off_at_start = false;
    bool turkish_q_after_change = false;
    connect(&app, &DictionaryApp::mainDialogStarted, this, [&](MainDialog* dialog) {
      QTimer::singleShot(0, dialog, [&, dialog] {
        off_at_start = !app.keyboardMode().enabled;
        app.keyboardChoices()->choices().choice[1] = 1;  // Turkish: Turkish Q
        dialog->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
        QCoreApplication::processEvents();
        turkish_q_after_change = app.keyboardMode().enabled && app.keyboardMode().language == kLanguageTurkish &&
                                 app.keyboardMode().variant == 0;
        dialog->inputCombo()->setFocus();
        QTest::keyClicks(dialog->inputCombo(), QStringLiteral("kal'p"));
        combo_text = dialog->inputCombo()->currentText();
        app.keyboard()->Dispatch(WM_KBMODE_TURKISH_F);
        dialog->Dispatch(WM_MAIN_EXPAND, WM_MAIN_EXPAND, 0);
        dialog->sourceEdit()->setFocus();
        QTest::keyClicks(dialog->sourceEdit(), QStringLiteral("jfldk"));
        source_text = dialog->sourceEdit()->toPlainText();
        dialog->Dispatch(kCloseCommand, kCloseCommand, 0);
      });
    });
    QCOMPARE(app.Run(), 0);
    QVERIFY(off_at_start);
    QVERIFY(turkish_q_after_change);
    QCOMPARE(combo_text, QStringLiteral("kalip"));
    QCOMPARE(source_text, QStringLiteral("kalem"));
    QCOMPARE(app.keyboard(), nullptr);
  }

  // The keyboard choices of the Properties window act at once, and are the
  // ones the next start reads from the settings.
  void PropertiesKeyboardChoiceActsAndIsKept() {
    TempDir dir("app-keyboard-choice");
    QVERIFY(WriteDatabase(SmallDictionarySource(), dir.path(), nullptr).ok());
    struct Seen {
      bool emulated = false;
      int language = 0;
    };
    Seen after_choice, after_generic, at_next_start;
    {
      DictionaryApp app(OptionsFor(dir));
      connect(&app, &DictionaryApp::mainDialogStarted, this, [&](MainDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
          dialog->SetDirection(kLanguageTurkish, kLanguageEnglish);
          QComboBox* turkish = dialog->propertiesDialog()->keyboardCombo(1);
          // What a user's pick in the list does.
          auto choose = [turkish](int index) {
            turkish->setCurrentIndex(index);
            emit turkish->activated(index);
          };
          choose(2);  // Turkish F
          QCoreApplication::processEvents();  // mode messages are posted
          after_choice = {app.keyboardMode().enabled, app.keyboardMode().language};
          choose(0);  // Generic
          QCoreApplication::processEvents();
          after_generic = {app.keyboardMode().enabled, app.keyboardMode().language};
          choose(1);  // Turkish Q
          dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
          dialog->propertiesDialog()->accept();  // OK writes the settings
          dialog->Dispatch(kCloseCommand, kCloseCommand, 0);
        });
      });
      QCOMPARE(app.Run(), 0);
    }
    {
      DictionaryApp app(OptionsFor(dir));
      connect(&app, &DictionaryApp::mainDialogStarted, this, [&](MainDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
          QCoreApplication::processEvents();
          at_next_start = {app.keyboardMode().enabled, app.keyboardMode().language};
          dialog->Dispatch(kCloseCommand, kCloseCommand, 0);
        });
      });
      QCOMPARE(app.Run(), 0);
    }
    QVERIFY(after_choice.emulated);
    QCOMPARE(after_choice.language, kLanguageTurkish);
    QVERIFY(!after_generic.emulated);
    // It started again in the direction it closed in, Turkish Q on.
    QVERIFY(at_next_start.emulated);
    QCOMPARE(at_next_start.language, kLanguageTurkish);
  }

 private:
  // A program of its own (socket name) on the dictionary in `dir`.
  static DictionaryAppOptions OptionsFor(const TempDir& dir) {
    DictionaryAppOptions options;
    options.server_name = UniqueServerName();
    options.database_dir = QString::fromStdString(dir.path());
    return options;
  }

  // Runs the program on an empty folder: `on_box` sees the error box, which
  // is then closed with its OK button. Returns the exit code.
  int RunWithoutDictionary(const std::function<void(QMessageBox*)>& on_box) {
    TempDir empty("app-no-database");
    DictionaryAppOptions options;
    options.server_name = UniqueServerName();
    options.database_dir = QString::fromStdString(empty.path());
    DictionaryApp app(options);
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      on_box(box);
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(20);
    return app.Run();
  }

 private:
  TempDir settings_dir_{"app-settings"};
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::DictionaryAppTest)
#include "dictionary_app_test.moc"
