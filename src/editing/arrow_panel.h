#pragma once
// The arrow page of the side tab: the spinners of the arrow type, head length
// and shaft width that new arrows take, each step stored in the settings
// store (SWJLX, SWJRC, SWJBC), with the preview redrawn.

#include <string>

#include "model/global_state.h"
#include "model/services.h"
#include "platform/app_context.h"

namespace amp {

// The rules of an arrow's style, which the hand-drawing board's arrow page
// keeps as well. The head lengths that the spinner keeps:
inline constexpr int kArrowHeadMin = 10;
inline constexpr int kArrowHeadMax = 30;
// The widest shaft that a head of the given length allows (at least 1).
int arrow_shaft_max(int head_length);
// The type after one step of its spinner: 0 and 1 alternate.
int next_arrow_type(int type, int d);
// The hint that names the widest shaft a head length allows.
std::string arrow_shaft_limit_hint(int head_length);

// Where a board stores its arrow style: type, head length, shaft width.
struct ArrowStyleKeys {
  const char* type;
  const char* head_length;
  const char* shaft_width;
};
ArrowStyleKeys arrow_style_keys(Board board);
// A board's arrow style as stored, each value within what its spinner allows
// (type 0 or 1, head 10 to 30, shaft 1 to the head's cap); defaults 0, 15, 3.
ArrowStyle read_arrow_style(Services& services, Board board);

// One step of a spinner: d is +1 for its upper button, -1 for its lower one.
// The type alternates between 0 and 1; the head length and shaft width step
// from the number their edit box shows and stay within their limits; a
// head length that lowers the shaft's limit caps the shaft (box, setting and
// store alike).
void step_arrow_type(AppContext& context, int d);
void step_arrow_head_length(AppContext& context, int d);
void step_arrow_shaft_width(AppContext& context, int d);

// Draws the page's preview with the current settings and colour.
void show_arrow_settings_preview(AppContext& context);

}  // namespace amp
