// The parameter dialog's kinds and the one validator: what each kind accepts
// and refuses, with the message of every refusal.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editing/parameter_dialog_kinds.h"

namespace amp {
namespace {

using D = DialogKind;

// One entry typed into the dialog of a kind, with the verdict expected. Rows that are accepted or
// that close the dialog keep the empty message, and the test compares it too, so such a verdict
// must carry no message.
struct EntryCase {
  DialogKind kind;
  const char* text;
  Verdict verdict;
  const char* message = "";  // for Refuse
  bool ideal_radio = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. A failing case then shows the dialog's caption and the text instead of raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << dialog_kind_row(c.kind).caption << " \"" << c.text << "\"";
}

constexpr const char* kBad = "输入内容不正确，请重新输入。";
constexpr const char* kZero = "参数值不能为零，请重新输入。";

// Limits are tried on both sides: 82.4 cm passes and 82.5 is refused, 6 mm passes and 6.1 is
// refused, 4 dry cells pass and 5 are refused. Zero has its own message only when written "0" or
// "≈0"; "0.0" counts as bad input. "1e999" is beyond the range of a double. With the ideal radio
// checked the text is not judged: "junk" gives Ideal, and so does an empty text, which otherwise
// closes the dialog.
const EntryCase kEntryCases[] = {
    // Labels: any non-empty text that a file can hold.
    {D::Label, "l 2", Verdict::Label},
    {D::SymbolLabel, "灯a", Verdict::Label},
    {D::Label, " \u3000 ", Verdict::Refuse, "元件名称不能为空，请重新输入。"},
    {D::Label, "L■1", Verdict::Refuse, kBad},
    {D::Label, "A|B", Verdict::Refuse, kBad},
    {D::SymbolLabel, "L★", Verdict::Refuse, kBad},
    {D::Label, "灯😀", Verdict::Refuse, kBad},
    {D::Label, "", Verdict::Close},
    // Plain numbers.
    {D::Resistance, "12.5", Verdict::Value},
    {D::Resistance, "0", Verdict::Refuse, kZero},
    {D::Resistance, "≈0", Verdict::Refuse, kZero},
    {D::Resistance, "0.0", Verdict::Refuse, kBad},
    {D::Resistance, "-2", Verdict::Refuse, kBad},
    {D::Resistance, "abc", Verdict::Refuse, kBad},
    {D::Resistance, "1e999", Verdict::Refuse, kBad},
    {D::Resistance, "   ", Verdict::Refuse, kBad},
    {D::RatedVoltage, "0", Verdict::Refuse, kZero},
    {D::RatedVoltage, "６", Verdict::Value},
    {D::SourceVoltage, "1e-8", Verdict::Refuse, kBad},
    {D::RatedPower, "3", Verdict::Value},
    // Cell counts are whole numbers within their limits.
    {D::DryCells, "4", Verdict::Value},
    {D::DryCells, "5", Verdict::Refuse, "电池数不能大于4，请重新输入。"},
    {D::DryCells, "2.5", Verdict::Refuse, kBad},
    {D::DryCells, "0.5", Verdict::Refuse, kBad},
    {D::DryCells, "0", Verdict::Refuse, kZero},
    {D::StorageCells, "3", Verdict::Value},
    {D::StorageCells, "4", Verdict::Refuse, "电池数不能大于3，请重新输入。"},
    {D::StorageCells, "2.5", Verdict::Refuse, kBad},
    // Zero where it is a value.
    {D::SourceResistance, "0", Verdict::Zero},
    {D::SourceResistance, "≈0", Verdict::Zero},
    {D::SourceResistance, "00", Verdict::Refuse, kBad},
    {D::SourceResistance, "-0", Verdict::Refuse, kBad},
    {D::WireLength, "0", Verdict::Zero},
    {D::WireLength, "82.4", Verdict::Value},
    {D::WireLength, "82.5", Verdict::Refuse, "测试台不支持长度大于82.4cm的金属丝，请重新输入。"},
    {D::WireDiameter, "6", Verdict::Value},
    {D::WireDiameter, "0.0001", Verdict::Value},
    {D::WireDiameter, "6.1", Verdict::Refuse, "测试台不支持直径大于6mm的金属丝，请重新输入。"},
    {D::WireDiameter, "0", Verdict::Refuse, kZero},
    // Ideal meters.
    {D::AmmeterResistance, "0", Verdict::Ideal},
    {D::GalvanometerResistance, "≈0", Verdict::Ideal},
    {D::AmmeterResistance, "0.5", Verdict::Value},
    {D::AmmeterResistance, "∞", Verdict::Refuse, kBad},
    {D::AmmeterResistance, "junk", Verdict::Ideal, "", true},
    {D::VoltmeterResistance, "∞", Verdict::Ideal},
    {D::VoltmeterResistance, "无 穷 大", Verdict::Ideal},
    {D::VoltmeterResistance, "0", Verdict::Refuse, kZero},
    {D::VoltmeterResistance, "", Verdict::Ideal, "", true},
    {D::VoltmeterResistance, "1000", Verdict::Value},
};

// Carries one row of kEntryCases per test. The plain TESTs below share the name but derive from
// ::testing::Test and have no parameter; GoogleTest keeps them apart because the rows run as
// "Kinds/ParameterEntries".
class ParameterEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ParameterEntries, AcceptOrRefuseWithTheMessage) {
  const EntryCase& c = GetParam();
  DialogInput input;
  input.text = c.text;
  input.ideal_radio_checked = c.ideal_radio;
  const Validation v = validate_parameter_entry(dialog_kind_row(c.kind), input);
  EXPECT_EQ(v.verdict, c.verdict);
  EXPECT_EQ(v.message, c.message);
}

// Tests are numbered by their place in the table, so a row put in the middle shifts the numbers of
// those after it.
INSTANTIATE_TEST_SUITE_P(Kinds, ParameterEntries, ::testing::ValuesIn(kEntryCases));

TEST(ParameterEntries, RefusalTitlesAndAcceptedValues) {
  DialogInput input;
  input.text = " 2 ";
  const Validation cells = validate_parameter_entry(dialog_kind_row(D::DryCells), input);
  // The entry comes back with its spaces taken out, and the value is read from it: " 2 " gives "2"
  // and 2.0.
  EXPECT_EQ(cells.entry, "2");
  EXPECT_DOUBLE_EQ(cells.value, 2.0);
  input.text = "5";
  // The title depends on the reason for the refusal, not on the kind alone: for the same dry cells
  // a count over the limit has the title with a colon, text that is no number the one without.
  EXPECT_EQ(validate_parameter_entry(dialog_kind_row(D::DryCells), input).title, MessageTitle::HintWithColon);
  input.text = "x";
  EXPECT_EQ(validate_parameter_entry(dialog_kind_row(D::DryCells), input).title, MessageTitle::Hint);
  input.text = " ";
  EXPECT_EQ(validate_parameter_entry(dialog_kind_row(D::Label), input).title, MessageTitle::HintWithColon);
}

TEST(ParameterEntries, NothingTypedOrTheInputRadioOffClosesWithoutChange) {
  DialogInput input;
  input.text = "5";
  // The radio is on by default, which the rows of kEntryCases rely on. Switched off, even a valid
  // "5" is ignored and the dialog closes. The empty text is covered by a Label row of the table.
  input.input_radio_checked = false;
  EXPECT_EQ(validate_parameter_entry(dialog_kind_row(D::Resistance), input).verdict, Verdict::Close);
}

TEST(ParameterEntries, ChoiceKindsAcceptTheIndex) {
  DialogInput input;
  // No text is set: a kind with a list takes the index as it is and does not close for want of an
  // entry.
  input.choice = 2;
  const Validation v = validate_parameter_entry(dialog_kind_row(D::State), input);
  EXPECT_EQ(v.verdict, Verdict::Choice);
  EXPECT_EQ(v.choice, 2);
}

TEST(DialogKinds, TwentyKindsWithTheirListsAndModes) {
  std::set<std::string_view> kinds;
  // Collected in a set, so two rows with the same caption count once.
  for (std::size_t k = 0; k < dialog_kind_count(); ++k) kinds.insert(dialog_kind_at(k).caption);
  EXPECT_EQ(kinds.size(), 20u);
  const DialogKindRow& category = dialog_kind_row(D::Category);
  // The category list depends on the kind of the component, so the same index means different
  // things: 2 is a battery for a source, 1 a lamp for a lamp. A kind without categories, such as
  // the resistor, has an empty first choice.
  EXPECT_EQ(dialog_choices(category, Kind::PowerSource)[2], "高能电池");
  EXPECT_EQ(dialog_choices(category, Kind::TwoRangeAmmeter)[0], "双量程电流表");
  EXPECT_EQ(dialog_choices(category, Kind::TemperatureLamp)[1], "变阻电灯");
  EXPECT_TRUE(dialog_choices(category, Kind::Resistor)[0].empty());
  EXPECT_EQ(dialog_choices(dialog_kind_row(D::WireMetal), Kind::TestBench)[4], "铜丝");
  EXPECT_EQ(dialog_kind_row(D::DryCells).input, InputMode::Integer);
  EXPECT_EQ(dialog_kind_row(D::StorageCells).prompt, "请输入参数值：");
  EXPECT_EQ(dialog_kind_row(D::VoltmeterResistance).ideal_caption, "无穷大");
  EXPECT_EQ(dialog_kind_row(D::GalvanometerResistance).ideal_caption, "约等于零");
  EXPECT_EQ(dialog_kind_row(D::Label).input, InputMode::AnyText);
}

TEST(DialogKinds, SpacesGoWhereverTheyStand) {
  EXPECT_EQ(strip_spaces(" L\u30001 "), "L1");
  EXPECT_EQ(strip_spaces("\u3000"), "");
}

}  // namespace
}  // namespace amp
