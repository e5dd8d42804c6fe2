#pragma once
// The multimeter's probes and the drawn wires that follow a dragged part.
// A probe touches what it is put down on through a probe wire (a wire without
// points); moving the touched part lifts the probe off it. The wires at a
// dragged component or test-bench clip are collected at the press, by their
// identity, and re-routed on every move from their press-time shape.

#include <string>

#include "model/global_state.h"
#include "model/terminals.h"

namespace amp {

// Which list of GlobalState::probe_wire_lists holds a wire.
enum AttachedList : std::size_t {
  kEndAOnPart = 0,  // end A on the moved part, end B on another terminal: bent
  kEndBOnPart = 1,  // end B on the moved part, end A on another terminal: bent
  kLoose = 2,       // both ends on the part, or one on it and the other free: moved rigidly
};

// 1 or 2 when (x, y) lies on the rod of probe 1 or 2 of component i (the
// multimeter), probe 1 first; 0 otherwise.
int hit_test_probe_rod(const GlobalState& state, std::size_t i, int x, int y);

// The component that owns a terminal text: the text less its mark, with every
// "左" and every "右" removed.
std::string terminal_owner_name(std::string_view terminal);

// Fill the three lists with the drawn wires at terminal `terminal`, or at any
// terminal owned by `component`.
void collect_terminal_wires(GlobalState& state, std::string_view terminal);
void collect_component_wires(GlobalState& state, const ComponentRecord& component);
void clear_attached_wires(GlobalState& state);

// Lifts the probe or probes at an end of wire i 20 px off what they touch.
void lift_probe_off_contact(GlobalState& state, std::size_t i, int& lifted1, int& lifted2);
// Removes every wire with an end at a lifted probe.
void drop_lifted_probe_contacts(GlobalState& state, int lifted1, int lifted2);

// Re-routes the collected wires by (dx, dy) from their press-time shapes.
// Entries whose wire is gone are skipped; a wire left without points is removed.
void reroute_attached_wires(GlobalState& state, int dx, int dy);

// One move of a test-bench clip drag: on the first move the probes touching
// the clip are lifted; the clip's wires follow horizontally.
void move_clip_wires(GlobalState& state, std::string_view terminal, int dx);

}  // namespace amp
