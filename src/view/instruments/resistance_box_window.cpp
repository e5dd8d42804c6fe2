/*
 * Builds the resistance-box window and carries a knob drag from the mouse to the picture, the
 * settings field and the experiment. A press is only recorded in the shared program state; the
 * release reads it back, and when a new value results it is drawn, copied to the field and then
 * stored in the experiment. Drawing compares the new digits with those last recorded in the state,
 * so the constructor must clear the drawn flag before the first draw.
 */
#include "view/instruments/resistance_box_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "assets/instruments/instrument_window_art.h"
#include "model/numbers.h"
#include "platform/app_context.h"
#include "platform/control_names.h"
#include "platform/instrument_windows.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/resistance_box_logic.h"
#include "view/view_control_names.h"

namespace amp {
namespace {

// QRect's bottom() is top + height - 1, here 341 + 20 - 1 = 360, so the constructor adds 1 to make
// the window 361 high.
constexpr QRect kStatusBar(0, 341, 500, 20);
constexpr int kKnobPictures = 10;

// The settings panel's field "电阻值编辑框" of the main window, if it exists.
QLineEdit* resistance_field() {
  const QString name = qstr(control_names::kResistanceField);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // findChild searches descendants only, so a top-level widget that is itself the field has to
    // be tested here.
    if (auto* field = qobject_cast<QLineEdit*>(top); field != nullptr && field->objectName() == name)
      return field;
    if (auto* field = top->findChild<QLineEdit*>(name)) return field;
  }
  return nullptr;
}

}  // namespace

double resistance_field_value() {
  const QLineEdit* field = resistance_field();
  return field != nullptr ? parse_number(field->text().toStdString()) : 0.0;
}

ResistanceBoxWindow::ResistanceBoxWindow(AppContext& context)
    : InstrumentWindow(QStringLiteral("电阻箱窗口"), context.widgets.main_window),
      context_(context),
      state_(context.state) {
  canvas_ = new CanvasView(this, QStringLiteral("电阻箱画板"), kResistanceFaceWidth, kResistanceFaceHeight);
  canvas_->setAccessibleName(qui("Accessible", "电阻箱面板"));
  canvas_->setAccessibleDescription(qui("Accessible", "放大的电阻箱：用鼠标转动五个旋钮设定电阻值"));
  canvas_->on_press = [this](int x, int y) { press_resistance_box(state_, x, y); };
  canvas_->on_release = [this](int x, int y) { release(x, y); };
  status_ = new QLabel(this);
  status_->setObjectName(qstr(control_names::kResistanceBoxStatusBar));
  status_->setGeometry(kStatusBar);
  setFixedSize(kResistanceFaceWidth, kStatusBar.bottom() + 1);
  // Makes the next draw return all five knobs; with the flag left over from an earlier window,
  // unchanged knobs would be missing from the fresh face.
  state_.resistance_face_drawn = false;
  face_ = paint_resistance_box_face();
  canvas_->canvas().picture(0, 0, face_);
  // Slot n holds the picture of digit n - 1: digit 0 is in slot 1 and digit 9 in slot 10, hence
  // the digit + 1 in draw_knob.
  for (int n = 1; n <= kKnobPictures; ++n)
    state_.resistance_box_pictures.at(n) = paint_resistance_knob(n - 1);
}

void ResistanceBoxWindow::reset_state() { instrument_window_closed(context_, Instrument::ResistanceBox); }

// Shows the knob's picture for `digit` over the face.
void ResistanceBoxWindow::draw_knob(int knob, int digit) {
  const ResistanceKnob& spot = kResistanceKnobs[static_cast<std::size_t>(knob)];
  ImageCanvas& canvas = canvas_->canvas();
  const QRect square(spot.place.x, spot.place.y, kResistanceKnobSize, kResistanceKnobSize);
  // Restores the bare face under the knob first: the picture is then combined by OR, which would
  // leave the previous digit's pixels showing through.
  canvas.picture(square.x(), square.y(), face_.copy(square));
  canvas.picture(square.x(), square.y(), state_.resistance_box_pictures.at(digit + 1), 0, 0,
                 kNoTransparentColour, kRasterOr);
  canvas_->update();
}

void ResistanceBoxWindow::draw(double value) {
  const KnobDigits digits = resistance_box_digits(value);
  // Going from 123.4 to 123.5 changes the digits 0 1 2 3 4 to 0 1 2 3 5, so only the tenths knob
  // is painted again.
  for (const int knob : show_resistance_digits(state_, digits))
    draw_knob(knob, digits[static_cast<std::size_t>(knob)]);
  status_->setText(QString::fromStdString(resistance_status_text(value)));
}

void ResistanceBoxWindow::release(int x, int y) {
  const std::optional<double> value = release_resistance_box(state_, x, y);
  if (!value) return;
  draw(*value);
  // The field is rewritten only while the selected component is this box. The index is checked
  // before at(), since the selection may name no component.
  if (state_.experiment_components.contains_index(state_.selected_component) &&
      state_.experiment_components.at(static_cast<std::size_t>(state_.selected_component)).name ==
          state_.resistance_box_name) {
    if (QLineEdit* field = resistance_field()) {
      field->setStyleSheet(QStringLiteral("color: black"));
      field->setText(QString::fromStdString(format_real(*value)));
    }
  }
  if (set_resistance_box_value(state_, *value)) recompute_experiment(context_);
}

}  // namespace amp
