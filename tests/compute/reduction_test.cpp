#include "compute/reduction.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "compute/indexed_nets.h"
#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;
using testing::texts;
using testing::with_roles;

TEST(Terminals, OtherTerminalAndJunctionMarks) {
  EXPECT_EQ(other_terminal("电源1∧"), "电源1∨");
  EXPECT_EQ(other_terminal("变阻器1左∨"), "变阻器1左∧");
  EXPECT_EQ(other_terminal("变阻器1◎"), "※§※");
  EXPECT_EQ(other_terminal(""), "※§※");
  EXPECT_EQ(is_junction_terminal("变阻器1◎"), 1);
  EXPECT_EQ(is_junction_terminal("双掷开关2○x"), 1);
  EXPECT_EQ(is_junction_terminal("电阻1∧"), 0);
  EXPECT_EQ(net_has_junction(texts({"A∧", "B●"})), 1);
  EXPECT_EQ(net_has_junction(texts({"A∧"})), 0);
}

// Which elements may merge in each mode, and which are the mode's own,
// known by their parts' kinds and roles: names that say otherwise (a
// resistor named like the source, the multimeter or an ideal ammeter) make
// no difference; the elements the computation made are known by the names
// it gave them.
TEST(ElementMayMerge, ByModeFromThePartsNotTheirNames) {
  constexpr ReductionMode kMain = ReductionMode::MainSolve, kResistance = ReductionMode::Resistance,
                          kAmmeters = ReductionMode::Ammeters, kDiagram = ReductionMode::Diagram;
  const OneBased<ComponentRecord> parts = with_roles(
      {part("电阻1", "电阻"), part("理想电流表2", "流表单"), part("理想电流计1", "流计单"),
       part("表X", "多用表"), part("理想电流表9", "电阻"), part("电源12", "电阻"), part("多用表7", "电阻")});
  struct Case {
    const char* terminal;
    ReductionMode mode;
    int flag;
    bool merges;
    bool own;
  };
  const Case cases[] = {
      {"电源1∧", kMain, 0, false, true},           {"电阻1∧", kMain, 0, true, false},
      {"多用表1∨", kMain, 0, true, false},         {"多用表1∨", kResistance, 0, false, true},
      {"电源1∧", kResistance, 0, true, false},     {"拟电源1∧", kDiagram, 0, false, true},
      {"电源1∧", kDiagram, 0, true, false},        {"电阻1∧", kAmmeters, 0, false, false},
      {"理想电流表2∧", kAmmeters, 0, true, false}, {"理想电流计1∨", kAmmeters, 0, true, false},
      {"拟组件7∧", kAmmeters, 0, true, false},     {"多用表1∧", kAmmeters, 0, false, false},
      {"多用表1∧", kAmmeters, 1, true, false},     {"表X∧", kAmmeters, 1, true, false},
      {"表X∧", kResistance, 0, true, false},       {"电源12∧", kMain, 0, true, false},
      {"多用表7∧", kAmmeters, 1, false, false},    {"理想电流表9∧", kAmmeters, 0, false, false},
  };
  for (const Case& c : cases) {
    IndexedNets nets(net_list({{c.terminal}}), c.mode, c.flag, terminal_table_of(ComponentTable(parts)));
    const TerminalId t = nets.find(c.terminal);
    EXPECT_EQ(nets.may_merge(t), c.merges) << c.terminal << " mode " << static_cast<int>(c.mode);
    EXPECT_EQ(nets.own(nets.element(t)), c.own) << c.terminal << " mode " << static_cast<int>(c.mode);
  }
}

TEST(TextLists, MakeContainsComponentsAndEmptyNets) {
  TextList list = texts({"old"});
  make_text_list(list, "a", "", "c");
  EXPECT_EQ(list, texts({"a"}));
  make_text_list(list, "a", "b", "c", "d", "e", "f", "g");
  EXPECT_EQ(list.size(), 7u);
  EXPECT_EQ(list_contains_text(list, "g"), 1);
  EXPECT_EQ(list_contains_text(list, "h"), 0);

  TextList names;
  components_in_nets(net_list({{"B∨", "变阻器1左∧"}, {}, {"A∧", "B∧", "变阻器1右∨"}}), names);
  EXPECT_EQ(names, texts({"B", "变阻器1左", "A", "变阻器1右"}));

  NetList nets = net_list({{}, {"A∧"}, {}, {"B∧"}});
  EXPECT_EQ(drop_empty_nets(nets), 1);
  EXPECT_EQ(nets, net_list({{"A∧"}, {"B∧"}}));
  EXPECT_EQ(drop_empty_nets(nets), 0);
}

