#pragma once
// What the main window prepares when it is created, before it is first shown.

#include <string_view>

#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kWindowCaption = "Ampelune V5.6";

// The creation handler of "窗口": settings, help text, catalogue, the
// maximised window and the file named on the command line.
void initialise_main_window(AppContext& context);

}  // namespace amp
