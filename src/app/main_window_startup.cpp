#include "app/main_window_startup.h"

#include "app/catalogue_loading.h"
#include "app/file_commands.h"
#include "app/settings_menus.h"
#include "platform/experiment_area_controls.h"
#include "view/annotation_editing.h"
#include "view/experiment_renderer.h"

namespace amp {

void initialise_main_window(AppContext& context) {
  AppState& state = context.state;
  state.program_folder = context.services.program_folder();
  list_font_families(context);
  init_annotation_font(context);
  context.controls.show_tab_page(0);
  read_experiment_settings(context);
  context.controls.show_hint(experiment_help_text(state));
  load_component_catalogue(state);
  // The colour bar picks colours with the brush picture (painted with the
  // catalogue's pictures); the canvas shows the cross-hair.
  if (ExperimentAreaControls* area = context.widgets.experiment_area) {
    area->set_colour_bar_pointer(kComponentColourBar, PointerShape::Brush);
    area->set_canvas_pointer(PointerShape::Cross);
  }
  context.controls.show_palette();
  context.controls.show_maximised();
  open_command_line_file(context);
}

}  // namespace amp
