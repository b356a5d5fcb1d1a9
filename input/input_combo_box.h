// InputComboBox is the field in which the user types the word: an editable
// combo box whose drop-down list is the history. It shares the program's
// one ContextMenu (when the window enables it), copies through the one
// clipboard function, and takes any clipboard text safely: pasted by the
// menu, by the keys or by the middle button, the text is fitted to one line
// and to the room left in the field (input/pasted_text.h), shown as pasted,
// and reported by the edit's textEdited like typing, so that the lookup
// runs.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_INPUT_INPUT_COMBO_BOX_H_
#define QUILLON_INPUT_INPUT_COMBO_BOX_H_

#include <QClipboard>
#include <QComboBox>

namespace quillon {

class ContextMenu;

class InputComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit InputComboBox(QWidget* parent = nullptr);

  // The language of the text typed (the source language). A right-to-left
  // language aligns the text to the right; the edit stays the same object,
  // with its text and undo history.
  void SetLanguage(int language);
  int language() const { return language_; }

  // The menu to show; none until set. Shown only while enabled.
  void SetContextMenu(ContextMenu* menu) { menu_ = menu; }
  void EnableContextMenu(bool enabled) { menu_enabled_ = enabled; }
  bool contextMenuEnabled() const { return menu_enabled_; }

  // Enables or greys the menu's items for the field as it is now.
  void UpdateMenuItems() const;
  // Carries out a command of the menu.
  void RunCommand(int command);
  // Pastes the clipboard's text (or the mouse selection's) safely.
  void PasteText(QClipboard::Mode mode = QClipboard::Clipboard);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContextMenu(const QPoint& global_position);
  void InsertFitted(const QString& text);

  ContextMenu* menu_ = nullptr;
  bool menu_enabled_ = false;
  int language_ = 0;
};

}  // namespace quillon

#endif  // QUILLON_INPUT_INPUT_COMBO_BOX_H_
