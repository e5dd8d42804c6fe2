#include "view/experiment_renderer.h"

#include <algorithm>

#include "assets/picture_tables.h"
#include "compute/compute_circuit.h"
#include "model/numbers.h"
#include "model/shown_names.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "platform/app_context.h"
#include "platform/canvas.h"
#include "platform/experiment_surface.h"
#include "view/annotation_editing.h"
#include "view/area_items.h"
#include "view/arrows.h"
#include "view/component_drawing.h"
#include "view/current_dots.h"
#include "view/dial_words.h"
#include "view/hint_text.h"
#include "view/instrument_windows.h"
#include "view/labels.h"
#include "view/meter_drawing.h"
#include "view/meter_kinds.h"
#include "view/needles.h"
#include "view/wire_drawing.h"

namespace amp {
namespace {

constexpr int kWhite = rgb_colour(255, 255, 255);
constexpr int kGrey = rgb_colour(128, 128, 128);

bool multimeter_present(const AppState& state) {
  return state.experiment_components.contains_index(state.multimeter_index) &&
         state.experiment_components[state.multimeter_index].kind == Kind::Multimeter;
}

// What the picture decides about the records, settled before it is drawn so
// that drawing only reads: each component's words (in order), a meter
// outside the circuit then reads 0, and the multimeter's needle angle.
void settle_experiment_words(AppContext& context) {
  AppState& state = context.state;
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
    settle_component_words(context, static_cast<int>(i));
    ComponentRecord& meter = state.experiment_components[i];
    const MeterKind* kind = find_meter_kind(meter.kind);
    if (kind != nullptr && meter.in_circuit != 1) zero_meter_reading(meter, *kind);
  }
  if (multimeter_present(state)) {
    ComponentRecord& multimeter = state.experiment_components[state.multimeter_index];
    multimeter.word16 = multimeter_needle(multimeter).radians;
  }
}

ReadingStyle reading_style(const AppState& state) { return {state.reading_figures}; }

bool wired_meter(const AppState& state, const ComponentRecord& meter) {
  return meter.in_circuit != 1 && terminal_has_wire(state.experiment_wires, meter.name);
}

MeterEnds meter_ends(const AppState& state, const ComponentRecord& meter) {
  return both_ends_wired(state.experiment_wires, meter.name) ? MeterEnds::BothWired : MeterEnds::NotBothWired;
}

// Whether the multimeter is on a resistance range while a part whose
// resistance is hidden is in the circuit: between its probes or, beside
// them, in the source's circuit (kept on the safe side). A resistance hidden
// is for the pupil to measure off the dial, so the hint box does not tell it.
bool measures_hidden_resistance(const AppState& state) {
  const ComponentRecord& multimeter = state.experiment_components[state.multimeter_index];
  return multimeter_selector(multimeter.word4).kind == MultimeterKind::Resistance &&
         std::ranges::any_of(state.experiment_components, [](const ComponentRecord& part) {
           return part.resistance_hidden != 0 && part.in_circuit == 1;
         });
}

// The meters' reading texts, in the order of the components, and the multimeter's.
MeterTexts meter_texts(const AppState& state) {
  MeterTexts texts;
  for (const ComponentRecord& meter : state.experiment_components) {
    const MeterKind* kind = find_meter_kind(meter.kind);
    if (kind == nullptr) continue;
    add_meter_text(texts, kind->group,
                   hint_entry(meter_sentence(meter, *kind, wired_meter(state, meter), reading_style(state),
                                             shown_part_label(meter))));
  }
  if (multimeter_present(state) && !measures_hidden_resistance(state)) {
    const ComponentRecord& multimeter = state.experiment_components[state.multimeter_index];
    texts.multimeter_text = hint_entry(multimeter_sentence(
        multimeter, wired_meter(state, multimeter), reading_style(state), shown_part_label(multimeter)));
  }
  return texts;
}

void draw_label(const AppState& state, Canvas& canvas, const ComponentRecord& c) {
  if (state.labels_visible != 1) return;
  if (const std::optional<Point> at = label_point(state, c)) {
    draw_label_with_subscript(canvas, shown_part_label(c), board_label_style(c.label_ascii), at->x, at->y);
  }
}

void draw_thermometer_zooms(const AppState& state, Canvas& canvas) {
  for (const ComponentRecord& c : state.experiment_components) {
    if (c.kind != Kind::Flask || c.word5 != 1) continue;
    ThermometerBox box;
    box.x = c.x + 75;
    box.y = saturate_to_int(c.word14);
    box.pen_colour = kGrey;
    box.brush_colour = kWhite;
    draw_thermometer(canvas, state.thermometer_pictures, box, c.word16);
  }
}

void draw_work_in_progress(const AppState& state, Canvas& canvas) {
  if (state.wire_in_progress) {
    draw_wire_polyline(canvas, state.wire_points_in_progress, state.wire_width,
                       state.experiment_sheet.colour);
  } else if (state.arrow_in_progress) {
    draw_arrow(canvas, state.experiment_sheet.arrow_style.type, state.experiment_sheet.colour,
               state.experiment_sheet.arrow_style.head_length, state.experiment_sheet.arrow_style.shaft_width,
               state.press_x, state.press_y, state.pointer_x - state.press_x,
               state.pointer_y - state.press_y);
  }
}

// Starts a redraw: cleared to `background`, the labels' text colour and font.
void start_scene(const AppState& state, Canvas& canvas, int background) {
  canvas.clear(background);
  canvas.set_text_colour(0);
  canvas.set_font(canvas_font(state.default_annotation_font));
}

// The components with their labels, and the wires over them.
void draw_components_and_wires(const AppState& state, Canvas& canvas) {
  start_scene(state, canvas, kExperimentBackground);
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
    draw_component(state, canvas, static_cast<int>(i));
    draw_label(state, canvas, state.experiment_components[i]);
  }
  for (const WireRecord& wire : state.experiment_wires) {
    if (!wire.points.empty()) draw_wire_polyline(canvas, wire.points, state.wire_width, wire.colour);
  }
}

