/*
 * Builds the hand-drawing board's top-level window and turns Qt events into calls on the board's
 * handlers, which work on the shared application state. The constructor makes the widgets,
 * registers the window in context.drawboard, and only then opens the drawing and settles the
 * window's size. Mouse events on the canvas go from eventFilter to canvas_event, which hands them
 * on in board coordinates, while bar commands go through run. A resize ends in relayout, which
 * places the controls and redraws. The free functions at the end open, find, close and raise the
 * one window that context.drawboard points to.
 */
#include "drawboard/drawboard_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "drawboard/board_annotation_page.h"
#include "drawboard/board_hints.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/board_tools.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/drawboard_picture.h"
#include "drawboard/drawboard_render.h"
#include "drawboard/drawboard_window_bars.h"
#include "drawboard/drawboard_window_controls.h"
#include "drawboard/drawboard_window_widget.h"
#include "platform/accessible_texts.h"
#include "platform/app_state.h"
#include "platform/control_names.h"
#include "platform/owned_window.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "view/canvas_zoom.h"

namespace amp {

namespace {

// The type is tested first, because the cast to QMouseEvent is valid only for a mouse event.
bool is_press(const QEvent* event, Qt::MouseButton button) {
  return event->type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent*>(event)->button() == button;
}

// Qt reports NoButton for a mouse move, so moves arrive as None; the middle and side buttons share
// Other.
MouseButton button_of(Qt::MouseButton button) {
  switch (button) {
    case Qt::NoButton:
      return MouseButton::None;
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return MouseButton::Other;
  }
}

}  // namespace

DrawboardWindow::DrawboardWindow(AppContext& context, std::unique_ptr<DrawboardCommands> commands)
    : context_(context),
      state_(context.state),
      commands_(std::move(commands)),
      back_(kDesignCanvasWidth, kDesignCanvasHeight),
      preview_canvas_(60, 32) {
  setObjectName(qstr(control_names::kDrawboardWindow));
  setWindowTitle(qui("Window", "电路图手绘板"));
  setAttribute(Qt::WA_DeleteOnClose);
  keep_above_owner(this, context.widgets.main_window);
  client_ = new QWidget(this);
  setCentralWidget(client_);
  actions_ = build_drawboard_bars(
      this, [this](BoardCommand command) { run(command); }, [this] { finish_drawboard_edits(context_); });
  build_canvas();
  // The second callback measures the drawing by painting its items on a scratch canvas as large as
  // back_ and asking which box was drawn, so the picture in back_ stays untouched.
  zoom_ = new CanvasZoom(
      canvas_, context_, Board::Drawing, [this] { render_drawboard(context_); },
      [this] {
        ImageCanvas probe(back_.width(), back_.height());
        paint_drawboard_items(state_, probe);
        return probe.drawn_box();
      });
  add_zoom_box(findChild<QToolBar*>(qstr(control_names::kDrawingToolBar)), *zoom_);
  add_zoom_keys(this, *zoom_);
  build_controls();
  connect_controls();
  describe_controls(this, drawboard_accessible_texts());
  keep_description_from_repeating(this);
  // Registered once the controls exist and before the drawing is opened, so that code reaching the
  // window through the context finds it complete.
  context_.drawboard = this;

  open_drawboard(context_, annotation_font_face());
  setMinimumSize(kDrawboardMinimumWidth, kDrawboardMinimumHeight);
  resize(kDrawboardWindowWidth + state_.side_panel_extra, kDrawboardWindowHeight);
  layout()->activate();  // the tool bars and the client area take their places for that size
  relayout();
  // The bars may leave the canvas shorter than its design height. The window then grows by exactly
  // the missing pixels: a canvas 20 px short makes it 20 px taller, and the layout is run again
  // for the new size.
  if (canvas_->height() < kDesignCanvasHeight) {
    resize(width(), height() + kDesignCanvasHeight - canvas_->height());
    layout()->activate();
    relayout();
  }
  // The opening box is computed from width() and height(), so this must follow the resizing above.
  const OpeningRoom room = opening_room(this, context_.widgets.main_window);
  const WindowBox box = drawboard_opening_box(room.screen, room.marks, room.frame, width(), height());
  setGeometry(box.x, box.y, box.width, box.height);
}

// Clears the context's pointer only while it still names this window, so that it never dangles and
// another window's registration would survive.
DrawboardWindow::~DrawboardWindow() {
  if (context_.drawboard == this) context_.drawboard = nullptr;
  discard_drawing(state_);
}

// The first matching branch wins. Only the canvas's mouse events and a right press in the
// annotation box are consumed; the other events go on to the base class, so the watched widget
// still handles them after the board has reacted.
bool DrawboardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_) return canvas_event(event);
  const QEvent::Type type = event->type();
  if (watched == hint_->viewport() && type == QEvent::MouseButtonPress) {
    commit_drawboard_annotation(context_);
  } else if (watched == annotation_box_->viewport() && is_press(event, Qt::RightButton)) {
    // Ends the typing; the box shows no edit menu (its policy), so the click does nothing else.
    drawboard_select_tool_reset(context_);
    return true;
  } else if (watched == grid_mark_ && type == QEvent::MouseButtonDblClick) {
    toggle_drawing_grid(context_);
  } else if (watched == grid_mark_ && type == QEvent::MouseMove) {
    show_grid_mark_hint(context_);
  } else if (is_colour_bar(watched)) {
    const QPoint at =
        type == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(event)->position().toPoint() : QPoint();
    if (is_press(event, Qt::LeftButton)) pick_drawboard_colour(context_, at.x(), at.y());
    if (type == QEvent::MouseMove && watched == control<QWidget>(kSymbolColourBar))
      show_colour_bar_hint(context_);
  } else if (is_press(event, Qt::LeftButton)) {
    if (auto it = presses_.find(watched); it != presses_.end()) it->second();
  } else if (type == QEvent::FocusOut && qobject_cast<QListWidget*>(watched) != nullptr) {
    static_cast<QWidget*>(watched)->hide();  // a font list closes when it loses the focus
  }
  return QMainWindow::eventFilter(watched, event);
}

