/*
 * Checks the steps that turn board wiring into nets, lists of terminal texts made of a part's name
 * and a closing mark, and prepare them for reduction. Junctions are merged, marks renamed, repeats
 * dropped, nodes away from the source removed, three-terminal parts classified and the source
 * wrapped with its switches into 拟电源1. These functions edit the net list in place, so expected
 * values cover the order of nodes and texts and any node left empty. Two tests with random nets
 * compare the result with a plainer way of computing it.
 */
#include "diagram/diagram_nets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "diagram/diagram_builder.h"
#include "diagram/diagram_registry.h"
#include "diagram/three_terminal_cases.h"
#include "model/terminals.h"
#include "model/text.h"
#include "support/board_records.h"
#include "support/fake_services.h"

namespace amp {
namespace {

JunctionNodeRecord junction(OneBased<int> starting, OneBased<int> ending, TextList terminals) {
  JunctionNodeRecord record;
  record.starting_wires = std::move(starting);
  record.ending_wires = std::move(ending);
  record.terminals = std::move(terminals);
  return record;
}

// Only the number matters here: the junctions name the wires they hold by it, and the wire's own
// terminal texts stay empty.
WireRecord drawing_wire(int number) {
  WireRecord wire;
  wire.number = number;
  return wire;
}

// Wire 1 ties junctions 1, 2 and 3, and wire 2 ties 3 to 4, so the fourth reaches the first only
// through the third. The fifth holds no wire and stays as an empty node of its own.
TEST(DiagramNets, DrawingJunctionsOnOneWireCollapseIntoTheFirst) {
  const OneBased<JunctionNodeRecord> junctions{junction({1}, {}, {"电阻1∧"}), junction({}, {1}, {"电灯1∨"}),
                                               junction({2}, {1}, {"电源1∧"}), junction({}, {2}, {"开关1∨"}),
                                               junction({}, {}, {})};
  NetList nets;
  build_drawing_node_list({drawing_wire(1), drawing_wire(2)}, junctions, nets);
  EXPECT_EQ(nets, (NetList{{"电阻1∧", "电灯1∨", "电源1∧", "开关1∨"}, {}}));
}

// Both 左∨ and 右∧ become ◎, since they are two posts of the one slider, so ◎ may then stand twice
// in a node. Each occurrence in a text is replaced, not just the last, and two-terminal texts are
// left alone.
TEST(DiagramNets, FourHalfMarksBecomeThree) {
  Net net{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "左∧左∧1左∧", "电阻1∧"};
  rename_four_terminal_marks(net);
  EXPECT_EQ(net, (Net{"变阻器1○", "变阻器1◎", "变阻器1◎", "变阻器1●", "○○1○", "电阻1∧"}));
}

// An empty text counts like any other: of two, the first stays.
TEST(DiagramNets, RepeatedTextsGoAndTheFirstPlacesStay) {
  const std::vector<std::pair<Net, Net>> cases{
      {{"电阻1∧", "电阻2∧"}, {"电阻1∧", "电阻2∧"}},
      {{"电阻1∧", "电阻2∧", "电阻1∧", "电阻3∨", "电阻2∧"}, {"电阻1∧", "电阻2∧", "电阻3∨"}},
      {{"电阻1∧", "", ""}, {"电阻1∧", ""}},
      {{}, {}},
  };
  // The pair is copied because the call edits net in place while the table is const.
  for (auto [net, kept] : cases) {
    drop_repeated_texts(net);
    EXPECT_EQ(net, kept);
  }
}

// Nodes are linked through elements, not only through equal terminals: 电灯1∨ beside the source
// brings in the node of 电灯1∧, and that one brings in 电阻1. The first node therefore comes last in
// the result, as 电阻1 is reached only after it has been passed over once.
TEST(DiagramNets, OnlyTheSourceNetworkIsKept) {
  NetList nets{{"电阻1∧", "电阻2∧"}, {"电灯1∨", "电源1∨"}, {"电灯1∧", "电阻1∨"}, {"电阻3∧", "电阻3∨"}};
  keep_source_connected_nodes(nets, "电源1");
  EXPECT_EQ(nets, (NetList{{"电灯1∨", "电源1∨"}, {"电灯1∧", "电阻1∨"}, {"电阻1∧", "电阻2∧"}}));
  NetList unrelated{{"电阻1∧", "电阻2∧"}};
  keep_source_connected_nodes(unrelated, "电源1");
  EXPECT_TRUE(unrelated.empty());
}

// The plain sweeps the indexed search replaces: scan the pending nodes again
// and again, taking each one that shares an element with those reached.
NetList source_network_by_sweeps(NetList pending) {
  // Names grow during a sweep, so a node can join through one taken just before it in the same
  // pass. The order of kept depends on this, and the tested function must give the same order.
  TextList names{"电源1"};
  NetList kept;
  for (bool found = true; found;) {
    found = false;
    NetList rest;
    for (Net& net : pending) {
      const bool joined = std::any_of(net.begin(), net.end(), [&](const std::string& text) {
        return list_contains_text(names, component_of_terminal(text)) == 1;
      });
      // A node without texts matches nothing, so it is never taken, and it falls away at the end
      // with the rest of pending.
      if (!joined) {
        rest.push_back(std::move(net));
        continue;
      }
      for (const std::string& text : net)
        if (!list_contains_text(names, component_of_terminal(text)))
          names.push_back(component_of_terminal(text));
      kept.push_back(std::move(net));
      found = true;
    }
    // Nodes passed over keep their order for the next sweep. Each sweep that takes a node shortens
    // pending, so the loop ends.
    pending = std::move(rest);
  }
  return kept;
}

TEST(DiagramNets, SourceNetworkMatchesRepeatedSweepsOnRandomNodes) {
  // The fixed seed lets a failing round be run again.
  std::mt19937 random(35);
  for (int round = 0; round < 300; ++round) {
    const int elements = 1 + static_cast<int>(random() % 12);
    const auto element = [&] {
      const int k = static_cast<int>(random() % (elements + 1));
      return k == 0 ? std::string("电源1") : "电阻" + std::to_string(k);
    };
    NetList nets;
    const int nodes = static_cast<int>(random() % 14);
    for (int n = 0; n < nodes; ++n) {
      Net net;
      // Nodes hold zero to three texts, so empty nodes and repeated terminals occur too.
      for (int t = static_cast<int>(random() % 4); t > 0; --t)
        net.push_back(element() + (random() % 2 ? "∧" : "∨"));
      nets.push_back(std::move(net));
    }
    // The sweeps work on a copy, so nets is still whole for the call below.
    const NetList expected = source_network_by_sweeps(nets);
    keep_source_connected_nodes(nets, "电源1");
    ASSERT_EQ(nets, expected) << "round " << round;
  }
}

TEST(DiagramNets, NodeTests) {
  TextList parts;
  collect_three_terminal_parts({{"变阻器1○", "电阻1∧"}, {"变阻器1◎", "双掷开关1●"}, {"变阻器1●"}}, parts);
  EXPECT_EQ(parts, (TextList{"变阻器1", "双掷开关1"}));
  EXPECT_EQ(swap_end_mark("变阻器1○"), "变阻器1●");
  EXPECT_EQ(swap_end_mark("变阻器1●"), "变阻器1○");
  EXPECT_EQ(swap_end_mark("变阻器1◎"), "变阻器1◎");
  EXPECT_EQ(node_has_three_terminal_mark({"电阻1∧", "变阻器1●"}, "变阻器1"), 1);
  // The whole name must match: 变阻器1 is only a prefix of 变阻器12.
  EXPECT_EQ(node_has_three_terminal_mark({"变阻器12●"}, "变阻器1"), 0);
  // Both given terminals must be in the node, or the answer is empty, as on the next line. With
  // two other texts present, the later one is returned.
  EXPECT_EQ(third_terminal_of_node("A∧", "B∨", {"A∧", "C∧", "B∨", "D∨"}), "D∨");
  EXPECT_EQ(third_terminal_of_node("A∧", "B∨", {"A∧", "C∧", "D∨"}), "");
  EXPECT_EQ(has_lone_pseudo_source_terminal({{"拟电源1∧", "拟电源1∨"}}), 0);
  EXPECT_EQ(has_lone_pseudo_source_terminal({{"电阻1∧"}, {"拟电源1∨"}}), 1);
}

// One row per wiring of a rheostat's three terminals (P = 变阻器1).
struct CaseExample {
  NetList nets;
  // In case 2, variant 1 means the slider shares its node with ○, and 0 with ●. In case 4, it is 1
  // when ○ is wired and 0 when only ● is. In case 5, free_end is 1 when ● is the end left out and
  // 0 when it is ○.
  int case_number, variant, free_end;
  NetList rewritten;
};

TEST(ThreeTerminalCases, EveryWiringGetsItsCaseAndRewrite) {
  // Case 0 has the marks in three separate nodes and keeps them. The others fall back to two
  // terminals: 1 has all marks in one node, 2 the slider with one end, 3 both ends together, 4 no
  // slider, 5 the slider and one end, 6 the slider alone. In 2 and 5 the slider's node gets ∧; in
  // 3 the joined ends get it.
  const CaseExample examples[] = {
      {{{"变阻器1○", "a∧"}, {"变阻器1◎", "b∧"}, {"变阻器1●", "c∧"}},
       0,
       0,
       0,
       {{"变阻器1○", "a∧"}, {"变阻器1◎", "b∧"}, {"变阻器1●", "c∧"}}},
      {{{"变阻器1○", "变阻器1◎", "变阻器1●", "a∧"}}, 1, 0, 0, {{"变阻器1∧", "a∧"}}},
      {{{"变阻器1○", "变阻器1◎", "a∧"}, {"变阻器1●", "b∧"}},
       2,
       1,
       0,
       {{"变阻器1∧", "a∧"}, {"变阻器1∨", "b∧"}}},
      {{{"变阻器1○", "a∧"}, {"变阻器1◎", "变阻器1●"}}, 2, 0, 0, {{"变阻器1∨", "a∧"}, {"变阻器1∧"}}},
      {{{"变阻器1○", "变阻器1●"}, {"变阻器1◎", "a∧"}}, 3, 0, 0, {{"变阻器1∧"}, {"变阻器1∨", "a∧"}}},
      {{{"变阻器1○", "a∧"}, {"变阻器1●", "b∧"}}, 4, 1, 0, {{"变阻器1∧", "a∧"}, {"变阻器1∨", "b∧"}}},
      {{{"变阻器1○", "a∧"}}, 4, 1, 0, {{"变阻器1∧", "a∧"}}},
      {{{"变阻器1●", "a∧"}}, 4, 0, 0, {{"变阻器1∧", "a∧"}}},
      {{{"变阻器1○", "a∧"}, {"变阻器1◎", "b∧"}}, 5, 0, 1, {{"变阻器1∨", "a∧"}, {"变阻器1∧", "b∧"}}},
      {{{"变阻器1◎", "a∧"}, {"变阻器1●", "b∧"}}, 5, 0, 0, {{"变阻器1∧", "a∧"}, {"变阻器1∨", "b∧"}}},
      {{{"双掷开关1◎", "a∧"}}, 6, 0, 0, {{"双掷开关1∧", "a∧"}}},
  };
  for (const CaseExample& example : examples) {
    NetList nets = example.nets;
    OneBased<ThreeTerminalCase> cases;
    // The result counts the parts that keep three terminals, so only the case 0 row gives 1.
    EXPECT_EQ(classify_three_terminal_parts(nets, cases), example.case_number == 0 ? 1 : 0);
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases.at(1).case_number, example.case_number) << example.nets.at(1).at(1);
    EXPECT_EQ(cases.at(1).variant, example.variant);
    EXPECT_EQ(cases.at(1).free_end, example.free_end);
    EXPECT_EQ(nets, example.rewritten) << "case " << example.case_number;
  }
  NetList plain{{"电阻1∧", "电源1∧"}};
  OneBased<ThreeTerminalCase> none;
  EXPECT_EQ(classify_three_terminal_parts(plain, none), 0);
  EXPECT_TRUE(none.empty());
}

// Up to eight nodes holding the marks of up to four parts, their ends and
// other texts, a mark now and then twice in one node or not at a text's end:
// reading each part only in the nodes that hold its marks gives the cases and
// rewrites that reading every node gives.
TEST(ThreeTerminalCases, ReadingTheHoldingNodesMatchesReadingEveryNode) {
  std::mt19937 random(3107);
  // "○x" carries a mark that does not close the text.
  static const char* const kTexts[] = {"○", "◎", "●", "∧", "∨", "○x"};
  for (int round = 0; round < 3000; ++round) {
    NetList nets;
    const int parts = 1 + static_cast<int>(random() % 4);
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) {
      Net net;
      for (int t = static_cast<int>(random() % 5); t > 0; --t)
        net.push_back(random() % 5 ? "变阻器" + std::to_string(random() % parts) + kTexts[random() % 6]
                                   : "电灯" + std::to_string(random() % 3) + "∧");
      nets.push_back(std::move(net));
    }
    // Taken before the call, which rewrites nets.
    NetList plain = nets;
    OneBased<ThreeTerminalCase> cases, plain_cases;
    const int kept = classify_three_terminal_parts(nets, cases);
    TextList names;
    // Names are collected before any rewrite, because a part reduced to ∧ and ∨ has no mark left
    // to be found by.
    collect_three_terminal_parts(plain, names);
    std::vector<std::size_t> every_node(plain.size());
    // Node numbers count from 1, as the one-based lists do. They are made once, so they rely on
    // rewrites leaving the nodes in place.
    for (std::size_t i = 0; i < every_node.size(); ++i) every_node[i] = i + 1;
    int plain_kept = 0;
    for (const std::string& name : names)
      plain_kept += classify_three_terminal_part(plain, name, every_node, plain_cases);
    ASSERT_EQ(nets, plain) << "round " << round;
    ASSERT_EQ(kept, plain_kept) << "round " << round;
    ASSERT_EQ(cases, plain_cases) << "round " << round;
  }
}

