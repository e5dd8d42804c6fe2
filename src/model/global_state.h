#pragma once
// The program's state that needs no toolkit: both boards' records, counters,
// settings words, the circuit's flags and texts and the editing work in
// progress. The application's state object extends it with pictures.

#include <array>
#include <string>

#include "model/one_based.h"
#include "model/records.h"

namespace amp {

inline constexpr std::size_t kExperimentCounterCount = 18;
inline constexpr std::size_t kDrawingCounterCount = 15;
inline constexpr std::size_t kCatalogueCount = 20;

// A drawn wire that follows a dragged component or test-bench clip: the wire
// (by its editing identity, WireRecord::id), its points at the press, from
// which every move re-routes it, and its end texts.
struct AttachedWireRecord {
  int wire_id = 0;
  OneBased<Point> points;
  std::string end_a;
  std::string end_b;
};

// Copies of the experiment taken when the select tool starts a drag.
struct DragSnapshots {
  OneBased<ComponentRecord> components;
  OneBased<WireRecord> wires;
  OneBased<AnnotationRecord> annotations;
  OneBased<ArrowRecord> arrows;
};

// How one rheostat or double-throw switch of the last simplified diagram is
// wired: case 0 at three different nodes (drawn with its third lead), 1 to 6
// the ways it degenerates into a two- or one-ended element; the variant
// (cases 2 and 4) and the free end (case 5) pick its symbol.
struct ThreeTerminalCase {
  std::string part_name;
  int case_number = 0;
  int variant = 0;
  int free_end = 0;
  bool operator==(const ThreeTerminalCase&) const = default;
};

struct GlobalState {
  GlobalState();

  // Experiment area.
  OneBased<ComponentRecord> experiment_components;
  OneBased<WireRecord> experiment_wires;
  OneBased<AnnotationRecord> experiment_annotations;
  OneBased<ArrowRecord> experiment_arrows;
  OneBased<int> experiment_counters = OneBased<int>(kExperimentCounterCount);

  // Hand-drawing board.
  OneBased<ComponentRecord> drawing_components;
  OneBased<WireRecord> drawing_wires;
  OneBased<JunctionNodeRecord> drawing_junction_nodes;
  OneBased<AnnotationRecord> drawing_annotations;
  OneBased<ArrowRecord> drawing_arrows;
  OneBased<int> drawing_counters = OneBased<int>(kDrawingCounterCount);
  int drawing_wire_max_number = 0;  // highest wire number given on the board
  int selected_symbol = 0;          // the board's selected symbol, 0 none
  // Canvas pixel of grid point (0, 0), set by every redraw of the board;
  // annotations and arrows of the board are held relative to it.
  int grid_origin_x = 0;
  int grid_origin_y = 0;
  // The board's grid: margin and cell size are fixed when its window is
  // created; the counts (always even) are recomputed at every redraw.
  int grid_margin = 20;
  int grid_cell_width = 30;
  int grid_cell_height = 30;
  int grid_columns = 0;
  int grid_rows = 0;
  int grid_visible = 1;  // 1: the dotted grid is drawn
  // Board gestures as its redraw shows them: the offset of a pan, the item
  // dragged (drawn at drawing_drag_x/y instead of its place) and the arrow
  // being drawn (canvas pixels).
  int drawing_pan_x = 0;
  int drawing_pan_y = 0;
  int symbol_dragging = 0;
  int annotation_dragging = 0;
  int dragged_annotation = 0;
  int arrow_dragging = 0;
  int dragged_arrow = 0;
  int drawing_drag_x = 0;
  int drawing_drag_y = 0;
  int drawing_arrow_active = 0;
  int drawing_press_x = 0;
  int drawing_press_y = 0;
  int drawing_arrow_end_x = 0;
  int drawing_arrow_end_y = 0;
  int drawing_colour = 0;  // colour picked from the board's colour bar

  // Fonts and the annotations being typed.
  FontRecord default_annotation_font = default_font();
  AnnotationRecord current_annotation;
  Point annotation_caret;
  AnnotationRecord drawing_current_annotation;
  Point drawing_annotation_caret;

  // Component catalogue (names and icon bytes of the palette's tools).
  OneBased<std::string> catalogue_names = OneBased<std::string>(kCatalogueCount);
  OneBased<std::string> catalogue_icons = OneBased<std::string>(kCatalogueCount);
  int palette_offset = 0;
  std::string current_tool;
  std::string drawing_tool;

