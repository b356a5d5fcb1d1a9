// The main window with its settings and interface language: every interface
// language relabels every control, Arabic mirrors and English puts every
// control back, and the settings are read at start and written whenever the
// user changed one.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "app/test_window_options.h"
#include "controls/icon_button_bar.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "controls/context_menu.h"
#include "ui/interface_language.h"
#include "ui/language_list_box.h"
#include "ui/properties_dialog.h"
#include "ui/settings_folder.h"
#include "views/translation_view.h"

namespace quillon {
namespace {

const int kInterfaceLanguages[kInterfaceLanguageCount] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21};

const InterfaceTextId kTopBarTips[] = {TIP_SOURCE_LANGUAGE, TIP_CHANGE_DIRECTION, TIP_TARGET_LANGUAGE,
                                       TIP_VIRTUAL_KEYBOARD, TIP_PROPERTIES, TIP_HELP, TIP_ABOUT, TIP_EXIT};

// Every interface text the two windows show, by the control that shows it.
using ShownTexts = QList<QPair<QString, QString>>;

ShownTexts TextsShown(const MainDialog& dialog) {
  ShownTexts shown;
  for (int i = 0; i < 3; ++i) shown.append({QStringLiteral("tab %1").arg(i), dialog.tabs()->tabText(i)});
  shown.append({QStringLiteral("header"), dialog.translationView()->headerItem()->text(1)});
  shown.append({QStringLiteral("source label"), dialog.sourceLabel()->text()});
  shown.append({QStringLiteral("translation label"), dialog.translationLabel()->text()});
  for (int i = 0; i < 8; ++i) shown.append({QStringLiteral("tip %1").arg(i), dialog.topBar()->ButtonToolTip(i)});
  const PropertiesDialog* properties = dialog.propertiesDialog();
  shown.append({QStringLiteral("properties title"), properties->windowTitle()});
  shown.append({QStringLiteral("interface group"), properties->interfaceGroup()->title()});
  shown.append({QStringLiteral("keyboard group"), properties->keyboardGroup()->title()});
  shown.append({QStringLiteral("ok"), properties->okButton()->text()});
  shown.append({QStringLiteral("cancel"), properties->cancelButton()->text()});
  for (int slot = 0; slot < 2; ++slot) {
    shown.append({QStringLiteral("slot %1 label").arg(slot), properties->keyboardLabel(slot)->text()});
    for (int i = 0; i < properties->keyboardCombo(slot)->count(); ++i) {
      shown.append({QStringLiteral("slot %1 item %2").arg(slot).arg(i), properties->keyboardCombo(slot)->itemText(i)});
    }
  }
  int item = 0;
  for (const QAction* action : dialog.contextMenu()->actions()) {
    if (!action->isSeparator()) shown.append({QStringLiteral("menu %1").arg(item++), action->text()});
  }
  return shown;
}

ShownTexts TextsExpected(int language) {
  ShownTexts shown;
  const InterfaceTextId tabs[] = {TAB_MAIN, TAB_FILTERED, TAB_QUERY};
  for (int i = 0; i < 3; ++i) shown.append({QStringLiteral("tab %1").arg(i), InterfaceText(tabs[i], language)});
  shown.append({QStringLiteral("header"), InterfaceText(LBL_TRANSLATION, language)});
  shown.append({QStringLiteral("source label"), InterfaceText(LBL_SOURCE_TEXT, language)});
  shown.append({QStringLiteral("translation label"), InterfaceText(LBL_TRANSLATION, language)});
  for (int i = 0; i < 8; ++i) {
    // The three direction buttons also name their shortcut.
    const QString keys = i < 3 ? QStringLiteral(" (Ctrl+D)") : QString();
    shown.append({QStringLiteral("tip %1").arg(i), InterfaceText(kTopBarTips[i], language) + keys});
  }
  shown.append({QStringLiteral("properties title"), InterfaceText(TIP_PROPERTIES, language)});
  shown.append({QStringLiteral("interface group"), InterfaceText(GRP_INTERFACE_LANGUAGE, language)});
  shown.append({QStringLiteral("keyboard group"), InterfaceText(GRP_KEYBOARD_LAYOUT, language)});
  shown.append({QStringLiteral("ok"), InterfaceText(BTN_OK, language)});
  shown.append({QStringLiteral("cancel"), InterfaceText(BTN_CANCEL, language)});
  const int slot_languages[] = {1, 11};
  const InterfaceTextId layouts[2][3] = {{KBD_GENERIC, KBD_US101, KBD_US_INTL}, {KBD_GENERIC, KBD_TURKISH_Q, KBD_TURKISH_F}};
  for (int slot = 0; slot < 2; ++slot) {
    shown.append({QStringLiteral("slot %1 label").arg(slot), LanguageName(language, slot_languages[slot])});
    for (int i = 0; i < 3; ++i) {
      shown.append({QStringLiteral("slot %1 item %2").arg(slot).arg(i), InterfaceText(layouts[slot][i], language)});
    }
  }
  const InterfaceTextId menu[] = {MENU_ADD_TO_FILTERED, MENU_COPY, MENU_CUT, MENU_PASTE, MENU_SELECT_ALL};
  for (int i = 0; i < 5; ++i) shown.append({QStringLiteral("menu %1").arg(i), InterfaceText(menu[i], language)});
  return shown;
}

class MainDialogLanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainDialog> Open(const QByteArray& settings = QByteArray()) {
    settings_file_ = QString::fromStdString(dir_.path()) + QStringLiteral("/settings%1.ini").arg(++files_);
    if (!settings.isNull()) {
      QFile file(settings_file_);
      if (!file.open(QIODevice::WriteOnly)) return nullptr;
      file.write(settings);
    }
    MainDialogOptions options;
    options.database_dir = QString::fromStdString(dir_.path());
    options.link_base_dir = QString::fromStdString(dir_.path());
    options.settings_file = settings_file_;
    auto dialog = std::make_unique<MainDialog>(*fonts_, options);
    if (!dialog->Initialise().ok()) return nullptr;
    return dialog;
  }

