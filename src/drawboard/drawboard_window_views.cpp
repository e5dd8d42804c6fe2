// The board window as its controls interface: the canvas, tool box, hint
// box and menus, the annotation page with the box a note is typed into, and
// the arrow page, each shown as the handlers ask or as the state and the
// views of board_window_logic tell.

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "assets/catalogue_icons.h"
#include "assets/drawboard_symbols.h"
#include "drawboard/board_window_logic.h"
#include "drawboard/drawboard_window_bars.h"
#include "drawboard/drawboard_window_widget.h"
#include "editing/experiment_canvas_hook.h"
#include "model/ui_text.h"
#include "platform/app_state.h"
#include "platform/control_names.h"
#include "platform/ui_language.h"
#include "view/arrows.h"
#include "view/canvas_zoom.h"

namespace amp {

// Shows the finished back picture, which also wipes a rubber band, and then tells the zoom which
// part of it was drawn.
void DrawboardWindow::show_back_canvas() {
  canvas_->setPixmap(QPixmap::fromImage(back_.image()));
  if (annotation_box_->isVisible()) annotation_box_->raise();
  zoom_->show_drawn(back_.drawn_box());
}

// The ends come in board coordinates but the picture is in window coordinates, so both go through
// the drawing view first. The line is painted on a copy: back_ stays as it was, and the next move
// starts from it again.
void DrawboardWindow::show_rubber_band(Point from, Point to, int colour) {
  QPixmap shown = QPixmap::fromImage(back_.image());
  QPainter painter(&shown);
  painter.setPen(QPen(qt_colour(colour), 2));
  const Point a = state_.drawing_view.to_window(from);
  const Point b = state_.drawing_view.to_window(to);
  painter.drawLine(a.x, a.y, b.x, b.y);
  painter.end();
  canvas_->setPixmap(shown);
}

void DrawboardWindow::scroll_view_by(int dx, int dy) { zoom_->scroll_by(dx, dy); }

void DrawboardWindow::show_tab_page(int page) { tab_->setCurrentIndex(page); }

void DrawboardWindow::set_canvas_pointer(PointerShape shape) { canvas_->setCursor(cursor_of(state_, shape)); }

void DrawboardWindow::set_colour_bar_pointer(std::string_view bar, PointerShape shape) {
  if (QWidget* w = control(bar)) w->setCursor(cursor_of(state_, shape));
}

void DrawboardWindow::set_tool_radios(bool select, bool erase, bool wire) {
  // The values pair with kToolRadios by position, so both must keep the order select, erase, wire.
  const bool checks[] = {select, erase, wire};
  for (std::size_t k = 0; k < std::size(kToolRadios); ++k)
    set_checked(control(kToolRadios[k].first), checks[k]);
}

namespace {

// A translated caption takes the size and the line break at which it fits
// the room beside the button's icon, as the main window's palette paints it;
// a Chinese caption keeps the button's own font. The whole name is the
// tooltip and the accessible name.
void show_caption_in_room(QToolButton* button, const QString& caption) {
  const QString name = QString(caption).remove(QChar(0x00AD));  // a soft hyphen marks a break
  button->setToolTip(name);
  // A name set again is told again, even when it is the same.
  if (button->accessibleName() != name) button->setAccessibleName(name);
  // Starts from the parent's font because the button's own may have been narrowed by an earlier
  // call; starting from that would carry the old fitting over.
  QFont font = button->parentWidget()->font();
  if (installed_ui_language().translations.empty()) {
    button->setText(caption);
    button->setFont(font);
    return;
  }
  const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  // What is left beside the icon: a button 77 wide with a 20 pixel icon has 77 - 20 - 12 = 45 for
  // its text. The height loses the frame at top and bottom.
  const QSize room(button->width() - button->iconSize().width() - 12, button->height() - 2 * frame);
  font = narrow_caption_font(font);
  const FittedCaption fitted = fitted_caption(caption, font, room);
  // Size and text belong together, as the line break in fitted.text was chosen for this size.
  font.setPixelSize(fitted.size);
  button->setFont(font);
  button->setText(fitted.text);
}

}  // namespace

// Takes the whole look from one view of the state, then matches the number of buttons to it before
// filling them in. Buttons come and go at the end of palette_, because add_palette_button derives
// the tag and place from its size.
void DrawboardWindow::show_palette() {
  const PaletteView view = drawboard_palette_view(state_);
  while (palette_.size() > view.buttons.size()) {
    delete palette_.back();
    palette_.pop_back();
  }
  while (palette_.size() < view.buttons.size()) add_palette_button();
  for (std::size_t n = 1; n <= palette_.size(); ++n) {
    const PaletteButtonView& shown = view.buttons[n - 1];
    QToolButton* button = palette_[n - 1];
    // shown.tool is the tool's own 1-based number, not the button's place, so the icon stays right
    // on a later page.
    button->setIcon(drawing_tool_icon(state_.drawing_symbol_pictures, shown.tool));
    show_caption_in_room(button, qui("Controls", shown.caption));
    button->setChecked(shown.checked);
  }
  page_label_->setVisible(view.page_label_visible);
  page_label_->setText(qstr(view.page_label));
  box_bottom_->setFixedHeight(view.box_height);
}

// The text is translated first, under the "Help" context, and then put into the form the text
// widgets take.
QString DrawboardWindow::shown_hint(const std::string& text) { return widget_text(ui_text("Help", text)); }

void DrawboardWindow::set_hint(const std::string& text) { hint_->setPlainText(shown_hint(text)); }

void DrawboardWindow::show_display_settings() {
  // at() throws when a check names an item that has no action.
  for (const MenuCheck& check : drawing_display_checks(state_))
    actions_.at(check.item)->setChecked(check.checked);
}

void DrawboardWindow::show_grid_mark(bool shown) {
  control<QLabel>(control_names::kGridMark)->setText(shown ? QStringLiteral("√") : QStringLiteral("？"));
}

// The colour goes to two places, the wire colour label and the text of the note being typed. Only
// the palette's Text role changes, so the box keeps its background.
void DrawboardWindow::show_drawing_colour(int colour) {
  control<QLabel>(control_names::kDrawingWireColourLabel)
      ->setStyleSheet(QStringLiteral("background-color: %1").arg(qt_colour(colour).name()));
  QPalette text_palette = annotation_box_->palette();
  text_palette.setColor(QPalette::Text, qt_colour(colour));
  annotation_box_->setPalette(text_palette);
}

void DrawboardWindow::set_font_captions(const std::string& face, const std::string& size) {
  control<QLabel>(control_names::kDrawingFontFaceLabel)->setText(qstr(face));
  control<QLabel>(control_names::kDrawingFontSizeLabel)->setText(qstr(size));
}

// Finds the value label through kFontFlags; a flag without a row there changes nothing.
void DrawboardWindow::show_font_flag(FontFlag flag, bool on) {
  for (const FontFlagLabels& row : kFontFlags) {
    if (row.flag == flag)
      control<QLabel>(row.value_label)->setText(on ? qui("Controls", "是") : qui("Controls", "否"));
  }
}

bool DrawboardWindow::annotation_box_visible() { return annotation_box_->isVisible(); }

// Reads the note back from the box. The position is turned into board coordinates, the reverse of
// open_annotation_box, while width and height stay as they are on screen.
AnnotationBox DrawboardWindow::annotation_box() {
  const QRect place = annotation_box_->geometry();
  // The box sits over the zoomed picture; the note keeps its place on the board.
  const Point at = state_.drawing_view.to_board(place.x(), place.y());
  return {at.x,
          at.y,
          place.width(),
          place.height(),
          font_record(annotation_box_->font()),
          program_text(annotation_box_->toPlainText())};
}

// Places the box before showing it, so it doesn't appear at its old place first, and shows it
// before asking for the focus, which a hidden widget can't take. Returns the caret's corner,
// measured in the box's viewport and not on the board.
Point DrawboardWindow::open_annotation_box(int left, int top, int width, int height, int colour) {
  show_drawing_colour(colour);
  const Point at = state_.drawing_view.to_window({left, top});
  annotation_box_->setGeometry(at.x, at.y, width, height);
  annotation_box_->show();
  annotation_box_->raise();
  annotation_box_->setFocus();
  const QRect caret = annotation_box_->cursorRect();
  return {caret.x(), caret.y()};
}

void DrawboardWindow::hide_annotation_box() { annotation_box_->hide(); }

void DrawboardWindow::set_annotation_box_text(const std::string& text) {
  // Holds back textChanged until the function ends; otherwise setting the text would run
  // fit_drawing_annotation_box as if the user had typed.
  const QSignalBlocker quiet(annotation_box_);
  annotation_box_->setPlainText(widget_text(text));
}

void DrawboardWindow::set_annotation_box_font(const FontRecord& font) {
  annotation_box_->setFont(qt_font(font));
}

void DrawboardWindow::resize_annotation_box(int width, int height) { annotation_box_->resize(width, height); }

// Returns where the text begins, yet leaves the caret at its end for further typing. cursorRect()
// follows the box's current cursor, so the start has to be set before measuring and the end set
// afterwards; a selection is lost on the way.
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

void DrawboardWindow::show_arrow_preview(int type, int colour, int head_length, int shaft_width, bool over) {
  // Skipped when drawing over, so arrows from earlier calls stay visible beneath the new one.
  if (!over) preview_canvas_.clear(rgb_colour(255, 255, 255));
  draw_arrow(preview_canvas_, type, colour, head_length, shaft_width, 0, 16, 48, 0);
  control<QLabel>(control_names::kDrawingArrowPreview)
      ->setPixmap(QPixmap::fromImage(preview_canvas_.image()));
}

// The two lengths are arguments, but the type caption comes from the drawing sheet, which must
// already hold the new type.
void DrawboardWindow::show_arrow_values(int head_length, int shaft_width) {
  control<QLineEdit>(control_names::kDrawingArrowHeadField)->setText(QString::number(head_length));
  control<QLineEdit>(control_names::kDrawingArrowShaftField)->setText(QString::number(shaft_width));
  control<QLabel>(control_names::kDrawingArrowTypeLabel)
      ->setText(qui("Controls", drawing_arrow_type_caption(state_.drawing_sheet.arrow_style.type)));
}

}  // namespace amp