  // Editing work in progress.
  OneBased<Point> wire_points_in_progress;
  OneBased<Point> dragged_wire_points;
  // The wires that follow a dragged part: ends A on it, ends B on it, loose.
  std::array<OneBased<AttachedWireRecord>, 3> probe_wire_lists;
  DragSnapshots drag_snapshots;
  WireRecord drawing_wire_in_progress;
  Point drawing_pointer_cell;
  int wire_in_progress = 0;
  int arrow_in_progress = 0;
  int press_x = 0;  // last left press on the experiment area; start of the arrow in progress
  int press_y = 0;
  int pointer_x = 0;  // last mouse point on the experiment area; end of the arrow in progress
  int pointer_y = 0;
  int current_colour = 0;           // colour picked from the colour bar
  int annotation_pad_width = 0;     // width of "aaa" in the experiment's annotation font
  int annotation_line_height = 0;   // height of "f" in that font
  std::string wire_start_terminal;
  int probe_state = 0;
  // Gestures of the experiment area, begun by a left press and ended by the
  // release (the editing handlers own them).
  int left_button_down = 0;
  int component_drag = 0;
  int dragged_wire_id = 0;  // the remembered wire by its WireRecord::id, 0 none
  int next_wire_id = 0;     // last identity handed out to a wire
  int wire_end_drag = 0;
  int bend_point_drag = 0;  // 1-based point of the remembered wire, 0 none
  int bend_point_moved = 0;
  int rheostat_slider_drag = 0;
  int left_clip_drag = 0;
  int right_clip_drag = 0;
  int grab_first_move_pending = 0;
  int dragged_arrow_index = 0;
  int dragged_annotation_index = 0;
  int grab_offset_x = 0;
  int grab_offset_y = 0;
  int drag_start_value = 0;
  int annotation_box_width = 0;
  int annotation_box_height = 0;
  int delete_press_hit = 0;

  // Selection and the one-only parts.
  int selected_component = 0;
  int multimeter_index = 0;
  int temperature_lamp_present = 0;

  // Settings of the experiment area.
  int wire_width = 0;
  int labels_visible = 0;
  int short_prompt_text_only = 0;
  int lamp_burn_unchanged = 0;
  int manual_zeroing = 0;
  int rheostat_marks_mode = 0;
  int arrow_type = 0;
  int arrow_head_length = 0;
  int arrow_shaft_width = 0;
  // Settings of the hand-drawing board.
  int drawing_names_in_circle = 0;
  int drawing_poles_visible = 0;
  int drawing_names_visible = 0;
  int drawing_arrow_type = 0;
  int drawing_arrow_head_length = 0;
  int drawing_arrow_shaft_width = 0;

  // The last computation and the hint box.
  int short_circuit = 0;
  int compute_busy = 0;
  double source_emf = 0.0;                  // copy of the source's EMF for the main solve
  double source_internal_resistance = 0.0;  // copy of its internal resistance
  std::string circuit_message;
  std::string hint_text;
  int hints_hidden = 0;  // 1 while circuit hints are hidden
  std::string hint_box_written;  // what the experiment view last wrote into the hint box
  std::string help_text;

  // Instrument windows and sound.
  int bell_sound_playing = 0;
  int meter_window1_open = 0;
  int meter_window2_open = 0;
  int resistance_box_window_open = 0;
  int multimeter_window_open = 0;
  int last_meter_window = 0;
  std::string meter_window1_name;
  std::string meter_window2_name;
  std::string resistance_box_name;
  // Enlarged meter windows: half of the zero screw under the pointer (0 none, 1 left, 2 right).
  int meter_window1_screw_hover = 0;
  int meter_window2_screw_hover = 0;
  // Multimeter window: working copies of words 4, 5, 8 and 10 and its turning arcs.
  int multimeter_window_selector = 1;
  int multimeter_window_screw_frame = 1;
  double multimeter_window_rest_angle = 0.0;
  double multimeter_window_ohm_knob = 0.0;
  int selector_arc_shown = 0;
  int selector_arc_upper = 0;
  int ohm_knob_arc_shown = 0;
  int ohm_knob_arc_upper = 0;
  int zero_screw_arc_shown = 0;
  int zero_screw_arc_upper = 0;
  // Resistance-box window: knob digits (tenths, units, tens, hundreds,
  // thousands) and the knob and sector under the last press.
  int resistance_face_drawn = 0;
  std::array<int, 5> resistance_knob_digits{};
  std::string resistance_press_knob;
  int resistance_press_sector = -1;
  // Ticks counted while the hand-drawing board waits to be raised.
  int raise_drawboard_ticks = 0;
  std::string parameter_dialog_kind;

  std::string program_folder;

  // The simplified diagram's three-terminal parts, kept for its renderer.
  OneBased<ThreeTerminalCase> three_terminal_cases;
};

}  // namespace amp
