#pragma once
// The frame most examples and lessons share: the source and its switch on the
// top line, the parts in a row below, the current running down the right
// rail, through the row from right to left and up the left rail. Meters stand
// in the row with their "+" post on the right, voltmeters above the part they
// measure.

#include <string_view>
#include <vector>

#include "example_builder.h"

namespace amp::examples {

inline constexpr int kTop = 77;   // the top line: the source's and the switch's posts
inline constexpr int kRow = 420;  // the row's terminals
inline constexpr int kLeftRail = 20;
inline constexpr int kRightRail = 540;
inline constexpr int kNoteX = 580;
inline constexpr int kNoteY = 20;

// The top of a part of the kind standing in the row.
int row_y(std::string_view key);

struct Frame {
  std::size_t source = 0;
  std::size_t closer = 0;  // the switch on the top line
};

// The source of dry cells (its "∧" post on the right) and an open switch
// after it, not yet wired.
Frame top_parts(ExampleBuilder& b, double volts = 6.0, int cells = 4);
// The same with the switch closed and wired to the source.
Frame top_line(ExampleBuilder& b, double volts = 6.0, int cells = 4);

std::size_t in_row(ExampleBuilder& b, std::string_view key, int x);

// A part of the row: the terminal the current enters by (the right one) and the one it leaves by.
struct Link {
  End in;
  End out;
};

// The switch down the right rail, through the links in the order of the current, up the left rail.
void close_loop(ExampleBuilder& b, const Frame& f, const std::vector<Link>& links);

Link two_post_link(std::size_t part);
Link meter_link(std::size_t meter, int post);

// A part standing above a part of the row, in parallel with it: joined post
// to post down the connectors at left_x and right_x.
void parallel_above(ExampleBuilder& b, Link upper, Link lower, int left_x, int right_x);

// A voltmeter standing at x above the row, across the part between `high`
// and `low`: its wires drop to just above the row and over to the posts.
std::size_t voltmeter_over(ExampleBuilder& b, int x, End high, End low, int post);

}  // namespace amp::examples