TEST(DiagramUnits, PseudoComponentsByNumberRealElementsOne) {
  PseudoRegistry registry;
  registry.push_back({"拟电源1", "*", {}, {}, 0.0, 4.0, 1.0});
  registry.push_back({"拟组件2", "|", {}, {}, 0.0, 1.5, 2.0});
  EXPECT_EQ(pseudo_component_width("拟组件2", registry), 1.5);
  EXPECT_EQ(pseudo_component_height("拟组件2∧", registry), 2.0);
  EXPECT_EQ(pseudo_component_width("拟电源1", registry), 4.0);
  EXPECT_EQ(pseudo_component_width("电阻1", registry), 1.0);
  EXPECT_EQ(pseudo_component_height("变阻器1左", registry), 1.0);
  // A number no step made counts as a real element instead of stopping the program.
  EXPECT_EQ(pseudo_component_width("拟组件3", registry), 1.0);
  EXPECT_EQ(pseudo_component_height("拟组件0∧", registry), 1.0);
  EXPECT_EQ(pseudo_component_width("拟电源99999999999", registry), 1.0);
  EXPECT_EQ(max_with_tolerance(1.0, 1.00000005), 1.0);
  EXPECT_EQ(max_with_tolerance(1.0, 1.5), 1.5);
  EXPECT_EQ(max_with_tolerance(2.0, 1.5), 2.0);
  int counter = 2;
  EXPECT_EQ(next_pseudo_name(counter), "拟组件3");
  EXPECT_EQ(counter, 3);
  for (const int before : {9, 99, 998, 999, 2147483646}) {
    counter = before;
    EXPECT_EQ(next_pseudo_name(counter), "拟组件" + std::to_string(before + 1));
  }
}

// An emptied registry keeps its records and writes the next ones over
// them: each must then read as the record a new registry makes, in every
// mode, whatever the kept one held (a name a member's look-up could find,
// a long name, a template's sides and units, three members).
TEST(PseudoRegistry, RecordsWrittenOverKeptOnesReadAsNew) {
  const OneBased<ComponentRecord> parts{testing::part("电阻1", "电阻", 0, 12),
                                        testing::part("电阻2", "电阻", 0, 4)};
  const ComponentTable table(parts);
  const MemberElements three(std::vector<ElementRef>{{0, 1, {}}, {0, 2, {}}, {0, 0, {}, true}});
  const PseudoComponentRecord named_2{"拟组件2", "-", texts({"A∧", "B∨"}), {}, 5.0, 0, 0, three};
  const PseudoComponentRecord long_named{
      "拟组件123456789", "≡", texts({"A∧"}), texts({"左"}), 0, 2.0, 3.0, three};
  const std::string_view first[] = {"电阻1", "拟组件2"};
  const std::string_view second[] = {"电阻2", "拟组件1"};
  const ElementRef second_known[] = {{0, 2, {}}, {1, 0, {}}};
  for (const ReductionMode mode :
       {ReductionMode::MainSolve, ReductionMode::Ammeters, ReductionMode::Diagram}) {
    PseudoRegistry kept{named_2, long_named, long_named};
    kept.clear();
    PseudoRegistry fresh;
    for (PseudoRegistry* registry : {&kept, &fresh}) {
      append_pseudo_record(*registry, "拟组件1", "-", texts({"电阻1∧", "拟组件2∨"}), first, {}, mode, table,
                           1.5, 2.0);
      append_pseudo_record(*registry, "拟组件2", "|", texts({"电阻2∧", "拟组件1∨"}), second, second_known,
                           mode, table, 2.5, 1.0);
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept, fresh) << static_cast<int>(mode);
  }
  // A copy holds the records only, and a registry moved from is empty.
  PseudoRegistry kept{long_named, long_named};
  kept.clear();
  kept.push_back(named_2);
  PseudoRegistry copy = kept;
  EXPECT_EQ(copy, PseudoRegistry{named_2});
  PseudoRegistry moved = std::move(copy);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): what it holds is the point
  EXPECT_EQ(moved.size(), 1u);
}

}  // namespace
}  // namespace amp
