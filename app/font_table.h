// FontTable holds one font per script class (0-8, see engine/script_class.h)
// for the whole program: a system font, which shows dictionary text, and an
// optional private font, registered from the program's own font files, which
// shows interface texts. DictionaryApp creates it before the main window and
// deletes it after the window has ended; every window reads it.
//
// System fonts come through Qt: the face of the table when the system has
// it (Verdana, or Tahoma for Hebrew and Arabic), else the platform's general
// sans font, at the table's pixel size. Private font files are looked for in
// one folder (fonts/ beside the program); a missing file is passed over in
// silence and leaves that script without a private font.
//
// Owns the application fonts it registered and removes them on destruction.
// Not thread-safe: create and read it on the user-interface thread.

#ifndef QUILLON_APP_FONT_TABLE_H_
#define QUILLON_APP_FONT_TABLE_H_

#include <QFont>
#include <QString>
#include <optional>

namespace quillon {

constexpr int kScriptClassCount = 9;
// Script classes named where fonts are chosen.
constexpr int kWesternScript = 2;
constexpr int kTurkishScript = 4;
constexpr int kVietnameseScript = 8;

// One row of the font table.
struct ScriptFontRow {
  int script_class;
  const char* system_family;  // wanted system face
  int system_pixel_size;      // character height in pixels
  const char* private_file;   // file name in the private font folder
  const char* private_face;   // the face the file is expected to hold
  int private_pixel_size;
};

// The table, indexed by script class.
extern const ScriptFontRow kScriptFonts[kScriptClassCount];
// The order in which the fonts are created.
extern const int kFontCreationOrder[kScriptClassCount];

class FontTable {
 public:
  // Creates the system fonts and registers the private font files found in
  // private_font_dir (which may be empty or missing).
  explicit FontTable(const QString& private_font_dir);
  ~FontTable();
  FontTable(const FontTable&) = delete;
  FontTable& operator=(const FontTable&) = delete;

  // The folder the program looks in: fonts/ beside the program.
  static QString DefaultPrivateFontDir();

  // REQUIRES: 0 <= script_class < kScriptClassCount.
  const QFont& SystemFont(int script_class) const { return system_fonts_[script_class]; }
  // The private font, or nothing when its file was missing or unreadable.
  // Vietnamese text is always shown in the system font, so class 8 answers
  // with the system font once its private file was registered.
  const std::optional<QFont>& PrivateFont(int script_class) const { return private_fonts_[script_class]; }

  // The font of dictionary text in `language` (English: Western, Turkish:
  // Turkish, others by their script class; class -1 and none are Western).
  const QFont& DictionaryFont(int language) const;
  // The font of interface texts in `interface_language`: its script's
  // private font, else `fallback` (the control's own font).
  QFont InterfaceFont(int interface_language, const QFont& fallback) const;

 private:
  QFont system_fonts_[kScriptClassCount];
  std::optional<QFont> private_fonts_[kScriptClassCount];
  int font_ids_[kScriptClassCount];  // application font ids, -1 when none
};

}  // namespace quillon

#endif  // QUILLON_APP_FONT_TABLE_H_
