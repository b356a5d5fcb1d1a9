// ContextMenu is the one context menu of the input fields and the lists:
// "Add to filtered", "Copy", "Cut", "Paste" and "Select all" in the
// interface language. The program draws its items itself, in the font of
// the interface language, with the check-mark area on the left, or on the
// right with right-aligned texts for the right-to-left languages; a greyed
// item that is not under the mouse looks embossed.
//
// The main window owns the one instance and rebuilds it on every change of
// the interface language; the controls that open it decide which items are
// enabled and carry out the chosen command.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_UI_CONTEXT_MENU_H_
#define QUILLON_UI_CONTEXT_MENU_H_

#include <QFont>
#include <QMenu>
#include <memory>

class QProxyStyle;

namespace quillon {

// The commands of the menu, by their numbers.
enum ContextCommand : int {
  kCommandNone = 0,
  kCommandCopy = 1093,
  kCommandAddToFiltered = 1094,
  kCommandCut = 32785,
  kCommandPaste = 32786,
  kCommandSelectAll = 32788,
};

class ContextMenu : public QMenu {
  Q_OBJECT

 public:
  explicit ContextMenu(QWidget* parent = nullptr);
  ~ContextMenu() override;

  // Empties the menu and fills it again in `interface_language`, drawn with
  // `font`: Add to filtered, a separator, Copy, Cut, Paste, a separator,
  // Select all.
  void Rebuild(int interface_language, const QFont& font);

  // The item of `command`, or null.
  QAction* Item(int command) const;
  // Enables or greys the item of `command`.
  void SetItemEnabled(int command, bool enabled);
  // The command of an item of this menu, kCommandNone for anything else.
  static int CommandOf(const QAction* action);

  // Shows the menu at the global point and returns the chosen command,
  // kCommandNone when the user chose nothing.
  int Track(const QPoint& global_position);

  bool rightToLeft() const { return right_to_left_; }
  int interfaceLanguage() const { return interface_language_; }

  // The width of the blank check-mark area of every item.
  int CheckAreaWidth() const;

 private:
  friend class ContextMenuStyle;

  std::unique_ptr<QProxyStyle> style_;
  bool right_to_left_ = false;
  int interface_language_ = 1;
};

}  // namespace quillon

#endif  // QUILLON_UI_CONTEXT_MENU_H_
