/*
 * Checks the two ways terminal texts leave or change in nets: substitution by pairs of old and new
 * text, and removal of the terminals of parts that do not conduct in their present state. Both
 * edit the nets in place and keep the order of what remains. A net that loses its last terminal
 * stays as an empty net, so the nets after it keep their numbers.
 */
#include "compute/net_substitution.h"

#include <gtest/gtest.h>

#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;
using testing::texts;

// An empty new text deletes the entry instead of renaming it.
TEST(SubstituteInNets, RenamesInPlaceAndDrops) {
  Net net = texts({"拟组件1∧", "电阻2∨", "电阻3∧"});
  substitute_in_nets(net, "电阻2∨", "拟组件2∧", "电阻3∧", "");
  EXPECT_EQ(net, texts({"拟组件1∧", "拟组件2∧"}));
}

// For "A∧" the first pair wins, so both copies become "X∧" and the later deletion is not reached.
TEST(SubstituteInNets, FirstMatchingPairDecidesAndEmptiedNetStays) {
  Net net = texts({"A∧", "B∧", "A∧"});
  substitute_in_nets(net, "A∧", "X∧", "A∧", "", "",
                     "B∧");  // an empty old text after the first matches nothing
  EXPECT_EQ(net, texts({"X∧", "B∧", "X∧"}));
  NetList nets = net_list({{"A∧"}, {"B∧", "C∨"}});
  substitute_in_all_nets(nets, "A∧", "", "C∨", "B∧");
  // Renaming "C∨" to a text already in the net leaves two copies; duplicates are not folded.
  EXPECT_EQ(nets, net_list({{}, {"B∧", "B∧"}}));
}

TEST(RemoveOpenElements, DropsWhatConductsNothing) {
  OneBased<ComponentRecord> parts{part("电灯1", "电灯", 5),  part("开关1", "开关", 0),
                                  part("开关2", "开关", 1),  part("理想电压表1", "压表双"),
                                  part("电压表2", "压表单"), part("二极管1", "二极管", 0)};
  NetList nets = net_list(
      {{"电灯1∨", "电阻1∧"}, {"电灯1∧"}, {"开关1∧", "开关2∧", "理想电压表1∨"}, {"电压表2∧", "二极管1∨"}});
  // Texts without a part in the table, such as "电阻1∧", stay. The kind decides for voltmeters: 压表双
  // goes, 压表单 stays.
  remove_open_elements(ReductionMode::MainSolve, ComponentTable(parts), nets);
  EXPECT_EQ(nets, net_list({{"电阻1∧"}, {}, {"开关2∧"}, {"电压表2∧"}}));
}

TEST(RemoveOpenElements, MultimeterProbesByRangeAndMode) {
  struct Case {
    int state;
    bool kept[3];  // main solve, resistance, ammeters
  };
  const Case cases[] = {{1, {false, true, false}},
                        {4, {false, true, true}},
                        {9, {false, true, false}},
                        {14, {false, true, false}},
                        {18, {true, true, true}}};
  constexpr ReductionMode kModes[] = {ReductionMode::MainSolve, ReductionMode::Resistance,
                                      ReductionMode::Ammeters};
  for (const Case& c : cases)
    for (int m = 0; m < 3; ++m) {
      NetList nets = net_list({{"多用表1∧", "R∧"}});
      remove_open_elements(
          kModes[m], ComponentTable(OneBased<ComponentRecord>{part("多用表1", "多用表", c.state)}), nets);
      // "R∧" belongs to no part and survives, so a size of 2 means the probe was kept.
      EXPECT_EQ(nets.at(1).size() == 2, c.kept[m]) << "state " << c.state << " mode " << m + 1;
    }
}

// State 1 keeps the left half, 3 the right and 2 neither; each call starts from a fresh copy
// because the nets are edited in place.
TEST(RemoveOpenElements, DoubleThrowSwitchKeepsOnlyItsClosedHalf) {
  const NetList before = net_list({{"S左∧", "S左∨", "S右∧"}, {"S右∨", "R∧"}});
  NetList nets = before;
  remove_open_elements(ReductionMode::MainSolve,
                       ComponentTable(OneBased<ComponentRecord>{part("S", "双掷", 1)}), nets);
  EXPECT_EQ(nets, net_list({{"S左∧", "S左∨"}, {"R∧"}}));
  nets = before;
  remove_open_elements(ReductionMode::MainSolve,
                       ComponentTable(OneBased<ComponentRecord>{part("S", "双掷", 3)}), nets);
  EXPECT_EQ(nets, net_list({{"S右∧"}, {"S右∨", "R∧"}}));
  nets = before;
  remove_open_elements(ReductionMode::MainSolve,
                       ComponentTable(OneBased<ComponentRecord>{part("S", "双掷", 2)}), nets);
  EXPECT_EQ(nets, net_list({{}, {"R∧"}}));
}

}  // namespace
}  // namespace amp
