#include "diagram/kept_nets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "compute/bridge_step.h"
#include "compute/dead_ends.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "diagram/arm_absorption.h"
#include "diagram/canonical_pair_nets.h"
#include "diagram/dangling_arms.h"
#include "diagram/dangling_parts.h"
#include "diagram/diagram_builder.h"
#include "diagram/diagram_registry.h"
#include "diagram/free_circuits.h"
#include "diagram/idle_passes.h"
#include "diagram/pairs/pair_rules.h"
#include "diagram/pairs/three_terminal_pair_rules.h"
#include "diagram/random_net_list.h"
#include "diagram/rules3/three_terminal_part_rules.h"
#include "diagram/three_terminal_group.h"
#include "support/board_records.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using ListPass = int (*)(NetList&, PseudoRegistry&, int&);
using Idle = bool (IdleTests::*)(const PseudoRegistry&);

int series(NetList& nets, PseudoRegistry& registry, int& counter) {
  return merge_series(nets, ReductionMode::Diagram, 0, {}, registry, counter);
}
int parallel(NetList& nets, PseudoRegistry& registry, int& counter) {
  return merge_parallel(nets, ReductionMode::Diagram, 0, {}, registry, counter);
}
int bridge(NetList& nets, PseudoRegistry& registry, int& counter) {
  return merge_bridge(nets, ReductionMode::Diagram, {}, registry, counter);
}

// The passes every cycle runs, on the plain list, in order.
constexpr ListPass kEveryCycle[] = {series,
                                    parallel,
                                    reduce_three_terminal_group_reading_every_pair,
                                    reduce_three_terminal_part_reading_every_node,
                                    reduce_three_terminal_pairs_trying_every_pair,
                                    reduce_self_looped_part,
                                    reduce_dangling_parts,
                                    reduce_dangling_arms,
                                    extend_dangling_arm_records};

// The builder's cycle with every pass on the plain list, indexed afresh by
// each step that searches an index, and the passes near three-terminal parts
// reading every part and node: what the kept index must match. Stops after
// `cycles` cycles when that is not negative.
int plain_cycle(NetList& nets, PseudoRegistry& registry, int& counter, OneBased<FreeCircuit>& free_circuits,
                int cycles = -1) {
  const ListPass last_resorts[] = {absorb_arm_into_three_terminal_part, bridge};
  ReductionBound bound(nets, registry);
  try {
    int changed = 1;
    while (changed && cycles-- != 0) {
      if (!bound.next_pass()) return 1;
      changed = 0;
      for (ListPass pass : kEveryCycle)
        if (pass(nets, registry, counter)) changed = 1;
      if (!changed && prune_dead_ends(nets, ReductionMode::Diagram, {}, registry, &free_circuits))
        changed = 1;
      for (ListPass pass : last_resorts)
        if (!changed && pass(nets, registry, counter)) changed = 1;
    }
  } catch (const ReductionBoundReached&) {
    return 1;
  }
  return 0;
}

// A source and up to nine parts (lamps, resistors, rheostats, double-throw
// switches) wired at random, now and then a terminal to itself.
GlobalState random_experiment(std::mt19937& random) {
  static const char* const kKinds[] = {"电灯", "电阻", "变阻器", "双掷开关"};
  static const char* const kTwoEnds[] = {"∧", "∨"};
  static const char* const kFourEnds[] = {"左∧", "左∨", "右∧", "右∨"};
  GlobalState state;
  std::vector<std::string> terminals{"电源1∧", "电源1∨"};
  state.experiment_components.push_back(test_support::part("电源1", "电源"));
  const int parts = 1 + static_cast<int>(random() % 9);
  for (int i = 1; i <= parts; ++i) {
    const std::string kind = kKinds[random() % 4];
    const std::string name = kind + std::to_string(i);
    state.experiment_components.push_back(test_support::part(name, kind));
    const bool four = kind == "变阻器" || kind == "双掷开关";
    for (int e = 0; e < (four ? 4 : 2); ++e) terminals.push_back(name + (four ? kFourEnds[e] : kTwoEnds[e]));
  }
  const int wires = static_cast<int>(terminals.size()) + static_cast<int>(random() % 6);
  for (int w = 1; w <= wires; ++w)
    state.experiment_wires.push_back(test_support::wire(terminals[random() % terminals.size()],
                                                        terminals[random() % terminals.size()], w));
  return state;
}

