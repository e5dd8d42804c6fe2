#pragma once
// The dialog "键盘操作" (帮助 → 键盘操作, or "?" in the experiment area or on
// the hand-drawing board): the keys from the tables they are bound by, with
// what each does.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace amp {

struct KeyHelpRow {
  const char* keys;  // a source text of the context "AreaKeys"; "" for a row of menu items
  const char* what;  // a source text of the context "AreaKeys"
  // The menu items and tool-bar buttons (by object name) whose keys the row
  // lists, read from their table (menu_shortcuts): none for a row of keys.
  std::array<std::string_view, 3> items = {};
};

// The keys of a row as the dialog and the help page show them, in the
// language of the user interface: a menu item's further keys after "或",
// the keys of several items one after another.
std::string shown_keys(const KeyHelpRow& row);

// Every row of the dialog: the area's and the tool box's keys, then `more`.
std::vector<KeyHelpRow> key_help_rows(std::span<const KeyHelpRow> more);

// The keys of the tool box, the settings panel and the window around the
// area, which the area's table does not hold.
std::span<const KeyHelpRow> tool_box_key_rows();

// Shows the dialog modal over `parent`, listing `rows`.
void show_key_table(QWidget* parent, std::span<const KeyHelpRow> rows);
// The same with the keys of the area and the tool box first, then `more`
// (the hand-drawing board's keys, from the main window's menu).
void show_key_help(QWidget* parent, std::span<const KeyHelpRow> more = {});

}  // namespace amp
