// Cost of the simplified diagram of a 40-part experiment (a source, a switch,
// six bridges of five resistors, each followed by a lamp, and two more lamps
// in one loop): the build alone, and the build with the layout and the
// drawing on a picture. Then the
// build's growth with the size of the circuit: a source and a chain of lamps,
// a ladder of lamps, that ladder fed from a rheostat's slider, a chain of
// lamps with a lamp hanging from each node, a chain of bridges, and a
// ladder with a double-throw switch on every third rung, wired at two nodes
// or at three. Last, the picture file of a big diagram (the 1001 parts of
// the 999-lamp ladder on a rheostat) in each format, with the process's peak
// memory: the bitmaps are refused over their budget, the vectors drawn whole;
// likewise the diagrams of resistor ladders of 1001, 2001 and 5001 parts.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <string>
#include <utility>

#include "app/diagram_drawing.h"
#include "app/picture_export.h"
#include "diagram/diagram_builder.h"
#include "diagram/render/diagram_symbols.h"
#include "diagram/render/node_renderer.h"
#include "generated_experiments.h"
#include "grid_layout.h"
#include "model/part_identity.h"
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
    identify_part(record);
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

// A ladder of `rungs` rungs: each rung joins the two rails, and each rail
// has a lamp between rungs; the reduction folds it one rung per cycle from
// the far end. `rung(r, e)` adds rung r (from 1) and returns its ends on the
// top and bottom rails.
template <typename Rung>
GlobalState ladder(int rungs, Rung rung) {
  Experiment e;
  e.add("电源1", "电源");
  std::string top = "电源1∧", bottom = "电源1∨";
  for (int r = 1; r <= rungs; ++r) {
    const auto [on_top, on_bottom] = rung(r, e);
    const std::string up = "电灯" + std::to_string(3 * r - 1), down = "电灯" + std::to_string(3 * r);
    for (const std::string& name : {up, down}) e.add(name, "电灯");
    e.wire(top, on_top);
    e.wire(bottom, on_bottom);
    e.wire(top, up + "∧");
    e.wire(bottom, down + "∨");
    top = up + "∨";
    bottom = down + "∧";
  }
  e.wire(top, bottom);
  return e.state;
}

// Every rung a lamp, three lamps a rung.
GlobalState lamp_ladder(int lamps) {
  return ladder(lamps / 3, [](int r, Experiment& e) {
    const std::string name = "电灯" + std::to_string(3 * r - 2);
    e.add(name, "电灯");
    return std::pair{name + "∧", name + "∨"};
  });
}