// Up to six nodes of up to four texts drawn from a few elements, so that
// texts repeat across nodes, with pseudo-source ends, rheostat marks and
// empty texts among them.
NetList random_nets(std::mt19937& random) {
  const auto text = [&]() -> std::string {
    switch (random() % 8) {
      case 0:
        return "拟电源1" + std::string(random() % 2 ? "∧" : "∨");
      case 1:
        return "变阻器1" + std::string(random() % 2 ? "○" : "◎");
      case 2:
        return "";
      default:
        return "电阻" + std::to_string(random() % 6) + (random() % 2 ? "∧" : "∨");
    }
  };
  return testing::random_net_list(random, 1, 6, 1, 4, text);
}

// A ladder of up to twelve rungs from the source, each rail segment and rung
// a lamp or resistor or, now and then, a rheostat or double-throw switch by
// two of its terminals, its other two wired to a node near it or left free;
// and a few wires across neighbouring nodes. The reduction folds such a
// ladder a rung per cycle, with the three-terminal parts waiting in it.
GlobalState random_ladder(std::mt19937& random) {
  static const char* const kKinds[] = {"电灯", "电阻", "变阻器", "双掷开关"};
  static const char* const kFourEnds[] = {"左∧", "左∨", "右∧", "右∨"};
  GlobalState state;
  state.experiment_components.push_back(test_support::part("电源1", "电源"));
  const int rungs = 2 + static_cast<int>(random() % 11);
  // Nodes 2i and 2i + 1: the top and bottom rail after i rungs.
  std::vector<std::vector<std::string>> nodes(2 * static_cast<std::size_t>(rungs) + 2);
  nodes[0].push_back("电源1∧");
  nodes[1].push_back("电源1∨");
  int serial = 0;
  const auto place = [&](std::size_t from, std::size_t to) {
    const unsigned pick = random() % 10;
    const std::string kind = kKinds[pick < 7 ? pick % 2 : 2 + pick % 2];
    const std::string name = kind + std::to_string(++serial);
    state.experiment_components.push_back(test_support::part(name, kind));
    if (pick < 7) {
      nodes[from].push_back(name + "∧");
      nodes[to].push_back(name + "∨");
      return;
    }
    std::vector<std::string> ends(std::begin(kFourEnds), std::end(kFourEnds));
    std::shuffle(ends.begin(), ends.end(), random);
    nodes[from].push_back(name + ends[0]);
    nodes[to].push_back(name + ends[1]);
    for (std::size_t e = 2; e < 4; ++e)
      if (random() % 2) nodes[std::min(nodes.size() - 1, from + random() % 4)].push_back(name + ends[e]);
  };
  for (std::size_t i = 0; i < static_cast<std::size_t>(rungs); ++i) {
    place(2 * i, 2 * i + 2);
    place(2 * i + 3, 2 * i + 1);
    place(2 * i + 2, 2 * i + 3);
  }
  int number = 0;
  for (std::size_t w = random() % 3; w > 0; --w) {
    const std::size_t a = random() % (nodes.size() - 2);
    const std::size_t b = a + 1 + random() % 2;
    if (!nodes[a].empty() && !nodes[b].empty())
      state.experiment_wires.push_back(test_support::wire(nodes[a].front(), nodes[b].back(), ++number));
  }
  for (const std::vector<std::string>& node : nodes)
    for (std::size_t t = 1; t < node.size(); ++t)
      state.experiment_wires.push_back(test_support::wire(node[t - 1], node[t], ++number));
  return state;
}

