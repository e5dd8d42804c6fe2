// Redraw of the experiment area as the main window does it, on a canvas of
// 1920 x 1080 holding a pupil's bench of 40 components (pupil_experiment.h):
// the picture alone, as an animation tick or a drag redraws it, and with the
// hint text, as the end of a recompute does; and the picture at 300 %, as
// a projector shows it, scrolled to the middle of the bench. The same rows
// for an experiment of 1000 parts (the ladder the reduction refuses) laid on
// a grid in the order of its list, so that its wires cross the whole grid,
// far beyond the canvas, which shows a corner of it. Goal: under 16 ms each.
// Run by hand in a release build:
//   build-release/bench/redraw_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "generated_experiments.h"
#include "grid_layout.h"
#include "platform/canvas.h"
#include "platform/experiment_surface.h"
#include "pupil_experiment.h"
#include "view/experiment_renderer.h"

namespace {

void register_redraws(const std::string& name, amp::PupilWindow& pupil) {
  amp::AppContext& context = pupil.window.context();
  const amp::AppState& state = context.state;
  const amp::Canvas& canvas = context.widgets.experiment_surface->back_canvas();
  std::size_t points = 0;
  for (const amp::WireRecord& wire : state.experiment_wires) points += wire.points.size();
  std::printf("%s: canvas %d x %d, %zu components, %zu wires, %zu wire points\n", name.c_str(),
              canvas.width(), canvas.height(), state.experiment_components.size(),
              state.experiment_wires.size(), points);

  benchmark::RegisterBenchmark(("BM_RedrawPicture/" + name).c_str(), [&context](benchmark::State& bench) {
    for (auto _ : bench) amp::render_experiment(context, amp::RenderMode::Picture);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_RedrawWithHints/" + name).c_str(), [&context](benchmark::State& bench) {
    for (auto _ : bench) amp::render_experiment(context, amp::RenderMode::WithHints);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(
      ("BM_RedrawPictureAt300Percent/" + name).c_str(),
      [&context, &canvas](benchmark::State& bench) {
        context.state.experiment_view = amp::BoardView{300, canvas.width(), canvas.height()};
        for (auto _ : bench) amp::render_experiment(context, amp::RenderMode::Picture);
        context.state.experiment_view = amp::BoardView{};
      })
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  amp::PupilWindow pupil;
  register_redraws("pupil", pupil);
  // One part is the source.
  amp::PupilWindow crossing(
      amp::bench::laid_on_grid(amp::bench::refused_ladder_experiment(999), amp::bench::GridOrder::AsListed));
  register_redraws("crossing_wires_1000", crossing);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
