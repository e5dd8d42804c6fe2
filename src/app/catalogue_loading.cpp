#include "app/catalogue_loading.h"

#include "assets/catalogue.h"
#include "platform/app_state.h"

namespace amp {

void load_component_catalogue(AppState& state) {
  build_component_catalogue(state);
  // The palette starts with its template button, which holds the first tool.
  state.catalogue_buttons.clear();
  state.catalogue_buttons.push_back({1, true});
  state.palette_page_label_up = false;
}

void ensure_picture_sets(AppState& state) {
  if (state.picture_sets_loaded) return;
  load_picture_sets(state);
  state.picture_sets_loaded = true;
}

}  // namespace amp
