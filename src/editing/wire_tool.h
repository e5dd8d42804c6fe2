#pragma once
// Drawing wires with the wire tool: a press on a terminal starts a wire, the
// moves trail points behind the pointer and a press on a second terminal (or
// on empty space) finishes it as a smoothed curve.

#include <string>

#include "editing/terminal_hit_test.h"
#include "model/ui_text.h"
#include "platform/app_context.h"

namespace amp {

inline constexpr std::string_view kProbeWireRefusal =
    AMP_TEXT("Message", "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");

// The wire tool's left press.
void wire_tool_press(AppContext& context, int x, int y);

// The wire tool's left press at (x, y) on the terminal `hit`, whatever else
// lies there: the wire starts there, or ends there when one is in progress.
void wire_tool_press_on_terminal(AppContext& context, const IndexedTerminalHit& hit, int x, int y);

// Ends the wire in progress at (x, y), with `end` the terminal there ("" for
// a free end). A wire back to its start or one repeating an existing
// connection is dropped; otherwise it is stored and the circuit recomputed.
void finish_wire(AppContext& context, const std::string& end, int x, int y);

// Whether some wire joins the two terminal texts, in either direction.
bool wire_exists_between(const GlobalState& state, std::string_view a, std::string_view b);

// True when `post` of a dual-range meter is an "∧" post that cannot take a
// wire: the meter's other "∧" post is in use.
bool meter_post_refused(const ComponentRecord& meter, int post);

// What a press on one post of a dual-range meter does to its range: the post
// is taken (word 4 and the range set) unless meter_post_refused. Returns
// false when refused.
bool take_meter_post(ComponentRecord& meter, int post);

}  // namespace amp
