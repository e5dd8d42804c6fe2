/*
 * Pins down how terminal names, a part's name plus a final mark, are cut back to the part,
 * switched to the opposite end and matched against wires.
 */
#include "model/terminals.h"

#include <gtest/gtest.h>

namespace amp {
namespace {

TEST(Terminals, ComponentOfTerminalDropsTheMark) {
  EXPECT_EQ(component_of_terminal("电阻2∨"), "电阻2");
  EXPECT_EQ(component_of_terminal("变阻器1左∧"), "变阻器1左");
  EXPECT_EQ(component_of_terminal("多用表1∧"), "多用表1");
  EXPECT_EQ(component_of_terminal("∧"), "");
  EXPECT_EQ(component_of_terminal(""), "");
}

// Unlike component_of_terminal, this also drops a 左 or 右 left before the mark: "变阻器1左∧" loses ∧,
// then 左.
TEST(Terminals, PartOfTerminalDropsTheMarkAndAnyHalf) {
  EXPECT_EQ(part_view_of_terminal("电阻2∨"), "电阻2");
  EXPECT_EQ(part_view_of_terminal("变阻器1左∧"), "变阻器1");
  EXPECT_EQ(part_view_of_terminal("单刀双掷开关1右∨"), "单刀双掷开关1");
  EXPECT_EQ(part_view_of_terminal(""), "");
}

TEST(Terminals, OtherTerminalSwapsOnlyAFinalEndMark) {
  EXPECT_EQ(other_terminal("电源1∧"), "电源1∨");
  EXPECT_EQ(other_terminal("变阻器1左∨"), "变阻器1左∧");
  // Only the final mark changes, not an earlier one.
  EXPECT_EQ(other_terminal("拟组件∧3∧"), "拟组件∧3∨");
  // Names ending in another mark, in no mark, or empty have no opposite end.
  for (const char* none : {"变阻器1◎", "拟组件2○", "拟组件2●", "", "电阻1"})
    EXPECT_EQ(other_terminal(none), kNoTerminal) << none;
}

WireRecord wire(const char* a, const char* b) {
  WireRecord w;
  w.end_a = a;
  w.end_b = b;
  return w;
}

TEST(Terminals, TerminalHasWireLooksAtBothEndsOfEveryWire) {
  OneBased<WireRecord> wires;
  EXPECT_FALSE(terminal_has_wire(wires, "电阻1"));
  // Both ends are empty, as component_of_terminal("") is, so a plain comparison of names would
  // wrongly match the empty query below.
  wires.push_back(wire("", ""));
  wires.push_back(wire("电源1∧", "变阻器1左∨"));
  EXPECT_FALSE(terminal_has_wire(wires, ""));  // a free end wires nothing
  EXPECT_TRUE(terminal_has_wire(wires, "电源1"));
  EXPECT_TRUE(terminal_has_wire(wires, "变阻器1左"));
  EXPECT_FALSE(terminal_has_wire(wires, "变阻器1"));  // halves only
  EXPECT_FALSE(terminal_has_wire(wires, "变阻器1右"));
}

}  // namespace
}  // namespace amp
