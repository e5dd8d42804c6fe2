#pragma once
// The whole program state: the toolkit-free part plus the picture tables.
// One instance lives from start to exit; Qt event handlers reach it through
// app_state(), everything else gets it passed in.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "compute/compute_circuit.h"
#include "lesson/lesson.h"
#include "model/global_state.h"
#include "platform/canvas_drawing.h"
#include "platform/picture.h"
#include "platform/picture_table.h"

namespace amp {

// One tool button of the component palette; button k shows catalogue entry
// k + palette_offset. The first is the template button "实物父按钮".
struct PaletteButton {
  int tag = 0;  // the button's 1-based position, as text on the widget
  bool selected = false;
  bool operator==(const PaletteButton&) const = default;
};

// The lesson a pupil works on: none before one is opened. Its tasks' marks
// follow every change of the board; the pupil is told once when all are met.
struct LessonProgress {
  std::optional<Lesson> lesson;
  std::vector<bool> marks;
  bool all_met_told = false;
  ExperimentRecords marked;            // the experiment the marks were made on, as its edit text tells
  std::set<std::string> lesson_parts;  // the parts the lesson's experiment opened with
  std::size_t lesson_notes = 0;        // the notes it opened with: the first ones, the lesson's own
  std::string refusal;                 // the last refused gesture's message, until the next gesture
};

// The experiment area's items that take the keyboard focus.
enum class AreaItemKind { None, Part, Note, Arrow, Wire };

// The chosen item of the experiment area, which the keys act on: a part by
// its name, a wire by its editing identity (WireRecord::id), a note or an
// arrow by its place (1-based). Edits that move or renumber the other items
// leave it on the same item; an item gone leaves nothing chosen.
struct AreaFocus {
  AreaItemKind kind = AreaItemKind::None;
  std::string part;
  int number = 0;
  bool operator==(const AreaFocus&) const = default;
};

struct AppState : GlobalState {
  // The keyboard in the experiment area: the chosen item, which the mouse,
  // the panel and the keys choose (editing's area_choice.h; kept when the
  // focus goes elsewhere in the window, where a part placed by keys goes
  // beside it), whether the area holds the focus (its ring shows), and
  // whether the arrow keys are moving it (their presses until another input
  // are one undo step), and the resistance box's knob that Page Up and Page
  // Down turn (0 the tenths' to 4 the thousands').
  AreaFocus area_focus;
  // The keyboard focus rests in the area with nothing chosen (a board just
  // opened): no item is named to assistive technology, Tab comes to the
  // first item, and coming back from a dialog rests again.
  bool area_resting = false;
  bool area_focused = false;
  bool drawing_focused = false;  // the hand-drawing board's canvas holds the focus: its symbol's ring shows
  // The hand-drawing board's keys on a wire (its number) or on a junction
  // dot (its grid point) rather than on a symbol (the selected one).
  int drawing_focused_wire = 0;
  std::optional<Point> drawing_focused_junction;
  // The board's arrow-key moves, newest last (at most kEditHistoryLimit): a
  // move that takes the newest back, on the drawing that move left, brings
  // back the records it started from byte for byte, whatever was saved between.
  struct KeyMove {
    DrawingRecords before;  // the records before the move
    std::string after;      // the board's edit text after it
    std::size_t symbol = 0;
    Point step;
  };
  std::vector<KeyMove> drawing_key_moves;
  bool key_move_burst = false;
  int key_knob = 1;
  // The value the parameter dialog's field starts with: what the panel's
  // field pressed shows ("" for none).
  std::string parameter_dialog_start;
  LessonProgress lesson_progress;
  std::optional<Lesson> lesson_draft;   // the lesson being made, kept between edit and save
  std::string lesson_draft_saved_to;    // the file the draft was last saved to; empty while unsaved
  ExperimentRecords lesson_draft_saved_over;  // the experiment it was saved with, as its edit text tells
  // The title of the open lesson the draft took the place of; empty for none.
  std::string lesson_draft_replaced;
  // Main window frame: the frame corrections are 0 (layout from the client area).
  int frame_height_delta = 0;
  int frame_width_delta = 0;
  // How much wider than designed the side panels are, so that the chosen
  // language's kind names fit the type field (0 for Chinese, whose fit).
  int side_panel_extra = 0;
  // Until the window reports its state it counts as minimised: nothing is laid out.
  bool window_minimized = true;
  bool raise_drawboard_pending = false;

