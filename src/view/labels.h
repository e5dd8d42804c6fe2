#pragma once
// Component labels such as R1, HA12 or 多用表1: the part from the first digit
// on is written smaller and lower, as a subscript.

#include <span>
#include <string>

namespace amp {

class Canvas;

// Splits `text` before its first ASCII digit: head = the text before it, tail =
// the rest, position = the digit's 1-based byte position in the file encoding
// (two bytes per Chinese character). Returns 1 when there is a digit; returns 0
// and leaves the outputs alone when there is none.
int split_label_at_digit(const std::string& text, std::string& head, std::string& tail, int& position);

// How a label is written: the head's size in points and weight, the pixels
// each byte of the head is taken to be wide at least, the tail's size, how far its top
// drops at least, and the gap before it (after a head ending in "L").
struct LabelStyle {
  int head_size;
  bool bold;
  double byte_width;
  int tail_size;
  int drop;
  int gap;
  int gap_after_l;
};

// The experiment area's and the drawing board's labels (`ascii` is the
// record's label_ascii): an ASCII label's head in 14 points bold, any other
// in 11 points, the tail in 10 points.
const LabelStyle& board_label_style(int ascii);
// The simplified diagram's labels: an ASCII label in 11 and 8 points, any
// other in 9 and 8.
const LabelStyle& diagram_label_style(int ascii);
// The drawing board's short ASCII names written inside a meter's or motor's
// circle, largest first (heads of 12 down to 9 points, bold): the first
// whose width fits the circle is taken.
std::span<const LabelStyle> circle_label_styles();

// Which way a label whose letters the canvas's font draws wider than their
// bytes' estimate grows: to the right of its place, or to the left, so that
// it ends where the estimate would (beside something on its right).
enum class LabelGrowth { Right, Left };

// Writes the label with its top-left at (x, y): the head, then the tail from
// the first digit placed after the head's width as estimated from its bytes
// (or as the canvas's font measures it, where that is wider), and lowered by
// the style's drop, or further where the fonts need it for its digits to
// stand on the letters' baseline, never above it (the diagram's symbols
// start four rows below the label's baseline). Growing left, the whole label
// starts that much further left. Only the canvas font's size and bold flag
// change.
void draw_label_with_subscript(Canvas& canvas, const std::string& label, const LabelStyle& style, int x,
                               int y, LabelGrowth growth = LabelGrowth::Right);

// The box that draw_label_with_subscript covers on this canvas, right and
// bottom excluded; the canvas's font is left as it was.
struct LabelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
LabelBox label_box(Canvas& canvas, const std::string& label, const LabelStyle& style, int x, int y);

}  // namespace amp