// The parts the pseudo source's nets below name.
OneBased<ComponentRecord> source_switches_and_lamp() {
  return {test_support::part("电源1", "电源"), test_support::part("开关1", "开关"),
          test_support::part("开关2", "开关"), test_support::part("电灯1", "电灯")};
}

TEST(PseudoSource, TakesInTheSwitchAloneAtEitherSourceTerminal) {
  NetList nets{{"电源1∧", "开关1∨"}, {"开关1∧", "电灯1∧"}, {"电灯1∨", "开关2∧"}, {"开关2∨", "电源1∨"}};
  PseudoRegistry registry;
  int counter = 0;
  const OneBased<ComponentRecord> parts = source_switches_and_lamp();
  make_pseudo_source(nets, ComponentTable(parts), registry, counter);
  EXPECT_EQ(counter, 1);
  ASSERT_EQ(registry.size(), 1u);
  EXPECT_EQ(registry.at(1).name, "拟电源1");
  EXPECT_EQ(registry.at(1).operator_code, "*");
  // Each member is named by its terminal on the ∧ side: 开关1 by its outer end, 开关2 by the end that
  // touches the source. Three members of one unit each give the width 3.
  EXPECT_EQ(registry.at(1).members, (TextList{"开关1∧", "电源1∧", "开关2∨"}));
  EXPECT_DOUBLE_EQ(registry.at(1).width_units, 3.0);
  // The nodes between switch and source are emptied but keep their places; the switches' outer
  // ends become the terminals of 拟电源1.
  EXPECT_EQ(nets, (NetList{{}, {"拟电源1∧", "电灯1∧"}, {"电灯1∨", "拟电源1∨"}, {}}));
}

