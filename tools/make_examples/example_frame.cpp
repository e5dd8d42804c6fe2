/*
 * Places and wires what the example and lesson boards have in common. Parts go by index: place
 * returns one, an End pairs it with a terminal, and wire joins two Ends through the corner points
 * given. Callers start with top_parts or top_line, stand parts with in_row, turn them into Links
 * and hand these to close_loop.
 */
#include "example_frame.h"

#include <stdexcept>
#include <string>

namespace amp::examples {

namespace {

// How far below its picture's top each kind standing in the row has its terminals.
struct RowOffset {
  std::string_view key;
  int terminals;
};
constexpr RowOffset kRowOffsets[] = {
    {"电灯", 96},   {"开关", 62},  {"双掷", 62},    {"电阻", 22},    {"变阻器", 56},
    {"电阻箱", 48}, {"电铃", 105}, {"流表双", 139}, {"压表双", 139}, {"流计单", 139},
};

}  // namespace

int row_y(std::string_view key) {
  // A lamp gives 420 - 96 = 324, which brings its terminals onto kRow; a kind without an entry
  // throws.
  for (const RowOffset& row : kRowOffsets)
    if (row.key == key) return kRow - row.terminals;
  throw std::invalid_argument("no row place for " + std::string(key));
}

Frame top_parts(ExampleBuilder& b, double volts, int cells) {
  Frame f;
  f.source = b.place("电源", 40, kTop - 17);
  b.part(f.source).word4 = cells;
  b.part(f.source).word5 = 1;
  b.part(f.source).word8 = volts;
  f.closer = b.place("开关", 360, kTop - 62);
  return f;
}

Frame top_line(ExampleBuilder& b, double volts, int cells) {
  const Frame f = top_parts(b, volts, cells);
  b.part(f.closer).word4 = 1;
  b.wire({f.source, "∧"}, {f.closer, "∧"});
  return f;
}

std::size_t in_row(ExampleBuilder& b, std::string_view key, int x) { return b.place(key, x, row_y(key)); }

void close_loop(ExampleBuilder& b, const Frame& f, const std::vector<Link>& links) {
  // Needs at least one link, for front() and back(); a single link gets just the two rail wires.
  b.wire({f.closer, "∨"}, links.front().in, {{kRightRail, kTop}, {kRightRail, kRow}});
  for (std::size_t k = 0; k + 1 < links.size(); ++k) b.wire(links[k].out, links[k + 1].in);
  b.wire(links.back().out, {f.source, "∨"}, {{kLeftRail, kRow}, {kLeftRail, kTop}});
}

Link two_post_link(std::size_t part) { return {{part, "∨"}, {part, "∧"}}; }
Link meter_link(std::size_t meter, int post) { return {{meter, "∧", post}, {meter, "∨"}}; }

void parallel_above(ExampleBuilder& b, Link upper, Link lower, int left_x, int right_x) {
  // The last stretch is level only if the lower part's terminals lie at kRow.
  b.wire(upper.in, lower.in, {{right_x, b.anchor(upper.in).y}, {right_x, kRow}});
  b.wire(upper.out, lower.out, {{left_x, b.anchor(upper.out).y}, {left_x, kRow}});
}

std::size_t voltmeter_over(ExampleBuilder& b, int x, End high, End low, int post) {
  // 40 px above the row, so each lead ends in a short drop onto its post.
  constexpr int kDrop = kRow - 40;
  const std::size_t v = b.place("压表双", x, 150);
  const auto lead = [&](End from, End to) {
    b.wire(from, to, {{b.anchor(from).x, kDrop}, {b.anchor(to).x, kDrop}});
  };
  lead({v, "∧", post}, high);
  lead({v, "∨"}, low);
  return v;
}

}  // namespace amp::examples
