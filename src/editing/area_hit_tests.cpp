#include "editing/area_hit_tests.h"

#include <array>
#include <climits>
#include <string_view>

#include "model/arrow_hit.h"

namespace amp {

namespace {

// The part of a component's picture that a press hits: x0 .. x0 + width,
// y0 + top .. y0 + height. Power sources are sized by their state.
struct PictureBox {
  std::string_view type_key;
  int state_lo = INT_MIN;
  int state_hi = INT_MAX;
  int width, top, height;
};

constexpr auto kPictureBoxes = std::to_array<PictureBox>({
    {"电源", 0, 0, 75, 0, 110},
    {"电源", 1, 1, 72, 0, 34},
    {"电源", 2, 2, 144, 0, 34},
    {"电源", 3, 3, 216, 0, 34},
    {"电源", 4, 4, 288, 0, 34},
    {"电源", 5, 5, 150, 30, 200},
    {"电源", 6, 6, 171, 20, 200},
    {"电源", 7, 7, 200, 0, 200},
    {"开关", INT_MIN, INT_MAX, 153, 0, 80},
    {"双掷", INT_MIN, INT_MAX, 206, 0, 80},
    {"电灯", INT_MIN, INT_MAX, 153, 0, 113},
    {"温变电灯", INT_MIN, INT_MAX, 153, 0, 113},
    {"电铃", INT_MIN, INT_MAX, 154, 0, 121},
    {"电阻", INT_MIN, INT_MAX, 150, 0, 45},
    {"电阻箱", INT_MIN, INT_MAX, 175, 0, 112},
    {"变阻器", INT_MIN, INT_MAX, 210, 0, 74},
    {"电动机", INT_MIN, INT_MAX, 165, 0, 118},
    {"二极管", INT_MIN, INT_MAX, 100, 0, 158},
    {"多用表", INT_MIN, INT_MAX, 140, 0, 251},
    {"流计单", INT_MIN, INT_MAX, 149, 0, 180},
    {"流表单", INT_MIN, INT_MAX, 149, 0, 180},
    {"压表单", INT_MIN, INT_MAX, 149, 0, 180},
    {"流表双", INT_MIN, INT_MAX, 149, 0, 180},
    {"压表双", INT_MIN, INT_MAX, 149, 0, 180},
    {"接线柱", INT_MIN, INT_MAX, 99, 0, 44},
    {"电阻测试", INT_MIN, INT_MAX, 578, 0, 48},
    {"电热烧瓶", INT_MIN, INT_MAX, 120, 0, 416},
});

}  // namespace

bool hit_test_component(const GlobalState& state, std::size_t i, int x, int y) {
  const ComponentRecord& c = state.experiment_components.at(i);
  for (const PictureBox& box : kPictureBoxes) {
    if (box.type_key != c.type_key || c.word4 < box.state_lo || c.word4 > box.state_hi) continue;
    const long long dx = static_cast<long long>(x) - c.x, dy = static_cast<long long>(y) - c.y;
    return dx >= 0 && dx <= box.width && dy >= box.top && dy <= box.height;
  }
  return false;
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
