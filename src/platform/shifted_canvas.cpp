/*
 * Adds the offset to the coordinates of a drawing call and passes the call on to the target
 * canvas. Single places go through sx and sy, point lists through a moved copy. Corner sizes and
 * picture sizes pass unchanged, since a move does not alter them.
 */
#include "platform/shifted_canvas.h"

#include <algorithm>

#include "model/numbers.h"

namespace amp {

// A place moved, held at the ends of the int range rather than wrapping.
int ShiftedCanvas::sx(int x) const { return saturate_to_int(static_cast<double>(x) + dx_); }
// The sum is made in double, which holds any int exactly: 2147483647 moved by 10 becomes
// 2147483657 and is then held at 2147483647, where an int sum would overflow.
int ShiftedCanvas::sy(int y) const { return saturate_to_int(static_cast<double>(y) + dy_); }

std::vector<int> ShiftedCanvas::shifted(const int* xy, int point_count) const {
  // Works on a copy, so the caller's points stay as they were; a negative count gives an empty
  // list.
  std::vector<int> out(xy, xy + 2 * std::max(point_count, 0));
  for (std::size_t i = 0; i < out.size(); i += 2) {
    out[i] = sx(out[i]);
    out[i + 1] = sy(out[i + 1]);
  }
  return out;
}

void ShiftedCanvas::point(int x, int y, int colour) { target_.point(sx(x), sy(y), colour); }

void ShiftedCanvas::line(int x1, int y1, int x2, int y2) { target_.line(sx(x1), sy(y1), sx(x2), sy(y2)); }

void ShiftedCanvas::polyline(const int* xy, int point_count) {
  // The moved copy is a temporary that lives until this call returns, so the target must not keep
  // the pointer.
  target_.polyline(shifted(xy, point_count).data(), point_count);
}

void ShiftedCanvas::ellipse(int x1, int y1, int x2, int y2) {
  target_.ellipse(sx(x1), sy(y1), sx(x2), sy(y2));
}

void ShiftedCanvas::arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) {
  target_.arc(sx(x1), sy(y1), sx(x2), sy(y2), sx(start_x), sy(start_y), sx(end_x), sy(end_y));
}

void ShiftedCanvas::round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) {
  target_.round_rectangle(sx(x1), sy(y1), sx(x2), sy(y2), corner_width, corner_height);
}

void ShiftedCanvas::polygon(const int* xy, int point_count) {
  target_.polygon(shifted(xy, point_count).data(), point_count);
}

void ShiftedCanvas::picture(int x, int y, const Picture& picture, int width, int height,
                            int transparent_colour, int raster_op) {
  target_.picture(sx(x), sy(y), picture, width, height, transparent_colour, raster_op);
}

void ShiftedCanvas::text(int x, int y, const std::string& text) { target_.text(sx(x), sy(y), text); }

}  // namespace amp
