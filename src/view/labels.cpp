#include "view/labels.h"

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

void draw_label_with_subscript(Canvas& canvas, const std::string& label, int ascii, int x, int y) {
  // Head size, bold head, pixels per byte of the head, how far the tail drops.
  struct Style {
    int size;
    bool bold;
    double byte_width;
    int drop;
  };
  static constexpr Style kAscii{14, true, 10.0, 5};
  static constexpr Style kOther{11, false, 7.7, 3};
  const Style& style = ascii == 1 ? kAscii : kOther;

  std::string head = label;
  std::string tail;
  int position = 0;
  const int has_tail = split_label_at_digit(label, head, tail, position);
  canvas.set_font_size(style.size);
  canvas.set_font_bold(style.bold);
  canvas.text(x, y, head);
  if (has_tail == 0) return;
  const int offset = saturate_to_int(round_rule((position - 1) * style.byte_width));
  canvas.set_font_bold(false);
  canvas.set_font_size(10);
  canvas.text(x + offset + 2, y + style.drop, tail);
}

}  // namespace amp
