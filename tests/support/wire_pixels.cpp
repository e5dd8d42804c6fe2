#include "support/wire_pixels.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace amp::test_support {

std::vector<Pixel> thin_line_pixels(const PixelDrawing::Line& l) {
  std::vector<Pixel> out;
  const long long dx = static_cast<long long>(l.x2) - l.x1, dy = static_cast<long long>(l.y2) - l.y1;
  const long long steps = std::max(std::llabs(dx), std::llabs(dy));
  for (long long i = 0; i < steps; ++i) {
    // Along the longer axis one pixel a step, the other rounded, as the canvas paints it.
    const bool along_x = std::llabs(dx) >= std::llabs(dy);
    const long long major = i * ((along_x ? dx : dy) > 0 ? 1 : -1);
    const long long minor =
        std::llround(static_cast<double>(major) * (along_x ? dy : dx) / (along_x ? dx : dy));
    out.push_back(along_x ? Pixel(static_cast<int>(l.x1 + major), static_cast<int>(l.y1 + minor))
                          : Pixel(static_cast<int>(l.x1 + minor), static_cast<int>(l.y1 + major)));
  }
  return out;
}

namespace {

// Whether two lines along the same axis run on from one another, the
// second one pixel to the side: an end of each lies at most a pixel from the
// other's along the axis, the lines leave that place in opposite directions,
// and one pixel lies between them across the axis.
bool steps_sideways(const PixelDrawing::Line& a, const std::vector<Pixel>& pa, const PixelDrawing::Line& b,
                    const std::vector<Pixel>& pb) {
  const bool a_down = a.x1 == a.x2, b_down = b.x1 == b.x2;
  const bool a_across = a.y1 == a.y2, b_across = b.y1 == b.y2;
  if (pa.empty() || pb.empty() || !((a_down && b_down) || (a_across && b_across))) return false;
  // Along the axis and across it, for the run's direction.
  const auto along = [&](const Pixel& p) { return a_down ? p.second : p.first; };
  const auto across = [&](const Pixel& p) { return a_down ? p.first : p.second; };
  if (std::abs(across(pa.front()) - across(pb.front())) != 1) return false;
  // Each line's ends, the meeting one first.
  for (const auto& [ea, fa] : {std::pair(pa.front(), pa.back()), std::pair(pa.back(), pa.front())})
    for (const auto& [eb, fb] : {std::pair(pb.front(), pb.back()), std::pair(pb.back(), pb.front())}) {
      if (std::abs(along(ea) - along(eb)) > 1) continue;
      const int a_way = along(fa) - along(ea), b_way = along(fb) - along(eb);
      if ((a_way < 0 && b_way > 0) || (a_way > 0 && b_way < 0)) return true;
    }
  return false;
}

}  // namespace

std::vector<std::string> loose_wire_ends(const PixelDrawing& drawing) {
  // Which pieces paint each pixel: lines by their index, dots and joins as -1.
  std::map<Pixel, std::set<long long>> owners;
  std::vector<std::vector<Pixel>> painted;
  for (std::size_t i = 0; i < drawing.lines.size(); ++i) {
    painted.push_back(thin_line_pixels(drawing.lines[i]));
    for (const Pixel& p : painted.back()) owners[p].insert(static_cast<long long>(i));
  }
  for (const Pixel& d : drawing.dots)
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (dx * dx + dy * dy <= 6) owners[{d.first + dx, d.second + dy}].insert(-1);
  for (const Pixel& j : drawing.joins) owners[j].insert(-1);
  const auto met = [&](const Pixel& end, long long self) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const auto found = owners.find({end.first + dx, end.second + dy});
        if (found == owners.end()) continue;
        for (long long owner : found->second)
          if (owner != self) return true;
      }
    return false;
  };
  std::vector<std::string> loose;
  const auto line_text = [&](std::size_t i) {
    const PixelDrawing::Line& l = drawing.lines[i];
    return "line (" + std::to_string(l.x1) + ", " + std::to_string(l.y1) + ")-(" + std::to_string(l.x2) +
           ", " + std::to_string(l.y2) + ")";
  };
  for (std::size_t i = 0; i < painted.size(); ++i) {
    if (painted[i].empty()) continue;
    for (const Pixel& end : {painted[i].front(), painted[i].back()})
      if (!met(end, static_cast<long long>(i)))
        loose.push_back(line_text(i) + " ends at (" + std::to_string(end.first) + ", " +
                        std::to_string(end.second) + ") meeting nothing");
  }
  // A straight run drawn as two lines, the second a pixel to the side of the first.
  for (std::size_t i = 0; i < painted.size(); ++i)
    for (std::size_t j = i + 1; j < painted.size(); ++j)
      if (steps_sideways(drawing.lines[i], painted[i], drawing.lines[j], painted[j]))
        loose.push_back(line_text(i) + " goes on one pixel to its side as " + line_text(j));
  return loose;
}

PixelDrawing pixel_drawing_of(const std::vector<CanvasCall>& calls) {
  PixelDrawing drawing;
  int pen_width = 1, pen_colour = 0;
  for (const CanvasCall& call : calls) {
    if (call.op == "set_pen_width") pen_width = call.args[0];
    if (call.op == "set_pen_colour") pen_colour = call.args[0];
    if (call.op == "arc" && pen_colour == 0) {
      // A hop over a crossing wire: its two ends meet the halves of its own wire.
      drawing.joins.push_back({call.args[4], call.args[5]});
      drawing.joins.push_back({call.args[6], call.args[7]});
      continue;
    }
    if (call.op != "line" || pen_colour != 0) continue;
    const PixelDrawing::Line l{call.args[0], call.args[1], call.args[2], call.args[3]};
    if (pen_width > 1)
      drawing.dots.push_back({l.x1, l.y1});
    else
      drawing.lines.push_back(l);
  }
  return drawing;
}

}  // namespace amp::test_support
