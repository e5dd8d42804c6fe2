/*
 * Tests a point against the experiment's records by linear scan of 1-based arrays, which leaves
 * index 0 free to mean that nothing was hit.
 */
#include "editing/area_hit_tests.h"

#include "model/arrow_hit.h"
#include "view/area_items.h"

namespace amp {

bool hit_test_component(const GlobalState& state, std::size_t i, int x, int y) {
  const std::optional<ItemBox> box = component_box(state.experiment_components.at(i));
  // A component without a box is never hit; all four edges count as inside, unlike an
  // annotation's.
  return box && x >= box->left && x <= box->right && y >= box->top && y <= box->bottom;
}

int hit_test_arrow(const GlobalState& state, int x, int y) {
  for (std::size_t i = 1; i <= state.experiment_arrows.size(); ++i) {
    if (arrow_passes_near(state.experiment_arrows.at(i), 0, 0, x, y)) return static_cast<int>(i);
  }
  return 0;
}

int hit_test_annotation(const GlobalState& state, int x, int y) {
  // Later annotations win where boxes overlap; stopping at 1 keeps the unsigned index from
  // wrapping.
  for (std::size_t i = state.experiment_annotations.size(); i >= 1; --i) {
    const AnnotationRecord& a = state.experiment_annotations.at(i);
    if (a.x < x && x < a.x + a.width && a.y < y && y < a.y + a.height) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace amp
