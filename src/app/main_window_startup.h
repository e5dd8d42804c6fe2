#pragma once
// What the main window prepares when it is created, before it is first shown.

#include <string_view>

#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kWindowCaption = "Ampelune V5.6";

// The placement help shown in the hint box at start.
inline constexpr std::string_view kPlacementHelpText =
    "放置元件：如果该元件按钮未按下，则先单击此元件按钮， "
    "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
    "\r\n停止放置：右击实验区可停止放置，并切换到选择工具。 "
    "移动元件：用选择工具将实验区某元件直接拖放到目标处。";

// The creation handler of "窗口": settings, help text, catalogue, the
// maximised window and the file named on the command line.
void initialise_main_window(AppContext& context);

}  // namespace amp