  static void Choose(MainDialog* dialog, int language) {
    dialog->propertiesDialog()->languageList()->setCurrentRow(ListPositionOfLanguage(language));
  }

  int Stored(const char* key) const {
    return QSettings(settings_file_, QSettings::IniFormat).value(QString::fromLatin1(key), -1).toInt();
  }

  TempDir dir_{"main-dialog-language"};
  std::unique_ptr<FontTable> fonts_;
  QString settings_file_;
  int files_ = 0;

 private slots:
  void initTestCase() {
    UseSettingsFolder(QString::fromStdString(dir_.path()));
    QVERIFY(PrepareWindowTests(dir_.path(), &fonts_));
  }

  void firstRunIsEnglish() {
    auto dialog = Open();
    QVERIFY(dialog);
    QCOMPARE(dialog->interfaceLanguage(), 1);
    QCOMPARE(TextsShown(*dialog), TextsExpected(1));
    QVERIFY(!dialog->expanded());
    QCOMPARE(dialog->sourceLanguage(), 1);
  }

  void everyLanguageReplacesEveryText_data() {
    QTest::addColumn<int>("language");
    for (int language : kInterfaceLanguages) QTest::newRow(qPrintable(OwnLanguageName(language))) << language;
  }

  void everyLanguageReplacesEveryText() {
    QFETCH(int, language);
    auto dialog = Open();
    QVERIFY(dialog);
    // From a language whose texts all differ: Turkish, or English for it.
    const int previous = language == 11 ? 1 : 11;
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    Choose(dialog.get(), previous);
    Choose(dialog.get(), language);
    QCOMPARE(dialog->interfaceLanguage(), language);
    const ShownTexts shown = TextsShown(*dialog);
    QCOMPARE(shown, TextsExpected(language));
    const ShownTexts before = TextsExpected(previous);
    for (int i = 0; i < shown.size(); ++i) {
      if (shown[i].second == before[i].second) {
        // Only texts the two languages share may stay ("OK").
        QCOMPARE(TextsExpected(language)[i].second, before[i].second);
      }
    }
  }

  void arabicAndBackPutsEveryControlInItsPlace() {
    auto dialog = Open();
    QVERIFY(dialog);
    dialog->show();
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    // Every control a user sees, in both windows.
    QList<QWidget*> widgets;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      if (w->isVisibleTo(w->window())) widgets.append(w);
    }
    QVERIFY(widgets.size() > 20);
    QList<QRect> before;
    for (QWidget* w : widgets) before.append(w->geometry());