// What the scene draws over the multimeter.
void draw_over_multimeter(const AppState& state, Canvas& canvas) {
  draw_thermometer_zooms(state, canvas);
  for (const AnnotationRecord& annotation : state.experiment_annotations)
    draw_annotation_text(canvas, annotation);
  for (const ArrowRecord& a : state.experiment_arrows) {
    draw_arrow(canvas, a.type, a.colour, a.head_length, a.shaft_width, a.start_x, a.start_y, a.dx, a.dy);
  }
  draw_work_in_progress(state, canvas);
  if (state.manual_zeroing == 1) canvas.picture(2, 2, state.zeroing_marker_picture, 5, 5);
}

// Where the dots show over the needle meters: along every wire, which the
// picture draws over the meters, and from post to post across a meter's
// body, where its own current runs (round the low-range post of a
// dual-range meter from its "−" post to its high-range one). The bands are
// as wide as a dot.
void uncover_dots_over_meters(const AppState& state, Canvas& canvas) {
  constexpr int kBand = 2 * kDotRadius + 2;
  bool any = false;
  for (const ComponentRecord& c : state.experiment_components) {
    const MeterKind* kind = find_meter_kind(c.kind);
    if (kind == nullptr) continue;
    any = true;
    const int y = c.y + kMeterPostsY;
    draw_wire_polyline(canvas, OneBased<Point>{{c.x + kMeterLeftPostX, y}, {c.x + kMeterRightPostX, y}},
                       kBand, kDotsUncovered);
    if (kind->dual_range) {
      const std::array<Point, 4> way = high_range_way(c);
      draw_wire_polyline(canvas, OneBased<Point>{way[0], way[1], way[2], way[3]}, kBand, kDotsUncovered);
    }
  }
  if (!any) return;
  for (const WireRecord& wire : state.experiment_wires)
    if (!wire.points.empty()) draw_wire_polyline(canvas, wire.points, kBand, kDotsUncovered);
}

}  // namespace

void refresh_instrument_windows(AppContext& context) {
  const AppState& state = context.state;
  for (const ComponentRecord& meter : state.experiment_components) {
    if (find_meter_kind(meter.kind) == nullptr) continue;
    if (instrument_open(context, Instrument::Meter1) && state.meter_window1_name == meter.name) {
      draw_instrument_meter(context, 1);
    } else if (instrument_open(context, Instrument::Meter2) && state.meter_window2_name == meter.name) {
      draw_instrument_meter(context, 2);
    }
  }
  if (multimeter_present(state)) instruments(context).draw(Instrument::Multimeter);
}

