// Test helper: the options of a main window under test. The database is the
// folder given; the settings file and the filtered lists go into the test's
// own fresh folder, so that no test reads what an earlier one left behind and
// none touches the user's own settings or lists.

#ifndef QUILLON_APP_TEST_WINDOW_OPTIONS_H_
#define QUILLON_APP_TEST_WINDOW_OPTIONS_H_

#include <QString>
#include <QTemporaryDir>

#include "app/main_dialog.h"

namespace quillon {

inline MainDialogOptions TestWindowOptions(const QString& database_dir, const QTemporaryDir& scratch) {
  MainDialogOptions options;
  options.database_dir = database_dir;
  options.settings_file = scratch.filePath(QStringLiteral("settings.ini"));
  options.filtered_list_dir = scratch.path();
  return options;
}

}  // namespace quillon

#endif  // QUILLON_APP_TEST_WINDOW_OPTIONS_H_
