#pragma once
// Terminal texts: a component's name followed by one mark character. Wires end
// at terminal texts; dropping the mark gives the element the terminal belongs
// to (a component, or one half of a rheostat or double-throw switch). Also the
// names every part of the program knows: the one source and the one
// multimeter, whose probes are its two terminals.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/one_based.h"
#include "model/part_identity.h"
#include "model/records.h"

namespace amp {

// The two ends of an element.
inline constexpr std::string_view kMarkUp = "∧";
inline constexpr std::string_view kMarkDown = "∨";
// The halves of a rheostat or double-throw switch, written before the end mark.
inline constexpr std::string_view kHalfLeft = "左";
inline constexpr std::string_view kHalfRight = "右";
// The marks after a part's name in its terminals: the two ends, or for a
// part of two halves (a rheostat, a double-throw switch) the ends of each half.
inline constexpr std::array<std::string_view, 2> kEndMarks{kMarkUp, kMarkDown};
inline constexpr std::array<std::string_view, 4> kHalfEndMarks{"左∧", "左∨", "右∧", "右∨"};
constexpr bool has_halves(Kind kind) { return kind == Kind::Rheostat || kind == Kind::DoubleThrowSwitch; }
constexpr std::span<const std::string_view> terminal_marks(Kind kind) {
  return has_halves(kind) ? std::span<const std::string_view>(kHalfEndMarks) : kEndMarks;
}
// What `other_terminal` gives for a text without an end mark: it matches no terminal.
inline constexpr std::string_view kNoTerminal = "※§※";

// True when `terminal` is the element `name` followed by `mark`.
constexpr bool is_terminal_of(std::string_view terminal, std::string_view name, std::string_view mark) {
  return terminal.size() == name.size() + mark.size() && terminal.starts_with(name) &&
         terminal.ends_with(mark);
}

// The power source's two terminals.
inline constexpr std::string_view kSourceUpTerminal = "电源1∧";
inline constexpr std::string_view kSourceDownTerminal = "电源1∨";
static_assert(is_terminal_of(kSourceUpTerminal, kSourceName, kMarkUp));
static_assert(is_terminal_of(kSourceDownTerminal, kSourceName, kMarkDown));
// The multimeter's terminals are its two probes: probe 1 its up end, probe 2 its down end.
inline constexpr std::string_view kProbe1Terminal = "多用表1∧";
inline constexpr std::string_view kProbe2Terminal = "多用表1∨";
static_assert(is_terminal_of(kProbe1Terminal, kMultimeterName, kMarkUp));
static_assert(is_terminal_of(kProbe2Terminal, kMultimeterName, kMarkDown));
// True for the terminal of either probe.
constexpr bool is_probe_terminal(std::string_view terminal) {
  return terminal == kProbe1Terminal || terminal == kProbe2Terminal;
}

// The terminal text without its last character: the element's name
// ("电阻2∨" -> "电阻2", "变阻器1左∧" -> "变阻器1左"). A text of one character
// or none gives "". The dropped character is not checked to be a mark.
std::string component_of_terminal(std::string_view terminal);
// The same name as a view into `terminal`, for callers that keep no copy.
std::string_view component_view_of_terminal(std::string_view terminal);
// The part a terminal belongs to, as a view into `terminal`: its element
// without the half of a rheostat or double-throw switch ("变阻器1左∧" ->
// "变阻器1", "电阻2∨" -> "电阻2").
std::string_view part_view_of_terminal(std::string_view terminal);

// The element's other end: a final "∧" becomes "∨" and a final "∨" becomes
// "∧"; any other text (the empty one included) gives kNoTerminal.
std::string other_terminal(std::string_view terminal);

// True when some wire (in array order, end A before end B) ends at a terminal
// of the element `element`. The bare name of a rheostat or double-throw
// switch never matches: pass name + "左" or name + "右".
bool terminal_has_wire(const OneBased<WireRecord>& wires, std::string_view element);

// True when wires join both terminals of the two-ended element `name` (its
// "∧" and its "∨"; the multimeter's: its two probes) to other ends: a wire
// whose far end is free does not count.
bool both_ends_wired(const OneBased<WireRecord>& wires, std::string_view name);

// A probe wire: one without points that ends at a probe, through which the
// probe touches what it is put down on.
bool is_probe_wire(const WireRecord& wire);

}  // namespace amp
