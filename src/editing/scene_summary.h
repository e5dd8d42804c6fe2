#pragma once
// The experiment in a few words, for a pupil who cannot see it: how many
// parts and wires, each part's state and each meter's reading, and what the
// circuit does ("3个元件，3根导线；S1闭合；L1亮。提示：电路畅通。").

#include <string>

#include "platform/app_context.h"

namespace amp {

std::string scene_summary(const AppState& state);

// Tells the summary (文件 → 电路概况, F9): to a listening screen reader as
// the confirmation of the key or menu item, else in a box.
void tell_scene_summary(AppContext& context);

}  // namespace amp
