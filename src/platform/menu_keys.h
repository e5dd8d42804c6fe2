#pragma once
// The pop-up menus of a window's menu tool bar by keys, as a menu bar opens
// its menus: F10 opens the first, Alt and the letter a menu's title
// underlines opens that one, and in an open menu ← and → go on to the menu
// beside it. A menu opened by keys starts on its first item.

#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace amp {

struct MenuOpener {
  QMenu* menu;
  QAction* opener;  // the tool bar's button that pops the menu up
};

// Adds the keys to `window`, the menus in the order given.
void add_menu_keys(QWidget* window, const QList<MenuOpener>& menus);

}  // namespace amp