// An ignored event keeps the window open and makes QWidget::close() return false, which
// close_drawboard_window passes on to its caller.
void DrawboardWindow::closeEvent(QCloseEvent* event) {
  if (settle_unsaved_drawing(context_, *commands_, Settling::Close)) {
    event->accept();
  } else {
    event->ignore();
  }
}

void DrawboardWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  relayout();
}

void DrawboardWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) state_.drawboard_minimized = isMinimized();
  QMainWindow::changeEvent(event);
}

bool DrawboardWindow::is_colour_bar(QObject* watched) const {
  return std::ranges::any_of(
      kColourBars, [this, watched](std::string_view bar) { return watched == control<QWidget>(bar); });
}

// Returns true for the four mouse actions in the table, which ends their handling here. Losing the
// focus is reported to the board but returns false, so that the canvas widget also gets the event.
bool DrawboardWindow::canvas_event(QEvent* event) {
  static constexpr std::pair<QEvent::Type, MouseAction> kActions[] = {
      {QEvent::MouseButtonPress, MouseAction::Press},
      {QEvent::MouseButtonRelease, MouseAction::Release},
      {QEvent::MouseButtonDblClick, MouseAction::DoubleClick},
      {QEvent::MouseMove, MouseAction::Move},
  };
  if (event->type() == QEvent::FocusOut) {
    handle_drawboard_focus_lost(context_);
    return false;
  }
  for (const auto& [type, action] : kActions) {
    if (event->type() != type) continue;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The canvas takes the focus at each press, so that a later FocusOut can tell the board it was
    // lost.
    if (type == QEvent::MouseButtonPress) canvas_->setFocus();
    // The handlers work in board coordinates at every zoom.
    const QPoint at = mouse->position().toPoint();
    const Point p = state_.drawing_view.to_board(at.x(), at.y());
    handle_drawboard_mouse(context_, action, button_of(mouse->button()), p.x, p.y);
    return true;
  }
  return false;
}

