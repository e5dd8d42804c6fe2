// Hundreds of random experiments computed and compared, line by line, with
// what the computation and the diagram builder gave when the record was
// made: every word of every component, the element results, the short flag
// and message, the reduction of the same nets in the main solve and in the
// resistance measurement (outcome, nets left, every record), and the
// diagram build. Any change to which groups merge, or in what order, shows
// as a changed name, record or last digit.
//
// The draws come from a generator of our own with plain modulo, so the
// circuits are the same with every standard library.
//
// To write the record again after a deliberate change of behaviour:
//   AMPELUNE_RECORD_CIRCUITS=1 build/tests/compute/compute_solve_tests
//       --gtest_filter='RecordedCircuits.*'
// It rewrites tests/fixtures/recorded_circuits.txt; review its diff.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compute/main_solve.h"
#include "compute/net_substitution.h"
#include "compute/nets.h"
#include "compute/network_reduction.h"
#include "diagram/diagram_builder.h"
#include "experiment_fixture.h"
#include "random_experiment.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

namespace amp::test {
namespace {

constexpr int kCircuits = 400;
const std::string kRecordFile = "recorded_circuits.txt";

// splitmix64: a fixed sequence for every seed, whatever the library.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int pick(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }

 private:
  std::uint64_t state_;
};

// From 2 to 39 parts beside the source, more often few than many, on
// random nodes, with a few stray wires.
Experiment recorded_experiment(std::uint64_t seed) {
  SplitMix rng(seed);
  RandomShape shape;
  const int most = rng.pick(2, 39);
  shape.min_parts = shape.max_parts = rng.pick(2, most);
  shape.min_wires = 0;
  shape.max_wires = shape.max_parts / 4 + 2;
  shape.wiring = RandomWiring::Nodes;
  shape.any_slider = true;
  return random_experiment([&](int lo, int hi) { return rng.pick(lo, hi); }, shape);
}

std::string joined(const TextList& texts) {
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : " ") + text;
  return out;
}

void write_nets(std::ostream& out, std::string_view what, const NetList& nets) {
  for (const Net& net : nets) out << what << ": " << joined(net) << "\n";
}

void write_registry(std::ostream& out, const PseudoRegistry& registry) {
  for (const PseudoComponentRecord& r : registry)
    out << "record " << r.name << " " << r.operator_code << " [" << joined(r.members) << "] ["
        << joined(r.sides) << "] " << exact_number(r.resistance) << " " << exact_number(r.width_units) << " "
        << exact_number(r.height_units) << "\n";
}

void write_words(std::ostream& out, const ComponentRecord& c) {
  out << "words " << c.name << " " << c.label << " " << c.label_ascii << " " << c.type_key << " " << c.word4
      << " " << c.word5 << " " << c.x << " " << c.y << " " << exact_number(c.word8) << " "
      << exact_number(c.resistance) << " " << exact_number(c.word12) << " " << exact_number(c.word14) << " "
      << exact_number(c.word16) << " " << c.resistance_hidden << " " << c.word19 << " " << c.red_probe_x
      << " " << c.red_probe_y << " " << c.black_probe_x << " " << c.black_probe_y << " "
      << exact_number(c.current) << " " << exact_number(c.voltage) << " "
      << exact_number(c.multimeter_reading) << " " << c.in_circuit << "\n";
}

const char* outcome_name(ReductionOutcome outcome) {
  switch (outcome) {
    case ReductionOutcome::Reduced:
      return "reduced";
    case ReductionOutcome::Shorted:
      return "shorted";
    case ReductionOutcome::Open:
      return "open";
    case ReductionOutcome::GaveUp:
      return "gave up";
  }
  return "?";
}

// The reduction loop alone on the nets of the experiment as drawn.
void write_reduction(std::ostream& out, const Experiment& start, ReductionMode mode, std::string_view what) {
  NetList ammeter_nets, nets;
  build_nets(start.state.experiment_wires, start.state.experiment_components, 0, ammeter_nets, nets);
  const ComponentTable components(start.state.experiment_components);
  remove_open_elements(mode, components, nets);
  PseudoRegistry registry;
  int counter = 0;
  const ReductionOutcome outcome = reduce_network(nets, mode, components, registry, counter);
  out << what << " " << outcome_name(outcome) << " counter " << counter << "\n";
  write_nets(out, "net", nets);
  write_registry(out, registry);
}