    Choose(dialog.get(), 6);
    QVERIFY(dialog->sourceLabel()->alignment() & Qt::AlignRight);
    QVERIFY(dialog->contextMenu()->rightToLeft());
    QVERIFY(dialog->propertiesDialog()->keyboardLabel(0)->geometry() != dialog->propertiesDialog()->initialLabelRect(0));
    Choose(dialog.get(), 1);
    QVERIFY(dialog->sourceLabel()->alignment() & Qt::AlignLeft);
    QVERIFY(!dialog->contextMenu()->rightToLeft());
    for (int i = 0; i < widgets.size(); ++i) {
      QVERIFY2(widgets[i]->geometry() == before[i], qPrintable(widgets[i]->objectName()));
    }
  }

  void settingsAreReadAtStart() {
    auto dialog = Open("[Settings]\nInterface=11\nCrib=1\nSource=11\nTarget=1\nKB2=1\n");
    QVERIFY(dialog);
    QCOMPARE(dialog->interfaceLanguage(), 11);
    QCOMPARE(dialog->tabs()->tabText(1), QStringLiteral("Süzülmüş"));
    QVERIFY(dialog->expanded());
    QCOMPARE(dialog->sourceLanguage(), 11);
    QCOMPARE(dialog->targetLanguage(), 1);
    QCOMPARE(dialog->propertiesDialog()->keyboardChoice(1), 1);
  }

  void unusableSettingsOpenAsFirstRun_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("corrupt") << QByteArray("[Settings\nInterface=11\nCrib=1\n");
    QTest::newRow("no such interface") << QByteArray("[Settings]\nInterface=25\n");
    QTest::newRow("foreign direction") << QByteArray("[Settings]\nSource=3\nTarget=5\n");
  }

  void unusableSettingsOpenAsFirstRun() {
    QFETCH(QByteArray, settings);
    auto dialog = Open(settings);
    QVERIFY(dialog);
    QCOMPARE(TextsShown(*dialog), TextsExpected(1));
    QVERIFY(!dialog->expanded());
    QCOMPARE(dialog->sourceLanguage(), 1);
    QCOMPARE(dialog->targetLanguage(), 11);
  }

  void hostilePastesAreLookedUp_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("notFound");
    QTest::newRow("word with a line break") << QStringLiteral("apple\n") << QStringLiteral("apple ") << false;
    QTest::newRow("megabytes") << QString(2 * 1024 * 1024, QLatin1Char('z')) << QString(255, QLatin1Char('z')) << true;
    QTest::newRow("emoji") << QStringLiteral("😀😀") << QStringLiteral("😀😀") << true;
    QTest::newRow("cyrillic") << QStringLiteral("яблоко") << QStringLiteral("яблоко") << true;
    QTest::newRow("controls") << QStringLiteral("\x01\x02" "ap\x7f" "ple") << QStringLiteral("apple") << false;
  }

  void hostilePastesAreLookedUp() {
    QFETCH(QString, clipboard);
    auto dialog = Open();
    QVERIFY(dialog);
    QGuiApplication::clipboard()->setText(clipboard);
    auto* input = static_cast<InputComboBox*>(dialog->inputCombo());
    input->RunCommand(kCommandPaste);
    QTEST(input->currentText(), "shown");
    // The lookup ran on what the field shows.
    QCOMPARE(dialog->lookupFlow().lastInput(), input->currentText().toStdString());
    QTEST(dialog->notFound(), "notFound");
  }

  void closingWritesWhatIsInForce() {
    auto dialog = Open();
    QVERIFY(dialog);
    dialog->show();
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    QComboBox* english_keyboard = dialog->propertiesDialog()->keyboardCombo(0);
    english_keyboard->setCurrentIndex(2);
    emit english_keyboard->activated(2);
    QCOMPARE(Stored("Settings/KB1"), -1);  // nothing confirmed yet
    dialog->close();
    QCOMPARE(Stored("Settings/KB1"), 2);
    QCOMPARE(Stored("Settings/KB3"), 0);
    QCOMPARE(Stored("Settings/Logo"), 1);
  }

  void changesAreWrittenAtOnce() {
    auto dialog = Open();
    QVERIFY(dialog);
    dialog->Dispatch(WM_MAIN_CHANGEDIRECTION, WM_MAIN_CHANGEDIRECTION, 0);
    QCOMPARE(Stored("Settings/Source"), 11);
    QCOMPARE(Stored("Settings/Target"), 1);
    dialog->Dispatch(WM_MAIN_EXPAND, 0, 0);
    QCOMPARE(Stored("Settings/Crib"), 1);
    dialog->Dispatch(WM_MAIN_COLLAPSE, 0, 0);
    QCOMPARE(Stored("Settings/Crib"), 0);

    // Cancel writes nothing; OK writes the choice.
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    QVERIFY(dialog->propertiesShown());
    Choose(dialog.get(), 17);
    dialog->propertiesDialog()->cancelButton()->click();
    QVERIFY(!dialog->propertiesShown());
    QCOMPARE(dialog->interfaceLanguage(), 1);
    QCOMPARE(Stored("Settings/Interface"), 1);
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    Choose(dialog.get(), 17);
    dialog->propertiesDialog()->okButton()->click();
    QCOMPARE(Stored("Settings/Interface"), 17);
    QCOMPARE(dialog->tabs()->tabText(0), QStringLiteral("Κύρια"));

    // The Properties button opens the window again after OK.
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    QVERIFY(dialog->propertiesDialog()->isVisible());
    // A second press closes it as Cancel does.
    dialog->Dispatch(WM_MAIN_PROPERTIES, WM_MAIN_PROPERTIES, 0);
    QVERIFY(!dialog->propertiesDialog()->isVisible());

    // Reopened from the file just written.
    dialog->close();
    const QString file = settings_file_;
    dialog.reset();
    MainDialogOptions options;
    options.database_dir = QString::fromStdString(dir_.path());
    options.link_base_dir = options.database_dir;
    options.settings_file = file;
    MainDialog again(*fonts_, options);
    QVERIFY(again.Initialise().ok());
    QCOMPARE(again.interfaceLanguage(), 17);
    QCOMPARE(again.sourceLanguage(), 11);
  }
};

}  // namespace
}  // namespace quillon

QTEST_MAIN(quillon::MainDialogLanguageTest)
#include "main_dialog_language_test.moc"
