#pragma once
// What the main window prepares when it is created, before it is first shown.

#include "platform/app_context.h"

namespace amp {

// The creation handler of "窗口": settings, help text, catalogue, the
// maximised window and the file named on the command line.
void initialise_main_window(AppContext& context);

}  // namespace amp
