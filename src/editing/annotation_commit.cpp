#include "editing/annotation_commit.h"

#include <string>
#include <string_view>

#include "platform/app_state.h"
#include "platform/experiment_surface.h"
#include "view/experiment_renderer.h"

namespace amp {

bool only_spaces(const std::string& text) {
  std::string rest = text;
  for (std::string_view space : {std::string_view(" "), std::string_view("　")}) {
    for (std::size_t at = rest.find(space); at != std::string::npos; at = rest.find(space, at)) {
      rest.erase(at, space.size());
    }
  }
  return rest.empty();
}

void fill_annotation_from_box(AnnotationRecord& a, const AnnotationBox& box, Point caret, int pad_width,
                              int line_height, int colour) {
  a.x = box.left + caret.x;
  a.y = box.top + caret.y;
  a.width = box.width - pad_width + caret.x;
  a.height = box.height - 8;
  a.text = box.text;
  a.font = box.font;
  a.pad_width = pad_width;
  a.line_height = line_height;
  a.colour = colour;
}

void commit_annotation_and_redraw(AppState& state) {
  ExperimentSurface* surface = state.experiment_surface;
  if (surface == nullptr || !surface->annotation_box_visible()) return;
  surface->hide_annotation_box();
  const AnnotationBox box = surface->annotation_box();
  if (!only_spaces(box.text)) {
    AnnotationRecord& a = state.current_annotation;
    fill_annotation_from_box(a, box, state.annotation_caret, state.annotation_pad_width,
                             state.annotation_line_height, state.current_colour);
    state.experiment_annotations.push_back(a);
    render_experiment(state, RenderMode::Picture);
  }
  surface->set_annotation_box_text("");
}

}  // namespace amp