// A ladder of up to fifteen rungs from the source, as the reduction folds
// it a rung per cycle from the far end: rails of lamps, rungs of lamps and
// resistors, and now and then a double-throw switch or a rheostat wired at
// three nodes, across a rung with its third terminal past the next lamp of
// either rail, so that each stays a three-terminal part near the folding,
// sometimes with a second part on those nodes.
GlobalState random_switch_ladder(std::mt19937& random) {
  GlobalState state;
  state.experiment_components.push_back(test_support::part("电源1", "电源"));
  int serial = 0, number = 0;
  const auto add = [&](const char* kind) {
    const std::string name = kind + std::to_string(++serial);
    state.experiment_components.push_back(test_support::part(name, kind));
    return name;
  };
  const auto wire = [&](const std::string& a, const std::string& b) {
    state.experiment_wires.push_back(test_support::wire(a, b, ++number));
  };
  std::string top = "电源1∧", bottom = "电源1∨";
  for (int rung = 2 + static_cast<int>(random() % 14); rung > 0; --rung) {
    const std::string up = add("电灯"), down = add("电灯");
    if (random() % 3 == 0) {
      const std::string part = add(random() % 4 ? "双掷开关" : "变阻器");
      static const char* const kEnds[] = {"左∧", "左∨", "右∧", "右∨"};
      std::vector<std::string> ends(std::begin(kEnds), std::end(kEnds));
      std::shuffle(ends.begin(), ends.end(), random);
      // Its third terminal past a rail's next lamp, or now and then on a lamp
      // that leads nowhere.
      std::string third = random() % 2 ? up + "∨" : down + "∧";
      if (random() % 4 == 0) {
        third = add("电灯");
        wire(third + "∨", third + "∨");
        third += "∧";
      }
      wire(top, part + ends[0]);
      wire(bottom, part + ends[1]);
      wire(third, part + ends[2]);
      // Now and then a second part on the same nodes, at random: in
      // parallel with the first, or joined to it at one or two of them.
      if (random() % 3 == 0) {
        const std::string twin = add(random() % 4 ? "双掷开关" : "变阻器");
        const bool parallel = random() % 2;
        if (!parallel) std::shuffle(ends.begin(), ends.end(), random);
        const std::string nodes[] = {top, bottom, third};
        for (std::size_t e = 0; e < 3; ++e)
          if (parallel)
            wire(nodes[e], twin + ends[e]);
          else if (random() % 5 != 0)
            wire(nodes[random() % 3], twin + ends[e]);
      }
    } else {
      const std::string across = add(random() % 2 ? "电灯" : "电阻");
      wire(top, across + "∧");
      wire(bottom, across + "∨");
    }
    wire(top, up + "∧");
    wire(bottom, down + "∨");
    top = up + "∨";
    bottom = down + "∧";
  }
  wire(top, bottom);
  return state;
}

// Random experiments reduce to the same nodes, records, free circuits and
// outcome with the index kept across passes as with the plain cycle.
TEST(KeptNets, ReductionMatchesThePlainCycle) {
  struct Shape {
    const char* name;
    int rounds;
    GlobalState (*experiment)(std::mt19937&);
    int least_reduced;
  };
  // Small circuits wired anyhow, and ladders folded a rung per cycle, in
  // which the passes near a three-terminal part stay quiet while steps far
  // from it act, or act only for the parts near the steps.
  const Shape shapes[] = {{"small", 1500, [](std::mt19937& r) { return random_experiment(r); }, 500},
                          {"ladders", 1500, random_ladder, 500},
                          {"switch ladders", 1000, random_switch_ladder, 500}};
  for (const Shape& shape : shapes) {
    std::mt19937 random(2107);
    test_support::FakeServices services;
    int reduced = 0;
    for (int round = 0; round < shape.rounds; ++round) {
      GlobalState state = shape.experiment(random);
      DiagramBuild build;
      build_diagram_tree(state, services, Board::Experiment, build);
      NetList kept = build.prepared, plain = build.prepared;
      PseudoRegistry kept_registry, plain_registry;
      int kept_counter = 0, plain_counter = 0;
      make_pseudo_source(kept, ComponentTable(state.experiment_components), kept_registry, kept_counter);
      make_pseudo_source(plain, ComponentTable(state.experiment_components), plain_registry, plain_counter);
      OneBased<FreeCircuit> kept_free, plain_free;
      const int kept_outcome = reduce_diagram_nets(kept, kept_registry, kept_counter, kept_free);
      const int plain_outcome = plain_cycle(plain, plain_registry, plain_counter, plain_free);
      ASSERT_EQ(kept_outcome, plain_outcome) << shape.name << ", round " << round;
      if (kept_outcome != 0) continue;
      ++reduced;
      ASSERT_EQ(kept, plain) << shape.name << ", round " << round;
      ASSERT_EQ(kept_counter, plain_counter) << shape.name << ", round " << round;
      ASSERT_EQ(kept_registry.list(), plain_registry.list()) << "round " << round;
      ASSERT_EQ(kept_free, plain_free) << "round " << round;
    }
    EXPECT_GT(reduced, shape.least_reduced) << shape.name;
  }
}

