/*
 * Turns the command tables into menus, two tool bars and their shortcuts, and draws the pictures
 * for the palette's buttons. Menu items and tool buttons carry their BoardCommand into the one
 * `run` callback, so the caller decides what a command does. build_drawboard_bars gets its menus
 * through board_menu, which makes them on demand, and assigns shortcuts to a group of actions once
 * that group is filled. drawing_tool_icon stands apart and shares no state with it.
 */
#include "drawboard/drawboard_window_bars.h"

#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include "drawboard/drawboard_window_controls.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "platform/menu_keys.h"
#include "platform/menu_shortcuts.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "view/arrows.h"

namespace amp {

namespace {

// The menu `which`, made (in its parent menu) the first time it is asked for.
QMenu* board_menu(QMainWindow* window, std::map<BoardMenu, QMenu*>& menus, BoardMenu which) {
  // A new key gets a null entry here, filled through this reference below. The reference outlives
  // the recursive call because inserting into a std::map moves no existing element.
  QMenu*& menu = menus[which];
  if (menu != nullptr) return menu;
  // The enum value is the row index, so kBoardMenus must keep the order of BoardMenu.
  const BoardMenuRow& row = kBoardMenus[static_cast<std::size_t>(which)];
  // A row that names itself as parent is a top menu; another row has its parent made first, so a
  // chain of parents must end in a top menu.
  menu = row.parent == which ? new QMenu(qui("Menu", row.caption), window)
                             : board_menu(window, menus, row.parent)->addMenu(qui("Menu", row.caption));
  menu->setObjectName(qstr(row.name));
  return menu;
}

}  // namespace

std::map<BoardCommand, QAction*> build_drawboard_bars(QMainWindow* window,
                                                      std::function<void(BoardCommand)> run,
                                                      std::function<void()> before_popup) {
  std::map<BoardCommand, QAction*> actions;
  std::map<BoardMenu, QMenu*> menus;
  QMenu* file_menu = board_menu(window, menus, BoardMenu::File);
  QMenu* help_menu = board_menu(window, menus, BoardMenu::Help);
  for (const BoardMenuItem& item : kBoardMenuItems) {
    QMenu* menu = board_menu(window, menus, item.menu);
    if (item.command == BoardCommand::close_window) file_menu->addSeparator();
    QAction* action = menu->addAction(qui("Menu", item.item));
    action->setObjectName(qstr(item.name));
    // Relies on the enum order: the display switches must stay contiguous from names_in_circle to
    // hide_names.
    action->setCheckable(item.command >= BoardCommand::names_in_circle &&
                         item.command <= BoardCommand::hide_names);
    QObject::connect(action, &QAction::triggered, window, [run, command = item.command] { run(command); });
    actions[item.command] = action;
  }
  // Comes after the loop because actions() returns the list as it stands at the call.
  assign_menu_shortcuts(window, file_menu->actions() + help_menu->actions());
  auto* menu_bar = window->addToolBar(qui("Tool bar", "菜单工具条"));
  menu_bar->setObjectName(qstr(control_names::kMenuToolBar));
  menu_bar->setMovable(false);
  struct Popup {
    const char* name;
    QMenu* menu;
  };
  const Popup popups[] = {{"file_menu_button", file_menu}, {"help_menu_button", help_menu}};
  QList<MenuOpener> openers;
  // Each button shows its menu's title, with the letter that Alt opens it by.
  for (const auto& [name, menu] : popups) {
    QAction* action = menu_bar->addAction(menu->title());
    action->setObjectName(QString::fromLatin1(name));
    openers.append({menu, action});
    // Moves the help menu 45 pixels right, so that it opens under the second button.
    const int shift = menu == help_menu ? 45 : 0;
    QObject::connect(action, &QAction::triggered, window, [before_popup, menu = menu, menu_bar, shift] {
      before_popup();
      menu->popup(menu_bar->mapToGlobal(QPoint(shift, 34)));
    });
  }
  add_menu_keys(window, openers);
  window->addToolBarBreak();
  auto* tools = window->addToolBar(qui("Tool bar", "手绘工具条"));
  tools->setObjectName(qstr(control_names::kDrawingToolBar));
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const BoardToolbarButton& b : drawboard_toolbar_buttons()) {
    const BoardCommand command = drawboard_toolbar_command(b.button);
    const bool history = command == BoardCommand::undo || command == BoardCommand::redo;
    if (command == BoardCommand::undo) tools->addSeparator();
    QAction* action = tools->addAction(qui("Tool bar", b.caption));
    action->setToolTip(qui("Tool bar", b.tip));
    action->setObjectName(QString::fromLatin1(b.name));
    action->setEnabled(!history);
    QObject::connect(action, &QAction::triggered, window, [run, command] { run(command); });
  }
  assign_menu_shortcuts(window, tools->actions());
  return actions;
}

QIcon drawing_tool_icon(const OneBased<Picture>& symbols, std::size_t n) {
  // Tools 1 to 13 have symbols: n = 3 takes code 9. n must be at least 1, since n - 1 is unsigned
  // and would wrap. Tool 14 gets the letter A, higher numbers an arrow.
  constexpr int kFirstCodes[] = {1, 5, 9, 21, 23, 25, 27, 29, 33, 35, 39, 43, 47};
  if (n <= std::size(kFirstCodes)) return QIcon(QPixmap::fromImage(picture_at(symbols, kFirstCodes[n - 1])));
  ImageCanvas icon(20, 20);
  if (n == 14) {
    icon.set_font(CanvasFont{"宋体", 12});
    icon.text(3, 2, "A");
  } else {
    draw_arrow(icon, 0, 0, 10, 2, 1, 10, 18, 0);
  }
  return QIcon(QPixmap::fromImage(icon.image()));
}

}  // namespace amp
