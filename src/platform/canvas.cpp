/*
 * Draws point chains line by line and measures multi-line text, width and height both resting on
 * the same split into lines.
 */
#include "platform/canvas.h"

#include <algorithm>

namespace amp {

void Canvas::polyline(const int* xy, int point_count) {
  for (int i = 1; i < point_count; ++i) line(xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
}

std::vector<std::string> canvas_text_lines(const std::string& text) {
  // An empty text counts as one empty line, and a final break adds an empty last one.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // Takes CR LF as one break, not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

int widest_text_line(const std::string& text, const std::function<int(const std::string&)>& line_width) {
  int widest = 0;
  for (const std::string& line : canvas_text_lines(text)) widest = std::max(widest, line_width(line));
  return widest;
}

int stacked_text_height(const std::string& text, int line_height) {
  const int lines = static_cast<int>(canvas_text_lines(text).size());
  return lines * line_height + (lines - 1) * kTextLineGap;
}

}  // namespace amp
