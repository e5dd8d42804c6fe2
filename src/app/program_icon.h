#pragma once
// The icon the desktop shows for every window of the program.

#include <QIcon>

namespace amp {

// The program's icon at the theme's sizes (16 to 256 px), painted whenever a
// size is asked for: the window system copies each size once when a window
// is created, so none of them is kept in between.
QIcon program_icon();

}  // namespace amp
