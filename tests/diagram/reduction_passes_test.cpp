#include <gtest/gtest.h>

#include <random>
#include <string>

#include "diagram/arm_absorption.h"
#include "diagram/dangling_arms.h"
#include "diagram/dangling_parts.h"
#include "diagram/three_terminal_group.h"

namespace amp {
namespace {

// A registry holding the pseudo source, as every pass finds it.
struct PassFixture {
  PseudoRegistry registry{{"拟电源1", "*", {"", "电源1∧", ""}, {}, 0.0, 1.0, 1.0}};
  int counter = 1;
  const PseudoComponentRecord& last() const { return registry.back(); }
};

// The node index the passes keep answers as the plain scans do, on random
// node lists with lone texts, repeats and empty nodes.
TEST(SelfLoopAndDangling, IndexedNodeTestsMatchThePlainScans) {
  std::mt19937 random(35);
  const auto text = [&] { return "电阻" + std::to_string(random() % 5) + (random() % 2 ? "∧" : "∨"); };
  for (int round = 0; round < 300; ++round) {
    NetList nets;
    for (int n = static_cast<int>(random() % 7); n > 0; --n) {
      Net net;
      for (int t = static_cast<int>(random() % 4); t > 0; --t) net.push_back(text());
      nets.push_back(std::move(net));
    }
    const NodesOfText index(nets);
    for (int probe = 0; probe < 10; ++probe) {
      const std::string a = text(), b = text();
      ASSERT_EQ(far_end_state(nets, index, a), far_end_state(nets, a)) << "round " << round << " " << a;
      ASSERT_EQ(nodes_join(index, a, b), nodes_join(nets, a, b)) << "round " << round << " " << a << " " << b;
    }
  }
}

TEST(SelfLoopAndDangling, SelfLoopedElementDanglesAndDanglingPartsFold) {
  PassFixture f;
  NetList nets{{"电阻1∧", "电阻1∨"}, {"拟电源1∧", "拟电源1∨"}};
  EXPECT_EQ(reduce_self_looped_part(nets, f.registry, f.counter), 1);
  EXPECT_EQ(f.last().operator_code, "@");
  EXPECT_DOUBLE_EQ(f.last().width_units, 1.25);
  EXPECT_EQ(nets.at(1), (Net{"拟组件2∧"}));
  EXPECT_EQ(far_end_state(nets, "拟组件2∧"), 1);

  // Three members of widths 1, 2, 1: width 2.25, height 3.
  f.registry.push_back({"拟组件3", "-", {"a∧", "b∧"}, {""}, 0.0, 2.0, 1.0});
  f.counter = 3;
  NetList node{{"拟电源1∧", "电阻2∧", "拟组件3∧", "电阻4∧", "x∧"}, {"x∨", "拟电源1∨"}, {"电阻2∨"}};
  EXPECT_EQ(reduce_dangling_parts(node, f.registry, f.counter), 1);
  EXPECT_EQ(f.last().operator_code, "&");
  EXPECT_EQ(f.last().members, (TextList{"电阻2∧", "拟组件3∧", "电阻4∧"}));
  EXPECT_DOUBLE_EQ(f.last().width_units, 2.25);
  EXPECT_DOUBLE_EQ(f.last().height_units, 3.0);
  EXPECT_EQ(node, (NetList{{"拟电源1∧", "拟组件4∧", "x∧"}, {"x∨", "拟电源1∨"}, {}}));
  NetList two{{"电阻1∧", "电阻2∧"}};
  EXPECT_EQ(reduce_dangling_parts(two, f.registry, f.counter), 0);
}

TEST(DanglingArms, ArmsOnTheSliderAndOnOneEnd) {
  PassFixture f;
  NetList slider{{"变阻器1○", "拟电源1∧"}, {"变阻器1●", "拟电源1∨"}, {"变阻器1◎", "电阻1∧"}, {"电阻1∨"}};
  EXPECT_EQ(reduce_dangling_arms(slider, f.registry, f.counter), 1);
  EXPECT_EQ(f.last().operator_code, "$");
  EXPECT_EQ(f.last().members, (TextList{"变阻器1○", "电阻1∧"}));
  EXPECT_DOUBLE_EQ(f.last().width_units, 2.75);
  EXPECT_DOUBLE_EQ(f.last().height_units, 2.0);
  EXPECT_EQ(slider, (NetList{{"拟组件2∧", "拟电源1∧"}, {"拟组件2∨", "拟电源1∨"}, {}, {}}));

  // A later arm at the "∨" end turns the "$" into a "~" of the same name.
  slider.at(2) = {"拟组件2∨", "电阻2∧"};
  slider.at(3) = {"电阻2∨"};
  EXPECT_EQ(extend_dangling_arm_records(slider, f.registry, f.counter), 1);
  EXPECT_EQ(f.registry.size(), 2u);
  EXPECT_EQ(f.last().operator_code, "~");
  // As wide as the one-step "~": the drawing starts a quarter unit in.
  EXPECT_DOUBLE_EQ(f.last().width_units, 2.25);

  PassFixture g;
  NetList both{{"变阻器1◎", "拟电源1∧"}, {"变阻器1○", "电阻1∧"}, {"电阻1∨"}, {"变阻器1●", "电阻2∧"}};
  EXPECT_EQ(reduce_dangling_arms(both, g.registry, g.counter), 1);
  EXPECT_EQ(g.last().operator_code, "^");
  EXPECT_DOUBLE_EQ(g.last().width_units, 2.5);
  EXPECT_DOUBLE_EQ(g.last().height_units, 2.125);
  EXPECT_EQ(both, (NetList{{"拟组件2∧", "拟电源1∧"}, {}, {}, {}}));

  EXPECT_DOUBLE_EQ(max_of_five_reals(1.0, 1.00000005), 1.0);
  EXPECT_DOUBLE_EQ(max_of_five_reals(1.0, 1.2), 1.2);
  EXPECT_DOUBLE_EQ(max_of_five_reals(-2.0, -3.0), 0.0);
}

TEST(ThreeTerminalGroup, ParallelRheostatsGroupAndGroupsMerge) {
  PassFixture f;
  NetList nets{{"拟电源1∧", "变阻器1○", "变阻器2●", "变阻器3○"},
               {"拟电源1∨", "变阻器1●", "变阻器2○", "变阻器3●"},
               {"变阻器1◎", "变阻器2◎", "变阻器3◎", "电阻1∧"},
               {"电阻1∨", "x∧"}};
  EXPECT_EQ(reduce_three_terminal_group(nets, f.registry, f.counter), 1);
  ASSERT_EQ(f.registry.size(), 3u);
  EXPECT_EQ(f.registry.at(2).members, (TextList{"变阻器1○", "变阻器2●"}));  // crossed
  EXPECT_EQ(f.last().operator_code, "≡");
  EXPECT_EQ(f.last().members, (TextList{"变阻器1○", "变阻器2●", "变阻器3○"}));
  EXPECT_DOUBLE_EQ(f.last().width_units, 3.5);
  EXPECT_DOUBLE_EQ(f.last().height_units, 3.25);
  EXPECT_EQ(nets.at(3), (Net{"拟组件3◎", "电阻1∧"}));

  // A group whose slider node holds nothing else becomes "\".
  PassFixture g;
  NetList lone{
      {"拟电源1∧", "变阻器1○", "变阻器2○"}, {"拟电源1∨", "变阻器1●", "变阻器2●"}, {"变阻器1◎", "变阻器2◎"}};
  EXPECT_EQ(reduce_three_terminal_group(lone, g.registry, g.counter), 1);
  EXPECT_EQ(g.last().operator_code, "\\");
  EXPECT_DOUBLE_EQ(g.last().width_units, 2.5);
  EXPECT_EQ(lone, (NetList{{"拟电源1∧", "拟组件2∧"}, {"拟电源1∨", "拟组件2∨"}, {}}));

  // Only "≡" records are groups: an absorbed part in parallel with a
  // rheostat has no staircase of real parts and is left to other passes.
  PassFixture h;
  h.registry.push_back({"拟组件2", "┿", {"变阻器1○", "电阻1∧"}, {"左"}, 0.0, 1.5, 2.0});
  h.counter = 2;
  NetList absorbed{{"拟电源1∧", "拟组件2○", "变阻器2○"},
                   {"拟电源1∨", "拟组件2●", "变阻器2●"},
                   {"拟组件2◎", "变阻器2◎", "x∧"}};
  const NetList before = absorbed;
  EXPECT_EQ(reduce_three_terminal_group(absorbed, h.registry, h.counter), 0);
  EXPECT_EQ(absorbed, before);
  EXPECT_EQ(h.registry.size(), 2u);
}

// Pairing only parts whose sliders share a node, through an index, builds
// the groups that pairing every two parts over every node builds: on random
// nodes of four rheostats' terminals and a few lamp ends, in random order.
TEST(ThreeTerminalGroup, PairingJoinedSlidersMatchesPairingEveryPart) {
  std::mt19937 random(107);
  int built = 0;
  for (int round = 0; round < 3000; ++round) {
    NetList nets(3 + random() % 4);
    for (int part = 1; part <= 4; ++part)
      for (const char* mark : {"○", "◎", "●"})
        if (random() % 8 != 0)
          nets.at(1 + random() % nets.size()).push_back("变阻器" + std::to_string(part) + mark);
    for (int lamp = static_cast<int>(random() % 4); lamp > 0; --lamp)
      nets.at(1 + random() % nets.size())
          .push_back("电灯" + std::to_string(lamp) + (random() % 2 ? "∧" : "∨"));
    NetList every = nets;
    PassFixture indexed, plain;
    const int acted = reduce_three_terminal_group(nets, indexed.registry, indexed.counter);
    ASSERT_EQ(acted, reduce_three_terminal_group_reading_every_pair(every, plain.registry, plain.counter))
        << "round " << round;
    ASSERT_EQ(nets, every) << "round " << round;
    ASSERT_EQ(indexed.registry.list(), plain.registry.list()) << "round " << round;
    built += acted;
  }
  EXPECT_GT(built, 150);
}

TEST(ArmAbsorption, ElementsAcrossTerminalPairsFoldIntoThePart) {
  PassFixture f;
  NetList nets{{"拟电源1∧", "变阻器1○", "电阻1∧", "电阻2∧"},
               {"拟电源1∨", "变阻器1●", "电阻1∨", "电阻3∧"},
               {"变阻器1◎", "电阻2∨", "电阻3∨", "x∧"}};
  EXPECT_EQ(absorb_arm_into_three_terminal_part(nets, f.registry, f.counter), 1);
  EXPECT_EQ(f.last().operator_code, "╂");
  EXPECT_EQ(f.last().members, (TextList{"变阻器1○", "电阻1∧", "电阻2∧", "电阻3∨"}));
  EXPECT_DOUBLE_EQ(f.last().width_units, 3.5);
  EXPECT_DOUBLE_EQ(f.last().height_units, 3.375);
  EXPECT_EQ(nets, (NetList{{"拟电源1∧", "拟组件2○"}, {"拟电源1∨", "拟组件2●"}, {"拟组件2◎", "x∧"}}));
  NetList none{{"电阻1∧", "电阻2∧"}};
  EXPECT_EQ(absorb_arm_into_three_terminal_part(none, f.registry, f.counter), 0);
}

}  // namespace
}  // namespace amp
