// What a user waits for: from an input event to the finished frame, as the
// main window runs it (the gesture's handler, the computation it asks for
// and the redraw with the hint text), on a canvas of 1920 x 1080. Two
// gestures: a resistance typed into the parameter dialog and confirmed (the
// wiring kept, a value changed) and the press that ends a new wire drawn
// with the wire tool (the wiring changed; the press that starts the wire, a
// frame of its own, and taking the wire away again are not timed). On the
// pupil's bench of 40 components (pupil_experiment.h) and on experiments of
// 1000 resistors of each shape: a chain, a ladder the reduction solves and
// the ladder it refuses, laid on a grid. Goal: under 16 ms each. Run by hand
// in a release build:
//   build-release/bench/user_wait_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/parameter_effects.h"
#include "editing/terminal_hit_test.h"
#include "editing/wire_tool.h"
#include "generated_experiments.h"
#include "model/terminals.h"
#include "pupil_experiment.h"

namespace {

// Places in a row of the grid, and the grid's steps (pixels): wide enough
// that no terminal lies over another component's.
constexpr int kColumns = 25;
constexpr int kStepX = 180;
constexpr int kStepY = 140;

// The experiment's components on a grid, row after row in the order a
// search along the wires from the source meets them (so that wired parts
// lie near one another, as a pupil lays them), each wire drawn straight
// from anchor to anchor.
amp::GlobalState laid_on_grid(amp::GlobalState state) {
  const std::size_t count = state.experiment_components.size();
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 1; i <= count; ++i) index[state.experiment_components.at(i).name] = i;
  std::vector<std::vector<std::size_t>> joined(count + 1);
  for (const amp::WireRecord& w : state.experiment_wires) {
    const std::size_t a = index[amp::component_of_terminal(w.end_a)];
    const std::size_t b = index[amp::component_of_terminal(w.end_b)];
    joined[a].push_back(b);
    joined[b].push_back(a);
  }
  std::vector<std::size_t> order{1};
  std::vector<bool> met(count + 1, false);
  met[1] = true;
  for (std::size_t k = 0; k < order.size(); ++k)
    for (const std::size_t next : joined[order[k]])
      if (next != 0 && !met[next]) {
        met[next] = true;
        order.push_back(next);
      }
  for (std::size_t i = 1; i <= count; ++i)
    if (!met[i]) order.push_back(i);
  for (std::size_t place = 0; place < order.size(); ++place) {
    amp::ComponentRecord& c = state.experiment_components.at(order[place]);
    const int row = static_cast<int>(place) / kColumns;
    const int column = static_cast<int>(place) % kColumns;
    c.x = 40 + (row % 2 == 0 ? column : kColumns - 1 - column) * kStepX;
    c.y = 40 + row * kStepY;
  }
  const auto anchor = [&](const std::string& terminal) {
    const std::string name = amp::component_of_terminal(terminal);
    for (const amp::ComponentRecord& c : state.experiment_components)
      if (c.name == name) {
        const auto hit = amp::terminal_with_mark(c, std::string_view(terminal).substr(name.size()));
        if (hit) return hit->anchor;
        return amp::Point{c.x, c.y};
      }
    return amp::Point{};
  };
  for (amp::WireRecord& w : state.experiment_wires) {
    w.points.clear();
    w.points.push_back(anchor(w.end_a));
    w.points.push_back(anchor(w.end_b));
  }
  return state;
}

// A resistor of the experiment, about its middle, for the parameter dialog.
int resistor_near_middle(const amp::AppState& state) {
  const std::size_t count = state.experiment_components.size();
  for (std::size_t step = 0; step < count; ++step)
    for (const std::size_t i : {count / 2 + step, count / 2 - step})
      if (i >= 1 && i <= count && state.experiment_components.at(i).type_key == "电阻")
        return static_cast<int>(i);
  return 0;
}

// Two terminals not yet joined by a wire but in one net: the far ends of
// two wires that meet. Their anchors are where the wire tool presses.
struct NewWire {
  amp::Point from;
  amp::Point to;
};
std::optional<NewWire> new_wire_within_a_net(const amp::AppState& state) {
  const auto& wires = state.experiment_wires;
  for (std::size_t i = 1; i < wires.size(); ++i) {
    const amp::WireRecord& a = wires.at(i);
    const amp::WireRecord& b = wires.at(i + 1);
    if (a.end_b != b.end_a || a.end_a == b.end_b || amp::wire_exists_between(state, a.end_a, b.end_b))
      continue;
    if (a.end_a.starts_with("电源") || b.end_b.starts_with("电源")) continue;
    return NewWire{a.points.front(), b.points.back()};
  }
  return std::nullopt;
}

void register_gestures(const std::string& shape, amp::PupilWindow& pupil) {
  amp::AppContext& context = pupil.window.context();
  amp::AppState& state = context.state;
  std::printf("%s: %zu components, %zu wires\n", shape.c_str(), state.experiment_components.size(),
              state.experiment_wires.size());
  const int resistor = resistor_near_middle(state);
  if (resistor != 0) {
    benchmark::RegisterBenchmark(("BM_TypedResistance/" + shape).c_str(), [&context, resistor](auto& bench) {
      context.state.current_tool = amp::BoardTool{};
      context.state.selected_component = resistor;
      context.state.parameter_dialog_kind = "修改电阻值";
      int k = 0;
      for (auto _ : bench) {
        amp::DialogInput input;
        input.text = ++k % 2 == 0 ? "12" : "15";
        amp::apply_parameter_edit(context, input);
      }
    })->Unit(benchmark::kMillisecond);
  }
  if (const std::optional<NewWire> wire = new_wire_within_a_net(state)) {
    benchmark::RegisterBenchmark(("BM_NewWire/" + shape).c_str(), [&context, wire = *wire](auto& bench) {
      amp::AppState& s = context.state;
      const std::size_t wires = s.experiment_wires.size();
      for (auto _ : bench) {
        bench.PauseTiming();
        s.current_tool = amp::BoardTool{amp::Tool::Wire};
        amp::wire_tool_press(context, wire.from.x, wire.from.y);
        bench.ResumeTiming();
        amp::wire_tool_press(context, wire.to.x, wire.to.y);
        bench.PauseTiming();
        if (s.experiment_wires.size() != wires + 1) bench.SkipWithError("the wire was not drawn");
        while (s.experiment_wires.size() > wires) s.experiment_wires.erase(s.experiment_wires.size());
        bench.ResumeTiming();
      }
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  constexpr int kParts = 1000;
  std::vector<std::unique_ptr<amp::PupilWindow>> windows;
  windows.push_back(std::make_unique<amp::PupilWindow>());
  register_gestures("pupil", *windows.back());
  const std::pair<const char*, amp::GlobalState (*)(int)> shapes[] = {
      {"chain", amp::bench::chain_experiment},
      {"ladder", amp::bench::ladder_experiment},
      {"refused_ladder", amp::bench::refused_ladder_experiment},
  };
  for (const auto& [name, make] : shapes) {
    // One part is the source.
    windows.push_back(std::make_unique<amp::PupilWindow>(laid_on_grid(make(kParts - 1))));
    register_gestures(name + std::string("/") + std::to_string(kParts), *windows.back());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
