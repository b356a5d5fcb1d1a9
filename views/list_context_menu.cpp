#include "views/list_context_menu.h"

#include <QCoreApplication>
#include <QMenu>

namespace quillon {

ListContextMenu FillListContextMenu(QMenu* menu, bool add_enabled, bool copy_enabled) {
  auto add = [menu](const char* text, bool enabled) {
    QAction* action = menu->addAction(QCoreApplication::translate("ListContextMenu", text));
    action->setEnabled(enabled);
    return action;
  };
  ListContextMenu actions{};
  actions.add_to_filtered = add("Add to filtered", add_enabled);
  add("Cut", false);
  actions.copy = add("Copy to clipboard", copy_enabled);
  add("Paste", false);
  add("Select all", false);
  return actions;
}

}  // namespace quillon
