// Cost of the simplified diagram of a 40-part experiment (a source, a switch,
// six bridges of five resistors, each followed by a lamp, and two more lamps
// in one loop): the build alone, and the build with the layout and the
// drawing on a picture. Then the
// build's growth with the size of the circuit: a source and a chain of lamps,
// a ladder of lamps, that ladder fed from a rheostat's slider, a chain of
// lamps with a lamp hanging from each node, and a chain of bridges.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "diagram/diagram_builder.h"
#include "diagram/render/diagram_symbols.h"
#include "diagram/render/node_renderer.h"
#include "platform/image_canvas.h"
#include "support/fake_services.h"

namespace amp {
namespace {

// An experiment built part by part and wire by wire.
struct Experiment {
  GlobalState state;

  void add(std::string name, std::string key) {
    ComponentRecord record;
    record.name = std::move(name);
    record.type_key = std::move(key);
    record.label = record.name;
    state.experiment_components.push_back(record);
  }
  void wire(std::string a, std::string b) {
    WireRecord record;
    record.number = static_cast<int>(state.experiment_wires.size()) + 1;
    record.end_a = std::move(a);
    record.end_b = std::move(b);
    state.experiment_wires.push_back(record);
  }
};

// A source, a switch, bridges of five resistors one after another (one for
// every five of `resistors`), each followed by a lamp (two bridges back to
// back share a node of four terminals, which no bridge is made of, and the
// diagram refuses them), and two more lamps, in one loop.
GlobalState resistor_bridges(int resistors) {
  Experiment e;
  const auto add = [&](std::string name, std::string key) { e.add(std::move(name), std::move(key)); };
  const auto wire = [&](std::string a, std::string b) { e.wire(std::move(a), std::move(b)); };
  add("电源1", "电源");
  add("开关1", "开关");
  wire("电源1∧", "开关1∧");
  std::string at = "开关1∨";
  int r = 0, lamps = 0;
  const auto lamp = [&] {
    const std::string name = "电灯" + std::to_string(++lamps);
    add(name, "电灯");
    wire(at, name + "∧");
    at = name + "∨";
  };
  for (int bridge = 0; bridge < resistors / 5; ++bridge) {
    std::string n[5];
    for (std::string& name : n) add(name = "电阻" + std::to_string(++r), "电阻");
    wire(at, n[0] + "∧");
    wire(at, n[3] + "∧");
    wire(n[0] + "∨", n[1] + "∧");
    wire(n[3] + "∨", n[4] + "∧");
    wire(n[0] + "∨", n[2] + "∧");
    wire(n[2] + "∨", n[3] + "∨");
    wire(n[1] + "∨", n[4] + "∨");
    at = n[1] + "∨";
    lamp();
  }
  lamp();
  lamp();
  wire(at, "电源1∨");
  return e.state;
}

GlobalState forty_parts() { return resistor_bridges(30); }

// Marks the benchmark failed, with the user's message, when `state` gives no
// diagram: a refusal is not what the benchmark measures.
void expect_diagram(benchmark::State& bench, GlobalState& state) {
  test_support::FakeServices services;
  if (DiagramBuild build; build_diagram_tree(state, services, Board::Experiment, build) != 0)
    bench.SkipWithError(services.message_boxes.empty() ? "no diagram"
                                                       : services.message_boxes.back().text.c_str());
}

void BM_BuildDiagram(benchmark::State& bench) {
  GlobalState state = forty_parts();
  expect_diagram(bench, state);
  test_support::FakeServices services;
  for (auto _ : bench) {
    DiagramBuild build;
    benchmark::DoNotOptimize(build_diagram_tree(state, services, Board::Experiment, build));
  }
}
BENCHMARK(BM_BuildDiagram)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDrawDiagram(benchmark::State& bench) {
  GlobalState state = forty_parts();
  expect_diagram(bench, state);
  test_support::FakeServices services;
  const OneBased<Picture> symbols = paint_diagram_symbols();
  for (auto _ : bench) {
    DiagramBuild build;
    build_diagram_tree(state, services, Board::Experiment, build);
    const DiagramLayout layout = plan_diagram_layout(build.reduced, build.registry, build.free_list, 0);
    ImageCanvas canvas(layout.width, layout.height);
    DiagramRenderContext context{
        canvas,
        build.registry,
        build.markers,
        {build.components, state.three_terminal_cases, symbols, Board::Experiment, 0},
        0};
    draw_diagram(context, layout);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}
BENCHMARK(BM_BuildAndDrawDiagram)->Unit(benchmark::kMicrosecond);

GlobalState lamp_chain(int lamps) {
  Experiment e;
  e.add("电源1", "电源");
  std::string at = "电源1∧";
  for (int lamp = 1; lamp <= lamps; ++lamp) {
    const std::string name = "电灯" + std::to_string(lamp);
    e.add(name, "电灯");
    e.wire(at, name + "∧");
    at = name + "∨";
  }
  e.wire(at, "电源1∨");
  return e.state;
}

// A ladder of lamps: each rung joins the two rails, and each rail has a lamp
// between rungs; the reduction folds it one rung per cycle from the far end.
GlobalState lamp_ladder(int lamps) {
  Experiment e;
  e.add("电源1", "电源");
  std::string top = "电源1∧", bottom = "电源1∨";
  for (int lamp = 1; lamp + 2 <= lamps; lamp += 3) {
    const std::string rung = "电灯" + std::to_string(lamp), up = "电灯" + std::to_string(lamp + 1),
                      down = "电灯" + std::to_string(lamp + 2);
    for (const std::string& name : {rung, up, down}) e.add(name, "电灯");
    e.wire(top, rung + "∧");
    e.wire(bottom, rung + "∨");
    e.wire(top, up + "∧");
    e.wire(bottom, down + "∨");
    top = up + "∨";
    bottom = down + "∧";
  }
  e.wire(top, bottom);
  return e.state;
}

// The lamp ladder fed from the slider of a rheostat across the source.
GlobalState ladder_on_rheostat(int lamps) {
  GlobalState state = lamp_ladder(lamps);
  Experiment e;
  e.state = std::move(state);
  e.add("变阻器1", "变阻器");
  for (WireRecord& w : e.state.experiment_wires) {
    if (w.end_a == "电源1∧") w.end_a = "变阻器1右∧";
    if (w.end_b == "电源1∧") w.end_b = "变阻器1右∧";
  }
  e.wire("电源1∧", "变阻器1左∧");
  e.wire("变阻器1右∨", "电源1∨");
  return e.state;
}

// A chain of lamps with one more lamp hanging from each of its nodes by one
// end: every hanging lamp is a free circuit with its marker.
GlobalState lamp_comb(int lamps) {
  Experiment e;
  e.add("电源1", "电源");
  std::string at = "电源1∧";
  for (int lamp = 1; lamp + 1 <= lamps; lamp += 2) {
    const std::string name = "电灯" + std::to_string(lamp), hanging = "电灯" + std::to_string(lamp + 1);
    e.add(name, "电灯");
    e.add(hanging, "电灯");
    e.wire(at, name + "∧");
    e.wire(at, hanging + "∧");
    at = name + "∨";
  }
  e.wire(at, "电源1∨");
  return e.state;
}

template <GlobalState (*circuit)(int)>
void BM_BuildSizedDiagram(benchmark::State& bench) {
  GlobalState state = circuit(static_cast<int>(bench.range(0)));
  expect_diagram(bench, state);
  test_support::FakeServices services;
  for (auto _ : bench) {
    DiagramBuild build;
    benchmark::DoNotOptimize(build_diagram_tree(state, services, Board::Experiment, build));
  }
  bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_BuildSizedDiagram<lamp_chain>)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_BuildSizedDiagram<lamp_ladder>)
    ->Arg(33)
    ->Arg(99)
    ->Arg(333)
    ->Arg(999)
    ->Arg(2997)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_BuildSizedDiagram<ladder_on_rheostat>)
    ->Arg(33)
    ->Arg(99)
    ->Arg(333)
    ->Arg(999)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_BuildSizedDiagram<lamp_comb>)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_BuildSizedDiagram<resistor_bridges>)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace amp

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts for the labels
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
