// The settings panel's fill per kind, the board's symbol panel, and what a
// press on each field does.

#include <gtest/gtest.h>

#include <string>

#include "editing/panel_actions.h"
#include "editing/panel_fill.h"
#include "model/part_identity.h"
#include "support/english_chosen.h"

namespace amp {
namespace {

// One line per view: category, then every row as caption[text] with + for
// enabled and - for disabled, "red" after a red resistance, then the icon.
std::string describe(const SettingsPanelView& view) {
  // Only the enabled flag is shown here; a disabled field still prints its text, as in "[未知]-".
  const auto mark = [](const PanelField& f) { return f.enabled ? "+" : "-"; };
  std::string out = view.category.text + mark(view.category) + " |";
  for (std::size_t k = 0; k < kPanelRowCount; ++k) {
    // A row with caption "电阻(Ω)：", text "0.5" and an enabled field becomes " 电阻(Ω)：[0.5]+". The
    // leading space separates the rows, so the order of the view's arrays is checked along with
    // their contents.
    out += " " + view.captions[k] + "[" + view.fields[k].text + "]" + mark(view.fields[k]);
    // Index 1 is the resistance row, second in the expected strings. A colour other than kPanelRed
    // adds nothing, so such colours can't be told apart in the output.
    if (k == 1 && view.resistance_colour == kPanelRed) out += "red";
  }
  // Whatever is neither Tick nor Question prints as none.
  out += view.icon == PanelIcon::Tick       ? " | tick"
         : view.icon == PanelIcon::Question ? " | question"
                                            : " | none";
  return out;
}

// Makes the smallest record the panel functions can be tested with: a type key, the name built
// from it, a fixed label and word4. What word4 selects depends on the type key. For "电源" the tests
// use 0 for the high-energy source, 2 and 3 for dry cells, and 5 to 7 for storage cells; for lamps
// and resistors it is the state, with -1 short-circuited and 5 a burnt lamp.
ComponentRecord record(const char* type_key, int word4 = 0) {
  ComponentRecord c;
  c.name = std::string(type_key) + "1";
  c.label = "X1";
  c.type_key = type_key;
  c.word4 = word4;
  // Runs once the type key and word4 are set. Changes made afterwards through with() are not seen
  // by it, so a type key should be passed to record() and not set in a setter.
  identify_part(c);
  return c;
}

// One row of the fill test: the record, the two flags handed to fill_settings_panel beside it, and
// the view expected in describe()'s format.
struct FillCase {
  const char* description;
  ComponentRecord c;
  bool wired;
  bool temperature_lamp;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FillCase. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.description; }

// Works on its own copy and returns it, so a record can be built and adjusted inside a table row.
// The setter is a plain function pointer, which accepts only lambdas without captures.
ComponentRecord with(ComponentRecord c, void (*set)(ComponentRecord&)) {
  set(c);
  return c;
}

// Several rows work in pairs, so change them together. For the high-energy source, wiring turns
// the category and polarity from + to - but leaves the voltage at +, while hiding the resistance
// also blanks the voltage to 未知. A galvanometer at 1e-7 reads ≈0 without red, and an ammeter at
// 2e-7 reads 2e-007 in red, with a three-digit exponent. The rows call record() while globals are
// being initialised, so identify_part must not depend on globals of other source files that are
// set up at run time.
const FillCase kFillCases[] = {
    {"high-energy source, unwired", with(record("电源"), [](ComponentRecord& c) { c.word8 = 6; }), false,
     false,
     "高能电池+ | 电压(Ⅴ)：[6]+ 电阻(Ω)：[0]+ 左侧极性(L)：[┼]+ 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"high-energy source, wired, hidden: its EMF stays unknown",
     with(record("电源"),
          [](ComponentRecord& c) { c.word8 = 6, c.resistance = 0.5, c.resistance_hidden = 1; }),
     true, false,
     "高能电池- | 电压(Ⅴ)：[未知]- 电阻(Ω)：[未知]- 左侧极性(L)：[┼]- 额定电压(V)：[]- 额定电流(A)：[]- | "
     "question"},
    {"wired high-energy source keeps its EMF field",
     with(record("电源"), [](ComponentRecord& c) { c.word8 = 3; }), true, false,
     "高能电池- | 电压(Ⅴ)：[3]+ 电阻(Ω)：[0]+ 左侧极性(L)：[┼]- 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"wired dry cells: count disabled, internal resistance red",
     with(record("电源", 2), [](ComponentRecord& c) { c.resistance = 0.5, c.word5 = 1; }), true, false,
     "干电池- | 节数(Ν)：[2]- 电阻(Ω)：[0.5]+red 左侧极性(L)：[─]- 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"storage cells count as a real", record("电源", 6), false, false,
     "蓄电池+ | 节数(Ν)：[2]+ 电阻(Ω)：[0]+ 前方电极(F)：[┼]+ 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"switch: hidden flag has no effect",
     with(record("开关"), [](ComponentRecord& c) { c.resistance_hidden = 1; }), false, false,
     "开关- | 电压(Ⅴ)：[]- 电阻(Ω)：[0]- 触点位置(%)：[]- 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"lamp beside a temperature-dependent lamp, burnt",
     with(record("电灯", 5), [](ComponentRecord& c) { c.resistance = 10, c.word14 = 6; }), true, true,
     "常规电灯- | 电压(Ⅴ)：[]- 电阻(Ω)：[10]+ 元件状态(C)：[断路]+ 额定电压(V)：[6]+ 额定电流(A)：[]- | "
     "tick"},
    {"lamp with hidden parameters",
     with(record("电灯", -1), [](ComponentRecord& c) { c.resistance_hidden = 1; }), false, false,
     "常规电灯+ | 电压(Ⅴ)：[]- 电阻(Ω)：[未知]- 元件状态(C)：[未知]- 额定电压(V)：[未知]- 额定电流(A)：[]- | "
     "question"},
    {"temperature-dependent lamp shows its base resistance, category always open",
     with(record("温变电灯"), [](ComponentRecord& c) { c.resistance = 14.5, c.word16 = 10, c.word14 = 6; }),
     true, true,
     "变阻电灯+ | 电压(Ⅴ)：[]- 电阻(Ω)：[10]+ 元件状态(C)：[正常]+ 额定电压(V)：[6]+ 额定电流(A)：[]- | "
     "tick"},
    {"galvanometer at 1e-7 counts as zero",
     with(record("流计单"), [](ComponentRecord& c) { c.resistance = 1e-7, c.word12 = 0.001; }), false, false,
     "灵敏电流计- | 电压(Ⅴ)：[]- 电阻(Ω)：[≈0]+ 触点位置(%)：[]- 额定电压(V)：[]- 额定电流(A)：[0.001]+ | "
     "tick"},
    {"general ammeter at 2e-7 shows red",
     with(record("流表单"), [](ComponentRecord& c) { c.resistance = 2e-7, c.word12 = 1; }), false, false,
     "通用电流表+ | 电压(Ⅴ)：[]- 电阻(Ω)：[2e-007]+red 触点位置(%)：[]- 额定电压(V)：[]- 额定电流(A)：[1]+ | "
     "tick"},
    {"voltmeter without resistance shows infinity",
     with(record("压表单"), [](ComponentRecord& c) { c.word14 = 10; }), true, false,
     "通用电压表- | 电压(Ⅴ)：[]- 电阻(Ω)：[∞]+ 触点位置(%)：[]- 额定电压(V)：[10]+ 额定电流(A)：[]- | tick"},
    {"dual-range ammeter hides only its resistance",
     with(record("流表双"), [](ComponentRecord& c) { c.word12 = 3, c.resistance_hidden = 1; }), false, false,
     "双量程电流表+ | 电压(Ⅴ)：[]- 电阻(Ω)：[未知]- 触点位置(%)：[]- 额定电压(V)：[]- 额定电流(A)：[3]- | "
     "question"},
    {"dual-range voltmeter's range is fixed",
     with(record("压表双", 1), [](ComponentRecord& c) { c.word14 = 3; }), true, false,
     "双量程电压表- | 电压(Ⅴ)：[]- 电阻(Ω)：[∞]+ 触点位置(%)：[]- 额定电压(V)：[3]- 额定电流(A)：[]- | tick"},
    {"rheostat's contact is shown, never edited",
     with(record("变阻器", 37), [](ComponentRecord& c) { c.resistance = 20; }), false, false,
     "变阻器- | 电压(Ⅴ)：[]- 电阻(Ω)：[20]+ 触点位置(%)：[37]- 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"motor's rated power", with(record("电动机"), [](ComponentRecord& c) { c.word14 = 6, c.word16 = 3; }),
     false, false,
     "电动机- | 电压(Ⅴ)：[]- 电阻(Ω)：[]- 触点位置(%)：[]- 额定电压(V)：[6]+ 额定功率(W)：[3]+ | tick"},
    {"resistor short-circuited", with(record("电阻", -1), [](ComponentRecord& c) { c.resistance = 5; }),
     false, false,
     "教学电阻- | 电压(Ⅴ)：[]- 电阻(Ω)：[5]+ 元件状态(C)：[短路]+ 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"resistance box has nothing to hide",
     with(record("电阻箱"), [](ComponentRecord& c) { c.resistance = 12.5, c.resistance_hidden = 1; }), false,
     false,
     "电阻箱- | 电压(Ⅴ)：[]- 电阻(Ω)：[12.5]+ 触点位置(%)：[]- 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
    {"wired yellow diode", with(record("二极管"), [](ComponentRecord& c) { c.word8 = 1; }), true, false,
     "发光二极管- | 颜色(C)：[黄色]+ 电阻(Ω)：[]- 左侧极性(L)：[┼]- 额定电压(V)：[]- 额定电流(A)：[]- | "
     "tick"},
    {"new test bench: resistance unknown",
     with(record("电阻测试"),
          [](ComponentRecord& c) { c.word8 = 1, c.word14 = 50, c.word12 = 0.5, c.resistance_hidden = 1; }),
     false, false,
     "电阻测试台- | 金属丝：[镍铬合金丝]+ 电阻(Ω)：[未知]- 触点位置(%)：[]- 长度（cm)：[50]+ "
     "直径（mm)：[0.5]+ | "
     "question"},
    {"test bench shown: resistance rounded to 6 decimals, still disabled",
     with(record("电阻测试"),
          [](ComponentRecord& c) { c.word8 = 5, c.resistance = 1.23456789, c.word14 = 82.4; }),
     false, false,
     "电阻测试台- | 金属丝：[铜丝]+ 电阻(Ω)：[1.234568]- 触点位置(%)：[]- 长度（cm)：[82.4]+ 直径（mm)：[0]+ "
     "| tick"},
    {"multimeter", record("多用表"), false, false,
     "多用表- | 电压(Ⅴ)：[]- 电阻(Ω)：[]- 触点位置(%)：[]- 额定电压(V)：[]- 额定电流(A)：[]- | tick"},
};

// Carries only the parameter type. The parameterised tests are registered as Kinds/PanelFill, so
// the plain TEST(PanelFill, ...) cases below form a separate suite.
class PanelFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PanelFill, ShowsTextsStatesColourAndIcon) {
  const FillCase& c = GetParam();
  const SettingsPanelView view = fill_settings_panel(c.c, c.wired, c.temperature_lamp);
  // A single comparison covers category, rows, resistance colour and icon, so a failure prints the
  // whole panel and not just the field that differs.
  EXPECT_EQ(describe(view), c.expected);
  // Name and description are left out of describe() and are checked here. The name shown is the
  // record's label "X1", not its name, which is the type key followed by 1.
  EXPECT_EQ(view.name, "X1");
  EXPECT_FALSE(view.description.empty());
}

// A row added to kFillCases runs without further registration.
INSTANTIATE_TEST_SUITE_P(Kinds, PanelFill, ::testing::ValuesIn(kFillCases));

TEST(PanelFill, DescriptionsFollowTheSourceAndTheRangeInUse) {
  // Only the type key and word4 vary in these records, so the wording has to follow word4: 3 gives
  // dry cells at 1.5 volts each and 7 storage cells at 2 volts, while 1 on the dual ammeter gives
  // 0.6A and 2 on the dual voltmeter 15V.
  EXPECT_NE(component_description(record("电源", 3)).find("每节干电池电压为1.5伏"), std::string_view::npos);
  EXPECT_NE(component_description(record("电源", 7)).find("每节蓄电池电压为2伏"), std::string_view::npos);
  EXPECT_NE(component_description(record("流表双", 1)).find("当前额定电流为0.6A"), std::string_view::npos);
  EXPECT_NE(component_description(record("压表双", 2)).find("当前额定电压为15V"), std::string_view::npos);
  // Descriptions use CRLF line ends, so a blank line is two pairs in a row.
  EXPECT_NE(component_description(record("电动机")).find("\r\n\r\n"), std::string_view::npos);
  EXPECT_TRUE(component_description(record("注释")).empty());
}

// In English a source's resistance row says it is the internal resistance,
// other parts' the resistance, and a dual-range meter's reset description
// is English too.
TEST(PanelFill, EnglishCaptionsAndResetDescriptionsAreEnglish) {
  // Declared first and kept for the whole test, so that the language is chosen before any caption
  // is built.
  const test_support::EnglishChosen english_chosen;
  // Both parts get the same word4, so the difference in caption can only come from the type key.
  const auto resistance_caption = [](const char* type_key) {
    return fill_settings_panel(record(type_key, 3), false, false).caption(PanelRow::Resistance);
  };
  EXPECT_EQ(resistance_caption("电源"), "Internal resistance (Ω):");
  EXPECT_EQ(resistance_caption("电阻"), "Resistance (Ω):");
  // Each constant is looked up in the "Help" context, and a text left untranslated would still
  // contain Chinese and fail. The streamed text shows which one it was.
  for (const std::string_view description : {kDualAmmeterResetDescription, kDualVoltmeterResetDescription})
    EXPECT_FALSE(test_support::has_chinese(ui_text("Help", description))) << ui_text("Help", description);
}

// "注释" is a kind without panel contents. The label must still be filled in for it, while icon and
// description stay empty.
TEST(PanelFill, UnknownKindShowsTheLabelAlone) {
  const SettingsPanelView view = fill_settings_panel(record("注释"), false, false);
  EXPECT_EQ(view.name, "X1");
  EXPECT_EQ(view.icon, PanelIcon::None);
  EXPECT_TRUE(view.description.empty());
}

// This panel uses coarser categories than the settings panel: "流表双" is 电流表 here but 双量程电流表 there.
TEST(SymbolPanel, CategoryAndDescriptionByKind) {
  const std::string help = "帮助";
  // The help text is supplied by the caller and comes back unchanged as the description of a
  // source.
  EXPECT_EQ(fill_symbol_panel(record("电源"), help), (SymbolPanelView{"X1", "电源", help}));
  EXPECT_EQ(fill_symbol_panel(record("流表双"), help).category, "电流表");
  EXPECT_EQ(fill_symbol_panel(record("压表单"), help).category, "电压表");
  EXPECT_EQ(fill_symbol_panel(record("流计单"), help).category, "灵敏电流计");
  const SymbolPanelView two_way = fill_symbol_panel(record("双掷"), help);
  EXPECT_EQ(two_way.category, "双掷开关");
  // Switches put their own sentence and a CRLF in front of the caller's help text instead of
  // replacing it.
  EXPECT_EQ(two_way.description,
            "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n" + help);
  EXPECT_EQ(fill_symbol_panel(record("开关"), help).description,
            "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n" + help);
}

// One press on one row. The row is a position and not a meaning: RatedCurrent opens the rated
// power for a motor and the wire diameter for the test bench.
struct ActionCase {
  const char* description;
  ComponentRecord c;
  bool wired;
  PanelRow row;
  PanelAction expected;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.description; }

using K = PanelActionKind;
// An expected {} is a default PanelAction, meaning the press does nothing. Wiring blocks only some
// rows: dry cells open their count dialog when unwired and nothing when wired, while a wired
// source still opens its resistance. Hiding the resistance stops both the resistance row and the
// high-energy source's voltage row. The resistance box asks for its own window, not a dialog.
const ActionCase kActionCases[] = {
    {"high-energy EMF", record("电源"), false, PanelRow::Voltage, {K::OpenDialog, DialogKind::SourceVoltage}},
    {"hidden high-energy EMF does nothing",
     with(record("电源"), [](ComponentRecord& c) { c.resistance_hidden = 1; }),
     false,
     PanelRow::Voltage,
     {}},
    {"dry cells", record("电源", 2), false, PanelRow::Voltage, {K::OpenDialog, DialogKind::DryCells}},
    {"wired dry cells do nothing", record("电源", 2), true, PanelRow::Voltage, {}},
    {"storage cells", record("电源", 5), false, PanelRow::Voltage, {K::OpenDialog, DialogKind::StorageCells}},
    {"source resistance",
     record("电源", 5),
     true,
     PanelRow::Resistance,
     {K::OpenDialog, DialogKind::SourceResistance}},
    {"hidden source resistance does nothing",
     with(record("电源", 2), [](ComponentRecord& c) { c.resistance_hidden = 1; }),
     false,
     PanelRow::Resistance,
     {}},
    {"source polarity", record("电源"), false, PanelRow::Contact, {K::FlipPolarity}},
    {"diode colour", record("二极管"), true, PanelRow::Voltage, {K::OpenDialog, DialogKind::DiodeColour}},
    {"diode polarity", record("二极管"), false, PanelRow::Contact, {K::FlipPolarity}},
    {"lamp state", record("电灯"), true, PanelRow::Contact, {K::OpenDialog, DialogKind::State}},
    {"lamp resistance", record("电灯"), true, PanelRow::Resistance, {K::OpenDialog, DialogKind::Resistance}},
    {"lamp rating", record("电灯"), true, PanelRow::RatedVoltage, {K::OpenDialog, DialogKind::RatedVoltage}},
    {"temperature lamp base",
     record("温变电灯"),
     true,
     PanelRow::Resistance,
     {K::OpenDialog, DialogKind::LampBaseResistance}},
    {"resistor state", record("电阻"), false, PanelRow::Contact, {K::OpenDialog, DialogKind::State}},
    {"resistance box", record("电阻箱"), false, PanelRow::Resistance, {K::ResistanceBoxWindow}},
    {"rheostat contact is not edited", record("变阻器"), false, PanelRow::Contact, {}},
    {"motor rated voltage",
     record("电动机"),
     false,
     PanelRow::RatedVoltage,
     {K::OpenDialog, DialogKind::RatedVoltage}},
    {"motor rated power",
     record("电动机"),
     false,
     PanelRow::RatedCurrent,
     {K::OpenDialog, DialogKind::RatedPower}},
    {"galvanometer",
     record("流计单"),
     false,
     PanelRow::Resistance,
     {K::OpenDialog, DialogKind::GalvanometerResistance}},
    {"galvanometer range",
     record("流计单"),
     false,
     PanelRow::RatedCurrent,
     {K::OpenDialog, DialogKind::RatedCurrent}},
    {"dual ammeter resistance",
     record("流表双"),
     false,
     PanelRow::Resistance,
     {K::OpenDialog, DialogKind::AmmeterResistance}},
    {"dual ammeter range is fixed", record("流表双"), false, PanelRow::RatedCurrent, {}},
    {"general voltmeter",
     record("压表单"),
     true,
     PanelRow::Resistance,
     {K::OpenDialog, DialogKind::VoltmeterResistance}},
    {"general voltmeter range",
     record("压表单"),
     true,
     PanelRow::RatedVoltage,
     {K::OpenDialog, DialogKind::RatedVoltage}},
    {"test bench metal",
     record("电阻测试"),
     false,
     PanelRow::Voltage,
     {K::OpenDialog, DialogKind::WireMetal}},
    {"test bench length",
     record("电阻测试"),
     false,
     PanelRow::RatedVoltage,
     {K::OpenDialog, DialogKind::WireLength}},
    {"test bench diameter",
     record("电阻测试"),
     false,
     PanelRow::RatedCurrent,
     {K::OpenDialog, DialogKind::WireDiameter}},
    {"test bench resistance is shown only", record("电阻测试"), false, PanelRow::Resistance, {}},
    {"flask resistance",
     record("电热烧瓶"),
     false,
     PanelRow::Resistance,
     {K::OpenDialog, DialogKind::Resistance}},
    {"switch has no parameter", record("开关"), false, PanelRow::Resistance, {}},
};

class PanelActions : public ::testing::TestWithParam<ActionCase> {};

TEST_P(PanelActions, FieldOpensItsDialogKind) {
  const ActionCase& c = GetParam();
  // The view has to be filled first, because wired is not passed to panel_row_action and can reach
  // it only through that view. A change in which fields fill_settings_panel enables can therefore
  // show up as a failure here too.
  EXPECT_EQ(panel_row_action(c.c, fill_settings_panel(c.c, c.wired, false), c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, PanelActions, ::testing::ValuesIn(kActionCases));

}  // namespace
}  // namespace amp
