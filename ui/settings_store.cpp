#include "ui/settings_store.h"

#include <QFile>
#include <QSettings>
#include <cstdio>

#include "ui/interface_language.h"

namespace quillon {

namespace {

const char kSettingsGroup[] = "Settings";
const char kLanguageGroup[] = "Language";
const char kInterfaceKey[] = "Interface";
const char kLogoKey[] = "Logo";
const char kLogoUrlKey[] = "LogoUrl";
// An address longer than this is no address a user typed.
constexpr int kMaxLogoUrlLength = 2048;
const char kKeyboardVirtualKey[] = "KBVirt";
const char kCribKey[] = "Crib";
const char kSourceKey[] = "Source";
const char kTargetKey[] = "Target";
const char kEmptyArticleKey[] = "0";

constexpr int kMaxEmptyArticleLength = 255;

QString KeyboardKey(int slot) { return QStringLiteral("KB%1").arg(slot + 1); }

// An integer value; `fallback` when absent or not a number.
int ReadInt(const QSettings& settings, const QString& key, int fallback) {
  const QVariant value = settings.value(key);
  if (!value.isValid()) return fallback;
  // Through the text: QVariant would wrap a number too large for int.
  bool ok = false;
  const int number = value.toString().trimmed().toInt(&ok);
  return ok ? number : fallback;
}

}  // namespace

SettingsStore::SettingsStore(const QString& organization, const QString& application)
    : organization_(organization), application_(application) {}

SettingsStore::SettingsStore(const QString& path) : path_(path) {}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<QSettings> SettingsStore::Open() const {
  if (!path_.isEmpty()) return std::make_unique<QSettings>(path_, QSettings::IniFormat);
  return std::make_unique<QSettings>(organization_, application_);
}

QString SettingsStore::fileName() const { return Open()->fileName(); }

StoredSettings SettingsStore::Load(const SlotLanguages& slot_languages) {
  StoredSettings out;
  out.sourceLanguage = slot_languages[0];
  out.targetLanguage = slot_languages[1];
  std::unique_ptr<QSettings> settings = Open();
  // QSettings reads lazily; the status is known once a value was asked for.
  settings->contains(QString::fromLatin1(kSettingsGroup));
  last_load_failed_ = settings->status() != QSettings::NoError;
  if (!last_load_failed_ && QFile::exists(settings->fileName())) {
    QFile probe(settings->fileName());
    last_load_failed_ = !probe.open(QIODevice::ReadOnly);
  }
  if (last_load_failed_) {
    std::fprintf(stderr, "quillon-dictionary: cannot read the settings in %s; using the defaults\n",
                 qPrintable(settings->fileName()));
    return out;
  }

  settings->beginGroup(QString::fromLatin1(kSettingsGroup));
  const int interface_language = ReadInt(*settings, QString::fromLatin1(kInterfaceKey), 1);
  out.interfaceLanguage = IsInterfaceLanguage(interface_language) ? interface_language : 1;
  out.logoShown = ReadInt(*settings, QString::fromLatin1(kLogoKey), 1) != 0;
  // Only shown to the panel, which opens nothing but http and https.
  out.logoUrl = settings->value(QString::fromLatin1(kLogoUrlKey)).toString().left(kMaxLogoUrlLength);
  out.keyboardVirtual = ReadInt(*settings, QString::fromLatin1(kKeyboardVirtualKey), 0);
  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) {
    const int choice = ReadInt(*settings, KeyboardKey(slot), kKeyboardGeneric);
    const bool usable = slot_languages[slot] != 0 && choice >= 0 && choice < kKeyboardChoiceCount;
    out.keyboardChoice[slot] = usable ? choice : kKeyboardGeneric;
  }
  out.expanded = ReadInt(*settings, QString::fromLatin1(kCribKey), 0) != 0;
  int source = ReadInt(*settings, QString::fromLatin1(kSourceKey), slot_languages[0]);
  int target = ReadInt(*settings, QString::fromLatin1(kTargetKey), slot_languages[1]);
  if (source == 0) source = slot_languages[0];
  if (target == 0) target = slot_languages[1];
  // Only the edition's two directions: anything else would ask the
  // dictionary for a language it does not have.
  const bool forward = source == slot_languages[0] && target == slot_languages[1];
  const bool backward = source == slot_languages[1] && target == slot_languages[0];
  if (forward || backward) {
    out.sourceLanguage = source;
    out.targetLanguage = target;
  }
  settings->endGroup();

  settings->beginGroup(QString::fromLatin1(kLanguageGroup));
  // One line of the translation view: no more than a line holds.
  out.emptyArticleText = settings->value(QString::fromLatin1(kEmptyArticleKey)).toString().left(kMaxEmptyArticleLength);
  settings->endGroup();
  return out;
}

bool SettingsStore::Save(const StoredSettings& values, const SlotLanguages& slot_languages) {
  std::unique_ptr<QSettings> settings = Open();
  settings->contains(QString::fromLatin1(kSettingsGroup));
  if (settings->status() != QSettings::NoError) {
    // A file that could not be parsed held nothing Load used: it is
    // replaced by the values in force.
    QFile::remove(settings->fileName());
    settings = Open();
  }
  settings->beginGroup(QString::fromLatin1(kSettingsGroup));
  settings->setValue(QString::fromLatin1(kLogoKey), values.logoShown ? 1 : 0);
  settings->setValue(QString::fromLatin1(kInterfaceKey), values.interfaceLanguage);
  settings->setValue(QString::fromLatin1(kCribKey), values.expanded ? 1 : 0);
  settings->setValue(QString::fromLatin1(kSourceKey), values.sourceLanguage);
  settings->setValue(QString::fromLatin1(kTargetKey), values.targetLanguage);
  settings->setValue(QString::fromLatin1(kKeyboardVirtualKey), values.keyboardVirtual);
  if (!values.logoUrl.isEmpty()) settings->setValue(QString::fromLatin1(kLogoUrlKey), values.logoUrl);
  for (int slot = 0; slot < kKeyboardSlotCount; ++slot) {
    settings->setValue(KeyboardKey(slot), slot_languages[slot] == 0 ? kKeyboardGeneric : values.keyboardChoice[slot]);
  }
  settings->endGroup();
  settings->sync();
  return settings->status() == QSettings::NoError;
}

}  // namespace quillon
