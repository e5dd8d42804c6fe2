/*
 * Connects the drawing board's command interface to the application's own functions. Each command
 * forwards to a function or dialog that works on the shared AppContext, with the board or picture
 * source fixed to the hand drawing. The object holds no state beyond its reference to that
 * context.
 */
#include "app/board_commands.h"

#include "app/diagram_window.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_commands.h"
#include "app/picture_export.h"
#include "app/print_commands.h"
#include "drawboard/drawboard_window.h"
#include "editing/parameter_dialog.h"
#include "model/circuit_text.h"

namespace amp {

namespace {

class AppBoardCommands final : public DrawboardCommands {
 public:
  explicit AppBoardCommands(AppContext& context) : context_(context) {}

  // The amp:: is needed because the member of the same name hides the free function inside the
  // class.
  void new_drawing() override { amp::new_drawing(context_); }
  void open_drawing() override { open_circuit_file(context_, Board::Drawing); }
  int save_drawing() override { return save_circuit_file(context_, Board::Drawing); }
  int save_drawing_as() override { return save_circuit_file_as(context_, Board::Drawing); }
  void save_drawing_picture() override { save_canvas_picture(context_, PictureSource::HandDrawing); }
  void show_diagram_from_drawing() override { show_diagram_window(context_, Board::Drawing); }
  void raise_main_window() override { context_.controls.bring_forward(); }
  void open_help() override { open_help_file(context_); }
  // Modal over the board, which asked for it.
  void open_parameter_dialog() override {
    ParameterDialog dialog(context_, drawboard_window(context_));
    // Blocks until the dialog is closed, so the dialog can live on the stack.
    dialog.exec();
  }
  void undo_edit() override { amp::undo_edit(context_, Board::Drawing); }
  void redo_edit() override { amp::redo_edit(context_, Board::Drawing); }
  void print_drawing() override { print_canvas_picture(context_, PictureSource::HandDrawing); }

 private:
  // Not owned: the context has to outlive this object.
  AppContext& context_;
};

}  // namespace

std::unique_ptr<DrawboardCommands> make_board_commands(AppContext& context) {
  return std::make_unique<AppBoardCommands>(context);
}

// Each call makes a new command object and hands its ownership to the window function.
void open_drawboard(AppContext& context) { show_drawboard_window(context, make_board_commands(context)); }

}  // namespace amp