// The first firing of the part, pair or dangling-arm pass from some parts, made on the
// nodes near them alone, is the one made on the whole list (the same
// rewrite and record), and the group pass's search from them finds a group
// there exactly when the pass acts on the whole list; on switch ladders and
// small experiments taken part of the way through the plain cycle, to where
// those passes run, and on the nodes of the pair rules' conditions.
TEST(KeptNets, PassesFromSomePartsActAlikeOnTheNodesNearThem) {
  using First = std::optional<TextRewrite> (*)(NetList&, PseudoRegistry&, int&, const PartsToTry&);
  // The group pass, which is only searched near the parts: its rewrite is
  // not compared.
  const auto group_near = [](NetList& nets, PseudoRegistry& registry, int&, const PartsToTry& parts) {
    return finds_three_terminal_group(nets, registry, parts) ? std::optional(TextRewrite{}) : std::nullopt;
  };
  const auto group_whole = [](NetList& nets, PseudoRegistry& registry, int& counter,
                              const PartsToTry& parts) {
    return reduce_three_terminal_group(nets, registry, counter, parts) ? std::optional(TextRewrite{})
                                                                       : std::nullopt;
  };
  struct Row {
    const char* name;
    First near, whole;
  };
  const Row rows[] = {
      {"group", group_near, group_whole},
      {"part", fire_first_part_rule, fire_first_part_rule},
      {"pairs", fire_first_pair_rule, fire_first_pair_rule},
      {"dangling arms", fire_first_dangling_arms, fire_first_dangling_arms},
  };
  std::mt19937 random(511);
  test_support::FakeServices services;
  std::vector<int> fired(std::size(rows)), missed(std::size(rows));
  const std::span<const PairRule> rules = pair_rules();
  for (int round = 0; round < 3000; ++round) {
    NetList nets;
    PseudoRegistry registry;
    int counter = 0;
    if (round % 4 == 3) {
      // The nodes of a pair rule's own condition.
      nets = CanonicalNets(rules[random() % rules.size()]).nets();
    } else {
      GlobalState state = round % 4 ? random_switch_ladder(random) : random_experiment(random);
      DiagramBuild build;
      build_diagram_tree(state, services, Board::Experiment, build);
      nets = build.prepared;
      make_pseudo_source(nets, ComponentTable(state.experiment_components), registry, counter);
      OneBased<FreeCircuit> free_circuits;
      const int cycles = random() % 2 ? 0 : static_cast<int>(random() % 12);
      if (plain_cycle(nets, registry, counter, free_circuits, cycles) != 0) continue;
      // The next cycle up to the group pass or the dangling-arm pass.
      for (std::size_t pass = 0, last = random() % 2 ? 2 : 7; pass < last; ++pass)
        kEveryCycle[pass](nets, registry, counter);
    }
    TextList parts;
    collect_three_terminal_parts(nets, parts);
    std::vector<std::string> told;
    for (const std::string& part : parts)
      if (random() % 3 == 0) told.push_back(part);
    if (told.empty()) continue;
    std::sort(told.begin(), told.end());
    IndexedNets indexed(nets, ReductionMode::Diagram);
    const NetList near = IdleTests(indexed).nodes_near(told);
    for (std::size_t r = 0; r < std::size(rows); ++r) {
      NetList near_nets = near, whole_nets = nets;
      PseudoRegistry near_registry = registry, whole_registry = registry;
      int near_counter = counter, whole_counter = counter;
      const std::optional<TextRewrite> on_near = rows[r].near(near_nets, near_registry, near_counter, told);
      const std::optional<TextRewrite> on_whole =
          rows[r].whole(whole_nets, whole_registry, whole_counter, told);
      ASSERT_EQ(on_near, on_whole) << rows[r].name << ", round " << round;
      ++(on_whole ? fired : missed)[r];
      if (!on_whole || r == 0) continue;
      ASSERT_EQ(near_counter, whole_counter) << rows[r].name << ", round " << round;
      ASSERT_EQ(near_registry.list(), whole_registry.list()) << rows[r].name << ", round " << round;
    }
  }
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    EXPECT_GT(fired[r], 10) << rows[r].name;
    EXPECT_GT(missed[r], 100) << rows[r].name;
  }
}

