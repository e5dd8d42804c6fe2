// Our computation beside ngspice's operating point, in one process, on the
// same circuits: the ladder, the chain and the series-parallel tree that the
// reduction solves, and the ladder it refuses and the square mesh that nodal
// analysis solves, of 10, 100 and 1000 resistors (the mesh 10,000 too)
// behind a 6 V source with 0.5 Ω inside. Ours is timed three times: the
// computation with nothing kept (as after a file opened), the first
// computation after a wire laid again (a wiring not seen before, the
// components kept), and the recompute after a slider (values changed,
// wiring kept). ngspice is timed on `op` with the circuit loaded once. After
// the runs a table gives each time and the ratio of ngspice's time to ours
// (above 1: we are faster), and a second the growth of each time with the
// number of elements from 100 on.

#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generated_experiments.h"
#include "recompute_loop.h"

namespace {

constexpr std::array<int, 3> kSizes = {10, 100, 1000};
constexpr std::array<int, 4> kMeshSizes = {10, 100, 1000, 10000};

struct Shape {
  const char* name;
  amp::Circuit (*circuit)(int);
  amp::GlobalState (*experiment)(int);
  std::span<const int> sizes;
};

constexpr Shape kShapes[] = {
    {"ladder", amp::bench::ladder_circuit, amp::bench::ladder_experiment, kSizes},
    {"chain", amp::bench::chain_circuit, amp::bench::chain_experiment, kSizes},
    {"series-parallel tree", amp::bench::tree_circuit, amp::bench::tree_experiment, kSizes},
    {"refused ladder", amp::bench::refused_ladder_circuit, amp::bench::refused_ladder_experiment, kSizes},
    {"mesh", amp::bench::mesh_circuit, amp::bench::mesh_experiment, kMeshSizes},
};
// The growth is fitted from this size on, past the fixed costs of the smallest.
constexpr int kGrowthFrom = 100;

int quiet(char*, int, void*) { return 0; }
int no_exit(int, NG_BOOL, NG_BOOL, int, void*) { return 0; }

// The circuit as a netlist: node 1 is ground, the source's inner resistance
// leads to node 0.
std::vector<std::string> netlist(const amp::Circuit& circuit) {
  const auto node = [](int n) { return n == 1 ? std::string("0") : "n" + std::to_string(n); };
  std::vector<std::string> lines = {"side by side", "V1 s 0 DC " + std::to_string(amp::bench::kSourceVoltage),
                                    "Rs s n0 " + std::to_string(amp::bench::kSourceResistance)};
  for (std::size_t e = 0; e < circuit.ends.size(); ++e)
    lines.push_back("R" + std::to_string(e + 1) + " " + node(circuit.ends[e].first) + " " +
                    node(circuit.ends[e].second) + " " +
                    std::to_string(circuit.components.at(e + 1).resistance));
  lines.push_back(".end");
  return lines;
}

void command(const char* text) { ngSpice_Command(const_cast<char*>(text)); }

void ngspice_op(benchmark::State& bench, const Shape& shape) {
  std::vector<std::string> lines = netlist(shape.circuit(static_cast<int>(bench.range(0))));
  std::vector<char*> pointers;
  for (std::string& line : lines) pointers.push_back(line.data());
  pointers.push_back(nullptr);
  command("destroy all");
  command("remove all");
  if (ngSpice_Circ(pointers.data()) != 0) bench.SkipWithError("ngspice refused the circuit");
  for (auto _ : bench) {
    command("op");
    bench.PauseTiming();
    command("destroy all");  // the result vectors, so that plots do not pile up
    bench.ResumeTiming();
  }
}

// Each run's time by name, for the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> microseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median stands for the run.
    for (const Run& run : runs)
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
        microseconds[run.run_name.str()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

std::string name(const char* what, const Shape& shape, int size) {
  return std::string(what) + "/" + shape.name + "/" + std::to_string(size);
}

void print_table(const RatioReporter& reporter) {
  std::printf(
      "\n| circuit | elements | ngspice op µs | nothing kept µs | ratio | after a wire µs | ratio | slider "
      "µs | "
      "ratio |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const Shape& shape : kShapes)
    for (const int size : shape.sizes) {
      const auto time = [&](const char* what) {
        const auto found = reporter.microseconds.find(name(what, shape, size));
        return found == reporter.microseconds.end() ? 0.0 : found->second;
      };
      const double spice = time("ngspice_op"), rewired = time("rewired"), wire = time("wire"),
                   slider = time("slider");
      if (spice <= 0.0 && rewired <= 0.0 && wire <= 0.0 && slider <= 0.0) continue;
      // A time or ratio whose run was filtered out shows as "-".
      const auto cell = [](double value, const char* format) {
        char text[32] = "-";
        if (value > 0.0 && std::isfinite(value)) std::snprintf(text, sizeof text, format, value);
        return std::string(text);
      };
      std::printf("| %s | %d | %s | %s | %s | %s | %s | %s | %s |\n", shape.name,
                  shape.circuit(size).elements, cell(spice, "%.2f").c_str(), cell(rewired, "%.2f").c_str(),
                  cell(spice / rewired, "%.2f").c_str(), cell(wire, "%.2f").c_str(),
                  cell(spice / wire, "%.2f").c_str(), cell(slider, "%.2f").c_str(),
                  cell(spice / slider, "%.1f").c_str());
    }
}

// The growth of each series: the slope of log(time) against log(elements),
// fitted by least squares over the sizes run (1: linear, 2: quadratic).
void print_growth(const RatioReporter& reporter) {
  std::printf(
      "\n| circuit | ngspice op | nothing kept | after a wire | slider |\n|---|---:|---:|---:|---:|\n");
  for (const Shape& shape : kShapes) {
    const auto slope = [&](const char* what) {
      double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
      for (const int size : shape.sizes) {
        const auto found = reporter.microseconds.find(name(what, shape, size));
        if (size < kGrowthFrom || found == reporter.microseconds.end() || found->second <= 0.0) continue;
        const double x = std::log(size), y = std::log(found->second);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
      }
      char text[32] = "-";
      if (n >= 2) std::snprintf(text, sizeof text, "%.2f", (n * sxy - sx * sy) / (n * sxx - sx * sx));
      return std::string(text);
    };
    std::printf("| %s | %s | %s | %s | %s |\n", shape.name, slope("ngspice_op").c_str(),
                slope("rewired").c_str(), slope("wire").c_str(), slope("slider").c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  ngSpice_Init(quiet, quiet, no_exit, nullptr, nullptr, nullptr, nullptr);
  for (const Shape& shape : kShapes) {
    const auto sizes = [&shape](benchmark::internal::Benchmark* b) {
      for (const int size : shape.sizes) b->Arg(size);
      b->Unit(benchmark::kMicrosecond);
    };
    using amp::bench::Change;
    for (const auto& [what, change] : {std::pair{"rewired/", Change::Everything},
                                       std::pair{"wire/", Change::Wire}, std::pair{"slider/", Change::Value}})
      sizes(benchmark::RegisterBenchmark((what + std::string(shape.name)).c_str(),
                                         [&shape, change = change](benchmark::State& bench) {
                                           amp::bench::recompute(bench, shape.experiment, change);
                                         }));
    sizes(benchmark::RegisterBenchmark((std::string("ngspice_op/") + shape.name).c_str(),
                                       [&shape](benchmark::State& bench) { ngspice_op(bench, shape); }));
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_table(reporter);
  print_growth(reporter);
  benchmark::Shutdown();
  return 0;
}
