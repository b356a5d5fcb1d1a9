// Points every QSettings of this process that names no file at `folder`, so
// that programs run for tests and benchmarks never read or write the user's
// own settings.

#ifndef QUILLON_UI_SETTINGS_FOLDER_H_
#define QUILLON_UI_SETTINGS_FOLDER_H_

#include <QSettings>
#include <QString>

namespace quillon {

inline void UseSettingsFolder(const QString& folder) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

}  // namespace quillon

#endif  // QUILLON_UI_SETTINGS_FOLDER_H_