void write_diagram(std::ostream& out, const Experiment& start) {
  GlobalState state = start.state;
  test_support::FakeServices services;
  DiagramBuild build;
  out << "diagram " << build_diagram_tree(state, services, Board::Experiment, build) << "\n";
  for (const test_support::MessageBoxCall& box : services.message_boxes)
    out << "message " << box.title << " " << box.text << "\n";
  for (const ThreeTerminalCase& c : state.three_terminal_cases)
    out << "case " << c.part_name << " " << c.case_number << " " << c.variant << " " << c.free_end << "\n";
  write_nets(out, "prepared", build.prepared);
  write_nets(out, "reduced", build.reduced);
  write_registry(out, build.registry);
  for (const FreeCircuit& free : build.free_list)
    out << "free " << free.terminal << " " << exact_number(free.width_units) << " "
        << exact_number(free.height_units) << "\n";
  write_nets(out, "marker", build.markers);
}

// Everything recorded of circuit `seed`, one fact a line, computed with
// `reduction_only` as the setting.
std::string circuit_record(std::uint64_t seed, int reduction_only) {
  Experiment start = recorded_experiment(seed);
  start.state.reduction_only = reduction_only;
  std::ostringstream out;
  out << "circuit " << seed << "\n";
  for (const WireRecord& w : start.state.experiment_wires)
    out << "wire " << w.end_a << " " << w.end_b << "\n";
  Experiment e = start;
  const ElementResults results = e.solve();
  out << "solved " << e.state.short_circuit << " " << circuit_message_text(e.state.circuit_message) << "\n";
  for (const ElementResult& r : results)
    out << "result " << r.name << " " << exact_number(r.potential_up) << " " << exact_number(r.potential_down)
        << " " << exact_number(r.current) << " " << r.ohmmeter << "\n";
  for (const ComponentRecord& c : e.state.experiment_components) write_words(out, c);
  write_reduction(out, start, ReductionMode::MainSolve, "main solve");
  write_reduction(out, start, ReductionMode::Resistance, "resistance");
  write_diagram(out, start);
  return out.str();
}

// The record split into circuits, each the text from its "circuit" line on.
std::vector<std::string> recorded_circuits(const std::string& text) {
  std::vector<std::string> circuits;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = text.find("\ncircuit ", at);
    next = next == std::string::npos ? text.size() : next + 1;
    circuits.push_back(text.substr(at, next - at));
    at = next;
  }
  return circuits;
}

// The first line where the two texts differ, both versions shown.
std::string first_difference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return "";
    if (!more_a) line_a = "(end)";
    if (!more_b) line_b = "(end)";
    if (line_a != line_b)
      return "line " + std::to_string(line) + "\n  recorded: " + line_a + "\n  computed: " + line_b;
  }
}

TEST(RecordedCircuits, ComputeAndDiagramGiveTheRecordedResults) {
  if (std::getenv("AMPELUNE_RECORD_CIRCUITS") != nullptr) {
    std::ofstream file(std::string(AMPELUNE_FIXTURES) + "/" + kRecordFile, std::ios::binary);
    for (int seed = 1; seed <= kCircuits; ++seed) file << circuit_record(static_cast<std::uint64_t>(seed), 1);
    ASSERT_TRUE(file.good());
    GTEST_SKIP() << "record written";
  }
  const std::vector<std::string> recorded = recorded_circuits(test_support::read_fixture(kRecordFile));
  ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kCircuits));
  // The record was made by the reduction alone. Solving by reduction only
  // gives all of it again; nodal analysis, which solves what the reduction
  // gives up, changes no circuit that the reduction solves.
  int differing = 0;
  for (int seed = 1; seed <= kCircuits && differing < 5; ++seed) {
    const std::string& record = recorded[static_cast<std::size_t>(seed - 1)];
    for (const int reduction_only : {1, 0}) {
      if (reduction_only == 0 && record.find("超出程序目前的运算能力") != std::string::npos) continue;
      const std::string difference =
          first_difference(record, circuit_record(static_cast<std::uint64_t>(seed), reduction_only));
      if (difference.empty()) continue;
      ++differing;
      ADD_FAILURE() << "circuit seed " << seed << (reduction_only == 1 ? " (reduction only)" : "") << ", "
                    << difference;
    }
  }
}

TEST(RecordedCircuits, ComparisonShowsTheFirstDifferingLine) {
  EXPECT_EQ(first_difference("a\nb\nc\n", "a\nb\nc\n"), "");
  EXPECT_EQ(first_difference("a\nb\nc\n", "a\nB\nc\n"), "line 2\n  recorded: b\n  computed: B");
  EXPECT_EQ(first_difference("a\n", "a\nb\n"), "line 2\n  recorded: (end)\n  computed: b");
  EXPECT_EQ(recorded_circuits("circuit 1\nx\ncircuit 2\ny\n"),
            (std::vector<std::string>{"circuit 1\nx\n", "circuit 2\ny\n"}));
}

}  // namespace
}  // namespace amp::test
