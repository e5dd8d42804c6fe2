// The current animation on a pupil's bench of 40 components (1920 x 1080,
// pupil_experiment.h), everything switched on and the circuit closed:
//  - BM_DotFrame: one frame as the layer's timer makes it, the dots placed
//    and their paths repainted over the canvas's still picture (the window's
//    own repaint, as the offscreen platform does it), per frame;
//  - BM_AnimationAt30fps: the event loop left to run the animation for a
//    second of wall time; the counter core_percent is the process time it
//    took, as a share of one core.
//  - BM_RedrawWithDots: a redraw of the area with the animation on (a drag's
//    pointer move), the paths and what stays over the dots made again;
//  - BM_RedrawStill: the same redraw with the animation off, what the
//    animation adds to a redraw being the difference;
//  - BM_CurrentPaths: the paths alone, from the last computation's results.
// The same rows (/crossing_wires_1000) for an experiment of 1000 parts (the
// ladder the reduction refuses, under current throughout) laid on a grid in
// the order of its list, so that its wires cross the whole grid, far beyond
// the canvas, which shows a corner of it; and (/mesh_481_at_50_1920x1080)
// for a mesh of 480 resistors and the source laid along its wires, seen at
// 50 % in a window of 1920 x 1080, where nearly all of it and its dots fill
// the canvas, its currents so small that the dots step a window pixel every
// fourth frame; (/fast_mesh_481_...) for that mesh on a thousand times the
// voltage, where they step every frame; each mesh also in a window of
// 1366 x 768.
// Goal: under 10 % of a core (core_percent_at_30fps) at every zoom.
// Run by hand in a release build: build-release/bench/current_dots_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "editing/terminal_hit_test.h"
#include "generated_experiments.h"
#include "grid_layout.h"
#include "platform/qt_string.h"
#include "pupil_experiment.h"
#include "view/current_dot_layer.h"
#include "view/experiment_renderer.h"
#include "view/view_control_names.h"

