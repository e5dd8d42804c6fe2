// What the terminal table settles each element to denote, against the
// look-up by name the records would otherwise make.

#include "compute/terminal_table.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "compute/component_table.h"
#include "compute/reduction.h"
#include "compute/resistance.h"
#include "model/type_keys.h"

namespace amp::test {
namespace {

// Random lists of whole components and two-halved ones whose names repeat,
// name another's half ("甲左" beside a rheostat "甲") or a pseudo-component
// ("拟组件1", also halved): every element of the table denotes what
// resolve_element finds by its name, except a pseudo-component's name,
// which the table leaves to the registry.
TEST(TerminalTable, ElementRefsMatchLookUpByName) {
  const std::array<Kind, 4> kinds{Kind::Resistor, Kind::Lamp, Kind::Rheostat, Kind::DoubleThrowSwitch};
  const std::array<const char*, 8> names{"甲",   "甲左",    "甲右",      "乙",
                                         "乙右", "拟组件1", "拟组件1左", "拟电源1"};
  std::mt19937 random(20261214);
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const PseudoRegistry no_records;
  std::size_t halves_checked = 0;
  for (int round = 0; round < 400; ++round) {
    OneBased<ComponentRecord> components;
    for (std::size_t k = 0, count = 1 + below(8); k < count; ++k) {
      ComponentRecord c;
      c.type_key = type_key_of(kinds[below(kinds.size())]);
      c.name = names[below(names.size())];
      components.push_back(c);
    }
    const auto catalog = std::make_shared<const ComponentCatalog>(components);
    const ComponentTable table(components, catalog);
    const TerminalTable terminals(components, *catalog);
    for (std::size_t t = 0; t < terminals.size(); ++t) {
      const std::string& name = terminals.element_name(t);
      const ElementRef& ref = terminals.element_ref(t);
      if (has_pseudo_prefix(name)) {
        EXPECT_EQ(ref.component, 0u) << "round " << round << ", " << name;
        continue;
      }
      EXPECT_NE(ref.component, 0u) << "round " << round << ", " << name;
      EXPECT_EQ(ref, resolve_element(table, no_records, name)) << "round " << round << ", " << name;
      if (!ref.half.empty()) ++halves_checked;
    }
  }
  EXPECT_GT(halves_checked, 100u);  // the rounds reach the halves
}

// Whether each terminal may merge, worked out once for every mode, is what
// element_may_merge says of its text in each mode and multimeter's flag:
// the own elements of the modes, the ammeter pass's prefixes and the
// multimeter, whose answer there turns on the flag.
TEST(TerminalTable, MayMergeAsTheTextSaysInEveryMode) {
  OneBased<ComponentRecord> components;
  for (const char* name : {"电源1", "多用表1", "拟电源1", "理想电流表1", "理想电流计1", "拟组件3", "电阻1"}) {
    ComponentRecord c;
    c.type_key = type_key_of(Kind::Resistor);
    c.name = name;
    components.push_back(c);
  }
  const auto catalog = std::make_shared<const ComponentCatalog>(components);
  const TerminalTable terminals(components, *catalog);
  ASSERT_EQ(terminals.size(), 2 * components.size());
  for (const ReductionMode mode :
       {ReductionMode::MainSolve, ReductionMode::Resistance, ReductionMode::Ammeters, ReductionMode::Diagram})
    for (const int flag : {0, 1})
      for (std::size_t t = 0; t < terminals.size(); ++t)
        EXPECT_EQ(terminals.may_merge(t, TerminalTable::merge_bit(mode, flag)),
                  element_may_merge(terminals.text(t), terminals.element_name(t), mode, flag) == 1)
            << terminals.text(t) << " mode " << static_cast<int>(mode) << " flag " << flag;
}

}  // namespace
}  // namespace amp::test
