#pragma once
// Where wires fasten to the components of the experiment area: for each kind a
// table of terminal regions relative to the picture's top-left corner, with
// the terminal's mark, its anchor (the point a wire is fastened to) and, for
// the dual-range meters, which of their three posts it is.

#include <optional>
#include <string>
#include <vector>

#include "model/one_based.h"
#include "model/records.h"

namespace amp {

// The posts of a dual-range meter ("流表双", "压表双").
inline constexpr int kPostNone = -1;  // the kind has no numbered posts
inline constexpr int kPostMinus = 0;  // the "∨" post
inline constexpr int kPostLow = 1;    // the low-range "∧" post (0.6 A, 3 V)
inline constexpr int kPostHigh = 2;   // the high-range "∧" post (3 A, 15 V)

struct TerminalHit {
  std::string terminal;  // the component's name followed by the mark
  Point anchor;          // canvas point at which a wire is fastened
  int post = kPostNone;
};

// The terminal of `component` under the canvas point (x, y), if any. The
// first matching row of the kind's table wins; kinds without a table (the
// multimeter among them) and power sources in an unknown state have none.
std::optional<TerminalHit> terminal_at(const ComponentRecord& component, int x, int y);

// The terminal of `component` whose mark is `mark` ("∧", "左∨", ...) as it
// stands now, with its anchor; for a dual-range meter's "∧", the given post.
// Nothing when the kind has no such terminal in its present state.
std::optional<TerminalHit> terminal_with_mark(const ComponentRecord& component, std::string_view mark,
                                              int post = kPostNone);

// Every terminal of `component` as it stands now, in its table's order.
std::vector<TerminalHit> terminals_of(const ComponentRecord& component);

// The component with the lowest index that has a terminal under the point,
// with that terminal; 0 and nothing when no component has one.
struct IndexedTerminalHit {
  std::size_t index = 0;
  TerminalHit hit;
};
std::optional<IndexedTerminalHit> first_terminal_at(const OneBased<ComponentRecord>& components, int x,
                                                    int y);

}  // namespace amp
