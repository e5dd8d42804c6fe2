// The multimeter window: the multimeter's face enlarged, with its selector
// knob, ohm-adjust knob and zero screw worked by the mouse.

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>

#include "assets/instrument_art.h"
#include "assets/instruments/instrument_window_art.h"
#include "model/geometry.h"
#include "model/needle_geometry.h"
#include "model/services.h"
#include "platform/app_state.h"
#include "view/experiment_renderer.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/instrument_window.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/instruments/windows.h"
#include "view/needles.h"

namespace amp {
namespace {

constexpr int kScrewPictureSize = 50;
constexpr QRect kStatusBar(0, 609, 421, 20);

// One turning arc over a control: its ellipse's box, where it starts and
// ends (anticlockwise on screen) and the two lines of its arrowhead.
struct ArcRow {
  MultimeterControl control;
  bool upper;       // the upper arc (a clockwise turn) or the lower one
  int highlighted;  // 1 highlighted, 0 dim, -1 either
  std::array<int, 4> box;
  std::array<int, 4> ends;
  std::array<int, 4> head1;
  std::array<int, 4> head2;
};

constexpr std::array<ArcRow, 9> kArcs{{
    {MultimeterControl::Selector,
     true,
     -1,
     {142, 409, 278, 544},
     {271, 446, 150, 446},
     {271, 446, 271, 430},
     {271, 447, 255, 440}},
    {MultimeterControl::Selector,
     false,
     -1,
     {142, 409, 278, 544},
     {150, 507, 271, 507},
     {271, 507, 271, 523},
     {271, 506, 255, 513}},
    {MultimeterControl::OhmKnob,
     true,
     1,
     {310, 346, 360, 396},
     {358, 361, 312, 361},
     {358, 361, 358, 351},
     {358, 361, 348, 358}},
    {MultimeterControl::OhmKnob,
     true,
     0,
     {310, 346, 360, 396},
     {358, 361, 312, 361},
     {357, 361, 357, 351},
     {358, 361, 348, 358}},
    {MultimeterControl::OhmKnob,
     false,
     1,
     {310, 346, 360, 396},
     {312, 381, 358, 381},
     {357, 381, 357, 391},
     {357, 381, 348, 384}},
    {MultimeterControl::OhmKnob,
     false,
     0,
     {310, 346, 358, 396},
     {312, 381, 358, 381},
     {357, 380, 357, 390},
     {357, 380, 348, 383}},
    {MultimeterControl::ZeroScrew,
     true,
     1,
     {189, 270, 224, 304},
     {221, 277, 193, 277},
     {220, 278, 220, 272},
     {220, 277, 215, 277}},
    {MultimeterControl::ZeroScrew,
     true,
     0,
     {189, 270, 224, 304},
     {221, 277, 193, 277},
     {220, 278, 220, 272},
     {221, 277, 215, 277}},
    {MultimeterControl::ZeroScrew,
     false,
     -1,
     {189, 270, 224, 304},
     {193, 297, 221, 297},
     {220, 297, 220, 302},
     {221, 296, 214, 296}},
}};

const ArcRow* find_arc(MultimeterControl control, bool upper, bool highlighted) {
  for (const ArcRow& row : kArcs) {
    if (row.control == control && row.upper == upper &&
        (row.highlighted == -1 || (row.highlighted == 1) == highlighted))
      return &row;
  }
  return nullptr;
}

class MultimeterWindow final : public InstrumentWindow {
 public:
  MultimeterWindow(AppState& state, Services& services)
      : InstrumentWindow(QStringLiteral("多用表窗口")),
        state_(state),
        back_(kMultimeterFaceWidth, kMultimeterFaceHeight) {
    front_ =
        new CanvasView(this, QStringLiteral("多用表面画板"), kMultimeterFaceWidth, kMultimeterFaceHeight);
    front_->on_press = [this, &services](int x, int y) { press_multimeter_face(state_, services, x, y); };
    front_->on_move = [this](int x, int y) { hover_multimeter_face(state_, x, y); };
    auto* status = new QLabel(this);
    status->setObjectName(QStringLiteral("状态条1"));
    status->setGeometry(kStatusBar);
    setFixedSize(kMultimeterFaceWidth, kStatusBar.bottom() + 1);
    state.multimeter_window_open = 1;
    face_ = paint_multimeter_window_face();
    for (int n = 1; n <= kSelectorPositions; ++n)
      state.multimeter_window_knob_pictures.at(n) = paint_multimeter_window_knob(n);
    for (int n = 1; n <= kMultimeterScrewFrames; ++n) {
      state.multimeter_window_screw_pictures.at(n) =
          paint_zero_screw(n - 1, 2, QSize(kScrewPictureSize, kScrewPictureSize));
    }
    load_multimeter_window_copies(state);
  }
  ~MultimeterWindow() override { forget(); }