// Part, pair and dangling-arm firings written into the kept index leave it as the
// pass's rewrite of the plain list leaves that, its quick tests answer as
// tests made afresh, after the part pass found nothing the parts it is
// told to try hold every part it would fire for, and the arm-extending pass
// is quiet only while it would find nothing; across series and
// parallel steps and such firings on random switch ladders.
TEST(KeptNets, FiringsWrittenIntoTheIndexKeepItsTestsTrue) {
  constexpr std::size_t kSlot = 1;      // the part pass's place among the passes near parts
  constexpr std::size_t kArmsSlot = 4;  // the arm-extending pass's
  using First = std::optional<TextRewrite> (*)(NetList&, PseudoRegistry&, int&, const PartsToTry&);
  const First firings[] = {fire_first_part_rule, fire_first_pair_rule, fire_first_dangling_arms};
  const Idle fresh_tests[] = {&IdleTests::may_hold_three_terminal_parts, &IdleTests::may_hold_dangling_parts,
                              &IdleTests::may_extend_arm_records};
  std::mt19937 random(4242);
  test_support::FakeServices services;
  int told = 0, quiet = 0, rewritten = 0;
  for (int round = 0; round < 1000; ++round) {
    GlobalState state = random_switch_ladder(random);
    DiagramBuild build;
    build_diagram_tree(state, services, Board::Experiment, build);
    NetList nets = build.prepared;
    PseudoRegistry registry;
    int counter = 0;
    make_pseudo_source(nets, ComponentTable(state.experiment_components), registry, counter);
    ReductionBound bound(nets, registry);
    KeptNets kept(std::move(nets), &registry);
    const auto on_index = [&](auto step) { return kept.on_index(step, IndexChanges::InRecords); };
    on_index([](IndexedNets&) { return 0; });
    try {
      for (int step = 0; step < 16; ++step) {
        IdleTests& idle = *kept.idle();
        for (Idle test : fresh_tests) {
          bool fresh = false;
          on_index([&](IndexedNets& indexed) {
            fresh = (IdleTests(indexed).*test)(registry);
            return 0;
          });
          ASSERT_EQ((idle.*test)(registry), fresh) << "round " << round << ", step " << step;
        }
        if (const PartsToTry parts = idle.parts_to_try(kSlot, registry)) {
          TextList all;
          collect_three_terminal_parts(kept.list(), all);
          std::vector<std::string> untold;
          for (const std::string& part : all)
            if (!may_try(parts, part)) untold.push_back(part);
          std::sort(untold.begin(), untold.end());
          NetList scratch = kept.list();
          PseudoRegistry scratch_registry = registry;
          int scratch_counter = counter;
          ASSERT_EQ(reduce_three_terminal_part(scratch, scratch_registry, scratch_counter, untold), 0)
              << "round " << round << ", step " << step;
          ++told;
        }
        // The arm-extending pass, once it found nothing, stays quiet only
        // while it would find nothing.
        NetList arms = kept.list();
        PseudoRegistry arms_registry = registry;
        const bool extends = extend_dangling_arm_records(arms, arms_registry, counter) != 0;
        if (idle.quiet(kArmsSlot, registry)) {
          ASSERT_FALSE(extends) << "round " << round << ", step " << step;
          ++quiet;
        } else if (!extends) {
          idle.found_nothing(kArmsSlot, registry);
        }
        const unsigned pick = random() % 5;
        if (pick < 2) {
          on_index([&](IndexedNets& indexed) {
            return pick == 0 ? merge_series(indexed, {}, registry, counter)
                             : merge_parallel(indexed, {}, registry, counter);
          });
          continue;
        }
        NetList plain = kept.list();
        const std::size_t records = registry.size();
        const std::optional<TextRewrite> rewrite = firings[pick - 2](plain, registry, counter, std::nullopt);
        if (!rewrite) {
          if (pick == 2) idle.found_nothing(kSlot, registry, true);
          continue;
        }
        kept.rewrite(*rewrite, registry, records);
        ASSERT_EQ(kept.list(), plain) << "round " << round << ", step " << step;
        ++rewritten;
      }
    } catch (const ReductionBoundReached&) {
    }
  }
  EXPECT_GT(told, 1000);
  EXPECT_GT(quiet, 1000);
  EXPECT_GT(rewritten, 150);
}

