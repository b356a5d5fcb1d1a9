// ContextMenu is the one context menu of the input fields and the lists:
// "Add to filtered", "Copy", "Cut", "Paste" and "Select all" in the
// interface language. The program draws its items itself, in the font of
// the interface language, with the check-mark area on the left, or on the
// right with right-aligned texts for the right-to-left languages; a greyed
// item that is not under the mouse looks embossed.
//
// The main window owns the one instance and rebuilds it, with the texts of
// the interface language, on every change of that language; the controls
// that open it (the input fields, the translation view and the headword
// lists) decide which items are live and carry out the chosen command. A new
// menu holds the English texts.
//
// Not thread-safe: a widget, used on the user-interface thread.

#ifndef QUILLON_CONTROLS_CONTEXT_MENU_H_
#define QUILLON_CONTROLS_CONTEXT_MENU_H_

#include <QFont>
#include <QMenu>
#include <initializer_list>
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

// The five texts of the menu, in one language.
struct ContextMenuTexts {
  QString add_to_filtered, copy, cut, paste, select_all;
  static ContextMenuTexts English();
  // The text of `command`'s item.
  const QString& Of(int command) const;
};

class ContextMenu : public QMenu {
  Q_OBJECT

 public:
  explicit ContextMenu(QWidget* parent = nullptr);
  ~ContextMenu() override;

  // Empties the menu and fills it again with `texts`, drawn with `font`:
  // Add to filtered, a separator, Copy, Cut, Paste, a separator, Select all;
  // for a right-to-left language the texts align right and the check-mark
  // area is on the right.
  void Rebuild(const ContextMenuTexts& texts, const QFont& font, bool right_to_left);
  // The item of `command`, or null.
  QAction* Item(int command) const;
  // Enables or greys the item of `command`.
  void SetItemEnabled(int command, bool enabled);
  // Makes the items of `live` the only live ones.
  void EnableOnly(std::initializer_list<int> live);
  // The command of an item of this menu, kCommandNone for anything else.
  static int CommandOf(const QAction* action);

  // Shows the menu at the global point and returns the chosen command,
  // kCommandNone when the user chose nothing.
  int Track(const QPoint& global_position);

  // For the controls that open the menu: `shared` when the window gave them
  // one, else a menu of their own (English), made on first use as a child of
  // `owner` and kept in *own.
  static ContextMenu* SharedOrOwn(ContextMenu* shared, ContextMenu** own, QWidget* owner);

  bool rightToLeft() const { return right_to_left_; }

  // The width of the blank check-mark area of every item.
  int CheckAreaWidth() const;

 private:
  friend class ContextMenuStyle;

  std::unique_ptr<QProxyStyle> style_;
  bool right_to_left_ = false;
};

}  // namespace quillon

#endif  // QUILLON_CONTROLS_CONTEXT_MENU_H_
