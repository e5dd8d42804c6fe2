// The resistance-box window: the box's face with five knobs turned by
// dragging a digit to another place, and the value in its status bar.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include "assets/instruments/instrument_window_art.h"
#include "model/numbers.h"
#include "platform/app_state.h"
#include "view/experiment_renderer.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/instrument_window.h"
#include "view/instruments/resistance_box_logic.h"
#include "view/instruments/windows.h"

namespace amp {
namespace {

constexpr QRect kStatusBar(0, 341, 500, 20);
constexpr int kKnobPictures = 10;

// The settings panel's field "电阻值编辑框" of the main window, if it exists.
QLineEdit* resistance_field() {
  const QString name = QStringLiteral("电阻值编辑框");
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* field = qobject_cast<QLineEdit*>(top); field != nullptr && field->objectName() == name)
      return field;
    if (auto* field = top->findChild<QLineEdit*>(name)) return field;
  }
  return nullptr;
}

class ResistanceBoxWindow final : public InstrumentWindow {
 public:
  explicit ResistanceBoxWindow(AppState& state)
      : InstrumentWindow(QStringLiteral("电阻箱窗口")), state_(state) {
    canvas_ = new CanvasView(this, QStringLiteral("电阻箱画板"), kResistanceFaceWidth, kResistanceFaceHeight);
    canvas_->on_press = [this](int x, int y) { press_resistance_box_canvas(state_, x, y); };
    canvas_->on_release = [this](int x, int y) { release_resistance_box_canvas(state_, x, y); };
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("电阻箱状态条"));
    status_->setGeometry(kStatusBar);
    setFixedSize(kResistanceFaceWidth, kStatusBar.bottom() + 1);
    state.resistance_box_window_open = 1;
    state.resistance_face_drawn = 0;
    face_ = paint_resistance_box_face();
    canvas_->canvas().picture(0, 0, face_);
    for (int n = 1; n <= kKnobPictures; ++n)
      state.resistance_box_pictures.at(n) = paint_resistance_knob(n - 1);
  }
  ~ResistanceBoxWindow() override { forget(); }

  // Shows the knob's picture for `digit` over the face.
  void draw_knob(const ResistanceKnob& knob, int digit) {
    ImageCanvas& canvas = canvas_->canvas();
    const QRect square(knob.place.x, knob.place.y, kResistanceKnobSize, kResistanceKnobSize);
    canvas.picture(square.x(), square.y(), face_.copy(square));
    canvas.picture(square.x(), square.y(), state_.resistance_box_pictures.at(digit + 1), 0, 0,
                   kNoTransparentColour, kRasterOr);
    canvas_->update();
  }
  void set_status(const std::string& text) { status_->setText(QString::fromStdString(text)); }

 private:
  void reset_state() override;

  AppState& state_;
  Picture face_;
  CanvasView* canvas_ = nullptr;
  QLabel* status_ = nullptr;
};

QPointer<ResistanceBoxWindow> g_resistance_box_window;

void ResistanceBoxWindow::reset_state() {
  g_resistance_box_window = nullptr;
  state_.resistance_box_window_open = 0;
  state_.resistance_box_name.clear();
  state_.resistance_box_pictures.fill(Picture());
}

}  // namespace

void open_resistance_box_window(AppState& state) {
  if (g_resistance_box_window != nullptr) return;
  g_resistance_box_window = new ResistanceBoxWindow(state);
  const QLineEdit* field = resistance_field();
  draw_resistance_box_face(state, field != nullptr ? parse_number(field->text().toStdString()) : 0.0);
  g_resistance_box_window->show();
}

QWidget* resistance_box_window() { return g_resistance_box_window.data(); }

void draw_resistance_box_face(AppState& state, double value) {
  ResistanceBoxWindow* window = g_resistance_box_window.data();
  if (window == nullptr) return;
  const KnobDigits digits = resistance_box_digits(value);
  for (const int knob : show_resistance_digits(state, digits)) {
    const auto i = static_cast<std::size_t>(knob);
    window->draw_knob(kResistanceKnobs[i], digits[i]);
  }
  window->set_status(resistance_status_text(value));
}

void close_resistance_box_window(AppState& state) {
  if (g_resistance_box_window != nullptr) {
    g_resistance_box_window->close();
  } else {
    state.resistance_box_window_open = 0;
    state.resistance_box_name.clear();
  }
}

void press_resistance_box_canvas(AppState& state, int x, int y) { press_resistance_box(state, x, y); }

void release_resistance_box_canvas(AppState& state, int x, int y) {
  const std::optional<double> value = release_resistance_box(state, x, y);
  if (!value) return;
  draw_resistance_box_face(state, *value);
  if (state.experiment_components.contains_index(state.selected_component) &&
      state.experiment_components.at(static_cast<std::size_t>(state.selected_component)).name ==
          state.resistance_box_name) {
    if (QLineEdit* field = resistance_field()) {
      field->setStyleSheet(QStringLiteral("color: black"));
      field->setText(QString::fromStdString(format_real(*value)));
    }
  }
  if (set_resistance_box_value(state, *value)) recompute_experiment(state);
}

}  // namespace amp
