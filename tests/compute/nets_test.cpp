#include "compute/nets.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "compute/indexed_nets.h"
#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;

WireRecord wire(std::string a, std::string b) {
  WireRecord w;
  w.end_a = std::move(a);
  w.end_b = std::move(b);
  return w;
}

// The merge rule as written: merge the first pair i < j sharing a text,
// then start again from the first net.
void merge_nets_by_restart(NetList& nets) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 1; i <= nets.size() && !merged; ++i)
      for (std::size_t j = i + 1; j <= nets.size() && !merged; ++j) {
        Net kept;
        bool shared = false;
        for (const std::string& text : nets.at(j)) {
          if (list_contains_text(nets.at(i), text))
            shared = true;
          else
            kept.push_back(text);
        }
        if (!shared) continue;
        for (std::string& text : kept) nets.at(i).push_back(text);
        nets.erase(j);
        merged = true;
      }
  }
}

TEST(GroupWireNets, OneNetPerWireWithBothEndsAppendedAfterExistingNets) {
  OneBased<WireRecord> wires{wire("A∧", "B∨"), wire("", "C∧"), wire("C∨", ""), wire("D∧", "A∧")};
  NetList nets = net_list({{"X∧"}});
  group_wire_nets(wires, nets);
  EXPECT_EQ(nets, net_list({{"X∧"}, {"A∧", "B∨"}, {"D∧", "A∧"}}));
}

