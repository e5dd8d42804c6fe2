/*
 * Holds the fixed table of dialog kinds and checks an entry against the row of its kind. The
 * dialog and the code that applies an edit both look the row up by kind: the dialog takes its
 * captions, list and input mode from it, and validate_parameter_entry reads its group, zero policy
 * and limit. The validator works on its two arguments alone and answers with a verdict, so a
 * refused entry has changed nothing. The table holds source texts; refuse passes a message through
 * ui_text only when it is needed.
 */
#include "editing/parameter_dialog_kinds.h"

#include <cmath>
#include <iterator>

#include "editing/kind_editing.h"
#include "model/circuit_text.h"
#include "model/numbers.h"
#include "model/part_values.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {
namespace {

using G = DialogGroup;
using I = InputMode;
using Z = ZeroPolicy;
using D = DialogKind;

constexpr std::string_view kNumberPrompt = AMP_TEXT("Dialog", "请输入参数值：");
constexpr std::string_view kIdealPrompt = AMP_TEXT("Dialog", "请选择或输入参数值：");

// The rows stand in the order of DialogKind, because the enum value is the index. An over_limit
// text goes with each limit above 0. StorageCells takes a decimal point while typing but is whole,
// so 2.5 can be typed and is then refused. A wire may have length 0 but not diameter 0. The meters
// whose ideal is ≈0 turn a zero into the ideal meter, while the voltmeter refuses it, its ideal
// being infinite.
constexpr std::array<DialogKindRow, kDialogKindCount> kDialogKinds = {{
    {D::Label, AMP_TEXT("Dialog", "修改元件名称"), G::Label, AMP_TEXT("Dialog", "请输入元件新名称："), I::AnyText, Z::Number, 0, "", false, "", "", {}},
    {D::SymbolLabel, AMP_TEXT("Dialog", "修改手绘元件名称"), G::Label, AMP_TEXT("Dialog", "请输入元件新名称："), I::AnyText, Z::Number, 0, "", false, "", "", {}},
    {D::Category, AMP_TEXT("Dialog", "修改元件类别"), G::Choice, AMP_TEXT("Dialog", "请选择一种元件类别："), I::AnyText, Z::Number, 0, "", false, "", "", {}},
    {D::State, AMP_TEXT("Dialog", "修改元件状态"),
     G::Choice,
     AMP_TEXT("Dialog", "请选择一种状态："),
     I::AnyText,
     Z::Number,
     0,
     "",
     false,
     "",
     "",
     {AMP_TEXT("Dialog", "正常"), AMP_TEXT("Dialog", "断路"), AMP_TEXT("Dialog", "短路")}},
    {D::DiodeColour, AMP_TEXT("Dialog", "修改二极管颜色"),
     G::Choice,
     AMP_TEXT("Dialog", "请任选一种颜色："),
     I::AnyText,
     Z::Number,
     0,
     "",
     false,
     "",
     "",
     {AMP_TEXT("Dialog", "红色"), AMP_TEXT("Dialog", "黄色"), AMP_TEXT("Dialog", "蓝色")}},
    {D::WireMetal, AMP_TEXT("Dialog", "修改金属丝类别"),
     G::Choice,
     AMP_TEXT("Dialog", "请选择一种金属丝："),
     I::AnyText,
     Z::Number,
     0,
     "",
     false,
     "",
     "",
     {AMP_TEXT("Dialog", "镍铬合金丝"), AMP_TEXT("Dialog", "铜镍合金丝"), AMP_TEXT("Dialog", "铁丝"), AMP_TEXT("Dialog", "铝丝"), AMP_TEXT("Dialog", "铜丝")}},
    {D::SourceVoltage, AMP_TEXT("Dialog", "修改电源电压"), G::Number, kNumberPrompt, I::Decimal, Z::Refuse, 0, "", false, "", "", {}},
    {D::DryCells, AMP_TEXT("Dialog", "修改干电池数"),
     G::Number,
     AMP_TEXT("Dialog", "请输入干电池数："),
     I::Integer,
     Z::Refuse,
     4,
     AMP_TEXT("Dialog", "电池数不能大于4，请重新输入。"),
     true,
     "",
     "",
     {}},
    {D::StorageCells, AMP_TEXT("Dialog", "修改蓄电池数"),
     G::Number,
     kNumberPrompt,
     I::Decimal,
     Z::Refuse,
     3,
     AMP_TEXT("Dialog", "电池数不能大于3，请重新输入。"),
     true,
     "",
     "",
     {}},
    {D::Resistance, AMP_TEXT("Dialog", "修改电阻值"), G::Number, kNumberPrompt, I::Decimal, Z::Refuse, 0, "", false, "", "", {}},
    {D::SourceResistance, AMP_TEXT("Dialog", "修改电源内阻"), G::Number, kNumberPrompt, I::Decimal, Z::Accept, 0, "", false, "", "", {}},
    {D::LampBaseResistance, AMP_TEXT("Dialog", "修改变阻电灯基础阻值"), G::Number, kNumberPrompt, I::Decimal, Z::Refuse, 0, "", false, "", "", {}},
    {D::GalvanometerResistance, AMP_TEXT("Dialog", "修改电流计内阻"), G::IdealMeter, kIdealPrompt, I::Decimal, Z::Ideal, 0, "", false, AMP_TEXT("Dialog", "约等于零"), "≈0", {}},
    {D::AmmeterResistance, AMP_TEXT("Dialog", "修改电流表内阻"), G::IdealMeter, kIdealPrompt, I::Decimal, Z::Ideal, 0, "", false, AMP_TEXT("Dialog", "约等于零"), "≈0", {}},
    {D::VoltmeterResistance, AMP_TEXT("Dialog", "修改电压表内阻"), G::IdealMeter, kIdealPrompt, I::Decimal, Z::Refuse, 0, "", false, AMP_TEXT("Dialog", "无穷大"), "∞", {}},
    {D::RatedVoltage, AMP_TEXT("Dialog", "修改额定电压"), G::Number, kNumberPrompt, I::Decimal, Z::Refuse, 0, "", false, "", "", {}},
    {D::WireLength, AMP_TEXT("Dialog", "修改金属丝长度"),
     G::Number,
     AMP_TEXT("Dialog", "请输入0～82.4之间数值："),
     I::Decimal,
     Z::Accept,
     value_range(Kind::TestBench, Word::w14)->hi,
     AMP_TEXT("Dialog", "测试台不支持长度大于82.4cm的金属丝，请重新输入。"),
     false,
     "",
     "",
     {}},
    {D::RatedCurrent, AMP_TEXT("Dialog", "修改额定电流"), G::Number, kNumberPrompt, I::Decimal, Z::Refuse, 0, "", false, "", "", {}},
    {D::RatedPower, AMP_TEXT("Dialog", "修改额定功率"), G::Number, kNumberPrompt, I::Decimal, Z::Refuse, 0, "", false, "", "", {}},
    {D::WireDiameter, AMP_TEXT("Dialog", "修改金属丝直径"),
     G::Number,
     AMP_TEXT("Dialog", "请输入0.001～6之间数值："),
     I::Decimal,
     Z::Refuse,
     value_range(Kind::TestBench, Word::w12)->hi,
     AMP_TEXT("Dialog", "测试台不支持直径大于6mm的金属丝，请重新输入。"),
     false,
     "",
     "",
     {}},
}};

constexpr bool rows_in_dialog_kind_order() {
  for (std::size_t k = 0; k < kDialogKinds.size(); ++k)
    if (static_cast<std::size_t>(kDialogKinds[k].kind) != k) return false;
  return true;
}
// A row in the wrong place stops the build here; otherwise dialog_kind_row would return the row of
// another kind.
static_assert(rows_in_dialog_kind_order());

// The categories offered, one row per CategoryChoice in its order.
constexpr std::array<std::string_view, 5> kCategoryChoices[] = {
    {},
    {AMP_TEXT("Dialog", "干电池"), AMP_TEXT("Dialog", "蓄电池"), AMP_TEXT("Dialog", "高能电池")},
    {AMP_TEXT("Dialog", "双量程电流表"), AMP_TEXT("Dialog", "通用电流表")},
    {AMP_TEXT("Dialog", "双量程电压表"), AMP_TEXT("Dialog", "通用电压表")},
    {AMP_TEXT("Dialog", "常规电灯"), AMP_TEXT("Dialog", "变阻电灯")},
};
// dialog_choices indexes this list without a check, so there must be a row for every value up to
// Lamp. The assertion compares the number of rows, not their order.
static_assert(std::size(kCategoryChoices) == static_cast<std::size_t>(CategoryChoice::Lamp) + 1);

// The result starts from a fresh Validation, so it carries the message and title but neither the
// entry nor a value.
Validation refuse(std::string_view message, MessageTitle title) {
  Validation v;
  v.verdict = Verdict::Refuse;
  v.message = ui_text("Dialog", message);
  v.title = title;
  return v;
}

}  // namespace

