#include "diagram/free_circuits.h"

#include <gtest/gtest.h>

#include <string>

namespace amp {
namespace {

PseudoComponentRecord entry(std::string name, std::string code, TextList members, TextList sides = {""}) {
  return {std::move(name), std::move(code), std::move(members), std::move(sides), 0.0, 1.0, 1.0};
}

TEST(FreeCircuits, PseudoTerminalsTraceDownToRealTerminals) {
  const PseudoRegistry registry{
      entry("拟电源1", "*", {"", "电源1∧", ""}, {}),
      entry("拟组件2", "-", {"电阻1∧", "电阻2∧"}),
      entry("拟组件3", "|", {"电灯1∧", "拟组件2∧"}),
      entry("拟组件4", "!", {"变阻器1◎", "电阻3∧"}, {"右"}),
      entry("拟组件5", "α", {"变阻器2○", "电阻4∧"}, {"左"}),
      entry("拟组件6", "┿", {"变阻器3○", "电阻5∧"}, {"左"}),
      entry("拟组件7", "!", {"变阻器1◎", "电阻3∧"}, {"上"}),
      entry("拟组件8", "\\", {"变阻器4○"}, {"左"}),
  };
  const struct {
    std::string_view terminal, real;
  } cases[] = {
      {"电灯1∧", "电灯1∧"},     {"拟电源1∨", "拟电源1∨"}, {"拟组件2∧", "电阻1∧"},   {"拟组件3∨", "电阻2∨"},
      {"拟组件4∨", "变阻器1○"}, {"拟组件4∧", "变阻器1◎"}, {"拟组件5∨", "变阻器2○"}, {"拟组件6●", "变阻器3●"},
      {"拟组件6◎", "变阻器3◎"}, {"拟组件7∨", ""},         {"拟组件8∨", ""},         {"拟组件9∧", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve_pseudo_terminal(c.terminal, registry), c.real) << c.terminal;
}

// A chain of records each holding the one before it traces down as deep as
// it goes, step by step; records that hold each other in a circle trace to
// nothing.
TEST(FreeCircuits, DeepAndCircularRecordsTraceWithoutEnd) {
  constexpr int kDepth = 300000;
  PseudoRegistry deep{entry("拟电源1", "*", {"", "电源1∧", ""}, {})};
  deep.push_back(entry("拟组件2", "-", {"电阻1∧", "电阻2∧"}));
  for (int k = 3; k <= kDepth; ++k)
    deep.push_back(entry("拟组件" + std::to_string(k), "-",
                         {"拟组件" + std::to_string(k - 1) + "∧", "电阻" + std::to_string(k) + "∧"}));
  EXPECT_EQ(resolve_pseudo_terminal("拟组件" + std::to_string(kDepth) + "∧", deep), "电阻1∧");
  const PseudoRegistry circle{entry("拟电源1", "*", {"", "电源1∧", ""}, {}),
                              entry("拟组件2", "-", {"拟组件3∧"}), entry("拟组件3", "-", {"拟组件2∧"})};
  EXPECT_EQ(resolve_pseudo_terminal("拟组件2∧", circle), "");
}

TEST(FreeCircuits, MarkersAreNumberedLastFoundFirst) {
  const PseudoRegistry registry{entry("拟电源1", "*", {"", "电源1∧", ""}, {}),
                                entry("拟组件2", "-", {"电阻1∧", "电阻2∧"}),
                                entry("拟组件3", "$", {}, {"左"})};
  const OneBased<FreeCircuit> found{{"电灯1∧", 1.0, 1.0}, {"拟组件3∧", 1.0, 1.0}, {"拟组件2∨", 2.0, 1.0}};
  OneBased<FreeCircuit> free_list;
  reverse_list(found, free_list);
  EXPECT_EQ(free_list.at(1).terminal, "拟组件2∨");
  EXPECT_EQ(free_list.at(3).terminal, "电灯1∧");
  const NetList prepared{{"", "电源1∧"}, {"电阻2∨", "电阻3∧"}, {"电灯1∧", "电源1∨"}};
  NetList markers;
  resolve_free_circuits(free_list, prepared, registry, markers);
  // The record without members resolves to nothing: its entry stays empty
  // and never matches the empty text of the first node.
  EXPECT_EQ(markers, (NetList{{"电阻2∨", "电阻3∧"}, {}, {"电灯1∧", "电源1∨"}}));
}

}  // namespace
}  // namespace amp
