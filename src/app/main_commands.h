#pragma once
// The main window's tool bars and help menu: the everyday commands, the two
// pop-up menus, the help document and the About window.

#include <string>
#include <vector>

#include "platform/app_context.h"

namespace amp {

// Items of the tool bar "实物工具条" in order; the index is what a click
// reports (separators report nothing), the image numbers the tool bar's own
// picture strip.
inline constexpr int kPictureItem = 5;
inline constexpr int kDiagramItem = 6;
inline constexpr int kDrawboardItem = 7;
inline constexpr int kUndoItem = 12;
inline constexpr int kRedoItem = 13;
inline constexpr int kPrintItem = 14;
struct MainToolbarItem {
  int index;
  const char* name;  // the button's object name (the keyed ones: as the shortcut table knows them)
  const char* text;  // nullptr for a separator
  const char* tooltip;
  int image;
};
const std::vector<MainToolbarItem>& main_toolbar_items();

// Click on "实物工具条": commits a typed annotation, then runs the command.
void handle_main_toolbar(AppContext& context, int index);
// "开始新的实验": asks about unsaved changes, then empties the experiment
// and chooses the power supply.
void start_new_experiment(AppContext& context);
// Click on "菜单工具条": 0 pops up "文件(&F)", 1 "帮助(&H)".
void show_menu_toolbar_popup(AppContext& context, int index);

// Writes the help page of the language the program speaks into the user's
// cache folder when it is missing there or differs from the program's copy,
// and opens it with its default handler. Nothing is written beside the
// program, whose folder an installed program cannot write.
void open_help_file(AppContext& context);
void show_help_from_menu(AppContext& context);
void show_about_window(AppContext& context);

}  // namespace amp