  // Component palette.
  int catalogue_count = 0;
  OneBased<PaletteButton> catalogue_buttons;
  bool palette_page_label_visible = false;
  bool palette_page_label_up = false;  // the page label shows the up arrow (paged down)
  int palette_background_height = 0;

  // What one recompute keeps for the next (catalog, wiring, nets, reductions).
  RecomputeMemo recompute_memo;

  // Other windows of the program.
  Board diagram_source = Board::Experiment;  // the board the diagram window shows
  bool diagram_window_open = false;

  // Component and instrument pictures: the tables are given their painters
  // (and the probe leads are set) just after the main window's first paint,
  // which picture_sets_loaded records; each picture is painted when first drawn.
  bool picture_sets_loaded = false;
  Picture colour_bar_bitmap;
  PictureTable component_pictures = PictureTable(67);
  PictureTable multimeter_knob_pictures = PictureTable(20);
  PictureTable multimeter_screw_pictures = PictureTable(10);
  PictureTable meter_screw_pictures = PictureTable(10);
  PictureTable meter_window_screw_pictures = PictureTable(10);
  PictureTable thermometer_pictures = PictureTable(7);
  Picture zeroing_marker_picture;
  Picture red_probe_picture;
  Picture black_probe_picture;
  Picture fire_picture;
  PictureTable meter_face_pictures = PictureTable(5);
  Picture screw_turn_right_picture;
  Picture screw_turn_left_picture;
  Picture palette_down_arrow_picture;
  Picture palette_up_arrow_picture;
  Picture brush_cursor_picture;       // hot spot (11, 26)
  Picture eraser_cursor_picture;      // hot spot (6, 13)
  Picture parameters_shown_picture;   // the settings panel's tick
  Picture parameters_hidden_picture;  // its question mark
  int red_lead_point_count = 0;
  int black_lead_point_count = 0;
  std::string bell_sound;  // PCM WAVE bytes, played looping while a bell rings
  OneBased<int> red_lead_offsets;
  OneBased<int> black_lead_offsets;
  // Filled when the instrument windows are created.
  OneBased<Picture> multimeter_window_knob_pictures = OneBased<Picture>(20);
  OneBased<Picture> multimeter_window_screw_pictures = OneBased<Picture>(10);
  OneBased<Picture> resistance_box_pictures = OneBased<Picture>(10);
  // The hand-drawing board's catalogue, filled when its window is created.
  OneBased<std::string> drawing_catalogue_names;
  OneBased<std::string> drawing_catalogue_icons;
  OneBased<Picture> drawing_symbol_pictures;
  // The last simplified diagram, held for saving: as drawn, and as its
  // drawing for vector files.
  Picture diagram_image;
  CanvasDrawing diagram_drawing;
  // The source board's circuit as the diagram was built from it (edit_text).
  std::string diagram_circuit;
  // The diagram window: 0 the source drawn from its "∧" side ("左侧"), 1 from its "∨" side.
  int power_direction = 0;
  // A build is running (it may be waiting in a message box): further requests are ignored.
  bool diagram_build_running = false;
  // The diagram's 59 symbol pictures, held while its window exists.
  OneBased<Picture> diagram_symbol_pictures;
};

// Whether an open lesson holds `lock`.
bool lesson_holds(const AppState& state, Lock lock);

// Creates the state (exactly once, before any window exists).
void init_globals();
// Releases the whole state; runs once when the program ends.
void free_globals();
// The one instance; valid between init_globals and free_globals.
AppState& app_state();
bool app_state_exists();

}  // namespace amp
