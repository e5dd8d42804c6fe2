#pragma once
// Putting down the multimeter probe that a select press picked up: on the
// other probe, on a terminal, on a free wire end or on empty space.

#include "editing/terminal_hit_test.h"
#include "platform/app_context.h"

namespace amp {

void put_down_probe(AppContext& context, int x, int y);

// The tip of the multimeter's probe (1 red, 2 black), and where it rests
// beside the meter, as placing and dragging the meter leave it.
Point probe_tip(const ComponentRecord& multimeter, int probe);
void set_probe_tip(ComponentRecord& multimeter, int probe, Point tip);
Point probe_rest_tip(const ComponentRecord& multimeter, int probe);

// True when the probe `carried`, put down at (x, y), would touch nothing but
// `terminal` (nothing at all when null): no probe's tip or rod lies there,
// no other terminal and no wire end the probe could take.
bool probe_lands_only_on(const GlobalState& state, int carried, int x, int y, const TerminalHit* terminal);

}  // namespace amp
