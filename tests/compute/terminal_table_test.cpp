// What the terminal table settles each element to denote, against the
// look-up by name the records would otherwise make.

#include "compute/terminal_table.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "compute/component_table.h"
#include "compute/reduction.h"
#include "compute/reduction_fixture.h"
#include "compute/resistance.h"
#include "model/part_identity.h"
#include "model/terminals.h"
#include "model/type_keys.h"

namespace amp::test {
namespace {

// A random list of one to eight whole components and two-halved ones whose
// names repeat, name another's half ("甲左" beside a rheostat "甲") or a
// pseudo-component ("拟组件1", also halved).
OneBased<ComponentRecord> random_components(std::mt19937& random) {
  const std::array<Kind, 4> kinds{Kind::Resistor, Kind::Lamp, Kind::Rheostat, Kind::DoubleThrowSwitch};
  const std::array<const char*, 8> names{"甲",   "甲左",    "甲右",      "乙",
                                         "乙右", "拟组件1", "拟组件1左", "拟电源1"};
  const auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  OneBased<ComponentRecord> components;
  for (std::size_t k = 0, count = 1 + below(8); k < count; ++k) {
    ComponentRecord c;
    c.type_key = type_key_of(kinds[below(kinds.size())]);
    c.name = names[below(names.size())];
    identify_part(c);
    components.push_back(c);
  }
  return components;
}

// Every element of the table denotes what resolve_element finds by its
// name, except a pseudo-component's name, which the table leaves to the
// registry.
TEST(TerminalTable, ElementRefsMatchLookUpByName) {
  std::mt19937 random(20261214);
  const PseudoRegistry no_records;
  std::size_t halves_checked = 0;
  for (int round = 0; round < 400; ++round) {
    const OneBased<ComponentRecord> components = random_components(random);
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

// A table made over the lists of one let go, longer or shorter than it
// needs, says all that a table made afresh says: each terminal's text,
// hash, facts and element, each component's terminals, and what is found.
TEST(TerminalTable, MadeOverTheListsOfOneLetGoItIsAFreshOne) {
  std::mt19937 random(20261217);
  TerminalTable::Room room;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const OneBased<ComponentRecord> components = random_components(random);
    const auto catalog = std::make_shared<const ComponentCatalog>(components);
    const TerminalTable fresh(components, *catalog);
    TerminalTable made(components, *catalog, std::move(room));
    ASSERT_EQ(made.size(), fresh.size());
    for (std::size_t t = 0; t < fresh.size(); ++t) {
      EXPECT_EQ(made.text(t), fresh.text(t));
      EXPECT_EQ(made.element_name(t), fresh.element_name(t));
      EXPECT_EQ(made.hash(t), fresh.hash(t));
      EXPECT_EQ(made.junction(t), fresh.junction(t));
      EXPECT_EQ(made.facts(t), fresh.facts(t));
      EXPECT_EQ(made.element_ref(t), fresh.element_ref(t));
    }
    for (std::size_t position = 0; position < components.size(); ++position)
      for (const TerminalTable::Half half :
           {TerminalTable::kWhole, TerminalTable::kLeft, TerminalTable::kRight})
        for (const bool up : {true, false})
          EXPECT_EQ(made.terminal_of(position, half, up), fresh.terminal_of(position, half, up));
    // Every text any list may hold: those of this list's table and others' are found alike.
    for (const char* name : {"甲", "甲左", "乙右", "拟组件1左", "丙"})
      for (const std::string_view mark : {kMarkUp, kMarkDown}) {
        const std::string text = name + std::string(mark);
        EXPECT_EQ(made.find(text, TextIndex::hash_of(text)), fresh.find(text, TextIndex::hash_of(text)))
            << text;
      }
    room = std::move(made).room();
  }
}

// The facts of each terminal, settled once for both ends of its element:
// whether it is a junction, as its text says; what the reduction asks of
// its part, as the part's kind, idealness and role say, whatever its name
// says (a resistor named like the source, the multimeter or an ideal
// ammeter is a resistor; a multimeter is one under any name).
TEST(TerminalTable, FactsFromTheJunctionMarksAndThePartsTypedFields) {
  struct Listed {
    const char* name;
    Kind kind;
    unsigned facts;
  };
  const Listed listed[] = {
      {"电源1", Kind::PowerSource, kSourceElement},
      {"多用表1", Kind::Multimeter, kMultimeterElement | kMultimeterKindElement},
      {"表X", Kind::Multimeter, kMultimeterKindElement},
      {"理想电流表1", Kind::Ammeter, kIdealAmmeterElement},
      {"理想电流计1", Kind::Galvanometer, kIdealAmmeterElement},
      {"电流表2", Kind::Ammeter, 0},
      {"理想电压表1", Kind::Voltmeter, 0},
      {"电源12", Kind::Resistor, 0},
      {"多用表7", Kind::Resistor, 0},
      {"理想电流表9", Kind::Resistor, 0},
      {"拟组件3", Kind::Resistor, 0},
      {"A○1", Kind::Resistor, 0},
      {"●", Kind::Resistor, 0},
      {"◎B", Kind::Resistor, 0},
      {"A\x97", Kind::Resistor, 0},
  };
  OneBased<ComponentRecord> components;
  for (const Listed& l : listed)
    components.push_back(testing::part(l.name, std::string(type_key_of(l.kind))));
  const auto catalog = std::make_shared<const ComponentCatalog>(components);
  const TerminalTable terminals(components, *catalog);
  ASSERT_EQ(terminals.size(), 2 * std::size(listed));
  std::size_t junctions = 0;
  for (std::size_t t = 0; t < terminals.size(); ++t) {
    EXPECT_EQ(terminals.junction(t), is_junction_terminal(terminals.text(t)) == 1) << terminals.text(t);
    junctions += terminals.junction(t) ? 1 : 0;
    EXPECT_EQ(terminals.facts(t), listed[TerminalTable::element(t)].facts) << terminals.text(t);
  }
  EXPECT_EQ(junctions, 6u);  // both ends of "A○1", "●" and "◎B"
}

// Only names whose texts split at their marks make terminals, each text
// once: a name cut inside a character makes none (though its halves may),
// a repeated name or one that names another's half takes the pair made
// first, and every text is found by itself.
TEST(TerminalTable, TextsSplitAtTheirMarksAndAreFoundOnce) {
  OneBased<ComponentRecord> components;
  const std::array<std::pair<const char*, Kind>, 7> listed{{{"甲", Kind::Rheostat},
                                                            {"甲左", Kind::Resistor},
                                                            {"电阻\xE8", Kind::Resistor},
                                                            {"乙", Kind::Resistor},
                                                            {"甲", Kind::Lamp},
                                                            {"电阻\xE8\xAE", Kind::DoubleThrowSwitch},
                                                            {"乙", Kind::DoubleThrowSwitch}}};
  for (const auto& [name, kind] : listed) {
    ComponentRecord c;
    c.type_key = type_key_of(kind);
    c.name = name;
    identify_part(c);
    components.push_back(c);
  }
  const auto catalog = std::make_shared<const ComponentCatalog>(components);
  const TerminalTable terminals(components, *catalog);
  // "甲", "甲左", "甲右", "乙", the halves of "电阻\xE8\xAE", "乙左", "乙右".
  ASSERT_EQ(terminals.size(), 16u);
  EXPECT_EQ(terminals.terminal_of(1, TerminalTable::kWhole, true),
            terminals.terminal_of(0, TerminalTable::kLeft, true));
  EXPECT_EQ(terminals.terminal_of(4, TerminalTable::kWhole, false),
            terminals.terminal_of(0, TerminalTable::kWhole, false));
  EXPECT_EQ(terminals.terminal_of(6, TerminalTable::kWhole, true),
            terminals.terminal_of(3, TerminalTable::kWhole, true));
  for (const TerminalTable::Half half : {TerminalTable::kWhole, TerminalTable::kLeft, TerminalTable::kRight})
    EXPECT_EQ(terminals.terminal_of(2, half, true), TerminalTable::kAbsent);
  EXPECT_EQ(terminals.terminal_of(5, TerminalTable::kWhole, true), TerminalTable::kAbsent);
  EXPECT_EQ(terminals.element_name(terminals.terminal_of(5, TerminalTable::kRight, false)), "电阻\xE8\xAE右");
  for (std::size_t t = 0; t < terminals.size(); ++t) {
    const std::string& text = terminals.text(t);
    EXPECT_EQ(terminals.find(text, TextIndex::hash_of(text)), t) << text;
    EXPECT_EQ(text, terminals.element_name(t) + std::string(TerminalTable::up(t) ? kMarkUp : kMarkDown));
  }
}

}  // namespace
}  // namespace amp::test
