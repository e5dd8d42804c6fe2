#include "view/experiment_renderer.h"

#include "compute/compute_circuit.h"
#include "model/numbers.h"
#include "model/terminals.h"
#include "platform/app_state.h"
#include "platform/canvas.h"
#include "platform/experiment_surface.h"
#include "platform/recording_canvas.h"
#include "view/annotation_editing.h"
#include "view/arrows.h"
#include "view/component_drawing.h"
#include "view/hint_text.h"
#include "view/instruments/windows.h"
#include "view/labels.h"
#include "view/meter_drawing.h"
#include "view/wire_drawing.h"

namespace amp {
namespace {

constexpr int kWhite = rgb_colour(255, 255, 255);
constexpr int kGrey = rgb_colour(128, 128, 128);

// After the meter at `index` is drawn: its reading text (mode 1), the zeroed
// reading of a meter outside the circuit, and the refresh of an enlarged
// meter window that shows it.
void finish_meter(AppState& state, int index, int mode, MeterTexts& texts) {
  ComponentRecord& meter = state.experiment_components[index];
  const MeterKind* kind = find_meter_kind(meter.type_key);
  if (kind == nullptr) return;
  if (meter.in_circuit != 1) zero_meter_reading(meter, *kind);
  if (mode != 1) return;
  const bool wired = meter.in_circuit != 1 && terminal_has_wire(state.experiment_wires, meter.name);
  add_meter_text(texts, kind->group, hint_entry(meter.label, meter_sentence(meter, *kind, wired)));
  if (state.meter_window1_open == 1 && state.meter_window1_name == meter.name) {
    draw_instrument_meter(state, 1);
  } else if (state.meter_window2_open == 1 && state.meter_window2_name == meter.name) {
    draw_instrument_meter(state, 2);
  }
}

void draw_components(AppState& state, Canvas& canvas, int mode, MeterTexts& texts) {
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
    const int index = static_cast<int>(i);
    draw_component(state, canvas, index);
    finish_meter(state, index, mode, texts);
    if (state.labels_visible != 1) continue;
    const ComponentRecord& c = state.experiment_components[i];
    if (const std::optional<Point> at = label_point(state, c)) {
      draw_label_with_subscript(canvas, c.label, c.label_ascii, at->x, at->y);
    }
  }
}

bool multimeter_present(const AppState& state) {
  return state.experiment_components.contains_index(state.multimeter_index) &&
         state.experiment_components[state.multimeter_index].type_key == "多用表";
}

void draw_multimeter_layer(AppState& state, Canvas& canvas, int mode, MeterTexts& texts) {
  if (!multimeter_present(state)) return;
  ComponentRecord& multimeter = state.experiment_components[state.multimeter_index];
  if (mode == 1) {
    const bool wired = multimeter.in_circuit != 1 && terminal_has_wire(state.experiment_wires, "多用表1");
    texts.multimeter_text = hint_entry(multimeter.label, multimeter_sentence(multimeter, wired));
  }
  multimeter.word16 = draw_multimeter(state, canvas);
  if (mode == 1 && state.multimeter_window_open == 1) draw_multimeter_window(state);
}

void draw_thermometer_zooms(AppState& state, Canvas& canvas) {
  for (const ComponentRecord& c : state.experiment_components) {
    if (c.type_key != "电热烧瓶" || c.word5 != 1) continue;
    ThermometerBox box;
    box.x = c.x + 75;
    box.y = saturate_to_int(c.word14);
    box.pen_colour = kGrey;
    box.brush_colour = kWhite;
    draw_thermometer(canvas, state.thermometer_pictures, box, c.word16);
  }
}

void draw_work_in_progress(AppState& state, Canvas& canvas) {
  if (state.wire_in_progress == 1) {
    draw_wire_polyline(canvas, state.wire_points_in_progress, state.wire_width, state.current_colour);
  } else if (state.arrow_in_progress == 1) {
    draw_arrow(canvas, state.arrow_type, state.current_colour, state.arrow_head_length,
               state.arrow_shaft_width, state.press_x, state.press_y, state.pointer_x - state.press_x,
               state.pointer_y - state.press_y);
  }
}

void draw_scene(AppState& state, Canvas& canvas, int mode, MeterTexts& texts) {
  canvas.clear(kWhite);
  canvas.set_text_colour(0);
  canvas.set_font(canvas_font(state.default_annotation_font));
  draw_components(state, canvas, mode, texts);
  for (const WireRecord& wire : state.experiment_wires) {
    if (!wire.points.empty()) draw_wire_polyline(canvas, wire.points, state.wire_width, wire.colour);
  }
  draw_multimeter_layer(state, canvas, mode, texts);
  draw_thermometer_zooms(state, canvas);
  for (const AnnotationRecord& annotation : state.experiment_annotations)
    draw_annotation_text(canvas, annotation);
  for (const ArrowRecord& a : state.experiment_arrows) {
    draw_arrow(canvas, a.type, a.colour, a.head_length, a.shaft_width, a.start_x, a.start_y, a.dx, a.dy);
  }
  draw_work_in_progress(state, canvas);
  if (state.manual_zeroing == 1) canvas.picture(2, 2, state.zeroing_marker_picture, 5, 5);
}

}  // namespace

void render_experiment(AppState& state, int mode, int /*reserved*/) {
  ExperimentSurface* surface = state.experiment_surface;
  // Without a window the scene still decides its write-backs and the hint.
  RecordingCanvas no_window;
  Canvas& canvas = surface != nullptr ? surface->back_canvas() : no_window;
  MeterTexts texts;
  draw_scene(state, canvas, mode, texts);
  if (surface != nullptr) {
    surface->show_back_canvas();
    if (surface->annotation_box_visible()) surface->repaint_annotation_box();
  }
  if (mode == 1) state.hint_text = assemble_hint_text(state.circuit_message, texts);
  show_hint_text(state,
                 hint_box_text(state.hints_hidden, state.hint_text, state.help_text, state.experiment_wires));
}

void show_hint_text(AppState& state, const std::string& text, bool force) {
  if (!force && text == state.hint_box_written) return;
  state.hint_box_written = text;
  if (state.experiment_surface != nullptr) state.experiment_surface->set_hint_box_text(text);
}

void recompute_experiment(AppState& state) {
  ExperimentComputeObserver observer(state);
  compute_circuit(state, observer);
}

void ExperimentComputeObserver::clear_hint_box() { show_hint_text(state_, "", true); }

void ExperimentComputeObserver::render_experiment(int mode, int reserved) {
  amp::render_experiment(state_, mode, reserved);
}

}  // namespace amp
