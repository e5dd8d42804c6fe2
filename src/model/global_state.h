#pragma once
// The program's state that needs no toolkit: both boards' records, counters,
// settings words, the circuit's flags and texts and the editing work in
// progress. The application's state object extends it with pictures.
//
// The members are grouped by what resets them together. Each group is a base
// of GlobalState, so a member is still reached as state.experiment_components;
// a reset assigns the group a fresh value (state.experiment_records() = {}),
// and the values the program starts with are the member initialisers, so a
// member added to a group is reset with it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "model/board_tool.h"
#include "model/board_view.h"
#include "model/circuit_messages.h"
#include "model/dialog_kind.h"
#include "model/edit_history.h"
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

// The placement help the hint box shows from the start.
inline constexpr std::string_view kPlacementHelpText =
    AMP_TEXT("Help",
             "放置元件：如果该元件按钮未按下，则先单击此元件按钮， "
             "如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
             "\r\n停止放置：右击实验区可停止放置，并切换到选择工具。 "
             "移动元件：用选择工具将实验区某元件直接拖放到目标处。");

// A wire of one point at the origin, as the board's wire in progress starts.
inline WireRecord wire_at_origin() {
  WireRecord wire;
  wire.points.push_back(Point{0, 0});
  return wire;
}

// An empty annotation in the default font.
inline AnnotationRecord annotation_in_default_font() {
  AnnotationRecord annotation;
  annotation.font = default_font();
  return annotation;
}

// The experiment's records and what the last computation made of them; a new
// experiment starts from a fresh value.
struct ExperimentRecords {
  OneBased<ComponentRecord> experiment_components;
  OneBased<WireRecord> experiment_wires;
  OneBased<AnnotationRecord> experiment_annotations;
  OneBased<ArrowRecord> experiment_arrows;
  OneBased<int> experiment_counters = OneBased<int>(kExperimentCounterCount);
  // Selection and the one-only parts.
  int selected_component = 0;
  int multimeter_index = 0;
  int temperature_lamp_present = 0;
  // The last computation.
  bool short_circuit = false;
  int nodal_analysis_used = 0;  // 1 when a solve needed nodal analysis beyond the reduction
  bool compute_busy = false;
  std::string hint_text;
};

// The hand-drawing board's records; a new drawing starts from a fresh value.
struct DrawingRecords {
  OneBased<ComponentRecord> drawing_components;
  OneBased<WireRecord> drawing_wires;
  OneBased<JunctionNodeRecord> drawing_junction_nodes;
  OneBased<AnnotationRecord> drawing_annotations;
  OneBased<ArrowRecord> drawing_arrows;
  OneBased<int> drawing_counters = OneBased<int>(kDrawingCounterCount);
  int drawing_wire_max_number = 0;  // highest wire number given on the board
  int selected_symbol = 0;          // the board's selected symbol, 0 none
};

// The record lists of each group, in the order its circuit text writes them;
// the edit history shares them record by record between its entries.
template <>
struct SharedRecordLists<ExperimentRecords> {
  static constexpr std::tuple lists{
      &ExperimentRecords::experiment_components, &ExperimentRecords::experiment_wires,
      &ExperimentRecords::experiment_annotations, &ExperimentRecords::experiment_arrows};
};
template <>
struct SharedRecordLists<DrawingRecords> {
  static constexpr std::tuple lists{&DrawingRecords::drawing_components, &DrawingRecords::drawing_wires,
                                    &DrawingRecords::drawing_junction_nodes,
                                    &DrawingRecords::drawing_annotations, &DrawingRecords::drawing_arrows};
};

// Gestures of the experiment area in progress, begun by a left press and
// ended by the release (the editing handlers own them); a tool reset or a new
// experiment cancels them all.
struct ExperimentGestures {
  bool left_button_down = false;
  bool wire_in_progress = false;
  OneBased<Point> wire_points_in_progress;
  std::string wire_start_terminal;
  bool arrow_in_progress = false;
  int probe_state = 0;
  bool component_drag = false;
  int dragged_wire_id = 0;  // the remembered wire by its WireRecord::id, 0 none
  bool wire_end_drag = false;
  int bend_point_drag = 0;  // 1-based point of the remembered wire, 0 none
  bool bend_point_moved = false;
  OneBased<Point> dragged_wire_points;
  bool rheostat_slider_drag = false;
  bool left_clip_drag = false;
  bool right_clip_drag = false;
  bool grab_first_move_pending = false;
  int dragged_arrow_index = 0;
  int dragged_annotation_index = 0;
  bool right_press_consumed = false;  // the right press left a wire or a tool: its release does nothing
  // The wires that follow a dragged part: ends A on it, ends B on it, loose.
  std::array<OneBased<AttachedWireRecord>, 3> probe_wire_lists;
};

