// PropertiesDialog lets the user choose the interface language and, for
// each dictionary language, the keyboard: Generic (the desktop's layout) or
// one of the two layouts the program emulates. Every choice acts at once;
// OK keeps it, Cancel (or the close box) brings back the values in force
// when the user opened the dialog.
//
// The dialog is built once, hidden, by the main window and lives as long as
// it does. It holds the settings values in memory between LoadSettings and
// CurrentSettings; reading and writing them is SettingsStore's business.
// Relabelling the main window is the main window's: the dialog tells it by
// interfaceLanguageApplied.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_UI_PROPERTIES_DIALOG_H_
#define QUILLON_UI_PROPERTIES_DIALOG_H_

#include <QDialog>
#include <QFont>
#include <QRect>
#include <array>
#include <functional>

#include "ui/settings_store.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quillon {

class LanguageListBox;

class PropertiesDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog's layout in dialog units (x, y, width, height) to pixels.
  using DialogRect = std::function<QRect(int x, int y, int width, int height)>;
  // The font of a language's interface texts; `fallback` when it has none.
  using FontOfLanguage = std::function<QFont(int language, const QFont& fallback)>;

  PropertiesDialog(DialogRect dialog_rect, FontOfLanguage font_of_language, QWidget* parent = nullptr);
  ~PropertiesDialog() override;

  // Takes the values read at start: the slots' languages, their keyboard
  // choices and the interface language, which it applies.
  void LoadSettings(const StoredSettings& settings, const SlotLanguages& slot_languages);
  // The values to save: those loaded, with the dialog's choices.
  StoredSettings CurrentSettings() const;

  // Shows the dialog and remembers the values Cancel goes back to. Showing
  // the window again by other means (the main window coming back from the
  // tray) keeps that copy.
  void Open();

  // Relabels the dialog in `language` and tells the main window to do the
  // same (interfaceLanguageApplied).
  void ApplyInterfaceLanguage(int language);

  // 1 when the slot of `language` uses Generic, 0 when it emulates a
  // layout, -1 when no slot has the language.
  int IsGenericKeyboard(int language) const;

  int interfaceLanguage() const { return interface_language_; }
  int savedInterfaceLanguage() const { return saved_interface_language_; }
  int keyboardChoice(int slot) const { return keyboard_choice_[slot]; }
  int slotLanguage(int slot) const { return slot_language_[slot]; }

  // Controls, for the tests.
  LanguageListBox* languageList() const { return language_list_; }
  QComboBox* keyboardCombo(int slot) const { return combos_[slot]; }
  QLabel* keyboardLabel(int slot) const { return labels_[slot]; }
  QGroupBox* interfaceGroup() const { return interface_group_; }
  QGroupBox* keyboardGroup() const { return keyboard_group_; }
  QPushButton* okButton() const { return ok_button_; }
  QPushButton* cancelButton() const { return cancel_button_; }
  QRect initialComboRect(int slot) const { return combo_rects_[slot]; }
  QRect initialLabelRect(int slot) const { return label_rects_[slot]; }

 public slots:
  void accept() override;
  void reject() override;

 signals:
  // The interface language was applied to the dialog; the main window
  // relabels itself.
  void interfaceLanguageApplied(int language);
  // A keyboard choice changed (by the user or by Cancel).
  void keyboardChoiceChanged();
  // The dialog was closed by OK (accepted) or Cancel.
  void closed(bool accepted);

 private:
  void CreateControls(const DialogRect& dialog_rect);
  void OnLanguageSelected(int row);
  void OnKeyboardChosen(int slot, int index);
  void FillKeyboardCombo(int slot, const QFont& font);
  void Mirror(bool right_to_left);
  void SelectLanguageEntry(int language);

  FontOfLanguage font_of_language_;
  StoredSettings loaded_;

  int interface_language_ = 1;
  int saved_interface_language_ = 1;
  std::array<int, kKeyboardSlotCount> keyboard_choice_{};
  std::array<int, kKeyboardSlotCount> saved_keyboard_choice_{};
  SlotLanguages slot_language_{};
  bool filling_ = false;

  QGroupBox* interface_group_ = nullptr;
  LanguageListBox* language_list_ = nullptr;
  QGroupBox* keyboard_group_ = nullptr;
  std::array<QLabel*, kKeyboardSlotCount> labels_{};
  std::array<QComboBox*, kKeyboardSlotCount> combos_{};
  QPushButton* ok_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  std::array<QRect, kKeyboardSlotCount> combo_rects_;
  std::array<QRect, kKeyboardSlotCount> label_rects_;
};

}  // namespace quillon

#endif  // QUILLON_UI_PROPERTIES_DIALOG_H_
