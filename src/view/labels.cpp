#include "view/labels.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/text.h"
#include "platform/canvas.h"

namespace amp {

int split_label_at_digit(const std::string& text, std::string& head, std::string& tail, int& position) {
  // A multi-byte character never holds an ASCII digit byte, so the first digit
  // byte found in UTF-8 is the first digit of the label.
  const std::size_t digit = text.find_first_of("0123456789");
  if (digit == std::string::npos) return 0;
  head = text.substr(0, digit);
  tail = text.substr(digit);
  position = static_cast<int>(gbk_size(head)) + 1;
  return 1;
}

const LabelStyle& board_label_style(int ascii) {
  static constexpr LabelStyle kAscii{14, true, 10.0, 10, 5, 2, 2};
  static constexpr LabelStyle kOther{11, false, 7.7, 10, 3, 2, 2};
  return ascii == 1 ? kAscii : kOther;
}

std::span<const LabelStyle> circle_label_styles() {
  static constexpr LabelStyle kStyles[] = {
      {12, true, 8.5, 9, 4, 1, 1},
      {11, true, 8.0, 8, 4, 1, 1},
      {10, true, 7.0, 8, 3, 1, 1},
      {9, true, 6.5, 7, 3, 1, 1},
  };
  return kStyles;
}

const LabelStyle& diagram_label_style(int ascii) {
  static constexpr LabelStyle kAscii{11, false, 8.0, 8, 3, 2, 0};
  static constexpr LabelStyle kOther{9, false, 6.0, 8, 2, 0, 0};
  return ascii == 1 ? kAscii : kOther;
}

namespace {

// Where the tail starts right of the head's left edge: after the head's
// width as estimated from its bytes, or as the canvas's font (set to the
// head's) measures it where that is wider: letters wider than their estimate
// (a bold "R" in the fonts a desktop has) would meet the tail.
int estimated_tail_offset(int position, const LabelStyle& style) {
  return saturate_to_int(round_rule((position - 1) * style.byte_width));
}
int tail_offset(Canvas& canvas, const std::string& head, int position, const LabelStyle& style) {
  return std::max(estimated_tail_offset(position, style), canvas.text_width(head));
}

// Calls write(x, y, text) for the head and then the tail, each with its font set on the canvas.
template <typename Write>
void lay_out_label(Canvas& canvas, const std::string& label, const LabelStyle& style, int x, int y,
                   LabelGrowth growth, Write write) {
  std::string head = label;
  std::string tail;
  int position = 0;
  const int has_tail = split_label_at_digit(label, head, tail, position);
  canvas.set_font_size(style.head_size);
  canvas.set_font_bold(style.bold);
  const int offset = has_tail != 0 ? tail_offset(canvas, head, position, style) : 0;
  if (has_tail != 0 && growth == LabelGrowth::Left) x -= offset - estimated_tail_offset(position, style);
  write(x, y, head);
  if (has_tail == 0) return;
  const int head_height = canvas.text_height(head);
  canvas.set_font_bold(false);
  canvas.set_font_size(style.tail_size);
  // A line's height is its ascent and descent, and the smaller font's
  // descent is a pixel shorter: a tail whose line ends a pixel above the
  // head's stands on the head's baseline.
  const int drop = std::max(style.drop, head_height - canvas.text_height(tail) - 1);
  write(x + offset + (head.ends_with("L") ? style.gap_after_l : style.gap), y + drop, tail);
}

}  // namespace

void draw_label_with_subscript(Canvas& canvas, const std::string& label, const LabelStyle& style, int x,
                               int y, LabelGrowth growth) {
  lay_out_label(canvas, label, style, x, y, growth,
                [&canvas](int at_x, int at_y, const std::string& text) { canvas.text(at_x, at_y, text); });
}

LabelBox label_box(Canvas& canvas, const std::string& label, const LabelStyle& style, int x, int y) {
  const CanvasFont kept = canvas.font();
  LabelBox box{x, y, x, y};
  lay_out_label(canvas, label, style, x, y, LabelGrowth::Right,
                [&](int at_x, int at_y, const std::string& text) {
                  box.right = std::max(box.right, at_x + canvas.text_width(text));
                  box.bottom = std::max(box.bottom, at_y + canvas.text_height(text));
                });
  canvas.set_font(kept);
  return box;
}

}  // namespace amp
