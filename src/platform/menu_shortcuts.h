#pragma once
// The keys of the file and help commands, the same on the main window and on
// the hand-drawing board: one table, by the object name of the item each key
// runs (every menu item and tool-bar button carries a fixed ASCII name; its
// caption is only what it shows).

#include <QList>
#include <span>
#include <string_view>

class QAction;
class QWidget;

namespace amp {

struct MenuShortcut {
  std::string_view item;  // the item's object name
  std::string_view keys;  // its key, then further keys for the same item, separated by "; "
};
std::span<const MenuShortcut> menu_shortcuts();

// Gives each of `items` that the table names its keys, shown beside it in its
// menu, and adds it to `window` so that the keys work anywhere in that window
// while the menus are closed. A text field keeps a key it uses for editing:
// none in the table is one.
void assign_menu_shortcuts(QWidget* window, const QList<QAction*>& items);

}  // namespace amp
