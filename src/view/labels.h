#pragma once
// Component labels such as R1, HA12 or 多用表1: the part from the first digit
// on is written smaller and lower, as a subscript.

#include <string>

namespace amp {

class Canvas;

// Splits `text` before its first ASCII digit: head = the text before it, tail =
// the rest, position = the digit's 1-based byte position in the file encoding
// (two bytes per Chinese character). Returns 1 when there is a digit; returns 0
// and leaves the outputs alone when there is none.
int split_label_at_digit(const std::string& text, std::string& head, std::string& tail, int& position);

// Writes the label with its top-left at (x, y): an ASCII label's head in 14
// points bold, any other head in 11 points; the tail from the first digit in
// 10 points, lowered and placed after the head's width as estimated from its
// bytes. Only the canvas font's size and bold flag change.
void draw_label_with_subscript(Canvas& canvas, const std::string& label, int ascii, int x, int y);

}  // namespace amp
