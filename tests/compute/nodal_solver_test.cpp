// Nodal analysis where the reduction gives up: ladders, a bridge beside a
// further element, parts that hang from the circuit, loops of ideal
// ammeters, the diode, singular systems; and, forced on circuits the
// reduction solves, the reduction's own results.

#include <amd.h>
#include <gtest/gtest.h>
extern "C" {
#include <ldl.h>
}

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "compute/linear_system.h"
#include "compute/main_solve.h"
#include "compute/net_substitution.h"
#include "compute/nets.h"
#include "compute/network_reduction.h"
#include "compute/nodal_network.h"
#include "compute/ohmmeter.h"
#include "compute/reduction_memo.h"
#include "compute/wiring.h"
#include "connected_nets.h"
#include "experiment_fixture.h"
#include "ladder_layout.h"
#include "model/terminals.h"
#include "nodal_reference.h"
#include "random_experiment.h"

namespace amp::test {
namespace {

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// Two chains of `rungs` + 1 resistors between the driver's terminals `up`
// and `down`, a rung across them at every inner node: no series, parallel
// or bridge step applies. Resistances drawn from `rng`, or all 5 Ω without
// one; the nodal twin follows, its source across `up` and `down`.
struct Ladder {
  Experiment e;
  NodalCircuit nodal;
};
Ladder ladder(int rungs, std::mt19937* rng = nullptr, std::string_view up = "电源1∧",
              std::string_view down = "电源1∨") {
  Ladder l;
  if (up.starts_with(kSourceName)) l.e.add("电源");
  l.nodal.emf = 6.0;
  l.nodal.source_up = 0;
  l.nodal.source_down = 1;
  l.nodal.node_count = lay_out_ladder(
      rungs, std::string(up), std::string(down),
      [&](std::size_t a, std::size_t b) {
        ComponentRecord& c = l.e.at(l.e.add("电阻"));
        c.resistance = rng == nullptr ? 5.0 : std::uniform_real_distribution<double>(1.0, 100.0)(*rng);
        l.nodal.elements.push_back({c.name, a, b, c.resistance});
        return c.name;
      },
      [&](const std::string& a, const std::string& b) { l.e.wire(a, b); });
  return l;
}

// Every wire end `from` becomes `to`.
void rewire(Experiment& e, std::string_view from, std::string_view to) {
  for (WireRecord& w : e.state.experiment_wires)
    for (std::string* end : {&w.end_a, &w.end_b})
      if (*end == from) *end = std::string(to);
}

// Kirchhoff's current law at every net of the experiment (a terminal that a
// net holds twice counted once) and Ohm's law on every resistor with a
// result, to 1e-9; "" when both hold.
std::string law_violation(const Experiment& e, const ElementResults& results) {
  NetList ammeter_nets, nets;
  build_nets(e.state.experiment_wires, e.state.experiment_components, 0, ammeter_nets, nets);
  for (const Net& net : nets) {
    double sum = 0.0, scale = 1.0;
    for (auto text = net.begin(); text != net.end(); ++text)
      for (const ElementResult& r : results) {
        if (std::find(net.begin(), text, *text) != text) break;
        if (r.ohmmeter != 0 || (*text != r.name + "∧" && *text != r.name + "∨")) continue;
        sum += *text == r.name + "∧" ? -r.current : r.current;
        scale = std::max(scale, std::fabs(r.current));
      }
    if (std::fabs(sum) > 1e-9 * scale) return "current law at " + net.front();
  }
  for (const ElementResult& r : results)
    for (const ComponentRecord& c : e.state.experiment_components)
      if (c.name == r.name && c.type_key == "电阻" && r.ohmmeter == 0 &&
          !near(r.current * c.resistance, r.potential_up - r.potential_down))
        return "Ohm's law on " + r.name;
  return "";
}

TEST(NodalSolver, LawCheckCatchesABrokenLaw) {
  Ladder l = ladder(2);
  ElementResults results = l.e.solve();
  ASSERT_EQ(law_violation(l.e, results), "");
  results.at(3).current *= 1.01;
  EXPECT_NE(law_violation(l.e, results), "");
}

TEST(NodalSolver, LaddersObeyTheLawsAndAgreeWithTheReference) {
  // From 2 to 20 rungs the system is factorised dense, at 40 and 100 sparse.
  std::vector<int> sizes(19);
  std::iota(sizes.begin(), sizes.end(), 2);
  sizes.insert(sizes.end(), {40, 100});
  ASSERT_EQ(factorisation_for(2 * 20), Factorisation::Dense);
  ASSERT_EQ(factorisation_for(2 * 40), Factorisation::Sparse);
  std::mt19937 rng(7);
  for (const int rungs : sizes) {
    Ladder l = ladder(rungs, &rng);
    const ElementResults results = l.e.solve();
    ASSERT_EQ(l.e.state.circuit_message, CircuitMessage::Closed) << rungs;
    EXPECT_EQ(l.e.state.nodal_analysis_used, 1) << rungs;
    EXPECT_EQ(law_violation(l.e, results), "") << rungs;
    const std::vector<std::string> differences = compare_with_nodal(results, l.nodal, solve_nodal(l.nodal));
    EXPECT_TRUE(differences.empty()) << rungs << ": " << differences.front();
  }
}

TEST(NodalSolver, HandComputedCircuits) {
  // The ladder of two rungs, all 5 Ω, 6 V: two chains of 15 Ω side by side,
  // the rungs between equal potentials.
  Ladder l = ladder(2);
  const ElementResults results = l.e.solve();
  EXPECT_TRUE(result_is(results, 1, "电源1", 6.0, 0.0, -0.8));
  EXPECT_TRUE(result_is(results, 2, "电阻1", 6.0, 4.0, 0.4));
  EXPECT_NEAR(find_result(results, "电阻7")->current, 0.0, 1e-15);

  // A balanced bridge (10, 20 / 30, 60, 50 Ω across) with a 1000 Ω
  // voltmeter across the source: 22.5 Ω beside 1000 Ω, the cross member idle.
  Experiment e;
  e.add("电源");
  for (double r : {10.0, 20.0, 50.0, 30.0, 60.0}) e.at(e.add("电阻")).resistance = r;
  ComponentRecord& voltmeter = e.at(e.add("压表单"));
  voltmeter.resistance = 1000.0;
  const std::string v = voltmeter.name;
  e.wire("电源1∧", "电阻1∧");
  e.wire("电源1∧", "电阻4∧");
  e.wire("电阻1∨", "电阻2∧");
  e.wire("电阻1∨", "电阻3∧");
  e.wire("电阻4∨", "电阻3∨");
  e.wire("电阻4∨", "电阻5∧");
  e.wire("电阻2∨", "电源1∨");
  e.wire("电阻5∨", "电源1∨");
  e.wire("电源1∧", v + "∧");
  e.wire(v + "∨", "电源1∨");
  const ElementResults bridge = e.solve();
  ASSERT_EQ(e.state.circuit_message, CircuitMessage::Closed);
  EXPECT_TRUE(result_is(bridge, 1, "电源1", 6.0, 0.0, -(6.0 / 22.5 + 6.0 / 1000.0)));
  EXPECT_NEAR(find_result(bridge, "电阻3")->current, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(e.named(v).voltage, 6.0);
  EXPECT_EQ(e.named(v).in_circuit, 1);
}

// The main solve's results that nodal analysis of the prepared nets gives,
// with no reduction at all; none when a net holds a terminal twice (a wire
// from a terminal to itself), where the reduction counts its element twice.
std::optional<ElementResults> forced_nodal(const GlobalState& state) {
  NetList ammeter_nets, nets;
  build_nets(state.experiment_wires, state.experiment_components, 0, ammeter_nets, nets);
  for (const Net& net : nets)
    for (auto text = net.begin(); text != net.end(); ++text)
      if (std::find(std::next(text), net.end(), *text) != net.end()) return std::nullopt;
  remove_open_elements(ReductionMode::MainSolve, ComponentTable(state.experiment_components), nets);
  keep_connected_nets(nets, {kSourceUpTerminal, kSourceDownTerminal});
  const ComponentTable table(state.experiment_components);
  const PseudoRegistry registry;
  NodalNetwork network(table, registry, nets, kSourceUpTerminal, kSourceDownTerminal);
  ElementResults results;
  if (network.solve(table, registry) != NodalNetwork::Outcome::Solved) return results;
  const double emf = state.source_emf, r = state.source_internal_resistance;
  const double current = emf / (r + network.resistance());
  ResultWriter writer(results);
  writer.put(kSourceName, emf - current * r, 0.0, -current);
  network.distribute(table, registry, current, 0, writer);
  return results;
}

TEST(NodalSolver, ForcedOnReducedCircuitsGivesTheReductionsResults) {
  int compared = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    std::mt19937 rng(seed);
    const RandomPick pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Experiment e = random_experiment(pick, {2, 12, 3, 20, RandomWiring::Nodes, true});
    e.state.reduction_only = 1;
    ElementResults reduced = e.solve();
    // The hot lamp's resistance after a run is not the one its last solve used.
    if (e.state.circuit_message != CircuitMessage::Closed || e.state.short_circuit == 1 ||
        std::any_of(e.state.experiment_components.begin(), e.state.experiment_components.end(),
                    [](const ComponentRecord& c) { return c.type_key == "温变电灯"; }))
      continue;
    const std::optional<ElementResults> forced = forced_nodal(e.state);
    if (!forced) continue;
    const ElementResults& nodal = *forced;
    std::size_t main_results = 0;
    for (const ElementResult& r : reduced) {
      if (r.ohmmeter != 0) continue;
      ++main_results;
      const ElementResult* n = find_result(nodal, r.name);
      ASSERT_NE(n, nullptr) << "seed " << seed << " " << r.name;
      EXPECT_TRUE(near(n->potential_up, r.potential_up) && near(n->potential_down, r.potential_down) &&
                  near(n->current, r.current))
          << "seed " << seed << " " << r.name << ": nodal " << n->potential_up << " " << n->potential_down
          << " " << n->current << ", reduced " << r.potential_up << " " << r.potential_down << " "
          << r.current;
    }
    EXPECT_EQ(nodal.size(), main_results) << "seed " << seed;
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

TEST(NodalSolver, RandomCircuitsBeyondTheReductionObeyTheLaws) {
  int solved = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    std::mt19937 rng(seed);
    const RandomPick pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const Experiment start = random_experiment(pick, {6, 20, 3, 20, RandomWiring::Nodes, true});
    Experiment reduction_only = start;
    reduction_only.state.reduction_only = 1;
    reduction_only.solve();
    if (reduction_only.state.circuit_message != CircuitMessage::TooComplex) continue;
    Experiment e = start;
    const ElementResults results = e.solve();
    EXPECT_EQ(law_violation(e, results), "") << "seed " << seed;
    for (const ComponentRecord& c : e.state.experiment_components)
      EXPECT_TRUE(std::isfinite(c.current) && std::isfinite(c.voltage)) << "seed " << seed << " " << c.name;
    if (e.state.nodal_analysis_used == 1) ++solved;
  }
  EXPECT_GT(solved, 20);
}

// Two networks of one circuit give the same elements, outcome and digits.
void expect_same_digits(NodalNetwork& a, NodalNetwork& b, const ComponentTable& table,
                        const PseudoRegistry& registry, unsigned seed) {
  ASSERT_EQ(a.elements(), b.elements()) << "seed " << seed;
  const NodalNetwork::Outcome outcome = a.solve(table, registry);
  ASSERT_EQ(outcome, b.solve(table, registry)) << "seed " << seed;
  if (outcome != NodalNetwork::Outcome::Solved) return;
  ASSERT_EQ(exact_number(a.resistance()), exact_number(b.resistance())) << "seed " << seed;
  ElementResults a_results, b_results;
  {
    ResultWriter a_writer(a_results), b_writer(b_results);
    a.distribute(table, registry, 0.25, 0, a_writer);
    b.distribute(table, registry, 0.25, 0, b_writer);
  }
  ASSERT_EQ(a_results.size(), b_results.size()) << "seed " << seed;
  for (std::size_t i = 1; i <= b_results.size(); ++i) {
    EXPECT_EQ(a_results.at(i).name, b_results.at(i).name) << "seed " << seed;
    EXPECT_EQ(exact_number(a_results.at(i).current), exact_number(b_results.at(i).current));
    EXPECT_EQ(exact_number(a_results.at(i).potential_up), exact_number(b_results.at(i).potential_up));
    EXPECT_EQ(exact_number(a_results.at(i).potential_down), exact_number(b_results.at(i).potential_down));
  }
}

// The reduction hands nodal analysis what it left by number, as its index
// knew the elements; numbered from the texts, by the names, the same nets
// give the same digits. So does a network made over the networks of the
// circuits before, which keeps nothing of them but its room.
TEST(NodalSolver, NetsByNumberGiveTheDigitsOfTheTexts) {
  int compared = 0;
  NodalNetwork kept;
  for (unsigned seed = 1; seed <= 1500; ++seed) {
    std::mt19937 rng(seed);
    const RandomPick pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const Experiment e = random_experiment(pick, {6, 20, 3, 20, RandomWiring::Nodes, true});
    const ComponentTable table(e.state.experiment_components);
    std::shared_ptr<const Wiring> wiring;
    keep_or_make_wiring(wiring, e.state.experiment_wires);
    NetsMemo nets;
    ReductionMemo reductions;
    SolveReduction& reduction =
        reductions.reduce(nets.build(e.state.experiment_wires, wiring, table, 0), ReductionMode::MainSolve,
                          table, {kSourceUpTerminal, kSourceDownTerminal});
    if (reduction.outcome != ReductionOutcome::Reduced || reduction.nets.size() <= 2) continue;
    NodalNetwork& by_number = reduction.nodal_network(table, kSourceUpTerminal, kSourceDownTerminal);
    NodalNetwork by_text(table, reduction.registry, reduction.nets, kSourceUpTerminal, kSourceDownTerminal);
    if (seed % 2 == 0)
      kept.make(table, reduction.registry, reduction.elements, kSourceUpTerminal, kSourceDownTerminal);
    else
      kept.make(table, reduction.registry, reduction.nets, kSourceUpTerminal, kSourceDownTerminal);
    expect_same_digits(by_number, by_text, table, reduction.registry, seed);
    expect_same_digits(kept, by_text, table, reduction.registry, seed);
    ++compared;
  }
  EXPECT_GT(compared, 20);
}

TEST(NodalSolver, KeptSystemGivesTheDigitsOfAFreshOne) {
  // The memo keeps the nodal system with its reduction, and with it the
  // places of its entries; every value changed is factorised anew. A
  // resistor set to 0 Ω adds a branch current to the system, whose places
  // then change, and setting it back changes them again.
  for (const int rungs : {6, 40}) {
    std::mt19937 rng(11);
    Ladder l = ladder(rungs, &rng);
    RecomputeMemo memo;
    solve_experiment(l.e.state, memo);
    ComponentRecord& shorted = l.e.named("电阻3");
    for (int change = 0; change < 5; ++change) {
      for (ComponentRecord& c : l.e.state.experiment_components) c.resistance = c.resistance * 1.5 + change;
      if (change == 2) shorted.resistance = 0.0;
      GlobalState fresh = l.e.state;
      const ElementResults kept = solve_experiment(l.e.state, memo);
      const ElementResults made = solve_experiment(fresh);
      ASSERT_EQ(l.e.state.nodal_analysis_used, 1) << rungs;
      ASSERT_EQ(kept.size(), made.size());
      for (std::size_t i = 1; i <= kept.size(); ++i) {
        EXPECT_EQ(kept.at(i).name, made.at(i).name);
        EXPECT_EQ(exact_number(kept.at(i).current), exact_number(made.at(i).current)) << kept.at(i).name;
        EXPECT_EQ(exact_number(kept.at(i).potential_up), exact_number(made.at(i).potential_up));
      }
    }
  }
}

// A value of a recompute against the same of a computation from nothing:
// equal to 1e-12 of itself, or of `scale` where it is smaller.
bool agrees(double kept, double made, double scale) {
  return std::fabs(kept - made) <= 1e-12 * std::max(std::fabs(made), scale);
}

TEST(NodalSolver, SliderMovesGiveTheResultsOfAFreshComputation) {
  // A ladder of 40 rungs (a sparse system) whose rungs 10 and 11 are the
  // halves of a rheostat, its slider joining them: a slider or a resistor
  // changed alone is solved by correcting the kept solution, a change of
  // more than a factor 10 by a new factorisation, as the wiring changed by
  // the slider at an end of the rheostat is.
  std::mt19937 rng(3);
  Experiment e;
  e.add("电源");
  const int rungs = 40;
  int element = 0;
  lay_out_ladder(
      rungs, "电源1∧", "电源1∨",
      [&](std::size_t, std::size_t) -> std::string {
        const int rung = element++ - 2 * (rungs + 1);
        if (rung == 10 || rung == 11) {
          if (rung == 10) e.add("变阻器");
          return rung == 10 ? "变阻器1左" : "变阻器1右";
        }
        ComponentRecord& c = e.at(e.add("电阻"));
        c.resistance = std::uniform_real_distribution<double>(1.0, 100.0)(rng);
        return c.name;
      },
      [&](const std::string& a, const std::string& b) { e.wire(a, b); });
  ComponentRecord& rheostat = e.named("变阻器1");
  rheostat.word4 = 40;
  ComponentRecord& resistor = e.named("电阻5");
  const double base = resistor.resistance;
  RecomputeMemo memo;
  solve_experiment(e.state, memo);
  ASSERT_EQ(e.state.nodal_analysis_used, 1);

  struct Move {
    double resistance;  // of 电阻5
    int slider;         // of 变阻器1
  };
  std::vector<Move> moves = {{base * 1.3, 40}, {base * 0.8, 40}, {base, 40}, {base, 55}, {base * 2.0, 70},
                             {base, 40},       {1e-6, 40},       {1e9, 40},  {base, 40}, {base * 1.1, 40},
                             {base, 100},      {base, 30},       {base, 0},  {base, 30}, {base * 5.0, 60}};
  // Dragged towards the coil's left end: the left half falls more than
  // tenfold from the base, which is then factorised anew.
  for (const int slider : {40, 20, 3, 1, 2, 40}) moves.push_back({base, slider});
  for (int step = 1; step <= 30; ++step) moves.push_back({base * (1.0 + step % 7 / 10.0), 30 + step});
  for (const Move& move : moves) {
    resistor.resistance = move.resistance;
    rheostat.word4 = move.slider;
    GlobalState fresh = e.state;
    const ElementResults kept = solve_experiment(e.state, memo);
    const ElementResults made = solve_experiment(fresh);
    ASSERT_EQ(e.state.nodal_analysis_used, 1);
    ASSERT_EQ(kept.size(), made.size());
    double current = 0.0, potential = 0.0;
    for (const ElementResult& r : made) {
      current = std::max(current, std::fabs(r.current));
      potential = std::max({potential, std::fabs(r.potential_up), std::fabs(r.potential_down)});
    }
    for (std::size_t i = 1; i <= kept.size(); ++i) {
      const ElementResult &k = kept.at(i), &m = made.at(i);
      EXPECT_EQ(k.name, m.name);
      EXPECT_TRUE(agrees(k.current, m.current, current))
          << k.name << " at " << move.resistance << " Ω, slider " << move.slider << ": "
          << exact_number(k.current) << " against " << exact_number(m.current);
      EXPECT_TRUE(agrees(k.potential_up, m.potential_up, potential)) << k.name;
      EXPECT_TRUE(agrees(k.potential_down, m.potential_down, potential)) << k.name;
    }
    EXPECT_TRUE(agrees(e.at(1).current, fresh.experiment_components.at(1).current, current));
  }
}

// The nodal system of a square grid of n × n nodes, resistors of 1 to
// 100 Ω drawn with `seed`, one corner grounded and one ampere driven into
// the opposite one.
struct Grid {
  std::size_t size = 0;  // unknowns
  std::vector<std::pair<std::size_t, std::size_t>> ends;
  std::vector<double> resistance;
  std::vector<double> b;

  std::vector<MatrixEntry> entries() const {
    std::vector<MatrixEntry> list;
    for (std::size_t k = 0; k < ends.size(); ++k)
      add_conductance(list, ends[k].first, ends[k].second, 1.0 / resistance[k]);
    return list;
  }
};
Grid square_grid(std::size_t n, unsigned seed) {
  Grid g;
  std::mt19937 rng(seed);
  const auto node = [&](std::size_t r, std::size_t c) { return r + c == 0 ? kGroundNode : r * n + c - 1; };
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t c = 0; c < n; ++c)
      for (const auto& [dr, dc] : {std::pair{0u, 1u}, std::pair{1u, 0u}})
        if (r + dr < n && c + dc < n) {
          g.ends.emplace_back(node(r, c), node(r + dr, c + dc));
          g.resistance.push_back(std::uniform_real_distribution<double>(1.0, 100.0)(rng));
        }
  g.size = n * n - 1;
  g.b.assign(g.size, 0.0);
  g.b.back() = 1.0;
  return g;
}

TEST(NodalSolver, SliderSolvesFactoriseOnlyWhenACorrectionWouldLoseDigits) {
  // A grid of 12 × 12 nodes. Each row sets some resistors (by index, a
  // factor of their first value or, negative, ohms) and says whether the
  // solve factorises anew; one that does gives a fresh factorisation's
  // digits, one that corrects the kept solution agrees with them to 1e-12.
  Grid grid = square_grid(12, 5);
  const std::vector<double> first = grid.resistance;
  std::vector<double>& resistance = grid.resistance;
  const std::size_t size = grid.size;
  const std::vector<double>& b = grid.b;
  std::vector<double> x, fresh;
  const auto entries = [&] { return grid.entries(); };
  LinearSystem system;
  ASSERT_TRUE(system.solve(size, entries(), b, x));
  ASSERT_EQ(system.sparse_factorisations(), 1u);

  struct Row {
    std::vector<std::pair<std::size_t, double>> set;  // resistor, factor (or -ohms)
    bool factorises;
  };
  // Resistors 40 and 41 leave one node, as a rheostat's halves do.
  const Row rows[] = {
      {{{40, 1.5}}, false},
      {{{40, 0.5}}, false},             // the same slider again
      {{{40, 1.0}}, false},             // back to the base: its own digits
      {{{40, 2.0}, {41, 0.6}}, false},  // a rheostat's slider
      {{{100, 3.0}}, false},            // and a resistor elsewhere
      {{{40, -1e-6}}, true},            // far beyond the base
      {{{40, -1.1e-6}}, true},          // a base too ill-conditioned to correct
      {{{40, -1e9}}, true},
      {{{40, 1.0}, {41, 1.0}, {100, 1.0}}, true},
      {{{40, 1.2}}, false},
      {{{3, 1.1}, {60, 1.1}, {90, 1.1}, {120, 1.1}, {150, 1.1}}, true},  // more changed rows than kept
  };
  for (const Row& row : rows) {
    for (const auto& [k, value] : row.set) resistance[k] = value < 0.0 ? -value : first[k] * value;
    const std::size_t before = system.sparse_factorisations();
    ASSERT_TRUE(system.solve(size, entries(), b, x));
    ASSERT_TRUE(solve_linear_system(size, entries(), b, fresh));
    EXPECT_EQ(system.sparse_factorisations() - before, row.factorises ? 1u : 0u) << row.set.front().first;
    for (std::size_t i = 0; i < size; ++i)
      if (row.factorises || row.set.front().second == 1.0)
        EXPECT_EQ(exact_number(x[i]), exact_number(fresh[i])) << i;
      else
        EXPECT_TRUE(agrees(x[i], fresh[i], 0.0))
            << i << ": " << exact_number(x[i]) << " against " << exact_number(fresh[i]);
  }
}

// A branch of no resistance between unknowns `a` and `b` of `grid`'s system,
// its current one more unknown.
std::pair<std::vector<MatrixEntry>, std::vector<double>> with_branch_of_no_resistance(const Grid& grid,
                                                                                      std::size_t a,
                                                                                      std::size_t b) {
  std::vector<MatrixEntry> entries = grid.entries();
  std::vector<double> rhs = grid.b;
  const std::size_t j = rhs.size();
  entries.insert(entries.end(), {{a, j, 1.0}, {b, j, -1.0}, {j, a, 1.0}, {j, b, -1.0}});
  rhs.push_back(0.0);
  return {entries, rhs};
}

TEST(NodalSolver, ACorrectionLeavingAResidualBeyondRoundingIsFactorisedAnew) {
  // A grid of 12 × 12 nodes with a branch of no resistance (sparse LU). A
  // resistor beside it set to 9.99 times its value is within what a
  // correction takes, but the corrected solution leaves a residual beyond
  // rounding: the solve factorises anew and gives a fresh one's digits. Set
  // to 3 times its value, it is corrected.
  Grid grid = square_grid(12, 4);
  const double first = grid.resistance[6];
  for (const auto& [factor, factorises] : {std::pair{9.99, true}, std::pair{3.0, false}}) {
    LinearSystem system;
    grid.resistance[6] = first;
    auto [entries, b] = with_branch_of_no_resistance(grid, 5, 6);
    std::vector<double> x, fresh;
    ASSERT_TRUE(system.solve(b.size(), entries, b, x));
    grid.resistance[6] = first * factor;
    std::tie(entries, b) = with_branch_of_no_resistance(grid, 5, 6);
    ASSERT_TRUE(system.solve(b.size(), entries, b, x));
    ASSERT_TRUE(solve_linear_system(b.size(), entries, b, fresh));
    EXPECT_EQ(system.sparse_factorisations(), factorises ? 2u : 1u) << factor;
    EXPECT_EQ(system.cholesky_factorisations(), 0u);
    for (std::size_t i = 0; i < x.size(); ++i)
      if (factorises)
        EXPECT_EQ(exact_number(x[i]), exact_number(fresh[i])) << i;
      else
        EXPECT_TRUE(agrees(x[i], fresh[i], 0.0)) << i;
  }
}

TEST(NodalSolver, SparseLUTakesResistancesOverFifteenDecades) {
  // A grid of 8 × 8 nodes whose resistances run from 1e-7 to 1e8 Ω, those
  // of 1e-7 Ω branches of no resistance (sparse LU): the rows of nodes
  // joined only by large resistances are solved to their own rounding, and
  // the potentials are the dense factorisation's as far as a system so
  // ill-conditioned keeps them.
  Grid grid = square_grid(8, 2);
  std::vector<MatrixEntry> entries;
  std::vector<double> b = grid.b;
  for (std::size_t k = 0; k < grid.ends.size(); ++k) {
    const auto [up, down] = grid.ends[k];
    if (k % 16 != 8) {
      add_conductance(entries, up, down, 1.0 / std::pow(10.0, static_cast<double>((k + 8) % 16) - 7.0));
      continue;
    }
    const std::size_t j = b.size();
    b.push_back(0.0);
    for (const auto& [node, sign] : {std::pair{up, 1.0}, std::pair{down, -1.0}})
      entries.insert(entries.end(), {{node, j, sign}, {j, node, sign}});
  }
  std::vector<double> sparse, dense;
  ASSERT_TRUE(solve_linear_system(b.size(), entries, b, sparse));
  ASSERT_TRUE(solve_linear_system(b.size(), entries, b, dense, Factorisation::Dense));
  for (std::size_t i = 0; i < grid.size; ++i)
    EXPECT_NEAR(sparse[i], dense[i], 1e-6 * std::fabs(dense[i])) << i;
}

TEST(NodalSolver, ExtremeTypedValuesAreGivenUpWithoutNumbers) {
  // Ladders whose resistors are typed alternately very large and very
  // small, after a solve of 5 Ω each with the memo kept. With 1e15 and
  // 1e-3 Ω a node's row sums to 0 in doubles, and the dense solution is not
  // finite (the residual check). On a ladder of 30 rungs (sparse) the
  // solution fits its rows' rounding but puts a potential far below the
  // ground's with 1e12 and 1e-5 Ω, and the driver's resistance beyond the
  // sum of all resistances with 1e13 and 0.1 Ω (the physical bounds). Each
  // is given up as too complex, as computed afresh, with no result and no
  // number that is not finite.
  struct Case {
    int rungs;
    double large;
    double small;
  };
  for (const Case& c : {Case{3, 1e15, 1e-3}, Case{30, 1e12, 1e-5}, Case{30, 1e13, 0.1}}) {
    Ladder l = ladder(c.rungs);
    RecomputeMemo memo;
    ASSERT_FALSE(solve_experiment(l.e.state, memo).empty());
    int k = 0;
    for (ComponentRecord& r : l.e.state.experiment_components)
      if (r.type_key == "电阻") r.resistance = k++ % 2 == 0 ? c.large : c.small;
    GlobalState fresh = l.e.state;
    EXPECT_TRUE(solve_experiment(l.e.state, memo).empty()) << c.rungs << " " << c.large;
    EXPECT_TRUE(solve_experiment(fresh).empty()) << c.rungs << " " << c.large;
    for (const GlobalState* state : {&l.e.state, &fresh}) {
      EXPECT_EQ(state->circuit_message, CircuitMessage::TooComplex) << c.rungs << " " << c.large;
      EXPECT_EQ(state->nodal_analysis_used, 0);
      for (const ComponentRecord& r : state->experiment_components)
        EXPECT_TRUE(std::isfinite(r.current) && std::isfinite(r.voltage)) << r.name;
    }
  }
}

TEST(NodalSolver, CholeskyAgreesWithLUAndLeavesItTheOtherSystems) {
  // A grid's system, symmetric with a dominant positive diagonal, is
  // factorised by Cholesky, to within 1e-12 of LU's solution, and so are
  // its solutions corrected after a slider. Each system Cholesky cannot
  // take goes to LU and gives its digits: a branch of no resistance (its
  // current an unknown, a diagonal entry 0), an entry whose mirror has
  // another value or none, a negative resistance (the diagonal no longer
  // dominant).
  const Grid grid = square_grid(30, 7);
  struct Case {
    const char* name;
    std::function<void(std::vector<MatrixEntry>&, std::vector<double>&)> change;
    bool cholesky;
  };
  const Case cases[] = {
      {"grid", [](std::vector<MatrixEntry>&, std::vector<double>&) {}, true},
      {"branch of no resistance",
       [](std::vector<MatrixEntry>& entries, std::vector<double>& b) {
         const std::size_t j = b.size();
         entries.insert(entries.end(), {{40, j, 1.0}, {41, j, -1.0}, {j, 40, 1.0}, {j, 41, -1.0}});
         b.push_back(0.0);
       },
       false},
      {"mirror of another value",
       [](std::vector<MatrixEntry>& entries, std::vector<double>&) {
         entries.push_back({0, 1, 1e-3});
       },
       false},
      {"no mirror",
       [](std::vector<MatrixEntry>& entries, std::vector<double>&) {
         entries.push_back({0, 500, 1e-3});
       },
       false},
      {"negative resistance",
       [](std::vector<MatrixEntry>& entries, std::vector<double>&) {
         add_conductance(entries, 100, 101, -2.0);
       },
       false},
  };
  for (const Case& c : cases) {
    Grid changed = grid;
    LinearSystem system, lu;
    for (const double factor : {1.0, 1.5}) {  // then a resistor changed, as by a slider
      changed.resistance[7] = grid.resistance[7] * factor;
      std::vector<MatrixEntry> entries = changed.entries();
      std::vector<double> b = grid.b, x, lu_x;
      c.change(entries, b);
      ASSERT_TRUE(system.solve(b.size(), entries, b, x)) << c.name;
      ASSERT_TRUE(lu.solve(b.size(), entries, b, lu_x, Factorisation::SparseLU)) << c.name;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (c.cholesky)
          EXPECT_TRUE(agrees(x[i], lu_x[i], 0.0))
              << c.name << " " << i << ": " << exact_number(x[i]) << " against " << exact_number(lu_x[i]);
        else
          EXPECT_EQ(exact_number(x[i]), exact_number(lu_x[i])) << c.name << " " << i;
    }
    EXPECT_EQ(system.sparse_factorisations(), 1u) << c.name;  // the second solve corrected
    EXPECT_EQ(lu.sparse_factorisations(), 1u) << c.name;
    EXPECT_EQ(system.cholesky_factorisations(), c.cholesky ? 1u : 0u) << c.name;
    EXPECT_EQ(lu.cholesky_factorisations(), 0u) << c.name;
  }
}

// The plain rule the sparse Cholesky is held to: the entries summed in
// their order into compressed columns, AMD's ordering as amd_order gives it,
// and LDL with that permutation, as the library applies it.
std::vector<double> plain_cholesky(std::size_t size, const std::vector<MatrixEntry>& entries,
                                   const std::vector<double>& b) {
  std::map<std::pair<std::size_t, std::size_t>, double> sums;  // by column, then row
  for (const MatrixEntry& e : entries) sums[{e.column, e.row}] += e.value;
  const int n = static_cast<int>(size);
  std::vector<int> column_start(size + 1, 0), row, parent(size), count(size), flag(size), pattern(size);
  std::vector<int> order(size), inverse(size);
  std::vector<double> value, pivot(size), work(size), x(size);
  for (const auto& [place, sum] : sums) {
    ++column_start[place.first + 1];
    row.push_back(static_cast<int>(place.second));
    value.push_back(sum);
  }
  std::partial_sum(column_start.begin(), column_start.end(), column_start.begin());
  EXPECT_EQ(amd_order(n, column_start.data(), row.data(), order.data(), nullptr, nullptr), AMD_OK);
  std::vector<int> l_start(size + 1);
  ldl_symbolic(n, column_start.data(), row.data(), l_start.data(), parent.data(), count.data(), flag.data(),
               order.data(), inverse.data());
  std::vector<int> l_row(static_cast<std::size_t>(l_start[size]));
  std::vector<double> l_value(l_row.size());
  EXPECT_EQ(ldl_numeric(n, column_start.data(), row.data(), value.data(), l_start.data(), parent.data(),
                        count.data(), l_row.data(), l_value.data(), pivot.data(), work.data(), pattern.data(),
                        flag.data(), order.data(), inverse.data()),
            n);
  std::vector<double> rhs = b;
  ldl_perm(n, work.data(), rhs.data(), order.data());
  ldl_lsolve(n, work.data(), l_start.data(), l_row.data(), l_value.data());
  ldl_dsolve(n, work.data(), pivot.data());
  ldl_ltsolve(n, work.data(), l_start.data(), l_row.data(), l_value.data());
  ldl_permt(n, x.data(), work.data(), order.data());
  return x;
}

TEST(NodalSolver, CholeskyGivesThePlainRulesDigits) {
  // The analysis hands LDL the upper triangle of P A Pᵀ; the digits stay
  // those of LDL walking A through P. On a grid, on a ladder, and on random networks whose nodes
  // meet many others (AMD's lists outgrow their room and are compacted),
  // their branches shuffled and some given twice (resistors in parallel).
  std::vector<std::pair<std::string, Grid>> systems = {{"grid", square_grid(30, 3)}};
  Grid ladder;
  ladder.size = 400;
  for (std::size_t k = 0; k < ladder.size; ++k) {
    ladder.ends.emplace_back(k, k + 2 < ladder.size ? k + 2 : kGroundNode);
    if (k % 2 == 0) ladder.ends.emplace_back(k, k + 1);
  }
  systems.emplace_back("ladder", ladder);
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 rng(seed);
    Grid random;
    random.size = 300;
    for (std::size_t k = 0; k < random.size; ++k)  // a chain to the ground keeps it connected
      random.ends.emplace_back(k, k + 1 < random.size ? k + 1 : kGroundNode);
    std::uniform_int_distribution<std::size_t> node(0, random.size - 1);
    for (int k = 0; k < 1500; ++k) random.ends.emplace_back(node(rng), node(rng));
    for (int k = 0; k < 40; ++k) random.ends.push_back(random.ends[node(rng)]);
    systems.emplace_back("random " + std::to_string(seed), random);
  }
  for (auto& [name, system] : systems) {
    std::mt19937 rng(9);
    system.resistance.clear();
    for (std::size_t k = 0; k < system.ends.size(); ++k)
      system.resistance.push_back(std::uniform_real_distribution<double>(1.0, 100.0)(rng));
    std::erase_if(system.ends, [](const auto& ends) { return ends.first == ends.second; });
    system.resistance.resize(system.ends.size());
    system.b.assign(system.size, 0.0);
    system.b[1] = 1.0;
    std::shuffle(system.ends.begin(), system.ends.end(), rng);
    const std::vector<MatrixEntry> entries = system.entries();
    LinearSystem linear;
    std::vector<double> x;
    ASSERT_TRUE(linear.solve(system.size, entries, system.b, x)) << name;
    EXPECT_EQ(linear.cholesky_factorisations(), 1u) << name;
    const std::vector<double> plain = plain_cholesky(system.size, entries, system.b);
    for (std::size_t i = 0; i < system.size; ++i)
      EXPECT_EQ(exact_number(x[i]), exact_number(plain[i])) << name << " " << i;
  }
}

TEST(NodalSolver, ASystemTakesNothingFromOneLetGo) {
  // A system let go hands its sparse arrays to the next one made on the
  // thread, which solves as a system on a thread that never solved: after
  // one of other places, one that LU took, and one of the same places whose
  // values differ in a resistor (a kept factorisation would be corrected
  // for it instead of factorising anew).
  const Grid grid = square_grid(20, 4);
  std::vector<double> expected;
  std::thread([&] { ASSERT_TRUE(solve_linear_system(grid.size, grid.entries(), grid.b, expected)); }).join();
  Grid changed = grid;
  changed.resistance[30] *= 1.5;
  const Grid larger = square_grid(30, 6);
  const std::pair<const Grid*, Factorisation> before[] = {{&larger, Factorisation::Sparse},
                                                          {&larger, Factorisation::SparseLU},
                                                          {&changed, Factorisation::Sparse}};
  for (const auto& [let_go, how] : before) {
    std::vector<double> x;
    {
      LinearSystem system;
      ASSERT_TRUE(system.solve(let_go->size, let_go->entries(), let_go->b, x, how));
    }
    LinearSystem system;
    ASSERT_TRUE(system.solve(grid.size, grid.entries(), grid.b, x));
    EXPECT_EQ(system.sparse_factorisations(), 1u) << let_go->size;
    EXPECT_EQ(system.cholesky_factorisations(), 1u) << let_go->size;
    for (std::size_t i = 0; i < grid.size; ++i)
      EXPECT_EQ(exact_number(x[i]), exact_number(expected[i])) << let_go->size << " " << i;
  }
}

TEST(NodalSolver, PartsHangingFromOneNodeGetNoResult) {
  // Five nodes all joined by resistors, hanging from the ladder by one node:
  // beyond the reduction too, but in no loop with the source.
  Ladder l = ladder(2);
  const std::size_t first = l.e.state.experiment_components.size() + 1;
  add_complete_graph(l.e, {{"电阻1∨"}, {}, {}, {}, {}});
  const ElementResults results = l.e.solve();
  ASSERT_EQ(l.e.state.circuit_message, CircuitMessage::Closed);
  EXPECT_EQ(results.size(), 9u);
  for (std::size_t i = first; i <= l.e.state.experiment_components.size(); ++i)
    EXPECT_EQ(l.e.at(i).in_circuit, 0) << l.e.at(i).name;
}

TEST(NodalSolver, IdealAmmetersReadByTheNodeLawAndALoopOfThemReadsZero) {
  // An ideal ammeter in the first rung of an uneven ladder, and a ring of
  // three ideal ammeters hanging from one node.
  std::mt19937 rng(3);
  Ladder l = ladder(3, &rng);
  const std::string rung = "电阻9";
  for (int k = 0; k < 4; ++k) l.e.add("流表双");
  rewire(l.e, rung + "∧", "理想电流表1∧");
  l.e.wire("理想电流表1∨", rung + "∧");
  l.e.wire("理想电流表2∨", "理想电流表3∧");
  l.e.wire("理想电流表3∨", "理想电流表4∧");
  l.e.wire("理想电流表4∨", "理想电流表2∧");
  l.e.wire("理想电流表2∧", "电阻1∨");
  const ElementResults results = l.e.solve();
  ASSERT_EQ(l.e.state.nodal_analysis_used, 1);
  EXPECT_GT(std::fabs(find_result(results, rung)->current), 1e-3);
  EXPECT_NEAR(l.e.named("理想电流表1").current, find_result(results, rung)->current, 1e-12);
  for (const char* ring : {"理想电流表2", "理想电流表3", "理想电流表4"})
    EXPECT_EQ(l.e.named(ring).current, 0.0) << ring;
}

TEST(NodalSolver, ShortedSourceAndDiodeAsTheReductionDecides) {
  {  // An ideal ammeter across the source shorts it before any solve.
    Ladder l = ladder(2);
    l.e.add("流表双");
    l.e.wire("电源1∧", "理想电流表1∧");
    l.e.wire("理想电流表1∨", "电源1∨");
    l.e.solve();
    EXPECT_EQ(l.e.state.circuit_message, CircuitMessage::Shorted);
    EXPECT_EQ(l.e.state.short_circuit, 1);
  }
  for (const bool forward : {true, false}) {  // the diode feeds the ladder
    Ladder l = ladder(2);
    l.e.add("二极管");
    rewire(l.e, "电源1∧", forward ? "二极管1∨" : "二极管1∧");
    l.e.wire("电源1∧", forward ? "二极管1∧" : "二极管1∨");
    const ElementResults results = l.e.solve();
    EXPECT_EQ(l.e.named("二极管1").word4, forward ? 1 : 0);
    EXPECT_EQ(l.e.state.circuit_message, forward ? CircuitMessage::Closed : CircuitMessage::OpenSource);
    if (forward) {
      EXPECT_TRUE(result_is(results, 1, "电源1", 6.0, 0.0, -0.8));
    }
  }
}

TEST(NodalSolver, SingularSystemsGiveUpWithoutNumbers) {
  // A ladder of rheostats' left halves, each of no resistance (a rheostat
  // of 1e-8 Ω, its slider half way): loops of branches without resistance,
  // whose currents no equation decides.
  Experiment e;
  e.add("电源");
  e.named("电源1").resistance = 1.0;
  lay_out_ladder(
      2, "电源1∧", "电源1∨",
      [&](std::size_t, std::size_t) {
        ComponentRecord& c = e.at(e.add("变阻器"));
        c.resistance = 1e-8;
        return c.name + "左";
      },
      [&](const std::string& a, const std::string& b) { e.wire(a, b); });
  EXPECT_TRUE(e.solve().empty());
  EXPECT_EQ(e.state.circuit_message, CircuitMessage::TooComplex);
  EXPECT_EQ(e.state.nodal_analysis_used, 0);
  // Resistors of no resistance are wires: the source across them is shorted.
  Ladder l = ladder(2);
  l.e.named("电源1").resistance = 1.0;
  for (ComponentRecord& c : l.e.state.experiment_components)
    if (c.type_key == "电阻") c.resistance = 0.0;
  l.e.solve();
  EXPECT_EQ(l.e.state.circuit_message, CircuitMessage::Shorted);

  // The linear systems alone: a singular one, or one holding no number,
  // has no solution in either factorisation.
  const std::vector<double> b{1.0, 0.0};
  std::vector<double> x;
  for (const Factorisation how : {Factorisation::Dense, Factorisation::Sparse, Factorisation::SparseLU}) {
    EXPECT_TRUE(solve_linear_system(2, {{0, 0, 2.0}, {0, 1, -1.0}, {1, 0, -1.0}, {1, 1, 2.0}}, b, x, how));
    EXPECT_NEAR(x[0], 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(x[1], 1.0 / 3.0, 1e-15);
    EXPECT_FALSE(solve_linear_system(2, {{0, 0, 1.0}, {0, 1, 1.0}, {1, 0, 1.0}, {1, 1, 1.0}}, b, x, how));
    EXPECT_FALSE(solve_linear_system(2, {{0, 0, NAN}, {1, 1, 1.0}}, b, x, how));
  }
}

TEST(NodalSolver, OhmmeterMeasuresALadderAndLiftsItsProbesOffTheSource) {
  {  // The current leaves the meter by its "∨" probe.
    std::mt19937 rng(5);
    Ladder l = ladder(3, &rng, "多用表1∨", "多用表1∧");
    l.e.add("多用表");
    l.e.named("多用表1").word4 = 6;
    const ElementResults results = l.e.solve();
    const NodalSolution s = solve_nodal(l.nodal);
    const double reading = 6.0 / -s.source_current;
    EXPECT_NEAR(l.e.named("多用表1").multimeter_reading, reading, 1e-9);
    EXPECT_EQ(l.e.state.nodal_analysis_used, 1);
    const double current = 1.5 / (20.0 + reading);
    EXPECT_TRUE(result_is(results, 1, "多用表1", 0.0, 1.5 - 20.0 * current, current));
  }
  {  // Probes across a rung of the powered ladder.
    Ladder l = ladder(2);
    l.e.add("多用表");
    l.e.named("多用表1").word4 = 6;
    l.e.wire("多用表1∧", "电阻7∧");
    l.e.wire("多用表1∨", "电阻7∨");
    l.e.solve();
    EXPECT_EQ(l.e.named("多用表1").in_circuit, 0);
    EXPECT_EQ(l.e.named("多用表1").multimeter_reading, kInfiniteValue);
    EXPECT_EQ(l.e.state.experiment_wires.size(), 12u);
  }
}

}  // namespace
}  // namespace amp::test
