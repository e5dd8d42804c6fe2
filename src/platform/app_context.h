#pragma once
// What every handler of the main window works with: the program state, the
// desktop services and the main window's widgets. Handlers take this context
// so that tests run them headless with a recording window double.

#include <string>
#include <vector>

#include "model/services.h"
#include "platform/app_state.h"
#include "platform/canvas_drawing.h"
#include "platform/picture.h"

class QWidget;

namespace amp {

struct ControlSetting;
class DrawboardControls;
class ExperimentAreaControls;
class ExperimentSurface;
class InstrumentWindows;
class SettingsPanel;
class SidePanelControls;

// The canvases whose picture can be saved to a file.
enum class PictureSource { ExperimentArea = 1, HandDrawing = 2, Diagram = 3 };

// The widget side of the main window, as the handlers need it. The Qt window
// implements it by mirroring the state into its controls.
class MainWindowControls {
 public:
  virtual ~MainWindowControls() = default;

  // Check marks of the settings menus and the arrow edit boxes, from the state.
  virtual void show_settings() = 0;
  // Palette buttons (created or destroyed to match catalogue_buttons), their
  // icons and selection, the page label and the palette background.
  virtual void show_palette() = 0;
  // Moves and sizes the controls that follow the window's size (a double
  // without widgets has nothing to move).
  virtual void apply_layout(const std::vector<ControlSetting>& /*settings*/) {}
  virtual void show_hint(const std::string& text) = 0;
  virtual void show_tab_page(int page) = 0;
  // The side tab, the annotation box and the focus as a new experiment has them
  // (the settings panel is cleared through its own view).
  virtual void reset_experiment_panels() = 0;
  // Gives the experiment area the keyboard focus resting on its top item
  // with nothing chosen, as a board just opened starts (a double without a
  // canvas has none to give).
  virtual void focus_experiment_area() {}
  // Gives the tool box the keyboard focus, on the button F6 lands on (a new,
  // empty board starts there: nothing in the area takes the focus).
  virtual void focus_tool_box() {}
  virtual void show_maximised() = 0;
  // Restores the main window when minimised and brings it to the front.
  virtual void bring_forward() = 0;
  // The canvas that a picture is saved from; a null picture when that window
  // does not exist.
  virtual Picture canvas_picture(PictureSource source) = 0;
  // The same picture as its drawing, for vector files; by default the
  // bitmap copied (a window drawn through a canvas redraws itself instead).
  virtual CanvasDrawing canvas_drawing(PictureSource source) {
    return picture_drawing(canvas_picture(source));
  }
  // Pops up "文件(&F)" (0) or "帮助(&H)" (1) below the menu tool bar.
  virtual void popup_menu(int index) = 0;
  // Opens the About window modal; returns when it closes.
  virtual void show_about_window() = 0;
  // The task panel of the open lesson or the lesson being made, from
  // state.lesson_progress and state.lesson_draft (hidden without either); a
  // double without a panel has nothing to show.
  virtual void show_lesson_tasks() {}
  // A short text beside the mouse pointer, where the pupil looks (a refused
  // gesture says why there too); an empty text takes it away.
  virtual void show_at_pointer(const std::string& /*text*/) {}
  // Closes the main window as its own close button does: the unsaved
  // experiment and drawing are asked about first.
  virtual void close_main_window() {}
  // Brings the hand-drawing board's window to the front while it is shown
  // (a double without that window has none).
  virtual void raise_shown_drawboard() {}
};

// What assistive technology is told of the experiment area's items: the
// accessibility of the canvas "显示画板" while it exists.
class AreaReader {
 public:
  virtual ~AreaReader() = default;
  // The item with the keyboard focus changed (or the focus left the area).
  virtual void focus_moved() = 0;
  // The area was drawn again: items, names, states and readings may have changed.
  virtual void area_redrawn() = 0;
  // The next confirmation starts with `said` ("已撤销：删除L1") in place
  // of the items it would name as placed, wired, deleted or moved.
  virtual void lead_next_confirmation(const std::string& said) = 0;
  // The experiment's board was replaced by another (new, opened): the next
  // confirmation says only what its lead says, comparing with nothing of the
  // board before.
  virtual void board_replaced() = 0;
  // The next confirmation ends with `said` ("任务完成：电灯L1与L2串联"), even
  // when the input changed nothing else to tell.
  virtual void end_next_confirmation(const std::string& said) = 0;
  // An input was handled. `edit` names the undoable edit it made on the
  // experiment, its parts named by their labels ("修改L1"), "" for none; `moving` while arrow keys move an
  // item (one edit until another input comes). The user hears what changed.
  virtual void input_settled(const std::string& edit, bool moving) = 0;
  // A screen reader listens: what the user asks to hear goes to it.
  virtual bool listening() const = 0;
};

// The main window's parts that handlers drive, each installed by the part
// itself while it exists and null before (tests set doubles).
struct AppWidgets {
  // The experiment canvas "显示画板" and the tool controls.
  ExperimentAreaControls* experiment_area = nullptr;
  // The canvases, hint box, annotation box and annotation page that the
  // experiment view draws on and writes.
  ExperimentSurface* experiment_surface = nullptr;
  // The settings panel and the board's symbol panel, with the views they show.
  SettingsPanel* settings_panel = nullptr;
  // The annotation and arrow pages, the colour label and the hint box's mark.
  SidePanelControls* side_panels = nullptr;
  // The instrument windows, owned by the main window. Reach them through
  // instruments(context).
  InstrumentWindows* instruments = nullptr;
  AreaReader* area_reader = nullptr;
  // The hand-drawing board's canvas, told to assistive technology as the experiment area is.
  AreaReader* board_reader = nullptr;
  // The main window. The program's other windows (the instrument windows,
  // the diagram window, the hand-drawing board) belong to it, so that the
  // window manager keeps them above it, maximised or full screen.
  QWidget* main_window = nullptr;
};

struct AppContext {
  AppState& state;
  Services& services;
  MainWindowControls& controls;
  // The hand-drawing board's controls while its window is open, else null.
  DrawboardControls* drawboard = nullptr;
  AppWidgets widgets{};
};

}  // namespace amp
