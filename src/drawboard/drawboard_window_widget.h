#pragma once
// The board window's class: the window and its events, which it forwards to
// the handlers (drawboard_window.cpp), building its controls
// (drawboard_window_build.cpp) and the controls interface over its widgets
// (drawboard_window_views.cpp). What it shows and does is decided by plain
// functions (board_window_logic.h and the handlers). Only the drawboard
// folder includes it.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawboard/board_menus.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_commands.h"
#include "drawboard/drawboard_controls.h"
#include "platform/app_context.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "platform/qt_text.h"

class QLabel;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace amp {

class CanvasZoom;

// The tool radios and what each chooses.
inline constexpr std::pair<const char*, Tool> kToolRadios[] = {
    {control_names::kDrawingSelectRadio, Tool::Select},
    {control_names::kDrawingDeleteRadio, Tool::Delete},
    {control_names::kDrawingWireRadio, Tool::Wire}};

// The annotation page's switches: value label, caption label.
struct FontFlagLabels {
  FontFlag flag;
  const char* value_label;
  const char* caption_label;
};
inline constexpr FontFlagLabels kFontFlags[] = {
    {FontFlag::Bold, control_names::kBoldValue, control_names::kDrawingBoldCaption},
    {FontFlag::Italic, control_names::kItalicValue, control_names::kDrawingItalicCaption},
    {FontFlag::Underline, control_names::kUnderlineValue, control_names::kDrawingUnderlineCaption},
};

inline constexpr std::string_view kColourBars[] = {kSymbolColourBar, kDrawingAnnotationColourBar,
                                                   kDrawingArrowColourBar};

// A drop-down list and the caption label it opens below.
struct DropDown {
  const char* list;
  const char* caption;
  const char* arrow;
  void (*choose)(AppContext&, const std::string&);
};

class DrawboardWindow final : public QMainWindow, public DrawboardControls {
 public:
  DrawboardWindow(AppContext& context, std::unique_ptr<DrawboardCommands> commands);
  ~DrawboardWindow() override;

  // DrawboardControls: the canvas and the tool box.
  Canvas& back_canvas() override {
    back_.set_view(state_.drawing_view);
    return back_;
  }
  void show_back_canvas() override;
  void show_rubber_band(Point from, Point to, int colour) override;
  void scroll_view_by(int dx, int dy) override;
  void show_tab_page(int page) override;
  void set_canvas_pointer(PointerShape shape) override;
  void set_colour_bar_pointer(std::string_view bar, PointerShape shape) override;
  void set_tool_radios(bool select, bool erase, bool wire) override;
  void show_palette() override;
  void set_hint(const std::string& text) override;
  void show_display_settings() override;
  void show_grid_mark(bool shown) override;
  // The arrow page.
  void show_arrow_preview(int type, int colour, int head_length, int shaft_width, bool over) override;
  void show_arrow_values(int head_length, int shaft_width) override;
  // The annotation page and the box a note is typed into.
  void show_drawing_colour(int colour) override;
  void set_font_captions(const std::string& face, const std::string& size) override;
  void show_font_flag(FontFlag flag, bool on) override;
  bool annotation_box_visible() override;
  AnnotationBox annotation_box() override;
  Point open_annotation_box(int left, int top, int width, int height, int colour) override;
  void hide_annotation_box() override;
  void set_annotation_box_text(const std::string& text) override;
  void set_annotation_box_font(const FontRecord& font) override;
  void resize_annotation_box(int width, int height) override;
  Point refocus_annotation_box() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  template <typename T = QWidget>
  T* control(std::string_view name) const {
    return findChild<T*>(qstr(name));
  }
  bool is_colour_bar(QObject* watched) const;
  bool canvas_event(QEvent* event);
  void run(BoardCommand command);

  void build_canvas();
  void build_controls();
  void connect_controls();
  void on_press(const char* name, std::function<void()> action);
  void add_palette_button();
  void toggle_list(const DropDown& drop);
  // The face new notes start in (the hint box's), chosen in the face list.
  std::string annotation_font_face() const;
  void relayout();
  int hint_height(int width) const;
  // A hint as the box shows it: in the language shown.
  static QString shown_hint(const std::string& text);

  AppContext& context_;
  AppState& state_;
  std::unique_ptr<DrawboardCommands> commands_;
  ImageCanvas back_;
  ImageCanvas preview_canvas_;
  QWidget* client_ = nullptr;
  QLabel* canvas_ = nullptr;
  CanvasZoom* zoom_ = nullptr;
  QTextEdit* annotation_box_ = nullptr;
  QTextEdit* hint_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QLabel* grid_mark_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* page_label_ = nullptr;
  QLabel* box_bottom_ = nullptr;
  std::vector<QToolButton*> palette_;
  std::vector<QLabel*> colour_bars_;
  std::map<BoardCommand, QAction*> actions_;
  std::map<QObject*, std::function<void()>> presses_;
};

}  // namespace amp