// Every third rung a double-throw switch, its common pole on the top rail and
// one throw on the bottom one; with `third_throw` its other throw on the top
// rail past the rail's lamp, so that it stays a three-terminal part for the
// passes near such parts. The other rungs resistors.
template <bool third_throw>
GlobalState switch_ladder(int rungs) {
  return ladder(rungs, [](int r, Experiment& e) {
    if (r % 3 == 0) {
      const std::string name = "双掷开关" + std::to_string(r / 3);
      e.add(name, "双掷");
      if (third_throw) e.wire(name + "右∨", "电灯" + std::to_string(3 * r - 1) + "∨");
      return std::pair{name + "左∨", name + "左∧"};
    }
    const std::string name = "电阻" + std::to_string(r);
    e.add(name, "电阻");
    return std::pair{name + "∧", name + "∨"};
  });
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

// A ladder of `rungs` resistors between two rails that both run from the
// source's "∧" end to its "∨" end, a resistor between rungs on each rail:
// no rule reduces it, and the whole ladder is one general block.
GlobalState rail_ladder(int rungs) {
  Experiment e;
  e.add("电源1", "电源");
  int serial = 0;
  // A resistor from the node of `from` to the node of `to` ("" for its own end); returns its "∨" end.
  const auto resistor = [&](const std::string& from, const std::string& to) {
    const std::string name = "电阻" + std::to_string(++serial);
    e.add(name, "电阻");
    e.wire(from, name + "∧");
    if (!to.empty()) e.wire(name + "∨", to);
    return name + "∨";
  };
  std::string top = "电源1∧", bottom = "电源1∧";
  for (int r = 1; r <= rungs; ++r) {
    top = resistor(top, "");
    bottom = resistor(bottom, "");
    resistor(top, bottom);
  }
  resistor(top, "电源1∨");
  resistor(bottom, "电源1∨");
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
// The sizes of one circuit, and its growth fitted over them.
template <int... sizes>
void sized(benchmark::internal::Benchmark* bench) {
  (bench->Arg(sizes), ...);
  bench->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_BuildSizedDiagram<lamp_chain>)->Apply(sized<100, 1000, 10000>);
BENCHMARK(BM_BuildSizedDiagram<lamp_ladder>)->Apply(sized<33, 99, 333, 999, 2997>);
BENCHMARK(BM_BuildSizedDiagram<ladder_on_rheostat>)->Apply(sized<33, 99, 333, 999>);
BENCHMARK(BM_BuildSizedDiagram<lamp_comb>)->Apply(sized<100, 1000, 3000>);
BENCHMARK(BM_BuildSizedDiagram<switch_ladder<false>>)->Apply(sized<33, 99, 333, 999>);
BENCHMARK(BM_BuildSizedDiagram<switch_ladder<true>>)->Apply(sized<11, 33, 99, 333, 999>);
BENCHMARK(BM_BuildSizedDiagram<resistor_bridges>)->Apply(sized<30, 300, 3000>);
BENCHMARK(BM_BuildSizedDiagram<rail_ladder>)->Apply(sized<10, 100, 1000>);

// The picture file of a big circuit's diagram in the format of `name`, the
// diagram built and planned once beforehand, as the diagram window has it.
// Run one format to a process (--benchmark_filter) for its own peak memory.
void picture_file(benchmark::State& bench, GlobalState circuit, const char* name) {
  AppState state;
  static_cast<GlobalState&>(state) = std::move(circuit);
  state.diagram_symbol_pictures = paint_diagram_symbols();
  test_support::FakeServices services;
  const std::optional<CanvasDrawing> drawing = simplified_diagram_drawing(state, services, Board::Experiment);
  if (!drawing) {
    bench.SkipWithError("no diagram");
    return;
  }
  const PictureFile file = *known_picture_file(name);
  std::size_t bytes = 0;
  for (auto _ : bench) {
    const std::optional<std::string> written = picture_file_bytes(file, *drawing);
    bytes = written ? written->size() : 0;
    benchmark::DoNotOptimize(bytes);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  bench.counters["width"] = drawing->width;
  bench.counters["height"] = drawing->height;
  bench.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  bench.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}

// The 999-lamp ladder on a rheostat.
void BM_BigDiagramPictureFile(benchmark::State& bench, const char* name) {
  picture_file(bench, ladder_on_rheostat(999), name);
}
BENCHMARK_CAPTURE(BM_BigDiagramPictureFile, png, "big.png")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BigDiagramPictureFile, svg, "big.svg")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_BigDiagramPictureFile, pdf, "big.pdf")->Unit(benchmark::kMillisecond)->Iterations(1);

// The resistor ladders of the 1000-part boards (a source and n - 1
// resistors, laid on the grid as the pupil's boards are), n given.
void BM_LadderPictureFile(benchmark::State& bench, const char* name) {
  const int parts = static_cast<int>(bench.range(0));
  picture_file(
      bench,
      amp::bench::laid_on_grid(amp::bench::ladder_experiment(parts - 1), amp::bench::GridOrder::AlongWires),
      name);
}
void ladder_sizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(1001)->Arg(2001)->Arg(5001)->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK_CAPTURE(BM_LadderPictureFile, png, "ladder.png")->Apply(ladder_sizes);
BENCHMARK_CAPTURE(BM_LadderPictureFile, svg, "ladder.svg")->Apply(ladder_sizes);
BENCHMARK_CAPTURE(BM_LadderPictureFile, pdf, "ladder.pdf")->Apply(ladder_sizes);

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
