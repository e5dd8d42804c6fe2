// A part's kind, idealness and role are settled where its record is made,
// read, renamed or given another kind; every later decision reads them.

#include "model/part_identity.h"

#include <gtest/gtest.h>

#include <string>

#include "model/circuit_text.h"
#include "model/component_factory.h"
#include "model/global_state.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FixedRandom;

// A component record of the circuit text with plain words after the key:
// values that the parts of every kind below hold.
std::string component(std::string_view name, std::string_view key) {
  return std::string(name) + "■" + std::string(key) + "■1■0■1■2■225■90■3■15■1■假■0■0■0■0■X■11■‖";
}

struct Identity {
  Kind kind;
  Ideal ideal;
  PartRole role;
};
void expect_identity(const ComponentRecord& part, const Identity& expected) {
  EXPECT_EQ(part.kind, expected.kind) << part.name;
  EXPECT_EQ(part.ideal, expected.ideal) << part.name;
  EXPECT_EQ(part.role, expected.role) << part.name;
}

// What a file's name and type key make of a part: the ideal mark counts in
// front only, and the roles go to the one source and the one multimeter
// by name, whatever other parts of their kinds are called.
TEST(PartIdentity, ReadFromAFileByNameAndTypeKey) {
  struct Case {
    const char* name;
    const char* key;
    Identity identity;
  };
  const Case cases[] = {
      {"电源1", "电源", {Kind::PowerSource, Ideal::No, PartRole::Source}},
      {"多用表1", "多用表", {Kind::Multimeter, Ideal::No, PartRole::Multimeter}},
      {"理想电流表3", "流表双", {Kind::TwoRangeAmmeter, Ideal::Yes, PartRole::Ordinary}},
      {"电压表2", "压表单", {Kind::Voltmeter, Ideal::No, PartRole::Ordinary}},
      {"电流计理想1", "流计单", {Kind::Galvanometer, Ideal::Neither, PartRole::Ordinary}},
      {"电源12", "电阻", {Kind::Resistor, Ideal::No, PartRole::Ordinary}},
  };
  for (const Case& c : cases) {
    GlobalState state;
    parse_circuit_text(state, component(c.name, c.key), Board::Experiment);
    ASSERT_EQ(state.experiment_components.size(), 1u) << c.name;
    expect_identity(state.experiment_components.at(1), c.identity);
  }
}

// A new part's identity is its kind's: the meters made ideal, the first
// source and multimeter in their roles.
TEST(PartIdentity, MadeByTheFactory) {
  FixedRandom random;
  OneBased<ComponentRecord> parts;
  int lamp_present = 0;
  const auto make = [&](std::string_view key, int serial) {
    return create_component_record(key, parts, Board::Experiment, serial, 0, 0, 0, random, lamp_present);
  };
  expect_identity(make("电源", 1), {Kind::PowerSource, Ideal::No, PartRole::Source});
  expect_identity(make("多用表", 1), {Kind::Multimeter, Ideal::No, PartRole::Multimeter});
  expect_identity(make("压表双", 2), {Kind::TwoRangeVoltmeter, Ideal::Yes, PartRole::Ordinary});
  expect_identity(make("电源", 2), {Kind::PowerSource, Ideal::No, PartRole::Ordinary});
}

// A new name or kind carries its identity with it.
TEST(PartIdentity, FollowsARenameAndAChangeOfKind) {
  ComponentRecord meter;
  meter.name = "理想电流表1";
  meter.type_key = "流表双";
  identify_part(meter);
  set_part_name(meter, "电流表1");
  set_part_kind(meter, Kind::Ammeter);
  EXPECT_EQ(meter.type_key, "流表单");
  expect_identity(meter, {Kind::Ammeter, Ideal::No, PartRole::Ordinary});
  set_part_name(meter, "电源1");
  EXPECT_EQ(meter.role, PartRole::Source);
}

// The part in a role is the first so marked; none in a list without one.
TEST(PartIdentity, PartInRoleIsTheFirst) {
  ComponentRecord lamp;
  set_part_name(lamp, "电灯1");
  ComponentRecord source;
  set_part_name(source, "电源1");
  const OneBased<ComponentRecord> parts{lamp, source, source};
  EXPECT_EQ(part_in_role(parts, PartRole::Source), &parts.at(2));
  EXPECT_EQ(part_in_role(parts, PartRole::Multimeter), nullptr);
}

}  // namespace
}  // namespace amp
