#include "editing/experiment_canvas_hook.h"

#include <QAbstractButton>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextEdit>
#include <QWidget>

#include "editing/double_click.h"
#include "editing/experiment_move.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/lesson_guard.h"
#include "editing/right_button.h"
#include "platform/control_names.h"
#include "platform/image_canvas.h"
#include "view/area_items.h"
#include "view/arrows.h"
#include "view/experiment_renderer.h"

namespace amp {

// The standard pointers, and the two cursor pictures painted at start: the
// paint brush (hot spot 11, 26) and the eraser (6, 13).
QCursor cursor_of(const AppState& state, PointerShape shape) {
  switch (shape) {
    case PointerShape::Arrow:
      return QCursor(Qt::ArrowCursor);
    case PointerShape::Cross:
      return QCursor(Qt::CrossCursor);
    case PointerShape::TextCursor:
      return QCursor(Qt::IBeamCursor);
    case PointerShape::Hand:
      return QCursor(Qt::PointingHandCursor);
    case PointerShape::Brush:
      return QCursor(QPixmap::fromImage(state.brush_cursor_picture), 11, 26);
    case PointerShape::Eraser:
      break;
  }
  return QCursor(QPixmap::fromImage(state.eraser_cursor_picture), 6, 13);
}

void set_checked(QWidget* widget, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button == nullptr) return;
  // Radios of one group can only all be cleared outside their exclusivity.
  const bool exclusive = button->autoExclusive();
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

ExperimentCanvasHook::ExperimentCanvasHook(QWidget* canvas, AppContext& context)
    : QObject(canvas), canvas_(canvas), context_(context) {
  canvas_->setMouseTracking(true);
  canvas_->installEventFilter(this);
  context_.widgets.experiment_area = this;
}

ExperimentCanvasHook::~ExperimentCanvasHook() {
  if (context_.widgets.experiment_area == this) context_.widgets.experiment_area = nullptr;
}

bool ExperimentCanvasHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (mouse == nullptr) return false;
  // The handlers work in board coordinates at every zoom.
  const QPoint at = mouse->position().toPoint();
  const Point p = context_.state.experiment_view.to_board(at.x(), at.y());
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    clear_lesson_refusal(context_);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() == Qt::RightButton) {
        handle_experiment_right_press(context_);
        return true;
      }
      if (mouse->button() != Qt::LeftButton) return false;
      {
        const bool selecting = context_.state.current_tool.tool == Tool::Select;
        handle_experiment_press(context_, p.x, p.y);
        if (selecting) take_keys_for_choice();
      }
      return true;
    case QEvent::MouseButtonDblClick:
      // A quick second right press arrives as a double click: it is a press all the same.
      if (mouse->button() == Qt::RightButton) {
        handle_experiment_right_press(context_);
        return true;
      }
      if (mouse->button() != Qt::LeftButton) return false;
      handle_experiment_double_click(context_, p.x, p.y);
      return true;
    case QEvent::MouseMove:
      handle_experiment_move(context_, p.x, p.y);
      return true;
    case QEvent::MouseButtonRelease:
      if (mouse->button() == Qt::RightButton) {
        handle_experiment_right_release(context_, p.x, p.y);
        take_keys_for_choice();
        return true;
      }
      if (mouse->button() != Qt::LeftButton) return false;
      {
        // An arrow drawn is chosen as it ends.
        const AreaFocus before = context_.state.area_focus;
        handle_experiment_release(context_, p.x, p.y);
        if (context_.state.area_focus != before) take_keys_for_choice();
      }
      return true;
    default:
      return false;
  }
}

// A click that chose an item (area_choice.h) gives the area the keyboard
// focus, so that Delete, the arrows and Enter act on it. The focus ring,
// which a key shows, follows the choice only when it is shown already.
void ExperimentCanvasHook::take_keys_for_choice() {
  if (focused_item(context_.state).kind != AreaItemKind::None) canvas_->setFocus(Qt::MouseFocusReason);
}

QWidget* ExperimentCanvasHook::find(std::string_view name) const {
  QWidget* top = canvas_->window();
  return top->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void ExperimentCanvasHook::set_canvas_pointer(PointerShape shape) {
  canvas_->setCursor(cursor_of(context_.state, shape));
}

void ExperimentCanvasHook::set_colour_bar_pointer(std::string_view bar, PointerShape shape) {
  if (QWidget* widget = find(bar)) widget->setCursor(cursor_of(context_.state, shape));
}

void ExperimentCanvasHook::set_tool_radios(bool select, bool erase, bool wire) {
  set_checked(find(control_names::kSelectRadio), select);
  set_checked(find(control_names::kDeleteRadio), erase);
  set_checked(find(control_names::kWireRadio), wire);
}

bool ExperimentCanvasHook::select_radio_checked() {
  auto* button = qobject_cast<QAbstractButton*>(find(control_names::kSelectRadio));
  return button != nullptr && button->isChecked();
}

Point ExperimentCanvasHook::open_annotation_box(int left, int top, int width, int height, int colour) {
  QWidget* box = find(control_names::kAnnotationBox);
  if (box == nullptr) return Point{};
  auto* edit = qobject_cast<QTextEdit*>(box);
  if (edit != nullptr) {
    edit->clear();
    // Colours are blue * 65536 + green * 256 + red.
    edit->setTextColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  }
  const Point at = context_.state.experiment_view.to_window({left, top});
  box->setGeometry(at.x, at.y, width, height);
  box->show();
  box->setFocus();
  if (edit == nullptr) return Point{};
  const QPoint caret = edit->cursorRect().topLeft();
  return Point{caret.x(), caret.y()};
}

// The renderer draws the wire in progress over the area; a full redraw shows the trail.
void ExperimentCanvasHook::show_wire_trail(const OneBased<Point>&, int, int) {
  render_experiment(context_, RenderMode::Picture);
}

void ExperimentCanvasHook::show_arrow_preview(int type, int colour, int head_length, int shaft_width) {
  auto* label = qobject_cast<QLabel*>(find(control_names::kArrowPreview));
  if (label == nullptr) return;
  ImageCanvas preview(label->width(), label->height());
  draw_arrow(preview, type, colour, head_length, shaft_width, 0, 16, 48, 0);
  label->setPixmap(QPixmap::fromImage(preview.image()));
}

// The board coordinates of the canvas's far edges, as the canvas shows the board now.
int ExperimentCanvasHook::canvas_width() {
  return context_.state.experiment_view.to_board(canvas_->width(), canvas_->height()).x;
}

int ExperimentCanvasHook::canvas_height() {
  return context_.state.experiment_view.to_board(canvas_->width(), canvas_->height()).y;
}

}  // namespace amp
