#include "app/font_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include "engine/script_class.h"

namespace quillon {

const ScriptFontRow kScriptFonts[kScriptClassCount] = {
    {0, "Verdana", 11, "vadizodu.ttf", "Vadizodu", 11},  // Central European
    {1, "Verdana", 11, "radiravo.ttf", "Radiravo", 11},  // Cyrillic
    {2, "Verdana", 11, "morvexwe.ttf", "Morvexwe", 11},  // Western
    {3, "Verdana", 11, "devazore.ttf", "Devazore", 11},  // Greek
    {4, "Verdana", 11, "vudizava.ttf", "Vudizava", 11},  // Turkish
    {5, "Tahoma", 11, "dezirovo.ttf", "Dezirovo", 12},   // Hebrew
    {6, "Tahoma", 11, "revararo.ttf", "Revararo", 15},   // Arabic
    {7, "Verdana", 11, "zoravovu.ttf", "Zoravovu", 11},  // Baltic
    {8, "Verdana", 13, "morvexvi.ttf", "MorvexVi", 14},  // Vietnamese
};

const int kFontCreationOrder[kScriptClassCount] = {2, 1, 0, 4, 7, 3, 6, 5, 8};

namespace {

// Whether the system has each family the table names, asked once a family:
// every question runs the font configuration's substitution rules, and the
// window's start waits for them. Two families serve all nine rows.
class FamilyPresence {
 public:
  bool Has(const char* family) {
    const QString name = QString::fromLatin1(family);
    const auto known = present_.constFind(name);
    if (known != present_.constEnd()) return *known;
    const bool present = QFontDatabase::hasFamily(name);
    present_.insert(name, present);
    return present;
  }

 private:
  QHash<QString, bool> present_;
};

QFont MakeSystemFont(const ScriptFontRow& row, FamilyPresence* families) {
  QFont font = families->Has(row.system_family) ? QFont(QString::fromLatin1(row.system_family))
                                                : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(row.system_pixel_size);
  font.setWeight(QFont::Normal);
  return font;
}

// The face to ask for: the one the table names when the file holds it,
// else the file's first family.
QString PickFace(const QStringList& families, const QString& wanted) {
  for (const QString& family : families) {
    if (family.compare(wanted, Qt::CaseInsensitive) == 0) return family;
  }
  return families.value(0);
}

}  // namespace

FontTable::FontTable(const QString& private_font_dir) {
  const QDir dir(private_font_dir);
  FamilyPresence families;
  for (int script_class : kFontCreationOrder) {
    const ScriptFontRow& row = kScriptFonts[script_class];
    system_fonts_[script_class] = MakeSystemFont(row, &families);
    font_ids_[script_class] = -1;

    const QString path = dir.filePath(QString::fromLatin1(row.private_file));
    if (private_font_dir.isEmpty() || !QFile::exists(path)) continue;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) continue;
    font_ids_[script_class] = id;
    const QString face = PickFace(QFontDatabase::applicationFontFamilies(id), QString::fromLatin1(row.private_face));
    if (face.isEmpty()) continue;
    QFont font(face);
    font.setPixelSize(row.private_pixel_size);
    font.setWeight(QFont::Normal);
    private_fonts_[script_class] = font;
  }
  // Vietnamese is registered like the others but always shown in the
  // system face.
  if (private_fonts_[kVietnameseScript]) private_fonts_[kVietnameseScript] = system_fonts_[kVietnameseScript];
}

FontTable::~FontTable() {
  for (int id : font_ids_) {
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
  }
}

QString FontTable::DefaultPrivateFontDir() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts"));
}

const QFont& FontTable::DictionaryFont(int language) const {
  if (language == kLanguageTurkish) return system_fonts_[kTurkishScript];
  const int script_class = ScriptClass(language);
  if (script_class < 0 || script_class >= kScriptClassCount) return system_fonts_[kWesternScript];
  return system_fonts_[script_class];
}

QFont FontTable::InterfaceFont(int interface_language, const QFont& fallback) const {
  int script_class = ScriptClass(interface_language);
  if (script_class == -1) script_class = kWesternScript;
  if (script_class < 0 || script_class >= kScriptClassCount) return fallback;
  return private_fonts_[script_class].value_or(fallback);
}

}  // namespace quillon