// Gestures of the hand-drawing board as its redraw shows them: the offset of
// a pan, the item dragged (drawn at drawing_drag_x/y instead of its place),
// the arrow being drawn (canvas pixels) and the wire being drawn.
struct DrawingGestures {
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
  WireRecord drawing_wire_in_progress = wire_at_origin();
  int drawing_wire_active = 0;  // a wire is being drawn (drawing_wire_in_progress)
  Point drawing_last_wire_point;
  // Between press and release: whether the press of the select or arrow tool
  // is still held, the symbol under a select press (arrows and annotations
  // above), that item's reference pixel at the press, and what the drag did.
  int drawing_button_down = 0;
  int pressed_symbol = 0;
  int drawing_drag_origin_x = 0;
  int drawing_drag_origin_y = 0;
  int symbol_drag_detached = 0;  // the dragged symbol left its wires at the first move
  int drawing_pan_active = 0;
  int drawing_delete_hit = 0;  // the delete tool's last press removed something
};

// What the instrument windows show and the bell; a new experiment closes the
// windows and starts from a fresh value. Whether a window is open is asked of
// the window itself.
struct InstrumentWindowState {
  bool bell_sound_playing = false;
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
  bool resistance_face_drawn = false;
  std::array<int, 5> resistance_knob_digits{};
  std::string resistance_press_knob;
  int resistance_press_sector = -1;
};

// The values of Settings::current_animation: off, dots moving the way
// conventional current flows (from the source's positive end round to its
// negative end), or the way the electrons move.
inline constexpr int kCurrentAnimationOff = 0;
inline constexpr int kCurrentAnimationConventional = 1;
inline constexpr int kCurrentAnimationElectrons = 2;

// The display settings, read from the settings store at start and changed by
// the settings menus; nothing resets them.
struct Settings {
  // Experiment area.
  int wire_width = 0;
  int labels_visible = 0;
  int short_prompt_text_only = 0;
  int lamp_burn_unchanged = 0;
  int manual_zeroing = 0;
  int rheostat_marks_mode = 0;
  // 1: a circuit beyond the reduction steps is given up, as the program
  // always did; 0: it is solved by nodal analysis.
  int reduction_only = 0;
  // Significant figures of the readings in the hint box; 0 writes every digit.
  int reading_figures = 0;
  // Dots moving along the wires and through the parts at a speed that
  // follows the current (kCurrentAnimation...); off, the picture stands still.
  int current_animation = 0;
  // The language of the user interface, by its place in kUiLanguages (0: Chinese).
  int ui_language = 0;
  // Hand-drawing board.
  int drawing_names_in_circle = 0;
  int drawing_poles_visible = 0;
  int drawing_names_visible = 0;
  int grid_visible = 1;  // 1: the dotted grid is drawn
};

// How new arrows are drawn on a board; stored in the settings store.
struct ArrowStyle {
  int type = 0;
  int head_length = 0;
  int shaft_width = 0;
};

// The annotation box of a board: the width of "aaa" and the line height in
// the board's annotation font, and the size the box has.
struct AnnotationBoxMetrics {
  int pad_width = 0;
  int line_height = 0;
  int width = 0;
  int height = 0;
};

// What a board keeps for its notes and arrows beside their records: the
// style of new arrows, the brush colour picked from its colour bar, and the
// note being typed (which owns a font of its own) with its box and caret.
// The experiment and the hand drawing each hold one; handlers reach the one
// of a board through GlobalState::sheet.
struct Sheet {
  ArrowStyle arrow_style;
  int colour = 0;
  AnnotationRecord typed_annotation = annotation_in_default_font();
  Point caret;
  AnnotationBoxMetrics box;
  std::string box_text;  // the annotation box's text as last accepted
};