  ImageCanvas& back() { return back_; }
  CanvasView& front() { return *front_; }
  const Picture& face() const { return face_; }

 private:
  void reset_state() override;

  AppState& state_;
  Picture face_;
  ImageCanvas back_;  // "多用表底画板", never shown
  CanvasView* front_ = nullptr;
};

QPointer<MultimeterWindow> g_multimeter_window;

void MultimeterWindow::reset_state() {
  g_multimeter_window = nullptr;
  state_.multimeter_window_open = 0;
  clear_multimeter_arcs(state_);
  state_.multimeter_window_knob_pictures.fill(Picture());
  state_.multimeter_window_screw_pictures.fill(Picture());
}

// Draws the control's two arcs straight onto the visible canvas, the upper
// one highlighted when `upper`.
void draw_control_arcs(MultimeterControl control, bool upper) {
  if (g_multimeter_window == nullptr) return;
  CanvasView& front = g_multimeter_window->front();
  ImageCanvas& canvas = front.canvas();
  canvas.set_pen_type(kPenDashDotDot);
  for (const bool arc_upper : {true, false}) {
    const bool highlighted = arc_upper == upper;
    const ArcRow* row = find_arc(control, arc_upper, highlighted);
    if (row == nullptr) continue;
    canvas.set_pen_colour(highlighted ? rgb_colour(0, 136, 255) : rgb_colour(0, 96, 192));
    canvas.set_pen_width(highlighted ? 3 : 1);
    canvas.arc(row->box[0], row->box[1], row->box[2], row->box[3], row->ends[0], row->ends[1], row->ends[2],
               row->ends[3]);
    canvas.line(row->head1[0], row->head1[1], row->head1[2], row->head1[3]);
    canvas.line(row->head2[0], row->head2[1], row->head2[2], row->head2[3]);
  }
  front.update();
}

void act_on(AppState& state, const MultimeterAction& action) {
  if (action.recompute) {
    recompute_experiment(state);
    draw_multimeter_window(state);
  } else if (action.redraw_area) {
    render_experiment(state, RenderMode::Picture);
  }
  if (action.redraw_window) draw_multimeter_window(state);
  if (action.arcs != MultimeterControl::None) draw_control_arcs(action.arcs, action.upper);
}

}  // namespace

void open_multimeter_window(AppState& state, Services& services) {
  if (g_multimeter_window != nullptr || window_multimeter(state) == nullptr) return;
  g_multimeter_window = new MultimeterWindow(state, services);
  draw_multimeter_window(state);
  g_multimeter_window->show();
}

QWidget* multimeter_window() { return g_multimeter_window.data(); }

void draw_multimeter_window(AppState& state) {
  MultimeterWindow* window = g_multimeter_window.data();
  if (window == nullptr) return;
  const ComponentRecord* multimeter = window_multimeter(state);
  if (multimeter == nullptr) {  // the multimeter is gone: nothing to show
    close_multimeter_window(state);
    return;
  }
  window->setWindowTitle(QString::fromStdString(multimeter->label + "设置面板"));
  ImageCanvas& back = window->back();
  back.picture(0, 0, window->face());
  if (state.multimeter_window_screw_pictures.contains_index(state.multimeter_window_screw_frame)) {
    back.picture(kMultimeterWindowScrewPlace.x, kMultimeterWindowScrewPlace.y,
                 state.multimeter_window_screw_pictures.at(state.multimeter_window_screw_frame));
  }
  if (state.multimeter_window_knob_pictures.contains_index(state.multimeter_window_selector)) {
    back.picture(kMultimeterWindowKnobPlace.x, kMultimeterWindowKnobPlace.y,
                 state.multimeter_window_knob_pictures.at(state.multimeter_window_selector),
                 kMultimeterWindowKnobSize, kMultimeterWindowKnobSize);
  }
  const NeedleMount& mount = kMultimeterWindowNeedle;
  const Needle needle =
      needle_line(mount.pivot, mount.length, mount.rise, multimeter->word16 / degrees_to_radians);
  back.set_pen_type(kPenSolid);
  back.set_pen_width(1);
  back.set_pen_colour(255);
  back.line(needle.start.x, needle.start.y, needle.tip.x, needle.tip.y);
  window->front().show_from(back, kMultimeterFaceWidth, kMultimeterFaceHeight);
}

void close_multimeter_window(AppState& state) {
  if (g_multimeter_window != nullptr) {
    g_multimeter_window->close();
  } else {
    state.multimeter_window_open = 0;
  }
}

void press_multimeter_face(AppState& state, Services& services, int x, int y) {
  if (window_multimeter(state) == nullptr) {
    close_multimeter_window(state);
    return;
  }
  act_on(state, press_multimeter_control(state, services.random(), x, y));
}

void hover_multimeter_face(AppState& state, int x, int y) {
  act_on(state, hover_multimeter_control(state, x, y));
}

}  // namespace amp
