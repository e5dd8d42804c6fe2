// Memory soak of the experiment area, run by hand in a release build:
//   QT_QPA_PLATFORM=offscreen build-release/bench/memory_soak [seconds | start]
// Prints the resident set size (in all, and split into private memory and
// the pages of files) at start, after placing 500 components, after
// emptying the board with the new-experiment command, after random mouse
// input to the editing handlers for the given time (600 s by default), and
// after emptying the board again and after one more redraw, with the bytes
// the heap holds in live allocations (what is not a leak is fragmentation)
// and the threads alive. Memory should come back to near its start whenever
// the board is empty.
//
// "start" ends right after the first figures, so that what an emptied board
// holds beyond the start shows as the difference of two heap profiles:
//   heaptrack -o start build-release/bench/memory_soak start
//   heaptrack -o soak build-release/bench/memory_soak 120
//   heaptrack_print -d start.zst -f soak.zst --print-leaks 1
// What that lists after emptying is Qt's own and stays bounded: the glyphs
// and font engines of the first texts drawn in each font and size (labels,
// dials, the hint box), the raster engine's table of gradient colours (at
// most 60 entries of 12 KB), the palette icons scaled for their buttons, and
// outside the heap the stacks of the raster engine's worker threads, which
// the C library keeps for the next thread, and the code pages run so far.

#include <malloc.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "app/file_commands.h"
#include "app/main_window.h"
#include "editing/double_click.h"
#include "editing/experiment_move.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/experiment_tools.h"
#include "support/fake_services.h"
#include "view/experiment_renderer.h"

namespace {

// The kinds a pupil may place many of (the one-only parts are left out).
constexpr std::array<std::string_view, 16> kPlaceable = {
    "开关",   "双掷",   "电灯",   "电铃",   "电阻",   "电阻箱", "变阻器",   "电动机",
    "流计单", "流表单", "流表双", "压表单", "压表双", "接线柱", "电阻测试", "电热烧瓶"};

// The resident set from /proc/self/status, in MB: "VmRSS" in all, "RssAnon"
// the heap and other private memory, "RssFile" the pages of the program and
// its libraries touched so far, which a leak never explains.
double status_value(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::atof(line.c_str() + field.size() + 1);
  return 0.0;
}

double status_mb(std::string_view field) { return status_value(field) / 1024.0; }

void report(const char* when, const amp::AppState& state) {
  const double held = status_mb("VmRSS");
  malloc_trim(0);  // what the allocator keeps for reuse is not a leak
  // Live allocations, the large ones that the allocator maps on their own
  // (a canvas, the window's backing store) included: otherwise a canvas seems
  // to grow the heap when it is merely allocated inside it.
  const struct mallinfo2 heap = mallinfo2();
  const double heap_in_use = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
  std::printf(
      "%-34s components %4zu wires %4zu  RSS %6.1f MB (%6.1f MB after malloc_trim: anonymous %6.1f, files "
      "%6.1f; heap in use %6.1f; threads %d)\n",
      when, state.experiment_components.size(), state.experiment_wires.size(), held, status_mb("VmRSS"),
      status_mb("RssAnon"), status_mb("RssFile"), heap_in_use, static_cast<int>(status_value("Threads")));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool start_only = argc > 1 && std::string_view(argv[1]) == "start";
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
  QApplication application(argc, argv);
  amp::AppState state;
  amp::test_support::FakeServices services;  // answers every message box at once
  amp::MainWindow window(state, services);
  window.initialise();
  window.show();
  amp::AppContext& context = window.context();
  std::mt19937 random(14);
  std::uniform_int_distribution<int> x_of(20, 980), y_of(20, 700);
  std::uniform_int_distribution<std::size_t> kind_of(0, kPlaceable.size() - 1);
  // The window as the user first sees it: painted once, with its backing store.
  application.processEvents();
  report("start", state);
  if (start_only) std::_Exit(0);  // unwound as at the end, for the same profile

  // A press on a part already there selects it instead: press until 500 stand.
  while (state.experiment_components.size() < 500) {
    state.current_tool = amp::placing(amp::kind_of(kPlaceable[kind_of(random)]));
    const int x = x_of(random), y = y_of(random);
    amp::handle_experiment_press(context, x, y);
    amp::handle_experiment_release(context, x, y);
  }
  report("after placing 500", state);
  amp::new_experiment(context);
  application.processEvents();  // the window shows the empty board and lets the last picture go
  report("after new experiment", state);

  // Random gestures: choose a tool (a kind, select, wire, delete), then press,
  // move a few times, release; now and then a double click.
  std::uniform_int_distribution<int> percent(0, 99);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  long gestures = 0;
  while (std::chrono::steady_clock::now() < end) {
    const int roll = percent(random);
    if (roll < 30)
      state.current_tool = amp::placing(amp::kind_of(kPlaceable[kind_of(random)]));
    else if (roll < 60)
      state.current_tool = amp::BoardTool{};
    else if (roll < 90)
      state.current_tool = amp::BoardTool{amp::Tool::Wire};
    else
      state.current_tool = amp::BoardTool{amp::Tool::Delete};
    int x = x_of(random), y = y_of(random);
    amp::handle_experiment_press(context, x, y);
    for (int step = percent(random) % 6; step > 0; --step) {
      x = x_of(random);
      y = y_of(random);
      amp::handle_experiment_move(context, x, y);
    }
    amp::handle_experiment_release(context, x, y);
    if (percent(random) < 3) {
      amp::handle_experiment_double_click(context, x, y);
      amp::handle_experiment_release(context, x, y);
    }
    application.processEvents();
    if (++gestures % 20000 == 0) report("  during random input", state);
  }
  std::printf("%ld gestures in %d s\n", gestures, seconds);
  report("after random input", state);
  amp::new_experiment(context);
  application.processEvents();
  report("after new experiment", state);
  // The empty board drawn once more, as the next input would.
  amp::render_experiment(context, amp::RenderMode::Picture);
  application.processEvents();
  report("after one more redraw", state);
  std::printf("peak RSS %.1f MB\n", status_mb("VmHWM"));
  std::fflush(stdout);  // _Exit flushes nothing
  // Ends without tearing anything down, so that a heap profiler's "leaked"
  // view (heaptrack) lists what the emptied board still holds.
  std::_Exit(0);
}
