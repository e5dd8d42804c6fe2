#include "view/meter_drawing.h"

#include <vector>

#include "model/numbers.h"
#include "platform/app_state.h"
#include "platform/canvas.h"
#include "view/needles.h"

namespace amp {
namespace {

constexpr int kWhite = rgb_colour(255, 255, 255);
constexpr int kRed = rgb_colour(255, 0, 0);
constexpr int kMultimeterBody = 32;

void draw_needle(Canvas& canvas, const Needle& needle, int pen_width) {
  canvas.set_pen_type(kPenSolid);
  canvas.set_pen_width(pen_width);
  canvas.set_pen_colour(kRed);
  canvas.line(needle.start.x, needle.start.y, needle.tip.x, needle.tip.y);
}

// A picture of a numbered set, drawn only when the number names one of them
// (a frame number read from a file may not).
void draw_frame(Canvas& canvas, const PictureTable& frames, int frame, int x, int y, int width = 0,
                int height = 0) {
  if (frames.contains_index(frame)) canvas.picture(x, y, frames[frame], width, height);
}

// One probe lead, from its anchor on the body to the probe. The points of
// the lead at rest are bent by a displacement that grows linearly along the
// lead from nothing at the anchor to the probe's displacement from its rest tip.
struct Lead {
  const OneBased<int>& offsets;  // dx, dy pairs from the anchor
  Point anchor;
  Point displacement;
  int colour;
};

void draw_lead(Canvas& canvas, const Lead& lead, int pen_width) {
  canvas.set_pen_colour(lead.colour);
  canvas.set_pen_width(pen_width);
  const long long count = static_cast<long long>(lead.offsets.size() / 2);
  if (count < 2) return;
  const double steps = static_cast<double>(count - 1);
  std::vector<int> xy;
  xy.reserve(2 * static_cast<std::size_t>(count));
  for (long long i = 1; i <= count; ++i) {
    const double along = static_cast<double>(i - 1);
    xy.push_back(saturate_to_int(lead.offsets[2 * i - 1] + floor_rule(lead.displacement.x * along / steps) +
                                 lead.anchor.x));
    xy.push_back(saturate_to_int(lead.offsets[2 * i] + floor_rule(lead.displacement.y * along / steps) +
                                 lead.anchor.y));
  }
  canvas.polyline(xy.data(), static_cast<int>(count));
}

}  // namespace

void draw_meter(const AppState& state, Canvas& canvas, int index) {
  const ComponentRecord& meter = state.experiment_components[index];
  const MeterKind* kind = find_meter_kind(meter.type_key);
  if (kind == nullptr) return;
  canvas.picture(meter.x, meter.y, state.component_pictures[kind->body_picture], 149, 180, kWhite);
  draw_frame(canvas, state.meter_screw_pictures, meter.word5, meter.x + 65, meter.y + 95, 13, 13);
  draw_needle(canvas, meter_needle_at(meter, meter.word16), 2);
}

void draw_multimeter(const AppState& state, Canvas& canvas) {
  const ComponentRecord& m = state.experiment_components[state.multimeter_index];
  canvas.picture(m.x, m.y, state.component_pictures[kMultimeterBody], 140, 251, kWhite);
  draw_frame(canvas, state.multimeter_knob_pictures, m.word4, m.x + 37, m.y + 126);
  draw_frame(canvas, state.multimeter_screw_pictures, m.word5, m.x + 61, m.y + 88);
  const Needle needle = multimeter_needle(m);
  draw_needle(canvas, needle, 1);

  draw_lead(canvas,
            {state.black_lead_offsets,
             {m.x + 41, m.y + 211},
             {m.black_probe_x - (m.x + 77), m.black_probe_y - (m.y + 370)},
             0},
            state.wire_width);
  canvas.picture(m.black_probe_x - 80, m.black_probe_y - 80, state.black_probe_picture, 0, 0, kWhite);
  draw_lead(canvas,
            {state.red_lead_offsets,
             {m.x + 98, m.y + 211},
             {m.red_probe_x - (m.x - 1), m.red_probe_y - (m.y + 373)},
             kRed},
            state.wire_width);
  canvas.picture(m.red_probe_x, m.red_probe_y - 80, state.red_probe_picture, 0, 0, kWhite);
}

}  // namespace amp
