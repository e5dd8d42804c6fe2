/*
 * Connects the experiment view to the main window's widgets, looked up by object name at each use;
 * where one is missing, the hint, annotation and font calls do nothing or return a default. A
 * redraw starts with back_canvas(), which fits back_ to the visible canvas and sets its view, and
 * ends with show_back_canvas(), which hands the picture to the label, updates the current dots and
 * then passes the drawn box to the zoom. dots_ stays null until there is a first path to show, so
 * code that may run earlier has to test it.
 */
#include "view/qt_experiment_surface.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "model/ui_text.h"
#include "platform/accessible_texts.h"
#include "platform/app_context.h"
#include "platform/control_names.h"
#include "platform/drawn_extent.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "view/experiment_renderer.h"

namespace amp {
// control() searches window_, which is declared before zoom_ and is therefore already set when the
// zoom is built.
QtExperimentSurface::QtExperimentSurface(QWidget* window, AppContext& context)
    : QObject(window),
      window_(window),
      context_(context),
      back_(1, 1),
      zoom_(new CanvasZoom(
          control<QWidget>(control_names::kCanvas), context, Board::Experiment,
          [this] { render_experiment(context_, RenderMode::Picture); }, [this] { return drawn_extent(); })) {
  context_.widgets.experiment_surface = this;
  // The bars may be placed before the dot layer exists; show_current_dots() asks for the covered
  // edges itself when it makes the layer.
  zoom_->on_bars_placed([this] {
    if (dots_ != nullptr) dots_->keep_clear_of(zoom_->covered_edges());
  });
  // A redraw always ends by showing the new picture, and the label paints
  // only from the event loop, after that.
  back_.set_release_shown([this] {
    if (auto* shown = control<QLabel>(control_names::kCanvas)) shown->setPixmap(QPixmap());
  });
}

QtExperimentSurface::~QtExperimentSurface() {
  // Another surface may have registered itself since; its pointer must stay.
  if (context_.widgets.experiment_surface == this) context_.widgets.experiment_surface = nullptr;
}

// findChild searches all descendants and gives null when no object has both this name and type T.
template <typename T>
T* QtExperimentSurface::control(const char* name) const {
  return window_->findChild<T*>(QString::fromUtf8(name));
}

Canvas& QtExperimentSurface::back_canvas() {
  // The off-screen canvas follows the visible one's size, which the layout sets.
  if (const QWidget* shown = control<QWidget>(control_names::kCanvas)) {
    // A canvas not laid out yet can have no width or height; back_ is kept at 1 by 1 pixel or
    // more.
    const int width = std::max(shown->width(), 1);
    const int height = std::max(shown->height(), 1);
    if (width != back_.width() || height != back_.height()) back_.resize(width, height);
  }
  // Set on every call, because zoom and scroll position can change while the size stays the same.
  back_.set_view(context_.state.experiment_view);
  return back_;
}

void QtExperimentSurface::show_back_canvas() {
  auto* shown = control<QLabel>(control_names::kCanvas);
  if (shown == nullptr) return;
  // A blank board (the experiment's white background and nothing on it) is
  // what the canvas shows by itself: no picture, and no pixels kept for it.
  if (back_.blank() && back_.background() == kExperimentBackground) {
    shown->setPixmap(QPixmap());
    back_.let_go_of_pixels();
  } else {
    shown->setPixmap(QPixmap::fromImage(back_.image()));
  }
  show_current_dots(shown);
  zoom_->show_drawn(back_.drawn_box());
}

// Has the scene drawn again for measuring instead of reading back_, which holds it only at the
// current view.
QRect QtExperimentSurface::drawn_extent() const {
  return drawn_bounds([this](Canvas& canvas) { draw_experiment_scene(context_.state, canvas); },
                      kExperimentBackground);
}

void QtExperimentSurface::show_current_dots(QWidget* shown) {
  const AppState& state = context_.state;
  std::vector<CurrentPath> paths;
  if (state.current_animation != kCurrentAnimationOff)
    paths = current_paths(state, state.recompute_memo.flows);
  if (paths.empty()) {
    // Reached when the animation is off as well as when no path carries dots. The layer is stopped
    // but kept, so a later start uses it again.
    if (dots_ != nullptr) dots_->stop();
    return;
  }
  if (dots_ == nullptr) {
    dots_ = new CurrentDotLayer(shown);
    dots_->keep_clear_of(zoom_->covered_edges());
  }
  ImageCanvas& cover = dots_->cover();
  // The cover must agree with back_ in both size and view, or the scene drawn over the dots would
  // not line up with the picture below them.
  if (cover.width() != back_.width() || cover.height() != back_.height())
    cover.resize(back_.width(), back_.height(), kDotsUncovered);
  cover.set_view(back_.view());
  dots_->set_view(back_.view());
  draw_scene_over_dots(state, cover);
  // The paths are moved into the layer, so nothing after this may read them.
  dots_->show_paths(std::move(paths), state.current_animation);
}

void QtExperimentSurface::set_hint_box_text(const std::string& text) {
  auto* box = control<QTextEdit>(control_names::kHintBox);
  // The same sentence again is not written again: a screen reader would hear
  // it again, and a burst of events makes it drop what comes with them.
  const QString shown = widget_text(ui_text("Help", text));
  if (box == nullptr || box->toPlainText() == shown) return;
  box->setPlainText(shown);
  // A screen reader speaks the box's new sentence as an alert.
  if (text.empty()) return;
  // An emptied box returns before this point: its text is cleared without an alert.
  QAccessibleEvent alert(box, QAccessible::Alert);
  tell_assistive_technology(alert);
}

std::string QtExperimentSurface::hint_box_font_face() {
  const auto* box = control<QTextEdit>(control_names::kHintBox);
  return box != nullptr ? box->document()->defaultFont().family().toStdString() : "宋体";
}

void QtExperimentSurface::set_contact_field_text(const std::string& text) {
  if (auto* field = control<QLineEdit>(control_names::kContactField)) field->setText(widget_text(text));
}

// isVisible() is also false while a parent of the box is hidden, not only after
// hide_annotation_box().
bool QtExperimentSurface::annotation_box_visible() {
  const auto* box = control<QTextEdit>(control_names::kAnnotationBox);
  return box != nullptr && box->isVisible();
}

// Only the corner is converted to board coordinates; width and height are the widget's own.
AnnotationBox QtExperimentSurface::annotation_box() {
  AnnotationBox result;
  const auto* box = control<QTextEdit>(control_names::kAnnotationBox);
  if (box == nullptr) return result;
  // The box sits over the zoomed picture; the note keeps its place on the board.
  const Point at = context_.state.experiment_view.to_board(box->x(), box->y());
  result.left = at.x;
  result.top = at.y;
  result.width = box->width();
  result.height = box->height();
  result.font = font_record(box->font());
  result.text = program_text(box->toPlainText());
  return result;
}

void QtExperimentSurface::hide_annotation_box() {
  if (auto* box = control<QTextEdit>(control_names::kAnnotationBox)) box->hide();
}

void QtExperimentSurface::set_annotation_box_text(const std::string& text) {
  if (auto* box = control<QTextEdit>(control_names::kAnnotationBox)) box->setPlainText(widget_text(text));
}

void QtExperimentSurface::set_annotation_box_face(const std::string& face) {
  auto* box = control<QTextEdit>(control_names::kAnnotationBox);
  if (box == nullptr) return;
  // Works on a copy of the current font, so size and style carry over from what the box already
  // has.
  QFont font = box->font();
  set_ui_face(font, QString::fromUtf8(face));
  box->setFont(font);
}

// The font has to be set in three places: on the widget, on the characters already in the
// document, and on the format that the next typed characters take.
void QtExperimentSurface::set_annotation_box_font(const FontRecord& record) {
  auto* box = control<QTextEdit>(control_names::kAnnotationBox);
  if (box == nullptr) return;
  const QFont font = qt_font(record);
  box->setFont(font);
  // Text typed so far takes the new font as well.
  QTextCursor all(box->document());
  all.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setFont(font);
  // Merging replaces only the font properties; others, such as a text colour, stay on the
  // characters.
  all.mergeCharFormat(format);
  QTextCharFormat typing = box->currentCharFormat();
  typing.setFont(font);
  box->setCurrentCharFormat(typing);
}

void QtExperimentSurface::resize_annotation_box(int width, int height) {
  if (auto* box = control<QTextEdit>(control_names::kAnnotationBox)) box->resize(width, height);
}

// Returns where the text begins, in the coordinates of the box's viewport, and leaves the caret at
// the end so that typing goes on there.
Point QtExperimentSurface::refocus_annotation_box() {
  auto* box = control<QTextEdit>(control_names::kAnnotationBox);
  if (box == nullptr) return Point{};
  box->setFocus();
  QTextCursor cursor = box->textCursor();
  cursor.movePosition(QTextCursor::Start);
  // textCursor() gives a copy, and cursorRect() measures the widget's own cursor, so the moved
  // copy must be set before measuring.
  box->setTextCursor(cursor);
  const QPoint caret = box->cursorRect().topLeft();
  cursor.movePosition(QTextCursor::End);
  box->setTextCursor(cursor);
  return Point{caret.x(), caret.y()};
}

void QtExperimentSurface::repaint_annotation_box() {
  if (auto* box = control<QTextEdit>(control_names::kAnnotationBox)) {
    box->raise();
    // update() only queues the painting; it happens when control returns to the event loop.
    box->update();
  }
}

void QtExperimentSurface::add_font_family(const std::string& face) {
  if (auto* list = control<QListWidget>(control_names::kFontFaceList)) list->addItem(QString::fromUtf8(face));
}

// Keeps the list's order: the entry at position i of the result is the one select_font_family(i +
// 1) selects.
std::vector<std::string> QtExperimentSurface::font_families() {
  std::vector<std::string> families;
  if (const auto* list = control<QListWidget>(control_names::kFontFaceList)) {
    for (int i = 0; i < list->count(); ++i) families.push_back(list->item(i)->text().toStdString());
  }
  return families;
}

void QtExperimentSurface::select_font_family(int index) {
  // The index counts from 1 and the list's rows from 0; index 0 becomes row -1, which leaves no
  // current row.
  if (auto* list = control<QListWidget>(control_names::kFontFaceList)) list->setCurrentRow(index - 1);
}

void QtExperimentSurface::set_font_captions(const std::string& face, const std::string& size) {
  if (auto* label = control<QLabel>(control_names::kFontFaceLabel)) label->setText(QString::fromUtf8(face));
  if (auto* label = control<QLabel>(control_names::kFontSizeLabel)) label->setText(QString::fromUtf8(size));
}

void QtExperimentSurface::show_tool_page(int page) { context_.controls.show_tab_page(page); }

void QtExperimentSurface::show_palette() { context_.controls.show_palette(); }

}  // namespace amp
