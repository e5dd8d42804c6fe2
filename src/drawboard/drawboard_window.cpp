#include "drawboard/drawboard_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>

#include "drawboard/board_annotation_page.h"
#include "drawboard/board_drag.h"
#include "drawboard/board_press.h"
#include "drawboard/board_settings.h"
#include "drawboard/drawboard_render.h"
#include "drawboard/drawboard_window_bars.h"
#include "drawboard/drawboard_window_controls.h"
#include "drawboard/drawboard_window_widget.h"
#include "platform/app_state.h"

namespace amp {

namespace {

bool is_press(const QEvent* event, Qt::MouseButton button) {
  return event->type() == QEvent::MouseButtonPress &&
         static_cast<const QMouseEvent*>(event)->button() == button;
}

constexpr int kWindowWidth = 850;
constexpr int kWindowHeight = 655;
constexpr int kMinimumWidth = 840;
constexpr int kMinimumHeight = 648;

}  // namespace

DrawboardWindow::DrawboardWindow(AppContext& context, std::unique_ptr<DrawboardCommands> commands)
    : context_(context),
      state_(context.state),
      commands_(std::move(commands)),
      back_(621, 502),
      preview_canvas_(60, 32) {
  setObjectName(QStringLiteral("电路图手绘板"));
  setWindowTitle(QStringLiteral("电路图手绘板"));
  setAttribute(Qt::WA_DeleteOnClose);
  client_ = new QWidget(this);
  setCentralWidget(client_);
  actions_ = build_drawboard_bars(
      this, [this](BoardCommand command) { run(command); }, [this] { finish_drawboard_edits(context_); });
  build_canvas();
  build_controls();
  connect_controls();
  describe_controls(this, drawboard_accessible_texts());
  context_.drawboard = this;

  init_drawboard_state(context_);
  init_annotation_font();
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  if (QScreen* shown_on = QApplication::primaryScreen())
    move(shown_on->availableGeometry().width() / 2 - kWindowWidth / 2 + 50, 0);
  resize(kWindowWidth, kWindowHeight);
  relayout();
  show_arrow_values(state_.drawing_sheet.arrow_style.head_length,
                    state_.drawing_sheet.arrow_style.shaft_width);
  show_display_settings();
  // The board starts with the power-source tool and its panel.
  choose_drawboard_tool(context_, placing(Kind::PowerSource));
}

DrawboardWindow::~DrawboardWindow() {
  if (context_.drawboard == this) context_.drawboard = nullptr;
  discard_drawing(state_);
}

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
    if (type == QEvent::MouseMove && watched->objectName() == qstr(kSymbolColourBar))
      show_colour_bar_hint(context_);
  } else if (is_press(event, Qt::LeftButton)) {
    if (auto it = presses_.find(watched); it != presses_.end()) it->second();
  } else if (type == QEvent::FocusOut && qobject_cast<QListWidget*>(watched) != nullptr) {
    static_cast<QWidget*>(watched)->hide();  // a font list closes when it loses the focus
  }
  return QMainWindow::eventFilter(watched, event);
}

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
  for (std::string_view bar : kColourBars) {
    if (watched->objectName() == qstr(bar)) return true;
  }
  return false;
}

bool DrawboardWindow::canvas_event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusOut) {
    handle_drawboard_focus_lost(context_);
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint p = mouse->position().toPoint();
  const bool left = mouse->button() == Qt::LeftButton;
  if (type == QEvent::MouseButtonPress) {
    canvas_->setFocus();
    if (left) handle_drawboard_press(context_, p.x(), p.y());
    if (mouse->button() == Qt::RightButton) handle_drawboard_right_press(context_);
  } else if (type == QEvent::MouseButtonRelease && left) {
    handle_drawboard_release(context_, p.x(), p.y());
  } else if (type == QEvent::MouseButtonDblClick && left) {
    handle_drawboard_double_click(context_, p.x(), p.y());
  } else if (type == QEvent::MouseMove) {
    handle_drawboard_move(context_, p.x(), p.y());
  }
  return true;
}

void DrawboardWindow::run(BoardCommand command) {
  if (run_board_command(context_, *commands_, command)) close();
}

// Lays the controls out for the window's size and redraws.
void DrawboardWindow::relayout() {
  if (state_.drawboard_minimized || client_ == nullptr) return;
  const int w = client_->width();
  const int h = client_->height();
  const int canvas_width = std::max(1, w - 229);
  const int canvas_height = std::max(1, h - 93);
  canvas_->setGeometry(84, 4, canvas_width, canvas_height);
  if (back_.width() != canvas_width || back_.height() != canvas_height)
    back_.resize(canvas_width, canvas_height);
  tab_->setGeometry(w - 140, 0, 135, h - 60);
  for (QLabel* bar : colour_bars_) bar->move(2, h - 60 - 30);
  description_->resize(description_->width(), std::max(0, h - 60 - 30 - 4 - description_->y()));
  hint_->setGeometry(4, h - 48, w - 15, 40);
  layout_drawing_tool_buttons(context_, canvas_height);
  render_drawboard(context_);
}

void show_drawboard_window(AppContext& context, std::unique_ptr<DrawboardCommands> commands) {
  AppState& state = context.state;
  if (context.drawboard == nullptr) {
    ensure_drawboard_symbols(state);
    // The main window deletes the board when it goes, while the state the board empties still exists.
    (new DrawboardWindow(context, std::move(commands)))->show();
    return;
  }
  raise_drawboard_window(context);
}

QWidget* drawboard_window(const AppContext& context) { return dynamic_cast<QWidget*>(context.drawboard); }

bool close_drawboard_window(AppContext& context) {
  QWidget* window = drawboard_window(context);
  return window == nullptr || window->close();
}

void raise_drawboard_window(AppContext& context) {
  QWidget* window = drawboard_window(context);
  if (window == nullptr) return;
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace amp
