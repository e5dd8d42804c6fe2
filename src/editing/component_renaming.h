#pragma once
// Names and labels of components. The label is only shown; the name
// identifies a component to the wires, the computation and the instrument
// windows, so a new name is carried into every wire end and every open
// meter window that uses the old one.

#include <string>
#include <string_view>

#include "model/global_state.h"
#include "model/part_identity.h"

namespace amp {

// Rewrites the wire ends "old∧" and "old∨" to the new name; other ends stay.
void rename_wire_ends(OneBased<WireRecord>& wires, std::string_view old_name, std::string_view new_name);

// Gives component c the new name: its wire ends and the open meter windows
// that watch it follow.
void rename_component(GlobalState& state, ComponentRecord& c, const std::string& new_name);

// The ideal prefix of a meter's name: added when the name holds none, dropped
// (every occurrence) when it holds one, or put in front once (a category change).
void add_ideal_prefix(GlobalState& state, ComponentRecord& meter);
void drop_ideal_prefix(GlobalState& state, ComponentRecord& meter);
void normalise_ideal_prefix(GlobalState& state, ComponentRecord& meter);

// The new label from the dialog's entry: ASCII letters in capitals, and the
// flag telling whether the entry is pure ASCII.
void set_component_label(ComponentRecord& c, std::string_view entry);

}  // namespace amp
