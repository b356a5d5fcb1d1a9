// Test helper: the options of a main window under test. The database is the
// folder given; the settings file and the filtered lists go into the test's
// own fresh folder, so that no test reads what an earlier one left behind and
// none touches the user's own settings or lists.

#ifndef QUILLON_APP_TEST_WINDOW_OPTIONS_H_
#define QUILLON_APP_TEST_WINDOW_OPTIONS_H_

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/font_table.h"
#include "app/main_dialog.h"
#include "engine/test_dictionary.h"
#include "resources/resources.h"

namespace quillon {

inline MainDialogOptions TestWindowOptions(const QString& database_dir, const QTemporaryDir& scratch) {
  MainDialogOptions options;
  options.database_dir = database_dir;
  options.settings_file = scratch.filePath(QStringLiteral("settings.ini"));
  options.filtered_list_dir = scratch.path();
  return options;
}

// What every main-window test prepares once: the program's pictures, the
// small test dictionary written into database_dir, and the fonts. False when
// the dictionary cannot be written.
inline bool PrepareWindowTests(const std::string& database_dir, std::unique_ptr<FontTable>* fonts) {
  InitQuillonResources();
  if (!WriteDatabase(SmallDictionarySource(), database_dir, nullptr).ok()) return false;
  *fonts = std::make_unique<FontTable>(QString());
  return true;
}

}  // namespace quillon

#endif  // QUILLON_APP_TEST_WINDOW_OPTIONS_H_
