/*
 * Splits terminal texts into element and end mark and, on top of that, answers which elements have
 * wires. The splitting rests on last_char_start, so a mark of several bytes comes off whole.
 */
#include "model/terminals.h"

#include "model/text.h"

namespace amp {

std::string component_of_terminal(std::string_view terminal) { return drop_last_char(terminal); }

// The result points into `terminal`, whose characters must outlive it.
std::string_view component_view_of_terminal(std::string_view terminal) {
  return terminal.substr(0, last_char_start(terminal));
}

std::string_view part_view_of_terminal(std::string_view terminal) {
  const std::string_view element = component_view_of_terminal(terminal);
  // At most one half is removed, and only after the end mark is gone: "双掷开关1右∨" gives "双掷开关1右",
  // then "双掷开关1".
  for (const std::string_view half : {kHalfLeft, kHalfRight})
    if (element.ends_with(half)) return element.substr(0, element.size() - half.size());
  return element;
}

std::string other_terminal(std::string_view terminal) {
  const std::string mark = last_char(terminal);
  if (mark == kMarkUp) return drop_last_char(terminal) + std::string(kMarkDown);
  if (mark == kMarkDown) return drop_last_char(terminal) + std::string(kMarkUp);
  return std::string(kNoTerminal);
}

bool terminal_has_wire(const OneBased<WireRecord>& wires, std::string_view element) {
  for (const WireRecord& wire : wires) {
    // A free end is "" and gives "", which no element name equals.
    if (!element.empty() &&
        (component_of_terminal(wire.end_a) == element || component_of_terminal(wire.end_b) == element))
      return true;
  }
  return false;
}

bool both_ends_wired(const OneBased<WireRecord>& wires, std::string_view name) {
  bool up = false, down = false;
  // A wire whose far end is free joins the terminal to nothing.
  const auto note = [&](std::string_view end, std::string_view far) {
    // `far` is the wire's other end, not the one being matched.
    if (far.empty()) return;
    up = up || is_terminal_of(end, name, kMarkUp);
    down = down || is_terminal_of(end, name, kMarkDown);
  };
  // Either end of a wire may sit on the element, so each wire is noted from both sides.
  for (const WireRecord& wire : wires) {
    note(wire.end_a, wire.end_b);
    note(wire.end_b, wire.end_a);
  }
  return up && down;
}

bool is_probe_wire(const WireRecord& wire) {
  return wire.points.empty() && (is_probe_terminal(wire.end_a) || is_probe_terminal(wire.end_b));
}

}  // namespace amp