const DialogKindRow& dialog_kind_row(DialogKind kind) { return kDialogKinds[static_cast<std::size_t>(kind)]; }

std::size_t dialog_kind_count() { return kDialogKinds.size(); }

// k must be below dialog_kind_count(); the index is not checked.
const DialogKindRow& dialog_kind_at(std::size_t k) { return kDialogKinds[k]; }

std::array<std::string_view, 5> dialog_choices(const DialogKindRow& row, Kind part_kind) {
  // Only the category list depends on the part. The first row of kCategoryChoices is all empty and
  // leaves the combo box without items.
  if (row.kind != DialogKind::Category) return row.entries;
  return kCategoryChoices[static_cast<std::size_t>(kind_editing(part_kind).categories)];
}

std::string strip_spaces(std::string_view text) {
  constexpr std::string_view kFullWidthSpace = "\u3000";
  std::string out;
  // Spaces go wherever they stand, so "1 000" becomes "1000". Going byte by byte cannot split a
  // character, because in UTF-8 neither a space nor the sequence of U+3000 can begin inside
  // another character.
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == ' ') {
      ++pos;
    } else if (text.substr(pos, kFullWidthSpace.size()) == kFullWidthSpace) {
      pos += kFullWidthSpace.size();
    } else {
      out.push_back(text[pos++]);
    }
  }
  return out;
}

