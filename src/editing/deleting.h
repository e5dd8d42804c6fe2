#pragma once
// The delete tool "删除元件及导线" and the brush "染色" on the experiment area:
// removing an arrow, an annotation, a wire or a component with everything
// that hangs on it, and giving a wire, annotation or arrow the colour last
// picked from a colour bar.

#include <cstddef>

#include "platform/app_context.h"
#include "view/area_items.h"

namespace amp {

// A left press with the delete tool: the first arrow, annotation, wire or
// component under the point goes; delete_press_hit tells whether one did.
void delete_tool_press(AppContext& context, int x, int y);

// What the delete tool does to the item: a part goes with its wires (as
// delete_component), a wire unless the lesson locks the wiring, a note or an arrow.
void delete_area_item(AppContext& context, const AreaItem& item);

// A left press with the brush: the first arrow, annotation or wire under the
// point takes current_colour. Components are never painted.
void brush_press(AppContext& context, int x, int y);

// Removes the first wire with a stored point within 10 px (in x and in y) of
// the point and recomputes; 1 when one was removed, else 0.
int delete_wire_at_point(AppContext& context, int x, int y);

// Gives the first wire with a stored point within 15 px of the point the
// current colour and redraws; 1 when one was painted, else 0.
int paint_wire_at_point(AppContext& context, int x, int y);

// Removes component i with its wires (probe wires included), closes the
// instrument windows that show it, keeps the selection and the multimeter
// pointing at the same parts, and lets the next one-only part placed be
// number 1 again. Deleting the last component leaves annotations, arrows and
// free wires where they are and makes the power source the current tool.
void delete_component(AppContext& context, std::size_t i);

}  // namespace amp
