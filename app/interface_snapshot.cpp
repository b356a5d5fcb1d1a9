// Looks at the interface languages: opens the window on the dictionary,
// and for each language given saves pictures of the window (expanded, with
// a word looked up) and of the Properties window, and, for the last one,
// of the input field's context menu. Run it on a display with a window
// manager:
//   interface_snapshot OUT_DIR [DATABASE_DIR] [LANGUAGE_ID...]

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/main_dialog.h"
#include "app/main_messages.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "controls/context_menu.h"
#include "ui/interface_language.h"
#include "ui/language_list_box.h"
#include "ui/properties_dialog.h"
#include "ui/settings_folder.h"

namespace {

// The whole screen, so that the window manager's frames show as well.
bool GrabScreen(const QString& path) {
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
  std::printf("%s\n", qPrintable(path));
  return shot.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: interface_snapshot OUT_DIR [DATABASE_DIR] [LANGUAGE_ID...]\n");
    return 2;
  }
  quillon::InitQuillonResources();
  quillon::DictionaryApp::SetApplicationNames();
  const QDir out(QString::fromLocal8Bit(argv[1]));
  quillon::TempDir fixture("interface-snapshot");
  quillon::UseSettingsFolder(QString::fromStdString(fixture.path()));
  QString database_dir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (database_dir.isEmpty() || database_dir == QStringLiteral("-")) {
    if (!quillon::WriteDatabase(quillon::SmallDictionarySource(), fixture.path(), nullptr).ok()) return 1;
    database_dir = QString::fromStdString(fixture.path());
  }
  QList<int> languages;
  for (int i = 3; i < argc; ++i) languages.append(QString::fromLocal8Bit(argv[i]).toInt());
  if (languages.isEmpty()) languages = {1, 11, 3, 17, 6};

  const quillon::FontTable fonts(quillon::FontTable::DefaultPrivateFontDir());
  quillon::MainDialogOptions options;
  options.database_dir = database_dir;
  quillon::MainDialog dialog(fonts, options);
  if (!dialog.Initialise().ok()) return 1;
  dialog.move(10, 10);
  dialog.show();
  dialog.Dispatch(quillon::WM_MAIN_EXPAND, 0, 0);
  QTest::keyClicks(dialog.inputCombo(), QStringLiteral("abandon"));
  dialog.Dispatch(quillon::WM_MAIN_PROPERTIES, quillon::WM_MAIN_PROPERTIES, 0);
  quillon::PropertiesDialog* properties = dialog.propertiesDialog();
  properties->move(dialog.x() + 40, dialog.y() + dialog.frameGeometry().height() + 10);
  QTest::qWait(300);

  bool ok = true;
  for (int language : languages) {
    properties->languageList()->setCurrentRow(quillon::ListPositionOfLanguage(language));
    properties->activateWindow();
    QTest::qWait(400);
    ok = GrabScreen(out.filePath(QStringLiteral("screen-%1.png").arg(language))) && ok;
    ok = dialog.grab().save(out.filePath(QStringLiteral("window-%1.png").arg(language))) && ok;
    ok = properties->grab().save(out.filePath(QStringLiteral("properties-%1.png").arg(language))) && ok;
  }

  // The input field's menu, open, with a part of the word selected.
  dialog.activateWindow();
  dialog.inputCombo()->setFocus();
  dialog.inputCombo()->lineEdit()->setSelection(0, 3);
  static_cast<quillon::InputComboBox*>(dialog.inputCombo())->UpdateMenuItems();
  dialog.contextMenu()->popup(dialog.inputCombo()->mapToGlobal(QPoint(20, 10)));
  QTest::qWait(400);
  QTest::mouseMove(dialog.contextMenu(), QPoint(dialog.contextMenu()->width() / 2,
                                                 dialog.contextMenu()->actionGeometry(
                                                     dialog.contextMenu()->Item(quillon::kCommandCopy)).center().y()));
  QTest::qWait(300);
  ok = GrabScreen(out.filePath(QStringLiteral("menu-%1.png").arg(languages.last()))) && ok;
  ok = dialog.contextMenu()->grab().save(out.filePath(QStringLiteral("menu-only-%1.png").arg(languages.last()))) && ok;
  dialog.contextMenu()->hide();
  return ok ? 0 : 1;
}