TEST(MergeNets, SwitchCircuitMergesIntoTwoNetsInOrder) {
  OneBased<WireRecord> wires{wire("电源1∧", "开关1∨"), wire("开关1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
  OneBased<ComponentRecord> parts{part("电源1", "电源"), part("开关1", "开关", 1), part("电灯1", "电灯")};
  NetList ammeter, nets;
  build_nets(wires, parts, 0, ammeter, nets);
  EXPECT_EQ(nets, net_list({{"电源1∧", "开关1∨", "开关1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}));
  EXPECT_TRUE(ammeter.empty());
}

TEST(MergeNets, SameResultAsRestartingAfterEveryMerge) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> text_of(1, 14);
  std::uniform_int_distribution<int> size_of(0, 3);
  for (int round = 0; round < 400; ++round) {
    NetList nets;
    const int count = 1 + round % 12;
    for (int n = 0; n < count; ++n) {
      Net net;
      // Small alphabet: shared texts, repeated texts within a net, empty nets.
      for (int k = size_of(random); k > 0; --k) net.push_back(std::to_string(text_of(random)) + "∧");
      nets.push_back(net);
    }
    NetList expected = nets;
    merge_nets_by_restart(expected);
    merge_nets(nets);
    ASSERT_EQ(nets, expected) << "round " << round;
  }
}

TEST(BuildNets, LinksOfComponentsInTheirState) {
  struct Case {
    ComponentRecord component;
    NetList expected;
  };
  const Case cases[] = {
      {part("开关1", "开关", 1), net_list({{"开关1∨", "开关1∧"}})},
      {part("开关1", "开关", 0), {}},
      {part("变阻器1", "变阻器", 0), net_list({{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧"}})},
      {part("变阻器1", "变阻器", 100), net_list({{"变阻器1左∨", "变阻器1右∧", "变阻器1右∨"}})},
      {part("变阻器1", "变阻器", 101), {}},
      {part("双掷开关1", "双掷", 1), net_list({{"双掷开关1左∧", "双掷开关1左∨", "双掷开关1右∧"}})},
      {part("双掷开关1", "双掷", 2), net_list({{"双掷开关1左∨", "双掷开关1右∧"}})},
      {part("电灯1", "电灯", -1), net_list({{"电灯1∨", "电灯1∧"}})},
      {part("电阻箱1", "电阻箱", 0, 0.0), net_list({{"电阻箱1∨", "电阻箱1∧"}})},
      {part("电阻箱1", "电阻箱", 0, 5.0), {}},
      {part("二极管1", "二极管", 1), net_list({{"二极管1∨", "二极管1∧"}})},
  };
  for (const Case& c : cases) {
    NetList ammeter, nets;
    build_nets({}, OneBased<ComponentRecord>{c.component}, 1, ammeter, nets);
    EXPECT_EQ(nets, c.expected) << c.component.name << " " << c.component.word4;
    EXPECT_EQ(ammeter, c.expected) << c.component.name;
  }
}

TEST(BuildNets, RheostatInTheMiddleJoinsOnlyItsSliderBar) {
  OneBased<WireRecord> wires{wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∨", "电源1∨")};
  NetList ammeter, nets;
  build_nets(wires, {part("变阻器1", "变阻器", 50, 50.0)}, 0, ammeter, nets);
  EXPECT_EQ(nets,
            net_list({{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1左∨", "变阻器1右∧"}}));
}

TEST(BuildNets, IdealAmmetersJoinTheMainNetsButNotTheAmmeterNets) {
  OneBased<WireRecord> wires{wire("电阻1∨", "理想电流表1∧"), wire("理想电流表1∨", "电阻2∧")};
  OneBased<ComponentRecord> parts{part("电阻1", "电阻"), part("理想电流表1", "流表双"),
                                  part("多用表1", "多用表", 18), part("电阻2", "电阻")};
  NetList ammeter, nets;
  build_nets(wires, parts, 1, ammeter, nets);
  EXPECT_EQ(nets, net_list({{"电阻1∨", "理想电流表1∧", "理想电流表1∨", "电阻2∧"}, {"多用表1∨", "多用表1∧"}}));
  EXPECT_EQ(ammeter, net_list({{"电阻1∨", "理想电流表1∧"}, {"理想电流表1∨", "电阻2∧"}}));
  build_nets(wires, parts, 0, ammeter, nets);
  EXPECT_TRUE(ammeter.empty());
}

// The reduction indexes the numbered list: every terminal and element must
// get the id it gets from the plain list, or the steps would meet them in
// another order; so too in tables kept from the last round's build and
// index.
TEST(BuiltNets, NumberedListIndexesAsThePlainList) {
  std::mt19937 random(11);
  const std::vector<std::string> texts = {"",       "电阻1∧", "电阻1∨", "电阻2∧", "电阻2∨", "开关1∧",
                                          "开关1∨", "电源1∧", "电源1∨", "电阻1",  "■电阻2∧"};
  std::uniform_int_distribution<std::size_t> text_of(0, texts.size() - 1);
  const OneBased<ComponentRecord> parts{part("电阻1", "电阻"), part("开关1", "开关", 1),
                                        part("电源1", "电源"), part("电阻2", "电阻")};
  NetsMemo memo;
  IndexedNets::Room room;
  for (int round = 0; round < 300; ++round) {
    OneBased<WireRecord> wires;
    for (int w = round % 9; w > 0; --w) wires.push_back(wire(texts[text_of(random)], texts[text_of(random)]));
    const auto built = memo.build(wires, std::make_shared<Wiring>(wires), ComponentTable(parts), 0);
    NetList ammeter, afresh;
    build_nets(wires, parts, 0, ammeter, afresh);
    ASSERT_EQ(built->main(), afresh) << "round " << round;
    const IndexedNets numbered(built->numbered_main, ReductionMode::MainSolve, 0, &room);
    const IndexedNets plain(built->main(), ReductionMode::MainSolve);
    ASSERT_EQ(numbered.net_list(), built->main()) << "round " << round;
    ASSERT_EQ(numbered.element_count(), plain.element_count()) << "round " << round;
    for (int e = 0; e < plain.element_count(); ++e)
      ASSERT_EQ(numbered.element_name(e), plain.element_name(e)) << "round " << round;
    for (const Net& net : built->main())
      for (const std::string& text : net) {
        const TerminalId t = plain.find(text);
        ASSERT_EQ(numbered.find(text), t) << text << " round " << round;
        ASSERT_EQ(numbered.other(t), plain.other(t)) << text << " round " << round;
      }
  }
}

}  // namespace
}  // namespace amp