TEST(PseudoSource, SwitchAcrossTheSourceIsTakenInOnceAndThreeTextNodesTakeNothing) {
  NetList across{{"电源1∧", "开关1∨"}, {"开关1∧", "电源1∨"}};
  PseudoRegistry registry;
  int counter = 0;
  const OneBased<ComponentRecord> parts = source_switches_and_lamp();
  make_pseudo_source(across, ComponentTable(parts), registry, counter);
  // 开关1 is taken in at ∧, which leaves 拟电源1∧ beside the source's ∨, so the slot on the right stays
  // empty and the width is 1 + 1.
  EXPECT_EQ(registry.at(1).members, (TextList{"开关1∧", "电源1∧", ""}));
  EXPECT_DOUBLE_EQ(registry.at(1).width_units, 2.0);
  EXPECT_EQ(across, (NetList{{}, {"拟电源1∧", "拟电源1∨"}}));

  // The lamp branches off between switch and source, so the switch is not simply in series with
  // the source and must stay outside.
  NetList three{{"电源1∧", "开关1∨", "电灯1∧"}, {"开关1∧", "电灯1∨", "电源1∨"}};
  PseudoRegistry second;
  // The counter supplies the number in the name, so it starts over for the new registry to give
  // 拟电源1 again.
  counter = 0;
  make_pseudo_source(three, ComponentTable(parts), second, counter);
  EXPECT_EQ(second.at(1).members, (TextList{"", "电源1∧", ""}));
  EXPECT_DOUBLE_EQ(second.at(1).width_units, 1.0);
  EXPECT_EQ(three, (NetList{{"拟电源1∧", "开关1∨", "电灯1∧"}, {"开关1∧", "电灯1∨", "拟电源1∨"}}));
}

