#pragma once
// Whether two parts are in series or in parallel as wired, decided from the
// nets as the reduction builds them: wires join terminals into nets, and the
// zero-resistance links of the other parts (closed switches, ideal ammeters,
// shorted parts) join nets as well; the two parts themselves count as wired
// whatever their state, so that a closed switch is in series with its lamp.
//
// A part takes part when its terminals lie on two different nets, except
// voltmeters and the multimeter, which carry no current of the circuit; a
// binding post, with one terminal, is part of its net.
//   parallel: both parts lie between the same two nets;
//   series:   a chain of parts leads from one to the other through nets
//             that join exactly two parts each;
// and both only for two parts of the source's circuit (parts_joined_to_source).

#include <set>
#include <string>
#include <string_view>

#include "model/global_state.h"

namespace amp {

bool wired_in_series(const GlobalState& state, std::string_view a, std::string_view b);
bool wired_in_parallel(const GlobalState& state, std::string_view a, std::string_view b);

// The names of the parts joined to the power source's circuit as wired: wires
// end at two or more of a part's terminals (at a binding post's one), and
// wires and parts lead from them to the source, which is joined itself when
// two of its terminals are wired. A part lying unwired, hanging by one wire or
// wired only to parts apart from the source is not.
std::set<std::string> parts_joined_to_source(const GlobalState& state);

}  // namespace amp