struct GlobalState : ExperimentRecords,
                     DrawingRecords,
                     ExperimentGestures,
                     DrawingGestures,
                     InstrumentWindowState,
                     Settings {
  ExperimentRecords& experiment_records() { return *this; }
  DrawingRecords& drawing_records() { return *this; }
  const ExperimentRecords& experiment_records() const { return *this; }
  const DrawingRecords& drawing_records() const { return *this; }
  ExperimentGestures& experiment_gestures() { return *this; }
  DrawingGestures& drawing_gestures() { return *this; }
  InstrumentWindowState& instrument_windows() { return *this; }
  Settings& settings() { return *this; }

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

  Sheet experiment_sheet;
  Sheet drawing_sheet;
  // How each board is zoomed and scrolled in its window; the zoom is stored
  // in the settings store.
  BoardView experiment_view;
  BoardView drawing_view;
  BoardView& view(Board board) { return board == Board::Experiment ? experiment_view : drawing_view; }
  const BoardView& view(Board board) const {
    return board == Board::Experiment ? experiment_view : drawing_view;
  }
  Sheet& sheet(Board board) { return board == Board::Experiment ? experiment_sheet : drawing_sheet; }
  const Sheet& sheet(Board board) const {
    return board == Board::Experiment ? experiment_sheet : drawing_sheet;
  }
  // A board's notes and arrows.
  OneBased<AnnotationRecord>& annotations(Board board) {
    return board == Board::Experiment ? experiment_annotations : drawing_annotations;
  }
  OneBased<ArrowRecord>& arrows(Board board) {
    return board == Board::Experiment ? experiment_arrows : drawing_arrows;
  }

  // The font new notes start from.
  FontRecord default_annotation_font = default_font();

  // Component catalogue (the palette's tools and the bytes of their icons).
  OneBased<BoardTool> catalogue_names = OneBased<BoardTool>(kCatalogueCount);
  OneBased<std::string> catalogue_icons = OneBased<std::string>(kCatalogueCount);
  int palette_offset = 0;
  // The current tool of the experiment area and of the hand-drawing board.
  BoardTool current_tool;
  BoardTool drawing_tool;
  // The board's palette: how many buttons fit (at least its template
  // button), tools hidden above the first button on the second page, and the
  // page label (shown when not every tool has a button; its picture tells
  // the second page).
  int drawing_tool_button_count = 1;
  int drawing_tool_page_offset = 0;
  int drawing_page_label_visible = 0;
  int drawing_page_label_second = 0;
  bool drawboard_minimized = false;
  // Each board's records as last saved, opened or started empty; a board
  // has unsaved changes while its edit text differs (board_edits.h).
  ExperimentRecords experiment_saved;
  DrawingRecords drawing_saved;
  // Each board's file, as last opened or saved; empty for a board that has none.
  std::string experiment_file_path;
  std::string drawing_file_path;
  std::string& file_path(Board board) {
    return board == Board::Experiment ? experiment_file_path : drawing_file_path;
  }
  const std::string& file_path(Board board) const {
    return board == Board::Experiment ? experiment_file_path : drawing_file_path;
  }
  // The folder of the file last chosen in a file dialog or opened from the
  // command line, where the next file dialog starts; empty before any.
  std::string last_file_folder;
  // The title of the example the experiment was opened from, which names it
  // until it has a file; empty for any other experiment.
  std::string experiment_example_title;
  // Each board's undo and redo lists.
  EditHistory<ExperimentRecords> experiment_history;
  EditHistory<DrawingRecords> drawing_history;

  // What the last gesture of the experiment area left for the next one.
  DragSnapshots drag_snapshots;
  int press_x = 0;  // last left press on the experiment area; start of the arrow in progress
  int press_y = 0;
  int pointer_x = 0;  // last mouse point on the experiment area; end of the arrow in progress
  int pointer_y = 0;
  int next_wire_id = 0;  // last identity handed out to a wire
  int grab_offset_x = 0;
  int grab_offset_y = 0;
  int drag_start_value = 0;
  bool delete_press_hit = false;

  // The circuit's messages and the hint box.
  double source_emf = 0.0;                  // copy of the source's EMF for the main solve
  double source_internal_resistance = 0.0;  // copy of its internal resistance
  CircuitMessage circuit_message = CircuitMessage::None;
  bool hints_hidden = false;     // circuit hints are hidden
  std::string hint_box_written;  // what the experiment view last wrote into the hint box
  std::string help_text = std::string(kPlacementHelpText);

  // Ticks counted while the hand-drawing board waits to be raised.
  int raise_drawboard_ticks = 0;
  // What the parameter dialog asks for; set before it opens.
  std::optional<DialogKind> parameter_dialog_kind;

  std::string program_folder;

  // The simplified diagram's three-terminal parts, kept for its renderer.
  OneBased<ThreeTerminalCase> three_terminal_cases;
};

}  // namespace amp
