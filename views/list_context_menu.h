// The context menu of the dictionary's lists (the translation view, the
// filtered list, the word list and the search results): always the same
// five commands in the same order, of which a list makes live only those it
// can carry out.

#ifndef QUILLON_VIEWS_LIST_CONTEXT_MENU_H_
#define QUILLON_VIEWS_LIST_CONTEXT_MENU_H_

class QAction;
class QMenu;

namespace quillon {

struct ListContextMenu {
  QAction* add_to_filtered;
  QAction* copy;
};

// Adds "Add to filtered", "Cut", "Copy to clipboard", "Paste" and "Select
// all" to `menu`; "Cut", "Paste" and "Select all" are greyed, the other two
// as asked. Returns those two for the caller to connect.
ListContextMenu FillListContextMenu(QMenu* menu, bool add_enabled, bool copy_enabled);

}  // namespace quillon

#endif  // QUILLON_VIEWS_LIST_CONTEXT_MENU_H_
