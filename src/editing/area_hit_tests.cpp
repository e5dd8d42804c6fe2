#include "editing/area_hit_tests.h"

#include <array>

#include "model/arrow_hit.h"
#include "model/type_keys.h"

namespace amp {

namespace {

// The part of a component's picture that a press hits: x0 .. x0 + width,
// y0 + top .. y0 + height, all bounds included.
struct PictureBox {
  int width, top, height;
};

struct KindBox {
  Kind kind;
  PictureBox box;  // unused for the power source, which is sized by its state
};

constexpr auto kKindBoxes = std::to_array<KindBox>({
    {Kind::PowerSource, {}},
    {Kind::Switch, {153, 0, 80}},
    {Kind::Lamp, {153, 0, 113}},
    {Kind::Resistor, {150, 0, 45}},
    {Kind::Rheostat, {210, 0, 74}},
    {Kind::Motor, {165, 0, 118}},
    {Kind::TwoRangeAmmeter, {149, 0, 180}},
    {Kind::Ammeter, {149, 0, 180}},
    {Kind::TwoRangeVoltmeter, {149, 0, 180}},
    {Kind::Voltmeter, {149, 0, 180}},
    {Kind::Galvanometer, {149, 0, 180}},
    {Kind::ResistanceBox, {175, 0, 112}},
    {Kind::Multimeter, {140, 0, 251}},
    {Kind::DoubleThrowSwitch, {206, 0, 80}},
    {Kind::Bell, {154, 0, 121}},
    {Kind::Diode, {100, 0, 158}},
    {Kind::BindingPost, {99, 0, 44}},
    {Kind::TemperatureLamp, {153, 0, 113}},
    {Kind::TestBench, {578, 0, 48}},
    {Kind::Flask, {120, 0, 416}},
});
static_assert(rows_in_kind_order(kKindBoxes));

// The power source by its state (word 4): the high-energy battery, one to
// four dry cells in a row, and one to three storage cells, whose pictures
// are all 200 x 200 but hit only where the cells stand.
constexpr auto kSourceBoxes = std::to_array<PictureBox>({
    {75, 0, 110},
    {72, 0, 34},
    {144, 0, 34},
    {216, 0, 34},
    {288, 0, 34},
    {150, 30, 200},
    {171, 20, 200},
    {200, 0, 200},
});

const PictureBox* picture_box(const ComponentRecord& c) {
  const Kind kind = kind_of(c.type_key);
  if (kind == Kind::None) return nullptr;
  if (kind != Kind::PowerSource) return &kKindBoxes[kind_index(kind)].box;
  if (c.word4 < 0 || c.word4 >= static_cast<int>(kSourceBoxes.size())) return nullptr;  // never hit
  return &kSourceBoxes[static_cast<std::size_t>(c.word4)];
}

}  // namespace

bool hit_test_component(const GlobalState& state, std::size_t i, int x, int y) {
  const ComponentRecord& c = state.experiment_components.at(i);
  const PictureBox* box = picture_box(c);
  if (box == nullptr) return false;
  const long long dx = static_cast<long long>(x) - c.x, dy = static_cast<long long>(y) - c.y;
  return dx >= 0 && dx <= box->width && dy >= box->top && dy <= box->height;
}

int hit_test_arrow(const GlobalState& state, int x, int y) {
  for (std::size_t i = 1; i <= state.experiment_arrows.size(); ++i) {
    if (arrow_passes_near(state.experiment_arrows.at(i), 0, 0, x, y)) return static_cast<int>(i);
  }
  return 0;
}

int hit_test_annotation(const GlobalState& state, int x, int y) {
  for (std::size_t i = state.experiment_annotations.size(); i >= 1; --i) {
    const AnnotationRecord& a = state.experiment_annotations.at(i);
    if (a.x < x && x < a.x + a.width && a.y < y && y < a.y + a.height) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace amp
