// What the component catalog tells of a list: positions by kind, kinds by name.

#include "compute/component_catalog.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "experiment_fixture.h"
#include "model/terminals.h"

namespace amp::test {
namespace {

std::vector<std::size_t> positions(const ComponentCatalog& catalog, Kind kind) {
  const std::span<const std::size_t> found = catalog.positions(kind);
  return {found.begin(), found.end()};
}

// Each kind's components in list order, an unknown type key among them and
// a kind the list lacks.
TEST(ComponentCatalog, PositionsByKindInListOrder) {
  Experiment e;
  const std::size_t lamp = e.add("电灯");
  const std::size_t resistor = e.add("电阻");
  const std::size_t unknown = e.add("电阻");
  e.at(unknown).type_key = "不是组件";
  identify_part(e.at(unknown));
  const std::size_t second_lamp = e.add("电灯");
  const ComponentCatalog catalog(e.state.experiment_components);
  EXPECT_EQ(positions(catalog, Kind::Lamp), (std::vector<std::size_t>{lamp, second_lamp}));
  EXPECT_EQ(positions(catalog, Kind::Resistor), std::vector<std::size_t>{resistor});
  EXPECT_EQ(positions(catalog, Kind::None), std::vector<std::size_t>{unknown});
  EXPECT_TRUE(positions(catalog, Kind::Flask).empty());
}

// The kinds among the components that share a name, told at the first.
TEST(ComponentCatalog, KindsNamedGatherEveryComponentSoNamed) {
  Experiment e;
  const std::size_t resistor = e.add("电阻");
  const std::size_t lamp = e.add("电灯");
  const std::size_t twin = e.add("电灯");
  set_part_name(e.at(twin), e.at(resistor).name);
  const ComponentCatalog catalog(e.state.experiment_components);
  EXPECT_EQ(catalog.kinds_named(resistor), kind_bit(Kind::Resistor) | kind_bit(Kind::Lamp));
  EXPECT_EQ(catalog.kinds_named(lamp), kind_bit(Kind::Lamp));
}

// The first component named as the source, wherever it stands; none in a
// list without one. What any name says is told of the list as a whole.
TEST(ComponentCatalog, FirstSourceIsTheFirstSoNamed) {
  Experiment e;
  e.add("电阻");
  EXPECT_EQ(ComponentCatalog(e.state.experiment_components).first_source(), 0u);
  EXPECT_FALSE(ComponentCatalog(e.state.experiment_components).any_has_fact(kSourcePart));
  const std::size_t source = e.add("电源");
  const std::size_t twin = e.add("电阻");
  set_part_name(e.at(twin), e.at(source).name);
  const ComponentCatalog catalog(e.state.experiment_components);
  ASSERT_EQ(e.at(source).name, kSourceName);
  EXPECT_EQ(catalog.first_source(), source);
  EXPECT_TRUE(catalog.any_has_fact(kSourcePart | kIdealVoltmeterPart));
  EXPECT_FALSE(catalog.any_has_fact(kIdealVoltmeterPart | kIdealAmmeterPart));
}

// The facts are the records' typed identity: a name that says otherwise
// is only shown.
TEST(ComponentCatalog, FactsComeFromTheIdentityNotTheName) {
  Experiment e;
  const std::size_t voltmeter = e.add("压表双");  // named "理想电压表1"
  const std::size_t ammeter = e.add("流表双");
  const std::size_t source = e.add("电阻");
  e.at(voltmeter).ideal = Ideal::No;
  e.at(ammeter).ideal = Ideal::Neither;
  e.at(source).role = PartRole::Source;
  const ComponentCatalog catalog(e.state.experiment_components);
  EXPECT_FALSE(catalog.any_has_fact(kIdealVoltmeterPart | kIdealAmmeterPart));
  EXPECT_TRUE(catalog.has_fact(voltmeter, kGeneralMeterPart));
  EXPECT_FALSE(catalog.has_fact(ammeter, kGeneralMeterPart));
  EXPECT_EQ(catalog.first_source(), source);
}

}  // namespace
}  // namespace amp::test
