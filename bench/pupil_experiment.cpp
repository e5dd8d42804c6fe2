#include "pupil_experiment.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "editing/experiment_move.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/experiment_tools.h"
#include "editing/terminal_hit_test.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

// The main window's frame around the experiment canvas.
constexpr int kFrameWidth = 226;
constexpr int kFrameHeight = 148;

// Five rows of eight places; the rows run left to right and back again, so
// that the loop goes on from the end of one row to the start of the next.
// Voltmeters ("压表双") stand across the component before them.
constexpr std::string_view kRows[5][8] = {
    {"电源", "开关", "流表双", "电灯", "压表双", "变阻器", "电阻", "电灯"},
    {"开关", "电灯", "压表双", "流表双", "电阻", "电阻", "电灯", "电铃"},
    {"双掷", "电阻箱", "电灯", "压表双", "变阻器", "电阻", "流计单", "电动机"},
    {"开关", "电灯", "电阻", "流表双", "电阻箱", "电灯", "压表双", "接线柱"},
    {"变阻器", "电阻", "电灯", "压表双", "流表双", "电阻", "开关", ""},
};

// A terminal as a press finds it: a point over it and its text.
struct Terminal {
  Point press;
  std::string text;
};

// The terminals of component `index`, leftmost first, each with a point where
// a press reaches this component's terminal and no other's.
std::vector<Terminal> terminals_of(const AppState& state, std::size_t index) {
  const ComponentRecord& c = state.experiment_components.at(index);
  std::map<std::string, Point> found;
  for (int y = c.y - 60; y <= c.y + 260; y += 2) {
    for (int x = c.x - 40; x <= c.x + 320; x += 2) {
      const auto hit = first_terminal_at(state.experiment_components, x, y);
      if (hit && hit->index == index && !found.contains(hit->hit.terminal))
        found[hit->hit.terminal] = {x + 2, y + 2};
    }
  }
  std::vector<Terminal> terminals;
  for (const auto& [text, at] : found) terminals.push_back({at, text});
  std::sort(terminals.begin(), terminals.end(),
            [](const Terminal& a, const Terminal& b) { return a.press.x < b.press.x; });
  return terminals;
}

void click(AppContext& context, Point at) {
  handle_experiment_press(context, at.x, at.y);
  handle_experiment_release(context, at.x, at.y);
}

// A hand-drawn wire: the pointer dips `sag` pixels below the straight way
// between the ends, in steps of about 12 pixels.
void draw_wire(AppContext& context, Point from, Point to, int sag) {
  context.state.current_tool = amp::BoardTool{amp::Tool::Wire};
  click(context, from);
  const int steps = std::max(4, std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / 12);
  for (int i = 1; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double dip = 4.0 * t * (1.0 - t) * sag;
    handle_experiment_move(context, from.x + static_cast<int>((to.x - from.x) * t),
                           from.y + static_cast<int>((to.y - from.y) * t + dip));
  }
  click(context, to);
}

// Shows the window with its experiment canvas at the pupil's canvas size.
void show_at_pupil_canvas_size(QWidget& window) {
  window.show();
  QApplication::processEvents();
  // Sized once shown: the window takes its saved size when it is first shown.
  window.resize(kPupilCanvasWidth + kFrameWidth, kPupilCanvasHeight + kFrameHeight);
  QApplication::processEvents();
}

}  // namespace

void build_pupil_experiment(AppContext& context) {
  AppState& state = context.state;
  std::vector<std::size_t> loop;  // the components in the order the loop joins them
  for (int row = 0; row < 5; ++row) {
    for (int place = 0; place < 8; ++place) {
      const int column = row % 2 == 0 ? place : 7 - place;
      const std::string_view key = kRows[row][place];
      if (key.empty()) continue;
      state.current_tool = amp::placing(amp::kind_of(key));
      click(context, {130 + column * 235, 130 + row * 205});
      loop.push_back(state.experiment_components.size());
    }
  }
  state.current_tool = amp::placing(amp::Kind::Multimeter);
  click(context, {1775, 950});

  std::size_t last = 0;  // the component the loop has reached
  std::size_t across = 0;
  for (std::size_t index : loop) {
    const std::vector<Terminal> terminals = terminals_of(state, index);
    if (terminals.size() < 2) continue;
    if (state.experiment_components.at(index).type_key == "压表双") {
      const std::vector<Terminal> ends = terminals_of(state, last);
      draw_wire(context, ends.front().press, terminals.front().press, 60);
      draw_wire(context, ends.back().press, terminals.back().press, -50);
      continue;
    }
    if (last != 0) draw_wire(context, terminals_of(state, last).back().press, terminals.front().press, 35);
    last = index;
    if (across == 0) across = index;
  }
  draw_wire(context, terminals_of(state, last).back().press, terminals_of(state, across).front().press, 120);

  AnnotationRecord note;
  note.font = state.default_annotation_font;
  note.font.size = 14;
  note.line_height = 22;
  for (const auto& [x, y, text] : {std::tuple{60, 20, "测量小灯泡的电功率"}, {1300, 1040, "R2=10Ω  U=3V"}}) {
    note.x = x;
    note.y = y;
    note.text = text;
    state.experiment_annotations.push_back(note);
  }
  for (const ArrowRecord& arrow :
       {ArrowRecord{0, 255, 20, 3, 420, 30, 60, 40}, ArrowRecord{1, 16711680, 16, 2, 1000, 1000, -80, 0},
        ArrowRecord{0, 0, 24, 8, 1500, 60, 0, 80}}) {
    state.experiment_arrows.push_back(arrow);
  }
  // The pupil closes the switches.
  for (ComponentRecord& c : state.experiment_components) {
    if (c.type_key == "开关" || c.type_key == "双掷") c.word4 = 1;
  }
  state.current_tool = amp::BoardTool{};
  recompute_experiment(context);
}

PupilWindow::PupilWindow() {
  window.initialise();
  show_at_pupil_canvas_size(window);
  build_pupil_experiment(window.context());
}

PupilWindow::PupilWindow(const GlobalState& experiment) {
  window.initialise();
  show_at_pupil_canvas_size(window);
  state.experiment_components = experiment.experiment_components;
  state.experiment_wires = experiment.experiment_wires;
  recompute_experiment(window.context());
}

}  // namespace amp
