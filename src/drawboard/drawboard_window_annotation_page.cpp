// The board window's annotation page and the box a note is typed into, as
// the controls interface shows them.

#include <QLabel>
#include <QTextEdit>

#include "drawboard/drawboard_window_widget.h"

namespace amp {

// One colour serves two places: the background of the wire label and the text of the annotation
// box. The box's palette is copied, changed and set back, so its other colours stay.
void DrawboardWindow::show_drawing_colour(int colour) {
  control<QLabel>("手绘导线标签")
      ->setStyleSheet(QStringLiteral("background-color: %1").arg(qt_colour(colour).name()));
  QPalette text_palette = annotation_box_->palette();
  text_palette.setColor(QPalette::Text, qt_colour(colour));
  annotation_box_->setPalette(text_palette);
}

void DrawboardWindow::set_font_captions(const std::string& face, const std::string& size) {
  control<QLabel>("手绘字体名标签")->setText(qstr(face));
  control<QLabel>("手绘字体大小标签")->setText(qstr(size));
}

// Sets the value label of each table row with this flag; a flag without a row changes nothing.
void DrawboardWindow::show_font_flag(FontFlag flag, bool on) {
  for (const FontFlagLabels& row : kFontFlags) {
    if (row.flag == flag)
      control<QLabel>(row.value_label)->setText(on ? QStringLiteral("是") : QStringLiteral("否"));
  }
}

// Qt counts a widget as visible only while its parents are too, so this is also false while the
// whole window is hidden.
bool DrawboardWindow::annotation_box_visible() { return annotation_box_->isVisible(); }

AnnotationBox DrawboardWindow::annotation_box() {
  const QRect place = annotation_box_->geometry();
  return {place.x(),
          place.y(),
          place.width(),
          place.height(),
          font_record(annotation_box_->font()),
          program_text(annotation_box_->toPlainText())};
}

// Returns the caret's top-left corner in the coordinates of the box's viewport, not of the canvas.
Point DrawboardWindow::open_annotation_box(int left, int top, int width, int height, int colour) {
  show_drawing_colour(colour);
  annotation_box_->setGeometry(left, top, width, height);
  annotation_box_->show();
  annotation_box_->raise();
  annotation_box_->setFocus();
  const QRect caret = annotation_box_->cursorRect();
  return {caret.x(), caret.y()};
}

void DrawboardWindow::hide_annotation_box() { annotation_box_->hide(); }

void DrawboardWindow::set_annotation_box_text(const std::string& text) {
  // Keeps setPlainText from emitting textChanged, so that text set by the program is not taken for
  // typing.
  const QSignalBlocker quiet(annotation_box_);
  annotation_box_->setPlainText(widget_text(text));
}

void DrawboardWindow::set_annotation_box_font(const FontRecord& font) {
  annotation_box_->setFont(qt_font(font));
}

void DrawboardWindow::resize_annotation_box(int width, int height) { annotation_box_->resize(width, height); }

// Returns where the text begins, in viewport coordinates, and leaves the caret at the end so that
// typing continues there. textCursor() gives a copy, so each move takes effect only through
// setTextCursor, and the rectangle must be read between the two.
Point DrawboardWindow::refocus_annotation_box() {
  annotation_box_->setFocus();
  QTextCursor cursor = annotation_box_->textCursor();
  cursor.movePosition(QTextCursor::Start);
  annotation_box_->setTextCursor(cursor);
  const QRect caret = annotation_box_->cursorRect();
  cursor.movePosition(QTextCursor::End);
  annotation_box_->setTextCursor(cursor);
  return {caret.x(), caret.y()};
}

}  // namespace amp
