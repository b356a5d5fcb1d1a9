// SettingsStore reads and writes the user's settings: the one place where
// their names, defaults and ranges live. They are filed with QSettings under
// the organisation "Morvex" and the application's name, in two groups:
//
//   Settings/Interface  interface language id          default 1
//   Settings/Logo       1 logo shown, 0 keyboard shown  default 1
//   Settings/KBVirt     on-screen keyboard state        default 0, kept as read
//   Settings/KB1..KB3   keyboard choice of slot 1..3    default 0 (Generic)
//   Settings/Crib       phrase translator unfolded      default 0
//   Settings/Source     source language                 default slot 1's language
//   Settings/Target     target language                 default slot 2's language
//   Language/0          text shown for an empty translation, only read
//
// Every value read is checked, so that no table is ever indexed by a stored
// number: an interface language that has no interface, a keyboard choice
// outside 0..2 and any direction other than the edition's two read as their
// defaults. A settings file that cannot be read or parsed gives the defaults
// and one line on stderr.
//
// Writing goes through QSettings, which replaces the file atomically.
// Not thread-safe: use it on the user-interface thread.

#ifndef QUILLON_UI_SETTINGS_STORE_H_
#define QUILLON_UI_SETTINGS_STORE_H_

#include <QString>
#include <array>
#include <memory>

class QSettings;

namespace quillon {

constexpr int kKeyboardSlotCount = 3;
// Keyboard choices: Generic follows the desktop's layout, the other two
// are the emulated layouts of the slot's language.
constexpr int kKeyboardGeneric = 0;
constexpr int kKeyboardChoiceCount = 3;

using SlotLanguages = std::array<int, kKeyboardSlotCount>;

struct StoredSettings {
  int interfaceLanguage = 1;
  QString emptyArticleText;
  bool logoShown = true;
  QString logoUrl;  // "LogoUrl": the address the logo opens; empty: the program's own
  int keyboardVirtual = 0;
  std::array<int, kKeyboardSlotCount> keyboardChoice{};
  bool expanded = false;
  int sourceLanguage = 1;
  int targetLanguage = 11;
};

class SettingsStore {
 public:
  // The settings of `application` under `organization` in the desktop's
  // usual place.
  SettingsStore(const QString& organization, const QString& application);
  // The settings in the INI file `path` (tests, portable use).
  explicit SettingsStore(const QString& path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reads every value; `slot_languages` are the languages of the keyboard slots (0:
  // none). A slot without a language always has choice Generic, and the
  // direction defaults to slot 1's language into slot 2's.
  StoredSettings Load(const SlotLanguages& slot_languages);

  // Writes every value but the read-only "Language" text. Returns false
  // when the file could not be written.
  bool Save(const StoredSettings& settings, const SlotLanguages& slot_languages);

  // True when the last Load found a file it could not read or parse.
  bool lastLoadFailed() const { return last_load_failed_; }
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> Open() const;

  QString organization_;
  QString application_;
  QString path_;  // empty: the organisation's native settings
  bool last_load_failed_ = false;
};

}  // namespace quillon

#endif  // QUILLON_UI_SETTINGS_STORE_H_
