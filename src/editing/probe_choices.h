#pragma once
// The multimeter's probes placed from lists instead of carried: each probe
// with what it touches now, and the places it can go: every terminal on the
// board as the wire chooser lists them, the other probe's tip, or nothing at
// all beside the meter. A probe is placed by the select tool's own presses,
// the one that picks it up by its rod and the one that puts it down, so that
// the board is the one the mouse leaves.

#include <string>
#include <vector>

#include "editing/wire_choices.h"
#include "platform/app_context.h"

namespace amp {

enum class ProbeSpot {
  Terminal,  // on a terminal, as a press on it puts it
  OtherTip,  // on the other probe's tip: the two are shorted
  Off,       // on empty space beside the meter: it touches nothing
};

struct ProbePlace {
  ProbeSpot spot = ProbeSpot::Off;
  TerminalHit terminal;  // for ProbeSpot::Terminal
  std::string title;     // "L1，电灯，左接线柱"
};

struct ProbeChoices {
  std::vector<std::string> probes;  // the red probe (1), then the black (2): "红表笔接L1左接线柱"
  std::vector<ProbePlace> places;   // the terminals part by part in reading order, the other tip, off
};

// Nothing when the board has no multimeter.
ProbeChoices probe_choices(const AppState& state);

// The multimeter's probe `probe` (1 red, 2 black) picked up and put down at
// the place: where a press puts it there and on nothing else (clear of the
// probes' rods and tips, of other terminals and wire ends), at the
// terminal's anchor or the spot's own point when nowhere near is clear.
void place_probe(AppContext& context, int probe, const ProbePlace& place);

}  // namespace amp