// A true result asks for the window to close. That goes through close() and so through closeEvent,
// where unsaved changes can still stop it.
void DrawboardWindow::run(BoardCommand command) {
  if (run_board_command(context_, *commands_, command)) close();
}

// Lays the controls out for the window's size and redraws.
void DrawboardWindow::relayout() {
  if (client_ == nullptr) return;
  // The hint box's height depends on its width, so the layout gets a function to ask instead of a
  // fixed number. Without a layout everything keeps its place.
  const std::optional<DrawboardLayout> layout = drawboard_layout(
      state_, client_->width(), client_->height(), [this](int width) { return hint_height(width); });
  if (!layout) return;
  const auto place = [](QWidget* widget, const BoxPlace& box) {
    widget->setGeometry(box.left, box.top, box.width, box.height);
  };
  place(canvas_, layout->canvas);
  if (back_.width() != layout->canvas.width || back_.height() != layout->canvas.height)
    back_.resize(layout->canvas.width, layout->canvas.height);
  place(tab_, layout->tab);
  for (QLabel* bar : colour_bars_) bar->move(bar->x(), layout->colour_bar_top);
  // The box keeps its top and width, and only its bottom edge moves. A bottom above its top, such
  // as 300 with y at 320, gives height 0 instead of -20.
  description_->resize(description_->width(), std::max(0, layout->description_bottom - description_->y()));
  place(hint_, layout->hint);
  // Comes last, when the canvas, back_ and the other controls already have their new sizes.
  relayout_drawboard(context_, layout->palette_height);
}

// The height at which the hint box, `width` wide, shows the longest of the
// board's hints whole, as its own document lays them out in its font.
int DrawboardWindow::hint_height(int width) const {
  QTextDocument measure;
  measure.setDefaultFont(hint_->document()->defaultFont());
  measure.setDocumentMargin(hint_->document()->documentMargin());
  const int frame = hint_->frameWidth();
  // The frame takes its width on both sides, so the text wraps in what is left: 198 px of a 200 px
  // box with a 1 px frame.
  measure.setTextWidth(width - 2 * frame);
  qreal tallest = 0;
  for (const std::string& hint : every_board_hint()) {
    measure.setPlainText(shown_hint(hint));
    tallest = std::max(tallest, measure.size().height());
  }
  // Rounded up so that the last line is not cut: a tallest hint of 61.3 with a 1 px frame gives 62
  // + 2 = 64.
  return static_cast<int>(std::ceil(tallest)) + 2 * frame;
}

// When the board is already open it keeps the commands it was created with, and the ones passed
// here are destroyed on return.
void show_drawboard_window(AppContext& context, std::unique_ptr<DrawboardCommands> commands) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) {
    // The constructor already lays out and redraws the board, so the symbol pictures must exist
    // before it runs.
    ensure_drawboard_symbols(state);
    // The main window deletes the board when it goes, while the state the board empties still exists.
    (new DrawboardWindow(context, std::move(commands)))->show();
    return;
  }
  raise_drawboard_window(context);
}

// The context holds the board through another base class than QWidget, hence the dynamic cast; a
// null pointer stays null.
QWidget* drawboard_window(const AppContext& context) { return dynamic_cast<QWidget*>(context.drawboard); }

bool close_drawboard_window(AppContext& context) {
  QWidget* window = drawboard_window(context);
  return window == nullptr || window->close();
}

void raise_drawboard_window(AppContext& context) {
  QWidget* window = drawboard_window(context);
  if (window == nullptr) return;
  // Raising alone does not restore a minimised window.
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace amp