namespace {

double process_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wall_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The pupil closes the loop: every switch closed, the source's free post
// wired to the first switch's, and the two throws of the double-throw
// switch, which the bench wires, joined below it.
void close_the_pupils_loop(amp::AppState& state) {
  for (amp::ComponentRecord& c : state.experiment_components)
    if (c.type_key == "开关") c.word4 = 1;
  const auto anchor = [&](std::string_view terminal) {
    for (const amp::ComponentRecord& c : state.experiment_components)
      if (terminal.starts_with(c.name))
        if (const auto hit = amp::terminal_with_mark(c, terminal.substr(c.name.size()))) return hit->anchor;
    return amp::Point{};
  };
  const auto add_wire = [&](std::string_view a, std::string_view b) {
    amp::WireRecord wire;
    const amp::Point from = anchor(a);
    const amp::Point to = anchor(b);
    wire.points = {from, {from.x, from.y + 60}, {to.x, from.y + 60}, to};
    wire.end_a = a;
    wire.end_b = b;
    state.experiment_wires.push_back(wire);
  };
  add_wire("电源1∨", "开关1∧");
  add_wire("双掷开关1左∧", "双掷开关1右∨");
}

// Every experiment's window, each with its motors' timer.
std::vector<amp::PupilWindow*>& all_windows() {
  static std::vector<amp::PupilWindow*> windows;
  return windows;
}

// The motors' timers of every window but `running`'s stopped (`stop`) or
// started again: a hidden window's motors still turn and redraw it.
void hold_other_motors(const amp::PupilWindow& running, bool stop) {
  for (amp::PupilWindow* other : all_windows())
    if (other != &running)
      for (QTimer* timer : other->window.findChildren<QTimer*>(amp::qstr(amp::control_names::kMotorTimer))) {
        if (stop)
          timer->stop();
        else
          timer->start();
      }
}

// Each experiment's window is shown only while its rows run, and the other
// windows' motors are held, so that nothing of the others runs beside them.
struct Shown {
  explicit Shown(amp::PupilWindow& shown) : pupil(shown) {
    hold_other_motors(pupil, true);
    pupil.window.show();
    QApplication::processEvents();
  }
  ~Shown() {
    pupil.window.hide();
    hold_other_motors(pupil, false);
    QApplication::processEvents();
  }
  amp::PupilWindow& pupil;
};

// The window's experiment area zoomed by its zoom box, as the user does.
void choose_zoom(amp::PupilWindow& pupil, int zoom) {
  auto* box = pupil.window.findChild<QComboBox*>(amp::qstr(amp::control_names::kZoomBox));
  const int index = box != nullptr ? box->findText(QString::number(zoom) + "%") : -1;
  if (index < 0) return;
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// The animation switched on in `pupil`'s window, and its rows; false when no
// current flows.
bool register_animation(const std::string& name, amp::PupilWindow& pupil, int zoom = 100) {
  amp::AppContext& context = pupil.window.context();
  amp::AppState& state = context.state;
  choose_zoom(pupil, zoom);
  if (state.experiment_view.zoom != zoom) {
    std::fprintf(stderr, "the %s experiment could not be zoomed to %d %%\n", name.c_str(), zoom);
    return false;
  }
  state.current_animation = amp::kCurrentAnimationConventional;
  amp::recompute_experiment(context);
  auto* layer = pupil.window.findChild<amp::CurrentDotLayer*>();
  if (layer == nullptr || !layer->running()) {
    std::fprintf(stderr, "no current flows in the %s experiment\n", name.c_str());
    return false;
  }
  layer->show_frame(0.0);
  std::printf("%s: %zu dots: %s\n", name.c_str(), layer->dots().size(), state.hint_text.c_str());

  benchmark::RegisterBenchmark(("BM_DotFrame/" + name).c_str(), [layer, &pupil](benchmark::State& bench) {
    const Shown shown(pupil);
    double seconds = 0.0;
    const double cpu = process_seconds();
    for (auto _ : bench) {
      seconds += amp::CurrentDotLayer::kFrameMilliseconds / 1000.0;
      layer->show_frame(seconds);
      layer->repaint(layer->frame_region());
    }
    // 30 frames' process time in a second, as a share of one core.
    bench.counters["core_percent_at_30fps"] =
        30.0 * 100.0 * (process_seconds() - cpu) / static_cast<double>(bench.iterations());
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_AnimationAt30fps/" + name).c_str(),
                               [&pupil](benchmark::State& bench) {
                                 const Shown shown(pupil);
                                 for (auto _ : bench) {
                                   QEventLoop loop;
                                   QTimer::singleShot(1000, &loop, &QEventLoop::quit);
                                   const double cpu = process_seconds();
                                   const double wall = wall_seconds();
                                   loop.exec();
                                   bench.counters["core_percent"] =
                                       100.0 * (process_seconds() - cpu) / (wall_seconds() - wall);
                                 }
                               })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->UseRealTime();
  benchmark::RegisterBenchmark(("BM_RedrawWithDots/" + name).c_str(), [&context,
                                                                       &pupil](benchmark::State& bench) {
    const Shown shown(pupil);
    for (auto _ : bench) amp::render_experiment(context, amp::RenderMode::Picture);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_RedrawStill/" + name).c_str(), [&context,
                                                                    &pupil](benchmark::State& bench) {
    const Shown shown(pupil);
    amp::AppState& s = context.state;
    s.current_animation = amp::kCurrentAnimationOff;
    for (auto _ : bench) amp::render_experiment(context, amp::RenderMode::Picture);
    s.current_animation = amp::kCurrentAnimationConventional;
    amp::render_experiment(context, amp::RenderMode::Picture);
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_CurrentFlows/" + name).c_str(), [&state](benchmark::State& bench) {
    for (auto _ : bench) benchmark::DoNotOptimize(amp::current_flows(state, state.recompute_memo.results));
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_CurrentPaths/" + name).c_str(), [&state](benchmark::State& bench) {
    for (auto _ : bench) benchmark::DoNotOptimize(amp::current_paths(state, state.recompute_memo.flows));
  })->Unit(benchmark::kMicrosecond);
  pupil.window.hide();
  QApplication::processEvents();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  amp::PupilWindow pupil;
  all_windows().push_back(&pupil);
  close_the_pupils_loop(pupil.state);
  // One part is the source.
  amp::PupilWindow crossing(
      amp::bench::laid_on_grid(amp::bench::refused_ladder_experiment(999), amp::bench::GridOrder::AsListed));
  all_windows().push_back(&crossing);
  const amp::GlobalState laid_mesh =
      amp::bench::laid_on_grid(amp::bench::mesh_experiment(480), amp::bench::GridOrder::AlongWires);
  // The same mesh on a thousand times the voltage: every dot moves every frame.
  amp::GlobalState racing = laid_mesh;
  racing.experiment_components.at(1).word8 *= 1000.0;
  if (!register_animation("pupil", pupil) || !register_animation("crossing_wires_1000", crossing)) return 1;
  // The meshes in a window of a screen's size, each row a window of its own.
  const struct {
    const char* name;
    const amp::GlobalState& experiment;
    int zoom;
    QSize window;
  } meshes[] = {
      {"mesh_481_at_50_1920x1080", laid_mesh, 50, {1920, 1080}},
      {"fast_mesh_481_at_50_1920x1080", racing, 50, {1920, 1080}},
      {"fast_mesh_481_at_100_1920x1080", racing, 100, {1920, 1080}},
      {"mesh_481_at_50_1366x768", laid_mesh, 50, {1366, 768}},
      {"fast_mesh_481_at_50_1366x768", racing, 50, {1366, 768}},
  };
  std::vector<std::unique_ptr<amp::PupilWindow>> windows;
  for (const auto& mesh : meshes) {
    amp::PupilWindow& shown = *windows.emplace_back(std::make_unique<amp::PupilWindow>(mesh.experiment));
    all_windows().push_back(&shown);
    shown.window.resize(mesh.window);
    QApplication::processEvents();
    if (!register_animation(mesh.name, shown, mesh.zoom)) return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
