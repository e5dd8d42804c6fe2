#pragma once
// The select tool's press: grabs what lies under the pointer (an arrow, an
// annotation, a probe, a wire end or bend point, a rheostat slider, a test-bench
// clip or a component) for the moves to drag and the release to end.

#include "model/lesson_changes.h"
#include "platform/app_context.h"
#include "view/area_items.h"

namespace amp {

void select_tool_press(AppContext& context, int x, int y);

// The select press at (x, y) grabbing the given part (whole), note or arrow
// whatever else lies there: what the keyboard drags. A wire is not grabbed.
void select_press_on_item(AppContext& context, const AreaItem& item, int x, int y);

// What a press can grab of a part besides the whole: the rheostat's slider
// and the test bench's clips.
enum class PartHandle { Slider, LeftClip, RightClip };

// The hand's gesture (model's kHandRows) a handle is grabbed for.
constexpr LessonChange handle_gesture(PartHandle handle) {
  return handle == PartHandle::Slider ? LessonChange::Slider : LessonChange::Clips;
}

// The select press grabbing the handle of the part at `part` for the moves
// to drag, as a press on it does: what the keyboard slides.
void select_press_on_handle(AppContext& context, std::size_t part, PartHandle handle);

// The select press on the multimeter's probe `probe` (1 red, 2 black),
// picking it up as a press on its rod does, whatever else lies there; and the
// press at (x, y) that puts the carried probe down, as the next press does
// where no arrow or note lies. What the keyboard places the probes by.
void select_press_on_probe(AppContext& context, int probe);
void select_press_putting_down_probe(AppContext& context, int x, int y);

// Looks for a wire end or bend point near the press: the remembered wire
// first, whose ends (15 px) and points (10 px) can be grabbed; otherwise the
// first wire with a point within 10 px becomes the remembered wire.
void grab_wire_end(AppContext& context, int x, int y);

// The remembered wire's index in experiment_wires; 0 when there is none or it is gone.
std::size_t dragged_wire_index(const GlobalState& state);

}  // namespace amp
