#pragma once
// The left release on the experiment area: ends the drags the select and arrow
// tools began and decides what becomes of a dragged wire end.

#include "model/ui_text.h"
#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kProbeWireEndNotice =
    AMP_TEXT("Message", "程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。");

void handle_experiment_release(AppContext& context, int x, int y);

// Lets go of what only a held button drags: the press itself, the slider,
// the clips and a grabbed part's first move.
void end_held_drags(GlobalState& state);

// The arrow being drawn ends at (x, y), joins the experiment and is chosen.
void end_experiment_arrow(AppContext& context, int x, int y);

}  // namespace amp
