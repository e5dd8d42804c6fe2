#include "app/command_line_export.h"

#include <filesystem>

#include "app/catalogue_loading.h"
#include "app/diagram_drawing.h"
#include "app/file_commands.h"
#include "app/picture_export.h"
#include "app/settings_menus.h"
#include "diagram/render/diagram_symbols.h"
#include "drawboard/board_menus.h"
#include "drawboard/drawboard_picture.h"
#include "platform/no_window_controls.h"
#include "view/experiment_picture.h"
#include "model/ui_text.h"

namespace amp {
namespace {

void tell(Services& services, const std::string& text) {
  services.message_box(text, MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
}

std::filesystem::path file_system_path(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// True when both paths lead to one file: the same path spelt otherwise, a
// symbolic or a hard link. An output that does not exist yet is no input.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(file_system_path(a), file_system_path(b), error);
}

}  // namespace

int run_command_line_export(const ExportRequest& request, AppState& state, Services& services) {
  if (!request.error.empty()) {
    tell(services, request.error);
    return 1;
  }
  for (const std::string* path : {&request.input, &request.output}) {
    if (const std::optional<std::string> why = unusable_path(*path)) {
      tell(services, *why);
      return 1;
    }
  }
  if (same_file(request.input, request.output)) {
    tell(services, with_args(ui_text("Message", "输出文件不能与输入文件相同：%1"), {request.output}));
    return 1;
  }
  NoWindowControls window;
  AppContext context{state, services, window};
  read_experiment_settings(context);
  load_component_catalogue(state);
  const Board board = request.input.ends_with(".aip") ? Board::Drawing : Board::Experiment;
  // A file that reads only in part, with a message, is not exported: a
  // script could not tell its picture from a good one.
  const std::unique_ptr<GlobalState> fresh = read_whole_board_file(context, request.input, board);
  if (!fresh) return 1;
  load_board_file(context, *fresh, board);

  CanvasDrawing drawing;
  if (request.kind == ExportKind::Picture && board == Board::Drawing) {
    // As the board's window draws it, with the board's display settings.
    init_drawboard_state(context);
    drawing = drawboard_drawing(state);
  } else if (request.kind == ExportKind::Picture) {
    drawing = drawn_experiment_area(state);
  } else {
    state.power_direction = request.source_right ? 1 : 0;
    state.diagram_symbol_pictures = paint_diagram_symbols();
    std::optional<CanvasDrawing> diagram = simplified_diagram_drawing(state, services, board);
    if (!diagram) return 1;
    drawing = std::move(*diagram);
  }
  return write_picture_file(services, request.output, drawing) ? 0 : 1;
}

}  // namespace amp
