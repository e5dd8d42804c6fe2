#include "app/file_commands.h"

#include <memory>
#include <string_view>

#include "app/board_commands.h"
#include "app/catalogue_loading.h"
#include "app/diagram_window.h"
#include "app/edit_commands.h"
#include "app/lesson_commands.h"
#include "app/main_layout.h"
#include "app/print_commands.h"
#include "assets/catalogue.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/drawboard_window.h"
#include "editing/annotation_commit.h"
#include "editing/area_keys.h"
#include "editing/experiment_tools.h"
#include "editing/select_tool.h"
#include "editing/settings_panel.h"
#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "model/text.h"
#include "model/ui_text.h"
#include "platform/experiment_surface.h"
#include "platform/held_accessible_events.h"
#include "platform/qt_string.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"

namespace amp {
namespace {

struct FileDialogRow {
  const char* save_title;
  const char* open_title;
  const char* extension;
  const char* filter;
};

constexpr FileDialogRow kFileDialogs[] = {
    {AMP_TEXT("File", "保存实验文件："), AMP_TEXT("File", "打开实验文件："), "aie",
     AMP_TEXT("File", "电路实验文件(*.aie)|*.aie")},
    {AMP_TEXT("File", "保存手绘文件："), AMP_TEXT("File", "打开手绘文件："), "aip",
     AMP_TEXT("File", "电路手绘文件(*.aip)|*.aip")},
};

// The first type, chosen when the dialog opens, lists every file Open opens.
constexpr const char* kEveryOpenedFileFilter =
    AMP_TEXT("File", "电路实验、手绘或课堂任务文件(*.aie *.aip *.ail)|*.aie;*.aip;*.ail|");
constexpr const char* kAllFilesFilter = AMP_TEXT("File", "所有文件(*.*)|*.*");

void tell(AppContext& context, const std::string& text) {
  context.services.message_box(text, MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
}

// A board read from a file into a fresh state: none when the file cannot be
// opened; not whole when it was read only in part (reading stopped at the
// first record of a file of an old version, or the file is damaged).
struct FreshBoard {
  std::unique_ptr<GlobalState> state;
  bool whole = true;
};

// The text read into a fresh board, saying when the file comes from an old
// version, or when it is damaged and read only in part. No
// board when the text is not empty yet not one record could be read from it:
// the board shown stays as it was, and the user hears why (the old-version
// message, or that the file is damaged). An empty file gives an empty board.
FreshBoard read_fresh_board(AppContext& context, const FileText& file, Board board, const std::string& path) {
  auto fresh = std::make_unique<GlobalState>();
  fresh->manual_zeroing = context.state.manual_zeroing;
  const CircuitTextReport report = parse_file_text(*fresh, file, board);
  if (report.old_version) {
    context.services.message_box(
        ui_text("Message", board == Board::Experiment ? kOldVersionMessage : kOldDrawingVersionMessage),
        MessageTitle::Hint, MessageButtons::Ok, MessageIcon::None);
  } else if (read_in_part(report) && !board_is_empty(*fresh, board)) {
    tell(context, partly_read_message(path));
  }
  if (file.empty() || !board_is_empty(*fresh, board)) return {std::move(fresh), !read_in_part(report)};
  if (!report.old_version) tell(context, cannot_open_file_message(path));
  return {};
}

FreshBoard read_board(AppContext& context, const std::string& path, Board board) {
  const std::optional<FileText> file = read_circuit_file(context, path);
  if (!file) return {};
  return read_fresh_board(context, *file, board, path);
}

// Puts the fresh board in place of the (emptied) board; a loaded experiment
// may switch manual zeroing on, which the menus then show.
void install_board(AppContext& context, GlobalState& fresh, Board board) {
  move_board(fresh, context.state, board);
  if (board == Board::Experiment) context.controls.show_settings();
}

FileDialogRequest dialog_request(Board board, FileDialogType type) {
  const FileDialogRow& row = kFileDialogs[board == Board::Experiment ? 0 : 1];
  return {type, ui_text("File", type == FileDialogType::Save ? row.save_title : row.open_title),
          row.extension, ui_text("File", row.filter)};
}

// The board written to the file at path, which becomes the board's file.
// When it cannot be written, the user hears why and may save it elsewhere.
int write_board_file(AppContext& context, Board board, const std::string& path) {
  // A wire still being drawn is ended first, so that no node names a wire the file lacks.
  if (board == Board::Drawing) finish_drawboard_edits(context);
  switch (write_or_offer_elsewhere(context, path,
                                   circuit_file_bytes(context.state, board, file_key_text(context.services)),
                                   AMP_TEXT("Message", "无法保存文件：%1\r\n%2\r\n要另存为其他文件吗？"))) {
    case WriteOutcome::Elsewhere:
      return save_circuit_file_as(context, board);
    case WriteOutcome::GivenUp:
      return 0;
    case WriteOutcome::Written:
      break;
  }
  mark_saved(context.state, board);
  context.state.file_path(board) = path;
  return 1;
}

// The board emptied and replaced by the fresh one, then computed or redrawn.
void replace_board(AppContext& context, GlobalState& fresh, Board board) {
  AppState& state = context.state;
  // Emptied and filled again: a field or button is told only where it ends changed.
  const HeldAccessibleEvents held;
  if (board == Board::Experiment) {
    new_experiment(context);
    select_tool_reset(context);
    install_board(context, fresh, board);
    recompute_experiment(context);
    mark_saved(state, board);
    context.controls.focus_experiment_area();
  } else {
    new_drawing(context);
    drawboard_select_tool_reset(context);
    install_board(context, fresh, board);
    mark_drawing_saved(state);
    render_drawboard(context);
  }
}

// Opens the file at path on `board`, which is not the board whose Open
// chose it, and brings that board forward.
void open_on_other_board(AppContext& context, Board board, const std::string& path) {
  if (board == Board::Experiment) {
    if (!settle_unsaved_experiment(context)) return;
  } else if (context.drawboard != nullptr) {
    if (!settle_unsaved_drawing(context, *make_board_commands(context))) return;
  }
  FreshBoard read = read_board(context, path, board);
  if (!read.state) return;
  if (board == Board::Drawing) open_drawboard(context);
  replace_board(context, *read.state, board);
  if (read.whole) context.state.file_path(board) = path;
  if (board == Board::Drawing) {
    raise_drawboard_window(context);
  } else {
    context.controls.bring_forward();
  }
}

}  // namespace

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return path.substr(0, slash == 0 ? 1 : slash);
}

std::optional<Board> board_of_path(std::string_view path) {
  if (path.ends_with(".aie")) return Board::Experiment;
  if (path.ends_with(".aip")) return Board::Drawing;
  return std::nullopt;
}

void new_experiment(AppContext& context) {
  AppState& state = context.state;
  context.services.stop_sound();
  close_instrument_windows(context);
  close_diagram_of(Board::Experiment);
  state.experiment_records() = {};
  state.instrument_windows() = {};
  cancel_experiment_gestures(state);
  state.drag_snapshots = {};      // the last press's copy of the old board
  state.recompute_memo.forget();  // and what its last computations kept
  state.palette_offset = 0;
  state.palette_page_label_up = false;
  // The focus ring leaves with the old board's items.
  leave_area_focus(context);
  state.area_focus = {};
  state.area_resting = false;
  context.controls.reset_experiment_panels();
  clear_component_panel(context);
  refresh_palette_buttons(context);
  forget_painted_pictures(state);
  if (ExperimentSurface* surface = context.widgets.experiment_surface) surface->forget_kept_drawing();
  render_experiment(context, RenderMode::Picture);
  clear_edit_history(state, Board::Experiment);
  mark_saved(state, Board::Experiment);
  state.experiment_file_path.clear();
  state.experiment_example_title.clear();
  close_lesson(context);  // a lesson holds only over its own experiment
  if (AreaReader* reader = context.widgets.area_reader) reader->board_replaced();
}

void new_drawing(AppContext& context) {
  AppState& state = context.state;
  close_diagram_of(Board::Drawing);
  reset_drawboard_panels(context);
  empty_drawing(state);
  clear_edit_history(state, Board::Drawing);
  mark_drawing_saved(state);
  state.drawing_file_path.clear();
  render_drawboard(context);
  if (AreaReader* reader = context.widgets.board_reader) reader->board_replaced();
}

std::optional<std::string> choose_file(AppContext& context, FileDialogRequest request) {
  request.folder = context.state.last_file_folder;
  std::optional<std::string> path = context.services.file_dialog(request);
  if (path) context.state.last_file_folder = folder_of(*path);
  return path;
}

WriteOutcome write_or_offer_elsewhere(AppContext& context, const std::string& path, const std::string& bytes,
                                      const char* failed) {
  const FileWrite written = context.services.write_file(path, bytes);
  if (written) return WriteOutcome::Written;
  const std::string text = with_args(ui_text("Message", failed), {path, written.failure});
  return context.services.message_box(text, MessageTitle::Hint, MessageButtons::YesNo,
                                      MessageIcon::Warning) == MessageAnswer::Yes
             ? WriteOutcome::Elsewhere
             : WriteOutcome::GivenUp;
}

int save_circuit_file(AppContext& context, Board board) {
  const std::string path = context.state.file_path(board);
  return path.empty() ? save_circuit_file_as(context, board) : write_board_file(context, board, path);
}

int save_circuit_file_as(AppContext& context, Board board) {
  FileDialogRequest request = dialog_request(board, FileDialogType::Save);
  request.name = board_file_name(context.state, board);
  const std::optional<std::string> path = choose_file(context, std::move(request));
  return path ? write_board_file(context, board, *path) : 0;
}

std::optional<FileText> read_circuit_file(AppContext& context, const std::string& path) {
  const FileRead read = context.services.read_file(path, kMaxCircuitFileSize);
  if (!read) {
    tell(context, read.failure);
    return std::nullopt;
  }
  std::optional<FileText> file = circuit_text_of_file(read.bytes, file_key_text(context.services));
  if (!file) tell(context, cannot_open_file_message(path));
  return file;
}

bool settle_unsaved_experiment(AppContext& context, Settling settling) {
  commit_annotation_and_redraw(context);
  return settle_unsaved_changes(
             context.state, context.services, Board::Experiment,
             [&context] { return save_circuit_file(context, Board::Experiment); }, settling) &&
         settle_unsaved_lesson(context, settling);  // a lesson being made goes with its experiment
}

void open_circuit_file(AppContext& context, Board board) {
  if (board == Board::Experiment && !settle_unsaved_experiment(context)) return;
  FileDialogRequest request = dialog_request(board, FileDialogType::Open);
  // The pupil opens a lesson from here as well, and a drawing, which opens on the board.
  if (board == Board::Experiment)
    request.filter = ui_text("File", kEveryOpenedFileFilter) + request.filter + "|" +
                     ui_text("File", kLessonFileFilter) + "|" +
                     dialog_request(Board::Drawing, FileDialogType::Open).filter + "|" +
                     ui_text("File", kAllFilesFilter);
  const std::optional<std::string> path = choose_file(context, request);
  if (!path) return;
  if (board == Board::Experiment && is_lesson_path(*path)) {
    open_lesson_at(context, *path);
    return;
  }
  // A name typed past the filter may be the other board's file: it opens on
  // that board, after that board's own question about unsaved changes.
  if (const std::optional<Board> its_board = board_of_path(*path); its_board && *its_board != board) {
    open_on_other_board(context, *its_board, *path);
    return;
  }
  FreshBoard read = read_board(context, *path, board);
  if (!read.state) return;
  replace_board(context, *read.state, board);
  // A file read only in part is not the board's file: saving asks where,
  // rather than writing over what it held beyond.
  if (read.whole) context.state.file_path(board) = *path;
}

bool open_circuit_file_at(AppContext& context, Board board, const std::string& path) {
  std::unique_ptr<GlobalState> fresh = read_board_file(context, path, board);
  if (fresh) replace_board(context, *fresh, board);
  return fresh != nullptr;
}

bool open_experiment_bytes(AppContext& context, const std::string& bytes, const std::string& name,
                           bool* whole) {
  const std::optional<FileText> file = circuit_text_of_file(bytes, file_key_text(context.services));
  if (!file) {
    tell(context, cannot_open_file_message(name));
    return false;
  }
  FreshBoard read = read_fresh_board(context, *file, Board::Experiment, name);
  std::unique_ptr<GlobalState>& fresh = read.state;
  if (whole != nullptr) *whole = read.whole;
  if (fresh) replace_board(context, *fresh, Board::Experiment);
  return fresh != nullptr;
}

std::unique_ptr<GlobalState> read_board_file(AppContext& context, const std::string& path, Board board) {
  return read_board(context, path, board).state;
}

std::unique_ptr<GlobalState> read_whole_board_file(AppContext& context, const std::string& path,
                                                   Board board) {
  FreshBoard read = read_board(context, path, board);
  return read.whole ? std::move(read.state) : nullptr;
}

void load_board_file(AppContext& context, GlobalState& fresh, Board board) {
  ensure_picture_sets(context.state);
  install_board(context, fresh, board);
  if (board == Board::Experiment) recompute_experiment(context);
}

void open_command_line_file(AppContext& context) {
  const std::vector<std::string> arguments = context.services.command_line_arguments();
  if (arguments.empty()) return;
  const std::string& path = arguments.front();
  if (const std::optional<std::string> why = unusable_path(path)) {
    tell(context, *why);
    return;
  }
  if (is_lesson_path(path)) {
    ensure_picture_sets(context.state);  // drawn before the first paint, as below
    open_lesson_at(context, path);
    return;
  }
  const std::optional<Board> its_board = board_of_path(path);
  if (!its_board) return;
  const Board board = *its_board;
  const FreshBoard read = read_board(context, path, board);
  if (!read.state) return;
  AppState& state = context.state;
  // The board is drawn before the first paint: its pictures are needed now.
  load_board_file(context, *read.state, board);
  if (read.whole) state.file_path(board) = path;
  state.last_file_folder = folder_of(path);
  if (board == Board::Experiment) {
    mark_saved(state, board);
    select_tool_reset(context);
    return;
  }
  open_drawboard(context);
  mark_drawing_saved(state);
  render_drawboard(context);
  drawboard_select_tool_reset(context);
  state.raise_drawboard_pending = true;
}

}  // namespace amp