TEST(OperatorCodes, AlphabetHoldsEachCodeOnceAsOneCharacter) {
  const auto codes = operator_codes();
  EXPECT_EQ(codes.size(), 182u);
  std::size_t pair_rules = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Counted in characters, not bytes: a code such as ≡ takes three bytes in UTF-8.
    EXPECT_EQ(char_count(codes[i].code), 1u) << codes[i].code;
    EXPECT_LE(gbk_size(codes[i].code), 2u);
    // Comparing addresses shows up repeats, since a lookup can return only one of two equal
    // entries.
    EXPECT_EQ(find_operator_code(codes[i].code), &codes[i]) << "duplicate " << codes[i].code;
    if (codes[i].producer == "reduce_three_terminal_pairs") ++pair_rules;
  }
  EXPECT_EQ(pair_rules, 140u);
  EXPECT_EQ(find_operator_code("≡")->terminals, CodeTerminals::ThreeTerminal);
  EXPECT_EQ(find_operator_code("x"), nullptr);
}

// A switch is known by its kind: one a pupil renamed is taken in at the
// source, a lamp named like a switch is not.
TEST(PseudoSource, TakesInSwitchesByTheirKindNotTheirNames) {
  GlobalState state;
  state.experiment_components = {test_support::part("电源1", "电源"), test_support::part("K1", "开关"),
                                 test_support::part("电灯1", "电灯"), test_support::part("开关9", "电灯")};
  state.experiment_wires = {test_support::wire("电源1∧", "K1∨"), test_support::wire("K1∧", "电灯1∧"),
                            test_support::wire("电灯1∨", "开关9∧"), test_support::wire("开关9∨", "电源1∨")};
  test_support::FakeServices services;
  DiagramBuild build;
  build_diagram_tree(state, services, Board::Experiment, build);
  ASSERT_FALSE(build.registry.empty());
  // 开关9 stands alone beside 电源1∨, where a switch would be taken in, but its kind is 电灯, so the
  // third slot stays empty.
  EXPECT_EQ(build.registry.at(1).members, (TextList{"K1∧", "电源1∧", ""}));
}

}  // namespace
}  // namespace amp
