/*
 * Rebuilds the wires as a graph of painted pixels and gives each lead the number of its connected
 * group. Thin black lines become chains of pixels, hops become single links, and wide black lines
 * are set aside as dots. Leads are added next, then pixels side by side are linked, and only then
 * are groups numbered and junctions compared with the dots.
 */
#include "support/painted_wires.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "support/wire_pixels.h"

namespace amp::test_support {
namespace {

// The painted pixels and which of them a wire joins: along a line from one
// pixel to the next, side by side, across a hop.
struct PixelGraph {
  std::map<Pixel, int> index;
  std::vector<Pixel> pixels;
  // Sets, so a neighbour reached by two wires counts once and the size tells how many pixels
  // adjoin.
  std::vector<std::set<int>> links;

  int add(const Pixel& p) {
    const auto [it, added] = index.try_emplace(p, static_cast<int>(pixels.size()));
    if (added) {
      pixels.push_back(p);
      links.emplace_back();
    }
    return it->second;
  }
  void link(int a, int b) {
    // A pixel linked to itself would count as a neighbour and could pass for a junction.
    if (a == b) return;
    links[static_cast<std::size_t>(a)].insert(b);
    links[static_cast<std::size_t>(b)].insert(a);
  }
  // Numbers the joined groups of pixels.
  std::vector<int> groups() const {
    // -1 marks a pixel not yet reached. Pixels get their number when pushed, so none is stacked
    // twice.
    std::vector<int> group(pixels.size(), -1);
    int count = 0;
    for (std::size_t start = 0; start < pixels.size(); ++start) {
      if (group[start] >= 0) continue;
      std::vector<int> stack = {static_cast<int>(start)};
      group[start] = count;
      while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        for (int next : links[static_cast<std::size_t>(at)])
          if (group[static_cast<std::size_t>(next)] < 0) {
            group[static_cast<std::size_t>(next)] = count;
            stack.push_back(next);
          }
      }
      ++count;
    }
    return group;
  }
};

std::string at_text(const Pixel& p) {
  return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")";
}

// Reach 1 covers the pixel and its eight neighbours: (4, 7) is near (5, 8) but not (6, 7).
bool near(const Pixel& a, const Pixel& b, int reach) {
  return std::abs(a.first - b.first) <= reach && std::abs(a.second - b.second) <= reach;
}

}  // namespace

PaintedWires read_painted_wires(const std::vector<CanvasCall>& calls, const std::vector<PictureLead>& leads) {
  PixelGraph graph;
  std::vector<Pixel> dots;
  int pen_width = 1, pen_colour = 0;
  for (const CanvasCall& call : calls) {
    if (call.op == "set_pen_width") pen_width = call.args[0];
    if (call.op == "set_pen_colour") pen_colour = call.args[0];
    if (pen_colour != 0) continue;
    if (call.op == "arc") {
      // Just the two ends enter the graph, so a wire passing under the hop is not joined to it.
      graph.link(graph.add({call.args[4], call.args[5]}), graph.add({call.args[6], call.args[7]}));
      continue;
    }
    if (call.op != "line") continue;
    const PixelDrawing::Line line{call.args[0], call.args[1], call.args[2], call.args[3]};
    if (pen_width > 1) {
      dots.push_back({line.x1, line.y1});
      continue;
    }
    // Starts afresh for each line. Linking in painting order holds a slanted line together where
    // its pixels meet only at corners, which the side-by-side pass would miss.
    int previous = -1;
    for (const Pixel& p : thin_line_pixels(line)) {
      const int at = graph.add(p);
      if (previous >= 0) graph.link(previous, at);
      previous = at;
    }
  }
  // The first and last pixel of every line: a place where three or more
  // wires meet holds the end of one of them; two wires that cross (neither
  // ending there) meet nowhere.
  std::vector<Pixel> ends;
  for (const CanvasCall& call : calls)
    if (call.op == "line" && !(call.args[0] == call.args[2] && call.args[1] == call.args[3])) {
      // front and back need a pixel, hence the test above: a zero-length line paints none.
      const std::vector<Pixel> pixels =
          thin_line_pixels({call.args[0], call.args[1], call.args[2], call.args[3]});
      ends.push_back(pixels.front());
      ends.push_back(pixels.back());
    }
  std::vector<int> lead_pixels;
  for (const PictureLead& lead : leads) {
    // Added even where no wire reaches it, so that such a lead still gets a net.
    const int outer = graph.add({lead.x, lead.y});
    const int inner = graph.add({lead.x + lead.dx, lead.y + lead.dy});
    graph.link(outer, inner);
    lead_pixels.push_back(outer);
  }
  // Looking right and down is enough, as each adjoining pair is met from its left or upper pixel.
  for (std::size_t i = 0; i < graph.pixels.size(); ++i)
    for (const Pixel& step : {Pixel(1, 0), Pixel(0, 1)}) {
      const auto next =
          graph.index.find({graph.pixels[i].first + step.first, graph.pixels[i].second + step.second});
      if (next != graph.index.end()) graph.link(static_cast<int>(i), next->second);
    }

  PaintedWires painted;
  const std::vector<int> group = graph.groups();
  for (int pixel : lead_pixels) painted.net_of_lead.push_back(group[static_cast<std::size_t>(pixel)]);
  std::vector<Pixel> junctions;
  // For a bar (0, 5) to (10, 5) and a stem (5, 0) to (5, 5), the stem's last pixel is (5, 4).
  // Pixel (5, 5) then has three neighbours and an end beside it, so it is a junction.
  for (std::size_t i = 0; i < graph.pixels.size(); ++i) {
    if (graph.links[i].size() >= 3 && std::any_of(ends.begin(), ends.end(), [&](const Pixel& end) {
          return near(end, graph.pixels[i], 1);
        }))
      junctions.push_back(graph.pixels[i]);
  }
  // A dot marks the junction pixels around it; one T may paint two or three.
  for (const Pixel& junction : junctions)
    if (std::none_of(dots.begin(), dots.end(), [&](const Pixel& dot) { return near(dot, junction, 1); }))
      painted.faults.push_back(
          std::to_string(graph.links[static_cast<std::size_t>(graph.index.at(junction))].size()) +
          " wires meet at " + at_text(junction) + " without a dot");
  // The reverse check, with the same reach of one pixel, finds dots that mark no junction.
  for (const Pixel& dot : dots)
    if (std::none_of(junctions.begin(), junctions.end(), [&](const Pixel& j) { return near(dot, j, 1); }))
      painted.faults.push_back("a dot at " + at_text(dot) + " where fewer than three wires meet");
  return painted;
}

}  // namespace amp::test_support
