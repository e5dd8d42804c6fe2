#pragma once
// The dialog "键盘操作" (帮助 → 键盘操作, or "?" in the experiment area):
// every key of the experiment area and of the tool box, from the tables
// the keys are bound by, with what each does.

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

// Shows the dialog modal over `parent`, with `more` rows after the area's
// (the hand-drawing board's keys on its window).
void show_key_help(QWidget* parent, std::span<const KeyHelpRow> more = {});

}  // namespace amp
