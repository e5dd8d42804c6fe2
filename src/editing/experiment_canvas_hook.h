#pragma once
// Connects the experiment canvas "显示画板" to the editing handlers: its mouse
// events become handler calls (a double click arrives instead of a second
// press; Qt keeps the mouse captured from press to release), and it offers
// the handlers the tool controls of its window, found by their names.

#include <QObject>

#include "platform/app_context.h"
#include "platform/experiment_area_controls.h"

class QCursor;
class QWidget;

namespace amp {

// The mouse pointer of a shape: a standard one or one of the two cursor
// pictures painted at start (state.brush_cursor_picture, eraser_cursor_picture).
QCursor cursor_of(const AppState& state, PointerShape shape);
// Checks or clears a button; radios of one group may all be cleared.
void set_checked(QWidget* widget, bool checked);

class ExperimentCanvasHook final : public QObject, public ExperimentAreaControls {
  Q_OBJECT
 public:
  // Installs itself on `canvas` and as context.widgets.experiment_area; the
  // context must outlive the canvas.
  ExperimentCanvasHook(QWidget* canvas, AppContext& context);
  ~ExperimentCanvasHook() override;

  void set_canvas_pointer(PointerShape shape) override;
  void set_colour_bar_pointer(std::string_view bar, PointerShape shape) override;
  void set_tool_radios(bool select, bool erase, bool wire) override;
  bool select_radio_checked() override;
  Point open_annotation_box(int left, int top, int width, int height, int colour) override;
  void show_wire_trail(const OneBased<Point>& points, int width, int colour) override;
  void show_arrow_preview(int type, int colour, int head_length, int shaft_width) override;
  int canvas_width() override;
  int canvas_height() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* find(std::string_view name) const;
  // A click that chose an item gives the keys to the area.
  void take_keys_for_choice();

  QWidget* canvas_;
  AppContext& context_;
};

}  // namespace amp
