#pragma once
// The dialog "表笔" that the key P and the multimeter's menu item "表笔…"
// open: the two probes with what each touches on the left, every terminal
// on the board, the other probe's tip and "拿开" on the right (typing a
// part's label finds it), and Enter puts the probe there.

#include <QWidget>

#include "platform/app_context.h"

namespace amp {

// Opens the chooser when the focused item is the multimeter and places the
// probe chosen; false, opening nothing, on any other item.
bool open_probe_chooser(AppContext& context, QWidget* parent);

}  // namespace amp
