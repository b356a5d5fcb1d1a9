// What the programs that look at the main window share (main_dialog_snapshot,
// suggestion_snapshot): the application's names and icons, settings in a
// temporary folder of their own (never the user's), and the window opened on
// a database folder and shown.
//
// Not thread-safe: the user-interface thread, after the QApplication.

#ifndef QUILLON_APP_SNAPSHOT_SETUP_H_
#define QUILLON_APP_SNAPSHOT_SETUP_H_

#include <QString>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "app/dictionary_app.h"
#include "app/font_table.h"
#include "app/main_dialog.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"
#include "ui/settings_folder.h"

namespace quillon {

class SnapshotSetup {
 public:
  // name: the temporary folder's prefix.
  explicit SnapshotSetup(const char* name) : folder_(name), fonts_(FontTable::DefaultPrivateFontDir()) {
    InitQuillonResources();
    DictionaryApp::SetApplicationNames();
    UseSettingsFolder(QString::fromStdString(folder_.path()));
  }

  // The temporary folder, for a database of the program's own.
  std::string path() const { return folder_.path(); }

  // The window on database_dir, initialised and shown; null, having said
  // why, when the database does not open.
  std::unique_ptr<MainDialog> OpenWindow(const QString& database_dir) {
    MainDialogOptions options;
    options.database_dir = database_dir;
    auto dialog = std::make_unique<MainDialog>(fonts_, options);
    const Status status = dialog->Initialise();
    if (!status.ok()) {
      std::fprintf(stderr, "%s\n", status.ToString().c_str());
      return nullptr;
    }
    dialog->show();
    QTest::qWait(50);
    return dialog;
  }

 private:
  TempDir folder_;
  const FontTable fonts_;
};

}  // namespace quillon

#endif  // QUILLON_APP_SNAPSHOT_SETUP_H_
