#pragma once
// The board window's menus and two tool bars: the menu tool bar "菜单工具条"
// that pops up "文件(&F)" and "帮助(&H)", and "手绘工具条"; and the pictures of
// the palette's buttons.

#include <QIcon>
#include <functional>
#include <map>
#include <string>

#include "drawboard/board_menus.h"
#include "model/one_based.h"
#include "platform/picture.h"

class QAction;
class QMainWindow;

namespace amp {

// Builds the menus from kBoardMenuItems and the tool bars from their rows.
// Every item and button calls `run` with its command; popping up a menu
// calls `before_popup` first. Returns the menu items' actions by command.
std::map<BoardCommand, QAction*> build_drawboard_bars(QMainWindow* window,
                                                      std::function<void(BoardCommand)> run,
                                                      std::function<void()> before_popup);

// The picture of palette tool n (1-based): the symbol of the kind's first
// orientation code, or a drawn note or arrow.
QIcon drawing_tool_icon(const OneBased<Picture>& symbols, std::size_t n);

}  // namespace amp