void draw_experiment_scene(const AppState& state, Canvas& canvas) {
  draw_components_and_wires(state, canvas);
  if (multimeter_present(state)) draw_multimeter(state, canvas);
  draw_over_multimeter(state, canvas);
}

void draw_scene_over_dots(const AppState& state, Canvas& canvas) {
  start_scene(state, canvas, kDotsUncovered);
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
    if (find_meter_kind(state.experiment_components[i].kind) != nullptr)
      draw_meter(state, canvas, static_cast<int>(i));
  uncover_dots_over_meters(state, canvas);
  for (const ComponentRecord& c : state.experiment_components) draw_label(state, canvas, c);
  if (multimeter_present(state)) {
    draw_multimeter_body(state, canvas);
    // The leads carry dots, over the body as well.
    draw_probe_leads(state, canvas, kDotsUncovered);
  }
  draw_over_multimeter(state, canvas);
}

std::optional<std::string> reading_sentence(const AppState& state, const ComponentRecord& part) {
  if (const MeterKind* kind = find_meter_kind(part.kind))
    return spoken_meter_sentence(part, *kind, wired_meter(state, part), meter_ends(state, part),
                                 reading_style(state));
  if (part.kind == Kind::Multimeter) {
    // What the dial shows, not what the hint box works out: a probe left
    // loose is told, the resistance or voltage is read off the needle.
    std::vector<std::string> said;
    if (part.in_circuit != 1)
      if (std::string loose = multimeter_sentence(part, wired_meter(state, part), reading_style(state));
          !loose.empty())
        said.push_back(without_sentence_end(loose));
    said.push_back(dial_words(part, reading_style(state)));
    return joined_texts(said, ui_text("Reading", "，"));
  }
  return std::nullopt;
}

void render_experiment(AppContext& context, RenderMode mode) {
  AppState& state = context.state;
  settle_experiment_words(context);
  if (mode == RenderMode::WithHints) refresh_instrument_windows(context);
  if (ExperimentSurface* surface = context.widgets.experiment_surface) {
    draw_experiment_scene(state, surface->back_canvas());
    // The focus ring is the screen's alone: pictures, prints and exports draw the scene without it.
    draw_focus_ring(state, surface->back_canvas());
    surface->show_back_canvas();
    if (surface->annotation_box_visible()) surface->repaint_annotation_box();
  }
  if (mode == RenderMode::WithHints)
    state.hint_text =
        assemble_hint_text(state.circuit_message, meter_texts(state), state.nodal_analysis_used);
  // A lock's refusal stays until the next gesture, however often a turning
  // motor redraws the area meanwhile.
  show_hint_text(context, !state.lesson_progress.refusal.empty() ? state.lesson_progress.refusal
                                                                 : experiment_hint_box_text(state));
  if (AreaReader* reader = context.widgets.area_reader) reader->area_redrawn();
}

std::string experiment_help_text(const AppState& state) {
  return lesson_holds(state, Lock::Parts) ? std::string(kLockedPartsHelpText) : state.help_text;
}

std::string experiment_hint_box_text(const AppState& state) {
  return hint_box_text(state.hints_hidden, state.circuit_message, state.hint_text,
                       experiment_help_text(state), state.experiment_wires);
}

void show_hint_text(AppContext& context, const std::string& text, bool force) {
  if (!force && text == context.state.hint_box_written) return;
  context.state.hint_box_written = text;
  if (ExperimentSurface* surface = context.widgets.experiment_surface) surface->set_hint_box_text(text);
}

void recompute_experiment(AppContext& context) {
  ExperimentComputeObserver observer(context);
  compute_circuit(context.state, observer, context.state.recompute_memo);
}

void ExperimentComputeObserver::clear_hint_box() { show_hint_text(context_, "", true); }

void ExperimentComputeObserver::render_experiment(RenderMode mode) { amp::render_experiment(context_, mode); }

}  // namespace amp
