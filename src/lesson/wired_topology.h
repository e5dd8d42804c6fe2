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
//             that join exactly two parts each.

#include <string_view>

#include "model/global_state.h"

namespace amp {

bool wired_in_series(const GlobalState& state, std::string_view a, std::string_view b);
bool wired_in_parallel(const GlobalState& state, std::string_view a, std::string_view b);

}  // namespace amp
