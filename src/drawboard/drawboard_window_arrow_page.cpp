// The board window's arrow page as the controls interface shows it.

#include <QLabel>
#include <QLineEdit>

#include "drawboard/drawboard_window_widget.h"
#include "platform/app_state.h"
#include "view/arrows.h"

namespace amp {

// With `over` set, the last arrow stays on the canvas and the new one is painted on top of it.
void DrawboardWindow::show_arrow_preview(int type, int colour, int head_length, int shaft_width, bool over) {
  if (!over) preview_canvas_.clear(rgb_colour(255, 255, 255));
  draw_arrow(preview_canvas_, type, colour, head_length, shaft_width, 0, 16, 48, 0);
  control<QLabel>("手绘箭头画板")->setPixmap(QPixmap::fromImage(preview_canvas_.image()));
}

void DrawboardWindow::show_arrow_values(int head_length, int shaft_width) {
  control<QLineEdit>("手绘箭刃编辑框")->setText(QString::number(head_length));
  control<QLineEdit>("手绘箭柄编辑框")->setText(QString::number(shaft_width));
  // The type is read from the state, not passed in, so it must be stored there before this call; 0
  // reads 实心 and other values 空心.
  control<QLabel>("手绘箭头类型标签")
      ->setText(state_.drawing_sheet.arrow_style.type == 0 ? QStringLiteral("实心") : QStringLiteral("空心"));
}

}  // namespace amp