// The markers of free circuits, found through an index of the prepared
// nodes and the registry entry each name numbers, are what a plain search
// finds: the first prepared node holding the real terminal, traced through
// the first entry of that name.
TEST(KeptNets, FreeCircuitMarkersMatchAPlainSearch) {
  std::mt19937 random(1101);
  test_support::FakeServices services;
  int markers = 0;
  for (int round = 0; round < 1500; ++round) {
    GlobalState state = round % 2 ? random_ladder(random) : random_experiment(random);
    DiagramBuild build;
    if (build_diagram_tree(state, services, Board::Experiment, build) != 0) continue;
    for (std::size_t i = 1; i <= build.registry.size(); ++i)
      for (std::size_t j = 1; j < i; ++j) ASSERT_NE(build.registry.at(i).name, build.registry.at(j).name);
    ASSERT_EQ(build.markers.size(), build.free_list.size());
    for (std::size_t i = 1; i <= build.free_list.size(); ++i) {
      const std::string real = resolve_pseudo_terminal(build.free_list.at(i).terminal, build.registry);
      Net plain;
      for (const Net& net : build.prepared)
        if (!real.empty() && list_contains_text(net, real)) {
          plain = net;
          break;
        }
      ASSERT_EQ(build.markers.at(i), plain) << "round " << round << ", free circuit " << i;
      markers += plain.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(markers, 300);
}

// Where a quick test says a pass has nothing to do, the pass, run on the
// plain list, changes nothing; on random node lists, each test asked both
// on a fresh index and on one that a series step has changed.
TEST(KeptNets, IdleTestsNeverSkipAPassThatWouldAct) {
  struct Row {
    const char* name;
    Idle may_act;
    ListPass pass;
  };
  const Row rows[] = {
      {"dangling arms", &IdleTests::may_hold_three_terminal_parts, reduce_dangling_arms},
      {"self loop", &IdleTests::may_hold_self_loop, reduce_self_looped_part},
      {"dangling parts", &IdleTests::may_hold_dangling_parts, reduce_dangling_parts},
  };
  std::mt19937 random(35);
  std::vector<int> skipped(std::size(rows)), acted(std::size(rows));
  for (int round = 0; round < 3000; ++round) {
    NetList nets = random_nets(random);
    PseudoRegistry registry;
    int counter = 0;
    IndexedNets indexed(nets, ReductionMode::Diagram);
    if (round % 2 == 1 && merge_series(indexed, {}, registry, counter) == 1) nets = indexed.net_list();
    IdleTests idle(indexed);
    for (std::size_t r = 0; r < std::size(rows); ++r) {
      const bool may_act = (idle.*rows[r].may_act)(registry);
      NetList after = nets;
      PseudoRegistry scratch = registry;
      int scratch_counter = counter;
      // Odd lists may make a pass add records without end; it then stops at
      // the registry's bound, which counts as acting.
      ReductionBound bound(after, scratch);
      int result = 1;
      try {
        result = rows[r].pass(after, scratch, scratch_counter);
      } catch (const ReductionBoundReached&) {
      }
      if (result) ++acted[r];
      if (may_act) continue;
      ++skipped[r];
      ASSERT_EQ(result, 0) << rows[r].name << ", round " << round;
      ASSERT_EQ(after, nets) << rows[r].name << ", round " << round;
    }
  }
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    EXPECT_GT(skipped[r], 100) << rows[r].name;
    EXPECT_GT(acted[r], 100) << rows[r].name;
  }
}

// The quick tests kept with the index across series, parallel and dead-end
// steps, firings of the passes near parts written into it (and records appended by
// list passes) answer as tests made afresh
// on the index as it then stands; on node lists of random experiments and
// on random lists whose texts repeat across nodes.
TEST(KeptNets, IdleTestsFollowTheIndexAsIfMadeAfresh) {
  struct Row {
    const char* name;
    Idle may_act;
  };
  const Row rows[] = {
      {"three-terminal marks", &IdleTests::may_hold_three_terminal_parts},
      {"dangling parts", &IdleTests::may_hold_dangling_parts},
      {"arm records", &IdleTests::may_extend_arm_records},
  };
  using First = std::optional<TextRewrite> (*)(NetList&, PseudoRegistry&, int&, const PartsToTry&);
  const First firings[] = {fire_first_part_rule, fire_first_pair_rule, fire_first_dangling_arms};
  std::mt19937 random(3000);
  test_support::FakeServices services;
  std::vector<int> yes(std::size(rows)), no(std::size(rows));
  for (int round = 0; round < 2000; ++round) {
    NetList nets;
    PseudoRegistry registry;
    int counter = 0;
    if (round % 2 == 0) {
      nets = random_nets(random);
    } else {
      GlobalState state = random_experiment(random);
      DiagramBuild build;
      build_diagram_tree(state, services, Board::Experiment, build);
      nets = build.prepared;
      make_pseudo_source(nets, ComponentTable(state.experiment_components), registry, counter);
    }
    ReductionBound bound(nets, registry);
    KeptNets kept(std::move(nets));
    OneBased<FreeCircuit> free_circuits;
    const auto compare = [&](int step) {
      for (std::size_t r = 0; r < std::size(rows); ++r) {
        bool kept_answer = false, fresh_answer = false;
        kept.on_index(
            [&](IndexedNets& indexed) {
              IdleTests fresh(indexed);
              fresh_answer = (fresh.*rows[r].may_act)(registry);
              return 0;
            },
            IndexChanges::InRecords);
        kept.on_list([&](IdleTests& idle) { return kept_answer = (idle.*rows[r].may_act)(registry); },
                     [](NetList&) { return 0; }, [](IdleTests&) {});
        ASSERT_EQ(kept_answer, fresh_answer) << rows[r].name << ", round " << round << ", step " << step;
        ++(kept_answer ? yes : no)[r];
      }
    };
    try {
      for (int step = 0; step < 6; ++step) {
        compare(step);
        if (HasFatalFailure()) return;
        switch (random() % 5) {
          case 0:
            kept.on_index([&](IndexedNets& indexed) { return merge_series(indexed, {}, registry, counter); },
                          IndexChanges::InRecords);
            break;
          case 3: {
            NetList plain = kept.list();
            const std::size_t records = registry.size();
            const First fire = firings[random() % std::size(firings)];
            if (const std::optional<TextRewrite> rewrite = fire(plain, registry, counter, std::nullopt))
              kept.rewrite(*rewrite, registry, records);
            break;
          }
          case 1:
            kept.on_index(
                [&](IndexedNets& indexed) { return merge_parallel(indexed, {}, registry, counter); },
                IndexChanges::InRecords);
            break;
          case 2:
            kept.on_index(
                [&](IndexedNets& indexed) { return prune_dead_ends(indexed, registry, &free_circuits); },
                IndexChanges::Untold);
            break;
          default:
            append_diagram_record(registry, counter, random() % 2 ? "!" : "-", {"电阻1∧"}, {"左"}, 1.0, 1.0);
            break;
        }
      }
    } catch (const ReductionBoundReached&) {
    }
  }
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    EXPECT_GT(yes[r], 500) << rows[r].name;
    EXPECT_GT(no[r], 500) << rows[r].name;
  }
}

}  // namespace
}  // namespace amp
