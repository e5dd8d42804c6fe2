// The board window's canvas, tool box, hint box and symbol page as the
// controls interface shows them.

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "assets/drawboard_symbols.h"
#include "drawboard/board_settings.h"
#include "drawboard/drawboard_window_bars.h"
#include "drawboard/drawboard_window_widget.h"
#include "editing/experiment_canvas_hook.h"
#include "platform/app_state.h"

namespace amp {

// Replaces whatever the canvas showed, a rubber band included, with the back picture.
void DrawboardWindow::show_back_canvas() {
  canvas_->setPixmap(QPixmap::fromImage(back_.image()));
  if (annotation_box_->isVisible()) annotation_box_->raise();
}

// Draws on a copy, so the back picture keeps no trace of the line and the next call starts without
// the previous band.
void DrawboardWindow::show_rubber_band(Point from, Point to, int colour) {
  QPixmap shown = QPixmap::fromImage(back_.image());
  QPainter painter(&shown);
  painter.setPen(QPen(qt_colour(colour), 2));
  painter.drawLine(from.x, from.y, to.x, to.y);
  painter.end();
  canvas_->setPixmap(shown);
}

void DrawboardWindow::show_tab_page(int page) { tab_->setCurrentIndex(page); }

void DrawboardWindow::set_canvas_pointer(PointerShape shape) { canvas_->setCursor(cursor_of(state_, shape)); }

void DrawboardWindow::set_colour_bar_pointer(std::string_view bar, PointerShape shape) {
  if (QWidget* w = control(bar)) w->setCursor(cursor_of(state_, shape));
}

void DrawboardWindow::set_tool_radios(bool select, bool erase, bool wire) {
  // Must follow the order of kToolRadios: select, erase, wire.
  const bool checks[] = {select, erase, wire};
  for (std::size_t k = 0; k < std::size(kToolRadios); ++k)
    set_checked(control(kToolRadios[k].first), checks[k]);
}

void DrawboardWindow::show_palette() {
  const auto count = static_cast<std::size_t>(state_.drawing_tool_button_count);
  // Keeps one button even when the count is 0.
  while (palette_.size() > count && palette_.size() > 1) {
    // Deleting the widget also takes it out of its parent; the pointer left behind is dropped at
    // once.
    delete palette_.back();
    palette_.pop_back();
  }
  while (palette_.size() < count) add_palette_button();
  const auto offset = static_cast<std::size_t>(state_.drawing_tool_page_offset);
  for (std::size_t n = 1; n <= palette_.size(); ++n) {
    // The table is 0-based and the icon number 1-based: with offset 13, button 1 shows
    // kDrawingTools[13] and the icon of tool 14.
    const PaletteTool& tool = kDrawingTools[n - 1 + offset];
    QToolButton* button = palette_[n - 1];
    button->setText(qstr(tool.caption));
    button->setIcon(drawing_tool_icon(state_.drawing_symbol_pictures, n + offset));
    button->setChecked(tool.tool == state_.drawing_tool);
  }
  page_label_->setVisible(state_.drawing_page_label_visible == 1);
  page_label_->setText(state_.drawing_page_label_second == 1 ? QStringLiteral("▲") : QStringLiteral("▼"));
  // The frame grows with the buttons and keeps 36 pixels more than they need.
  box_bottom_->setFixedHeight(static_cast<int>(palette_.size()) * kPaletteButtonHeight + 36);
}

void DrawboardWindow::set_hint(const std::string& text) { hint_->setPlainText(widget_text(text)); }

void DrawboardWindow::show_display_settings() {
  // Each setting has a pair of items, one for 1 and one for 0, so a change ticks one and clears
  // the other.
  const std::pair<const char*, bool> checks[] = {
      {"元件名写在圆圈内", state_.drawing_names_in_circle == 1},
      {"元件名写在圆圈外", state_.drawing_names_in_circle == 0},
      {"显示正负极", state_.drawing_poles_visible == 1},
      {"隐藏正负极", state_.drawing_poles_visible == 0},
      {"显示元件名", state_.drawing_names_visible == 1},
      {"隐藏元件名", state_.drawing_names_visible == 0},
  };
  // at() throws for an item without an action, where [] would add a null pointer and then use it.
  for (const auto& [item, on] : checks) actions_.at(item)->setChecked(on);
}

void DrawboardWindow::show_grid_mark(bool shown) {
  control<QLabel>("手绘问对框")->setText(shown ? QStringLiteral("√") : QStringLiteral("？"));
}

}  // namespace amp
