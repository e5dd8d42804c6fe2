#include "view/meter_drawing.h"

#include <vector>

#include "assets/picture_tables.h"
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

// Where each lead leaves the body, and where its probe's tip rests when the
// lead hangs as its offsets draw it, from the body's top-left corner.
struct LeadLook {
  OneBased<int> AppState::*offsets;  // dx, dy pairs from the socket
  Point socket;
  Point rest_tip;
};
constexpr LeadLook kRedLeadLook{&AppState::red_lead_offsets, {98, 211}, {-1, 373}};
constexpr LeadLook kBlackLeadLook{&AppState::black_lead_offsets, {41, 211}, {77, 370}};

void draw_lead(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour) {
  canvas.set_pen_colour(colour);
  canvas.set_pen_width(pen_width);
  if (points.size() < 2) return;
  std::vector<int> xy;
  xy.reserve(2 * points.size());
  for (const Point& p : points) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  canvas.polyline(xy.data(), static_cast<int>(points.size()));
}

// How far above the posts' centres a dual-range meter's current crosses
// from its "−" post to its high-range one: clear of the low-range post
// (10 px round) by more than a dot, below the dial.
constexpr int kHighRangeLane = 20;

}  // namespace

std::array<Point, 4> high_range_way(const ComponentRecord& meter) {
  const int posts = meter.y + kMeterPostsY;
  const int lane = posts - kHighRangeLane;
  const int minus = meter.x + kMeterLeftPostX;
  const int high = meter.x + kMeterRightPostX;
  return {{{minus, posts}, {minus, lane}, {high, lane}, {high, posts}}};
}

ProbeLead probe_lead(const AppState& state, int probe) {
  const ComponentRecord& m = state.experiment_components[state.multimeter_index];
  const LeadLook& look = probe == 1 ? kRedLeadLook : kBlackLeadLook;
  const Point tip =
      probe == 1 ? Point{m.red_probe_x, m.red_probe_y} : Point{m.black_probe_x, m.black_probe_y};
  const Point socket{m.x + look.socket.x, m.y + look.socket.y};
  // The points of the lead at rest, bent by a displacement that grows
  // linearly along it from nothing at the socket to the probe's
  // displacement from its rest tip.
  const Point displacement{tip.x - (m.x + look.rest_tip.x), tip.y - (m.y + look.rest_tip.y)};
  const OneBased<int>& offsets = state.*look.offsets;
  const long long count = static_cast<long long>(offsets.size() / 2);
  ProbeLead lead{{}, tip};
  if (count < 2) return lead;
  const double steps = static_cast<double>(count - 1);
  lead.points.reserve(static_cast<std::size_t>(count));
  for (long long i = 1; i <= count; ++i) {
    const double along = static_cast<double>(i - 1);
    lead.points.push_back(
        {saturate_to_int(offsets[2 * i - 1] + floor_rule(displacement.x * along / steps) + socket.x),
         saturate_to_int(offsets[2 * i] + floor_rule(displacement.y * along / steps) + socket.y)});
  }
  return lead;
}

void draw_probe_leads(const AppState& state, Canvas& canvas, int colour) {
  for (const int probe : {2, 1}) draw_lead(canvas, probe_lead(state, probe).points, state.wire_width, colour);
}

void draw_meter(const AppState& state, Canvas& canvas, int index) {
  const ComponentRecord& meter = state.experiment_components[index];
  const MeterKind* kind = find_meter_kind(meter.kind);
  if (kind == nullptr) return;
  canvas.picture(meter.x, meter.y, state.component_pictures[kind->body_picture], 149, 180, kWhite);
  draw_frame(canvas, state.meter_screw_pictures, meter.word5, meter.x + 65, meter.y + 95, 13, 13);
  draw_needle(canvas, meter_needle_at(meter, meter.word16), 2);
}

void draw_multimeter_body(const AppState& state, Canvas& canvas) {
  const ComponentRecord& m = state.experiment_components[state.multimeter_index];
  canvas.picture(m.x, m.y, state.component_pictures[kMultimeterBody], 140, 251, kWhite);
  draw_frame(canvas, state.multimeter_knob_pictures, m.word4, m.x + 37, m.y + 126);
  draw_frame(canvas, state.multimeter_screw_pictures, m.word5, m.x + 61, m.y + 88);
  const Needle needle = multimeter_needle(m);
  draw_needle(canvas, needle, 1);
}

void draw_multimeter(const AppState& state, Canvas& canvas) {
  const ComponentRecord& m = state.experiment_components[state.multimeter_index];
  draw_multimeter_body(state, canvas);
  draw_lead(canvas, probe_lead(state, 2).points, state.wire_width, 0);
  canvas.picture(m.black_probe_x - 80, m.black_probe_y - 80, state.black_probe_picture, 0, 0, kWhite);
  draw_lead(canvas, probe_lead(state, 1).points, state.wire_width, kRed);
  canvas.picture(m.red_probe_x, m.red_probe_y - 80, state.red_probe_picture, 0, 0, kWhite);
}

}  // namespace amp
