// What a user waits for: from an input to the end of everything the program
// does for it before it takes the next, as the main window runs it: the
// transaction the input opens, the gesture's handler (the computation it
// asks for and the redraw with the hint text, on a canvas of 1920 x 1080),
// and what settles the input once it is handled (the undo entry, the
// lesson's marks, the screen reader's confirmation, the windows' captions
// and undo steps), through the calls the window's edit recorder makes
// (app/input_settling.h). Two gestures: a resistance typed into the
// parameter dialog and confirmed (the wiring kept, a value changed) and the
// click that ends a new wire drawn with the wire tool (the wiring changed;
// the click that starts the wire, an input of its own, and taking the wire
// away again are not timed). On the pupil's bench of 40 components
// (pupil_experiment.h) and on experiments of 1000 resistors of each shape:
// a chain, a ladder the reduction solves and the ladder it refuses, laid on
// a grid. Goals: under 2 ms at 40 parts, under 8 ms at 1000. Run by hand in
// a release build:
//   build-release/bench/user_wait_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/edit_commands.h"
#include "app/input_settling.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/parameter_effects.h"
#include "editing/wire_tool.h"
#include "generated_experiments.h"
#include "grid_layout.h"
#include "pupil_experiment.h"

namespace {

// A resistor of the experiment, about its middle, for the parameter dialog.
int resistor_near_middle(const amp::AppState& state) {
  const std::size_t count = state.experiment_components.size();
  for (std::size_t step = 0; step < count; ++step)
    for (const std::size_t i : {count / 2 + step, count / 2 - step})
      if (i >= 1 && i <= count && state.experiment_components.at(i).type_key == "电阻")
        return static_cast<int>(i);
  return 0;
}

// A click of the left button as the canvas passes it on: the press and the
// release, one input.
void click(amp::AppContext& context, amp::Point at) {
  amp::handle_experiment_press(context, at.x, at.y);
  amp::handle_experiment_release(context, at.x, at.y);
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

// One input as the main window takes it.
void take(amp::PupilWindow& pupil, const std::function<void()>& handle) {
  amp::take_input(pupil.window.context(), &pupil.window, amp::Board::Experiment, handle);
}

void register_gestures(const std::string& shape, amp::PupilWindow& pupil) {
  amp::AppContext& context = pupil.window.context();
  amp::AppState& state = context.state;
  std::printf("%s: %zu components, %zu wires\n", shape.c_str(), state.experiment_components.size(),
              state.experiment_wires.size());
  const int resistor = resistor_near_middle(state);
  if (resistor != 0) {
    benchmark::RegisterBenchmark(("BM_TypedResistance/" + shape).c_str(), [&pupil, &context,
                                                                           resistor](auto& bench) {
      context.state.current_tool = amp::BoardTool{};
      context.state.selected_component = resistor;
      context.state.parameter_dialog_kind = amp::DialogKind::Resistance;
      int k = 0;
      for (auto _ : bench) {
        amp::DialogInput input;
        input.text = ++k % 2 == 0 ? "12" : "15";
        take(pupil, [&] { amp::apply_parameter_edit(context, input); });
      }
    })->Unit(benchmark::kMillisecond);
  }
  if (const std::optional<NewWire> wire = new_wire_within_a_net(state)) {
    benchmark::RegisterBenchmark(("BM_NewWire/" + shape).c_str(), [&pupil, &context,
                                                                   wire = *wire](auto& bench) {
      amp::AppState& s = context.state;
      const std::size_t wires = s.experiment_wires.size();
      for (auto _ : bench) {
        bench.PauseTiming();
        s.current_tool = amp::BoardTool{amp::Tool::Wire};
        take(pupil, [&] { click(context, wire.from); });
        bench.ResumeTiming();
        take(pupil, [&] { click(context, wire.to); });
        bench.PauseTiming();
        if (s.experiment_wires.size() != wires + 1) bench.SkipWithError("the wire was not drawn");
        // Taken away as undo does, so that the next wire is an edit again.
        take(pupil, [&] { amp::undo_edit(context, amp::Board::Experiment); });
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
    windows.push_back(std::make_unique<amp::PupilWindow>(
        amp::bench::laid_on_grid(make(kParts - 1), amp::bench::GridOrder::AlongWires)));
    register_gestures(name + std::string("/") + std::to_string(kParts), *windows.back());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
