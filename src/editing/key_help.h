#pragma once
// The dialog "键盘操作" (帮助 → 键盘操作, or "?" in the experiment area or on
// the hand-drawing board): the keys from the tables they are bound by, with
// what each does.

#include <span>

class QWidget;

namespace amp {

struct KeyHelpRow {
  const char* keys;  // source texts of the context "AreaKeys"
  const char* what;
};

// The keys of the tool box, the settings panel and the window around the
// area, which the area's table does not hold.
std::span<const KeyHelpRow> tool_box_key_rows();

// Shows the dialog modal over `parent`, listing `rows`.
void show_key_table(QWidget* parent, std::span<const KeyHelpRow> rows);
// The same with the keys of the area and the tool box first, then `more`
// (the hand-drawing board's keys, from the main window's menu).
void show_key_help(QWidget* parent, std::span<const KeyHelpRow> more = {});

}  // namespace amp