Validation validate_parameter_entry(const DialogKindRow& row, const DialogInput& input) {
  Validation result;
  // The index goes through unchecked; it is -1 when the combo box has no items.
  if (row.group == DialogGroup::Choice) {
    result.verdict = Verdict::Choice;
    result.choice = input.choice;
    return result;
  }
  // The ideal button decides before the text is looked at, so whatever stands in the edit box is
  // ignored.
  if (row.group == DialogGroup::IdealMeter && input.ideal_radio_checked) {
    result.verdict = Verdict::Ideal;
    return result;
  }
  // This tests the raw text: an empty box closes the dialog, while a box holding nothing but
  // spaces goes on and is refused below.
  if (!input.input_radio_checked || input.text.empty()) return result;  // closes without a change
  result.entry = strip_spaces(input.text);
  const bool label = row.group == DialogGroup::Label;
  if (result.entry.empty())
    return label ? refuse(AMP_TEXT("Dialog", "元件名称不能为空，请重新输入。"), MessageTitle::HintWithColon) : refuse(kBadEntryMessage, MessageTitle::Hint);
  if (label) {
    // A label goes into the circuit text: it may hold no separator and only what GBK can hold.
    if (!is_storable_text(result.entry)) return refuse(kBadEntryMessage, MessageTitle::Hint);
    result.verdict = Verdict::Label;
    return result;
  }
  // Only these two spellings follow the zero policy. Any other number that is not above
  // kTolerance, negative ones included, ends in the refusal at the bottom.
  if (result.entry == "0" || result.entry == "≈0") {
    if (row.zero == ZeroPolicy::Refuse) return refuse(AMP_TEXT("Dialog", "参数值不能为零，请重新输入。"), MessageTitle::HintWithColon);
    if (row.zero == ZeroPolicy::Accept) result.verdict = Verdict::Zero;
    if (row.zero == ZeroPolicy::Ideal) result.verdict = Verdict::Ideal;
    // A verdict that is still Close means ZeroPolicy::Number, which the table gives only to label
    // and choice kinds, and those have returned by now.
    if (result.verdict != Verdict::Close) return result;
  }
  const double v = parse_number(result.entry);
  if (!std::isfinite(v)) return refuse(kBadEntryMessage, MessageTitle::Hint);
  if (v > kTolerance) {
    // A limit of 0 means none. With the dry cells' limit of 4, an entry of 5 is 1 over and gets
    // the row's own message; an excess within kTolerance passes.
    if (row.limit > 0 && v - row.limit > kTolerance) return refuse(row.over_limit, MessageTitle::HintWithColon);
    // A cell count is a number of whole cells.
    if (row.whole && std::floor(v) != v) return refuse(kBadEntryMessage, MessageTitle::Hint);
    result.verdict = Verdict::Value;
    result.value = v;
    return result;
  }
  // Of the table's rows only the voltmeter's has an infinite ideal. The input mode stops these
  // words at the keyboard, but they can be pasted.
  if ((result.entry == "∞" || result.entry == "无穷大") && ideal_is_infinite(row)) {
    result.verdict = Verdict::Ideal;
    return result;
  }
  return refuse(kBadEntryMessage, MessageTitle::Hint);
}

}  // namespace amp
