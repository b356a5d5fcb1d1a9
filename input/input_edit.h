// InputEdit is a text field of the phrase translator: the source text the
// user types and the translation the program writes. It shares the
// program's one ContextMenu and copies through the one clipboard function.
// Its language sets the alignment: a right-to-left language aligns the
// text to the right and scrolls it without a scroll bar; the change is made
// in place, so the text, its undo history and every connection stay.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_INPUT_INPUT_EDIT_H_
#define QUILLON_INPUT_INPUT_EDIT_H_

#include <QPlainTextEdit>

namespace quillon {

class ContextMenu;

class InputEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit InputEdit(QWidget* parent = nullptr);

  void SetLanguage(int language);
  int language() const { return language_; }
  bool rightToLeft() const { return right_to_left_; }

  // The menu to show; none until set.
  void SetContextMenu(ContextMenu* menu) { menu_ = menu; }

  // Enables or greys the menu's items for the field as it is now.
  void UpdateMenuItems() const;
  // Carries out a command of the menu.
  void RunCommand(int command);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  ContextMenu* menu_ = nullptr;
  int language_ = 0;
  bool right_to_left_ = false;
};

}  // namespace quillon

#endif  // QUILLON_INPUT_INPUT_EDIT_H_
