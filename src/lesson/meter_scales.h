#pragma once
// What a needle meter shows, for the reading tasks: a reading counts only
// as the pupil sees it on the dial (within the range, the meter wired the
// right way round), and a task asks only for readings some range of the
// meter can show. The multimeter is read as its dial shows it
// (model/multimeter_dial.h), on a range that measures what the task reads.

#include <optional>

#include "model/global_state.h"
#include "model/multimeter_dial.h"

namespace amp {

// The readings a meter can show at the widest range its posts offer, in
// amperes or volts.
struct ReadingSpan {
  double low = 0.0;
  double high = 0.0;
};

// What the needle of the meter named `name` follows as last computed, in
// amperes or volts, below zero for a meter wired the wrong way round, zero
// for a meter wired at both ends into a circuit that is open; nothing for a
// part that is no needle meter or a meter with a loose end.
std::optional<double> needle_value(const GlobalState& state, std::string_view name);

// The reading the meter named `name` shows as last computed: nothing for a
// part that is no meter, a meter with a loose end, and a reading
// past either end of its scale (a needle pegged at the top, or pressed below
// zero by a meter wired the wrong way round). The multimeter shows one only
// on a range measuring `dial` (ohms, volts or amperes) and within its
// figures; infinite ohms never count.
std::optional<double> shown_reading(const GlobalState& state, std::string_view name, MultimeterKind dial);

// Where the meter named `name` stands along its scale as last computed, for
// telling on which side of a task's range it reads: what its needle follows
// (needle_value()), or for the multimeter, on a range measuring `dial`, its
// reading with a needle past either end of the scale as an infinity on that
// side (the resistance scale runs from infinity at its left end to none at
// its right). Nothing for a part that is no meter, a meter with a loose end,
// and the multimeter on a range measuring another kind.
std::optional<double> reading_in_order(const GlobalState& state, std::string_view name, MultimeterKind dial);

// The top of the scale the meter named `name` reads on now, in amperes or
// volts (a two-range meter's: that of the post it is wired at); nothing for a
// part that is no needle meter.
std::optional<double> full_scale(const GlobalState& state, std::string_view name);

// The readings the meter named `name` can show, the multimeter's on its
// ranges measuring `dial` (up to the widest range's highest figure); nothing
// for a part that is no meter.
std::optional<ReadingSpan> reading_span(const GlobalState& state, std::string_view name, MultimeterKind dial);

// What a reading of the part named `name` reads as the board stands: for
// the multimeter, what its selector's range measures; None for any other part.
MultimeterKind board_dial(const GlobalState& state, std::string_view name);

}  // namespace amp
