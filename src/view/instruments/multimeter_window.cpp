// The multimeter window: the multimeter's face enlarged, with its selector
// knob, ohm-adjust knob and zero screw worked by the mouse.

#include "view/instruments/multimeter_window.h"

#include <QLabel>
#include <array>

#include "assets/instrument_art.h"
#include "assets/instruments/instrument_window_art.h"
#include "model/geometry.h"
#include "model/needle_geometry.h"
#include "model/services.h"
#include "model/shown_names.h"
#include "platform/app_context.h"
#include "platform/instrument_windows.h"
#include "platform/ui_language.h"
#include "view/experiment_renderer.h"
#include "view/instrument_windows.h"
#include "view/instruments/canvas_view.h"
#include "view/instruments/multimeter_window_logic.h"
#include "view/needles.h"

namespace amp {
namespace {

constexpr int kScrewPictureSize = 50;
// The strip covers rows 609 to 628. QRect::bottom() gives the last row inside, 628, so the window
// height below adds 1 to reach 629.
constexpr QRect kStatusBar(0, 609, 421, 20);

// One turning arc over a control: its ellipse's box, where it starts and
// ends (anticlockwise on screen) and the two lines of its arrowhead.
struct ArcRow {
  MultimeterControl control;
  bool upper;       // the upper arc (a clockwise turn) or the lower one
  // Where the dim and the highlighted arc differ by a pixel or so, the table has a row for each;
  // -1 lets one row serve both looks.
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

// Returns the first row that fits control, half and look. The lower zero-screw arc, for example,
// is found by its -1 row whether highlighted or dim. A control without rows, such as None, gives
// null, and the caller must allow for that.
const ArcRow* find_arc(MultimeterControl control, bool upper, bool highlighted) {
  for (const ArcRow& row : kArcs) {
    if (row.control == control && row.upper == upper &&
        (row.highlighted == -1 || (row.highlighted == 1) == highlighted))
      return &row;
  }
  return nullptr;
}

}  // namespace

MultimeterWindow::MultimeterWindow(AppContext& context)
    : InstrumentWindow(QStringLiteral("多用表窗口"), context.widgets.main_window),
      context_(context),
      state_(context.state),
      back_(kMultimeterFaceWidth, kMultimeterFaceHeight) {
  front_ = new CanvasView(this, QStringLiteral("多用表面画板"), kMultimeterFaceWidth, kMultimeterFaceHeight);
  front_->setAccessibleName(qui("Accessible", "多用表表盘"));
  front_->setAccessibleDescription(
      qui("Accessible", "放大的多用表：用鼠标转动选择开关、欧姆调零旋钮和调零螺丝，指针指示读数"));
  // Both callbacks capture this window, so they must not be called once it is destroyed.
  front_->on_press = [this](int x, int y) { press(x, y); };
  front_->on_move = [this](int x, int y) { hover(x, y); };
  auto* status = new QLabel(this);
  status->setObjectName(QStringLiteral("状态条1"));
  status->setGeometry(kStatusBar);
  setFixedSize(kMultimeterFaceWidth, kStatusBar.bottom() + 1);
  face_ = paint_multimeter_window_face();
  for (int n = 1; n <= kSelectorPositions; ++n)
    state_.multimeter_window_knob_pictures.at(n) = paint_multimeter_window_knob(n);
  // Frames are stored from 1 but painted from 0, so frame 1 asks for picture 0. The index matches
  // word5, which draw() uses to look the picture up.
  for (int n = 1; n <= kMultimeterScrewFrames; ++n) {
    state_.multimeter_window_screw_pictures.at(n) =
        paint_zero_screw(n - 1, 2, QSize(kScrewPictureSize, kScrewPictureSize));
  }
  // Any arc flags left in the state are cleared here too, so a new window starts with no arc
  // recorded as shown. The result can be ignored, as draw() makes its own check for a missing
  // multimeter.
  load_multimeter_window_copies(state_);
}

void MultimeterWindow::reset_state() { instrument_window_closed(context_, Instrument::Multimeter); }

// Draws the control's two arcs straight onto the visible canvas, the upper
// one highlighted when `upper`.
void MultimeterWindow::draw_control_arcs(MultimeterControl control, bool upper) {
  // The arcs bypass the back canvas, so they are an overlay: the next draw() copies the clean back
  // canvas over them. That is how old arcs vanish without being erased one by one.
  ImageCanvas& canvas = front_->canvas();
  canvas.set_pen_type(kPenDashDotDot);
  for (const bool arc_upper : {true, false}) {
    // Exactly one of the two arcs is highlighted. With `upper` false, the upper arc is drawn dim
    // and thin first, then the lower one bright and 3 wide.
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
  front_->update();
}

// Carries out what the logic asked for in a fixed order: experiment first, window next, arcs last.
// The computation must come before draw() so that the needle shows the new reading, and the arcs
// must follow draw(), which would otherwise wipe them out.
void MultimeterWindow::act_on(const MultimeterAction& action) {
  // A recomputation brings its own redraw of the area, so the separate redraw is needed just when
  // nothing is recomputed.
  if (action.recompute) {
    recompute_experiment(context_);
  } else if (action.redraw_area) {
    render_experiment(context_, RenderMode::Picture);
  }
  if (closed()) return;  // the computation found no multimeter to show
  if (action.recompute || action.redraw_window) draw();
  // draw() may itself have closed the window, hence the second test before touching the canvas.
  if (!closed() && action.arcs != MultimeterControl::None) draw_control_arcs(action.arcs, action.upper);
}

// Composes the whole face on the hidden back canvas and then shows it in one go, so half-drawn
// stages never appear. The order matters: the face covers what was there before, and the needle
// goes on last, above the screw and the knob.
void MultimeterWindow::draw() {
  const ComponentRecord* multimeter = window_multimeter(state_);
  if (multimeter == nullptr) {  // the multimeter is gone: nothing to show
    close();
    return;
  }
  setWindowTitle(qui("Meter", "%1设置面板").arg(QString::fromStdString(shown_part_label(*multimeter))));
  back_.picture(0, 0, face_);
  // The screw and the knob as the multimeter has them, which an undo may
  // have changed since the window last turned them.
  if (state_.multimeter_window_screw_pictures.contains_index(multimeter->word5)) {
    back_.picture(kMultimeterWindowScrewPlace.x, kMultimeterWindowScrewPlace.y,
                  state_.multimeter_window_screw_pictures.at(multimeter->word5));
  }
  // A position with no stored picture is skipped, leaving the bare face at that place instead of
  // indexing out of range.
  if (state_.multimeter_window_knob_pictures.contains_index(multimeter->word4)) {
    back_.picture(kMultimeterWindowKnobPlace.x, kMultimeterWindowKnobPlace.y,
                  state_.multimeter_window_knob_pictures.at(multimeter->word4), kMultimeterWindowKnobSize,
                  kMultimeterWindowKnobSize);
  }
  const NeedleMount& mount = kMultimeterWindowNeedle;
  // word16 holds the needle's angle in radians, and dividing by the conversion factor gives
  // degrees: about 0.785 becomes 45.
  const Needle needle =
      needle_line(mount.pivot, mount.length, mount.rise, multimeter->word16 / degrees_to_radians);
  back_.set_pen_type(kPenSolid);
  back_.set_pen_width(1);
  back_.set_pen_colour(255);
  back_.line(needle.start.x, needle.start.y, needle.tip.x, needle.tip.y);
  front_->show_from(back_, kMultimeterFaceWidth, kMultimeterFaceHeight);
}

void MultimeterWindow::press(int x, int y) {
  // The press logic must have a multimeter to turn, so a window whose multimeter has gone closes
  // here.
  if (window_multimeter(state_) == nullptr) {
    close();
    return;
  }
  act_on(press_multimeter_control(state_, context_.services.random(), x, y));
}

// No check for a missing multimeter is needed: hovering changes arc flags alone, and if a redraw
// follows, draw() closes the window and act_on() then skips the arcs.
void MultimeterWindow::hover(int x, int y) { act_on(hover_multimeter_control(state_, x, y)); }

}  // namespace amp
