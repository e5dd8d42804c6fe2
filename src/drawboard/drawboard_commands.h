#pragma once
// What the board's menus and tool bar ask of the program around it: the file
// commands, the picture, the simplified diagram, the main window and help.
// The application implements it; tests use a double.

#include "model/board_edits.h"

namespace amp {

struct AppContext;
struct AppState;
class Services;

class DrawboardCommands {
 public:
  virtual ~DrawboardCommands() = default;
  virtual void new_drawing() = 0;
  virtual void open_drawing() = 0;
  // 1 when the drawing was written to a file: its own when it has one.
  virtual int save_drawing() = 0;
  // The same to a file the user chooses.
  virtual int save_drawing_as() = 0;
  virtual void save_drawing_picture() = 0;
  virtual void show_diagram_from_drawing() = 0;
  virtual void raise_main_window() = 0;
  virtual void open_help() = 0;
  // The modal parameter dialog for state.parameter_dialog_kind.
  virtual void open_parameter_dialog() = 0;
  // Undo and redo on the drawing.
  virtual void undo_edit() = 0;
  virtual void redo_edit() = 0;
  // The drawing through the print preview.
  virtual void print_drawing() = 0;
};

// Before the drawing is closed or replaced: with unsaved changes, asks
// whether to save them. True when the caller may go on (nothing to save,
// saved, or the user chose not to save); false when the user cancelled or
// the save did not happen.
bool settle_unsaved_drawing(AppContext& context, DrawboardCommands& commands,
                            Settling settling = Settling::Replace);
// Notes the drawing as it is now as the saved one.
void mark_drawing_saved(AppState& state);

}  // namespace amp
