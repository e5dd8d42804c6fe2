/*
 * Keeps one constant row per part kind and hands it out by reference, so the rest of the editing
 * layer can ask what a kind does without a switch of its own. The lookup indexes the table with
 * kind_index, which makes the order of the rows part of its correctness. The checks after the
 * table run while compiling: they compare columns within a row, a meter with the meter it becomes,
 * and the rows with the model's rules for the hand. The texts are source strings, which the reader
 * of a row passes through ui_text.
 */
#include "editing/kind_editing.h"

#include <array>

#include "model/hand_settings.h"
#include "model/ui_text.h"

namespace amp {
namespace {

using R = ReaderRole;
using Q = SpokenQuantity;
using D = DoubleClick;
using B = RightRelease;
using C = CategoryChoice;

// clang-format off
constexpr std::array<KindEditing, kKindCount> kKindEditing{{
    //                          reader        quantity       double click   right release     categories
    {Kind::PowerSource,       R::Picture,   Q::Emf,        D::SourceStep, B::None,          C::Source},
    {Kind::Switch,            R::CheckBox,  Q::None,       D::Switch,     B::None,          C::None, {}, "",
     AMP_TEXT("Help", "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n")},
    {Kind::Lamp,              R::Picture,   Q::None,       D::Lamp,       B::Short,         C::Lamp},
    {Kind::Resistor,          R::Picture,   Q::Resistance, D::Resistor,   B::Short,         C::None},
    {Kind::Rheostat,          R::Picture,   Q::Slider,     D::None,       B::None,          C::None, {}, "",
     AMP_TEXT("Help", "  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。\r\n")},
    {Kind::Motor,             R::Picture,   Q::None,       D::None,       B::None,          C::None},
    {Kind::TwoRangeAmmeter,   R::Indicator, Q::None,       D::MeterSwap,  B::None,          C::Ammeter,
     {Kind::Ammeter, 1.0}, AMP_TEXT("Panel", "电流表"), {}, AMP_TEXT("Panel", "双量程电流表")},
    {Kind::Ammeter,           R::Indicator, Q::None,       D::MeterSwap,  B::None,          C::Ammeter,
     {Kind::TwoRangeAmmeter, 3.0}, AMP_TEXT("Panel", "电流表")},
    {Kind::TwoRangeVoltmeter, R::Indicator, Q::None,       D::MeterSwap,  B::None,          C::Voltmeter,
     {Kind::Voltmeter, 10.0}, AMP_TEXT("Panel", "电压表"), {}, AMP_TEXT("Panel", "双量程电压表")},
    {Kind::Voltmeter,         R::Indicator, Q::None,       D::MeterSwap,  B::None,          C::Voltmeter,
     {Kind::TwoRangeVoltmeter, 15.0}, AMP_TEXT("Panel", "电压表")},
    {Kind::Galvanometer,      R::Indicator, Q::None,       D::None,       B::None,          C::None, {},
     AMP_TEXT("Panel", "灵敏电流计"), {}, AMP_TEXT("Panel", "灵敏电流计")},
    {Kind::ResistanceBox,     R::Picture,   Q::Resistance, D::None,       B::None,          C::None},
    {Kind::Multimeter,        R::Indicator, Q::Selector,   D::None,       B::None,          C::None},
    {Kind::DoubleThrowSwitch, R::CheckBox,  Q::None,       D::DoubleThrow, B::None,         C::None, {},
     AMP_TEXT("Panel", "双掷开关"),
     AMP_TEXT("Help", "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n")},
    {Kind::Bell,              R::Picture,   Q::None,       D::None,       B::None,          C::None},
    {Kind::Diode,             R::Picture,   Q::None,       D::None,       B::None,          C::None},
    {Kind::BindingPost,       R::Picture,   Q::None,       D::None,       B::None,          C::None},
    {Kind::TemperatureLamp,   R::Picture,   Q::None,       D::Lamp,       B::Short,         C::Lamp},
    {Kind::TestBench,         R::Picture,   Q::None,       D::None,       B::None,          C::None},
    {Kind::Flask,             R::Picture,   Q::None,       D::FlaskValue, B::Flask,         C::None},
}};
// clang-format on
static_assert(rows_in_kind_order(kKindEditing));

// A meter swaps to the other kind of meter of its quantity.
constexpr bool swaps_stay_meters() {
  for (const KindEditing& row : kKindEditing) {
    // Comparing the two bools with != catches either half on its own: a MeterSwap row with the
    // default swap gives true != false and fails, and so does a swap target on a row with another
    // double click.
    if ((row.double_click == D::MeterSwap) != (row.swap.becomes != Kind::None)) return false;
    // The target has to offer the same category list: Ammeter and TwoRangeAmmeter both hold
    // C::Ammeter and pass, while Ammeter to Voltmeter would fail. Testing for Kind::None first
    // matters, because None has no row to index.
    if (row.swap.becomes != Kind::None &&
        kKindEditing[kind_index(row.swap.becomes)].categories != row.categories)
      return false;
  }
  return true;
}
static_assert(swaps_stay_meters());

// A double click throws a switch exactly on the kinds the hand throws, and
// no row opens an instrument window the hand's gestures do not decide.
constexpr bool rows_follow_the_hand() {
  for (const KindEditing& row : kKindEditing) {
    const bool throws = row.double_click == D::Switch || row.double_click == D::DoubleThrow;
    // The test runs both ways, so the model must let the hand throw Switch and DoubleThrowSwitch,
    // and must not let it throw a kind whose row has another double click.
    if (throws != hand_takes(row.kind, LessonChange::Switch)) return false;
    // These three releases follow from the hand's gestures, so a row naming one would be a second
    // source for the same decision. Short, Flask and None remain open to a row.
    if (row.right_release == B::ResistanceBox || row.right_release == B::Meter ||
        row.right_release == B::Multimeter)
      return false;
  }
  return true;
}
static_assert(rows_follow_the_hand());

// A part of no kind is a picture that nothing changes.
constexpr KindEditing kNoKind{Kind::None, R::Picture, Q::None, D::None, B::None, C::None};

}  // namespace

const KindEditing& kind_editing(Kind kind) {
  // Kind::None is answered before the table is indexed, as it has no row there. For an index past
  // the end, at() throws std::out_of_range instead of reading beyond the array.
  return kind == Kind::None ? kNoKind : kKindEditing.at(kind_index(kind));
}

}  // namespace amp
