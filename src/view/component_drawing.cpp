/*
 * Turns a component record into pictures, lines and text on a canvas, choosing the look by the
 * record's kind from one table and the variant by its words. Settling comes first and writes the
 * derived words into the state; drawing then works on a const state and changes nothing there.
 * Both steps branch on the same Drawing value and share helpers such as lamp_look and
 * flask_column_top, so what is stored agrees with what is painted. Label placement is kept apart
 * from drawing, except for the rheostat, whose label is written together with its body.
 */
#include "view/component_drawing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/numbers.h"
#include "model/shown_names.h"
#include "model/text.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "platform/app_context.h"
#include "platform/canvas.h"
#include "platform/experiment_surface.h"
#include "view/labels.h"
#include "view/meter_drawing.h"
#include "view/meter_kinds.h"
#include "view/needles.h"

namespace amp {
namespace {

// Chooses the branch in settle_component_words and draw_component. Label placement also asks for
// Source and Rheostat, whose label points do not come from kKindLooks.
enum class Drawing {
  Source,
  Picture,
  StatePicture,
  MotorFrame,
  Lamp,
  Rheostat,
  Meter,
  Diode,
  TestBench,
  Flask,
  Multimeter
};

// Zeros stand where a kind's drawing does not read the field: a source takes its sizes from
// kSourceLooks, and a motor its picture from word 19.
struct KindLook {
  Kind kind;
  Drawing drawing;
  int picture;  // the picture, the first of the state pictures, or a lamp's dark picture
  // Guards the picture number: the double-throw switch has 4 states from picture 33, so word 4
  // from 0 to 3 selects 33 to 36, and a state of 4 would already reach the bell's picture 37.
  int states;   // StatePicture: how many states have a picture
  int width;
  int height;
  Point label;  // label point from the top-left; the source's and the rheostat's come from elsewhere
};

// One row per kind, in the order of Kind.
constexpr std::array<KindLook, kKindCount> kKindLooks{{
    {Kind::PowerSource, Drawing::Source, 0, 0, 0, 0, {}},
    {Kind::Switch, Drawing::StatePicture, 3, 2, 153, 80, {55, 90}},
    {Kind::Lamp, Drawing::Lamp, 5, 0, 153, 113, {70, 123}},
    {Kind::Resistor, Drawing::Picture, 11, 0, 150, 45, {60, -19}},
    {Kind::Rheostat, Drawing::Rheostat, 0, 0, 0, 0, {}},
    {Kind::Motor, Drawing::MotorFrame, 0, 0, 165, 118, {50, 120}},
    {Kind::TwoRangeAmmeter, Drawing::Meter, 0, 0, 0, 0, {8, -24}},
    {Kind::Ammeter, Drawing::Meter, 0, 0, 0, 0, {8, -24}},
    {Kind::TwoRangeVoltmeter, Drawing::Meter, 0, 0, 0, 0, {8, -24}},
    {Kind::Voltmeter, Drawing::Meter, 0, 0, 0, 0, {8, -24}},
    {Kind::Galvanometer, Drawing::Meter, 0, 0, 0, 0, {8, -24}},
    {Kind::ResistanceBox, Drawing::Picture, 31, 0, 175, 112, {0, -13}},
    {Kind::Multimeter, Drawing::Multimeter, 0, 0, 0, 0, {0, -16}},
    {Kind::DoubleThrowSwitch, Drawing::StatePicture, 33, 4, 206, 80, {55, 90}},
    {Kind::Bell, Drawing::Picture, 37, 0, 154, 121, {0, -13}},
    {Kind::Diode, Drawing::Diode, 38, 0, 100, 158, {77, 85}},
    {Kind::BindingPost, Drawing::Picture, 56, 0, 99, 44, {50, -28}},
    {Kind::TemperatureLamp, Drawing::Lamp, 57, 0, 153, 113, {70, 123}},
    {Kind::TestBench, Drawing::TestBench, 63, 0, 578, 48, {280, 55}},
    {Kind::Flask, Drawing::Flask, 66, 0, 120, 416, {30, 35}},
}};
// find_look indexes the table by kind without comparing the row's kind, so a row out of order
// would give a component another kind's look.
static_assert(rows_in_kind_order(kKindLooks));
// A record whose type key names no kind is labelled here.
constexpr Point kOtherLabel{0, -13};
// The rheostat's label, written with its body.
constexpr Point kRheostatLabel{98, 56};

// The power source by its state (0 high-energy battery, 1 to 4 dry cells,
// 5 to 7 storage batteries). Pictures and fires by polarity (word 5 is 0 or
// not); the dry cells lie over their fires, the others under them.
struct SourceLook {
  // Indexed by polarity like `fires`: entry 0 when word 5 is 0, entry 1 for any other value.
  std::array<int, 2> picture;
  int width;
  int height;
  std::array<std::array<Point, 2>, 2> fires;
  bool fires_under;
  Point label;  // state 0 computes its own
};

// The row number is the source's word 4, so the order of the rows matters. States 1 to 4 grow by
// 72 pixels a cell: state 3 is 3 * 72 = 216 wide.
constexpr std::array<SourceLook, 8> kSourceLooks{{
    {{1, 2}, 75, 110, {{{{{4, -52}, {37, -52}}}, {{{4, -52}, {37, -52}}}}}, false, {}},
    {{23, 27}, 72, 34, {{{{{-17, -38}, {55, -38}}}, {{{-17, -38}, {55, -38}}}}}, true, {30, -45}},
    {{24, 28}, 144, 34, {{{{{-17, -38}, {127, -38}}}, {{{-17, -38}, {127, -38}}}}}, true, {30, -45}},
    {{25, 29}, 216, 34, {{{{{-17, -38}, {199, -38}}}, {{{-17, -38}, {199, -38}}}}}, true, {30, -45}},
    {{26, 30}, 288, 34, {{{{{-17, -38}, {272, -38}}}, {{{-17, -38}, {272, -38}}}}}, true, {30, -45}},
    {{50, 53}, 200, 200, {{{{{98, 3}, {21, -9}}}, {{{22, -6}, {99, 6}}}}}, false, {75, -10}},
    {{51, 54}, 200, 200, {{{{{99, 3}, {121, -10}}}, {{{120, -8}, {99, 7}}}}}, false, {55, -30}},
    {{52, 55}, 200, 200, {{{{{98, 3}, {67, -36}}}, {{{68, -34}, {98, 6}}}}}, false, {50, -45}},
}};

// Pen colour of the test bench's wire by its metal (word 8, 1 to 5).
constexpr std::array<int, 5> kMetalColours{
    rgb_colour(96, 98, 110),    // nichrome
    rgb_colour(157, 139, 125),  // constantan
    rgb_colour(139, 146, 156),  // iron
    rgb_colour(203, 204, 208),  // aluminium
    rgb_colour(190, 141, 108),  // copper
};

// The rheostat's letters in marks mode 2, besides the slider's "P".
struct Mark {
  std::string_view letter;
  Point at;
};
// Offsets from the rheostat's top-left corner. They are fixed, unlike the "P", which moves with
// word 4.
constexpr std::array<Mark, 4> kRheostatEndMarks{{
    {"A", {47, 66}},
    {"B", {158, 66}},
    {"C", {1, -10}},
    {"D", {203, -10}},
}};

constexpr double kFlaskMaxTemperature = 86.0;
// The tallest column: 2 pixels a degree and 2 more, so 2 * 86 + 2 = 174 pixels.
constexpr double kFlaskMaxColumn = 2 * kFlaskMaxTemperature + 2;

// Null for Kind::None, so each caller checks the result before reading a look from it.
const KindLook* find_look(Kind kind) { return kind == Kind::None ? nullptr : &kKindLooks[kind_index(kind)]; }

// Null for a state outside 0 to 7; draw_source then paints nothing and label_point gives no point.
const SourceLook* source_look(int source_state) {
  if (source_state < 0 || source_state >= static_cast<int>(kSourceLooks.size())) return nullptr;
  return &kSourceLooks[static_cast<std::size_t>(source_state)];
}

// Asked by draw_source and also by label_point, which lifts the label of a source in state 0 by 5
// pixels while the fire burns.
bool fire_shown(const AppState& state) { return state.short_circuit && state.short_prompt_text_only == 0; }

// A picture number that the list does not hold draws nothing, so callers may pass a number
// computed from a record's words.
void draw_picture(const AppState& state, Canvas& canvas, int picture, int x, int y, int width, int height) {
  if (state.component_pictures.contains_index(picture)) {
    canvas.picture(x, y, state.component_pictures[picture], width, height);
  }
}

void draw_source(const AppState& state, Canvas& canvas, const ComponentRecord& c) {
  const SourceLook* look = source_look(c.word4);
  if (look == nullptr) return;
  const std::size_t polarity = c.word5 == 0 ? 0 : 1;
  // Called either before or after the source's picture, since what is painted later lies on top.
  auto draw_fires = [&] {
    if (!fire_shown(state)) return;
    for (const Point& fire : look->fires[polarity]) {
      canvas.picture(c.x + fire.x, c.y + fire.y, state.fire_picture, 35, 57);
    }
  };
  if (look->fires_under) draw_fires();
  draw_picture(state, canvas, look->picture[polarity], c.x, c.y, look->width, look->height);
  if (!look->fires_under) draw_fires();
}

// Writes to the settings field only for the selected lamp, and only while its resistance is not
// hidden and the surface exists. State 5 reads as broken circuit, -1 as short circuit, and every
// other state as normal.
void show_lamp_state(AppContext& context, int index, const ComponentRecord& lamp) {
  ExperimentSurface* surface = context.widgets.experiment_surface;
  if (context.state.selected_component != index || lamp.resistance_hidden != 0 || surface == nullptr) {
    return;
  }
  surface->set_contact_field_text(lamp.word4 == 5    ? ui_text("Panel", "断路")
                                  : lamp.word4 == -1 ? ui_text("Panel", "短路")
                                                     : ui_text("Panel", "正常"));
}

// Each hue has four pictures: two for word 5, each with word 4 zero or not. With hue 2, word 5 at
// 1 and word 4 not zero, the picture is 38 + 8 + 2 + 1 = 49. Another hue, or a word 5 other than 0
// or 1, draws nothing.
void draw_diode(const AppState& state, Canvas& canvas, const ComponentRecord& c, const KindLook& look) {
  const double colour = c.word8;
  for (int hue = 0; hue <= 2; ++hue) {
    if (!approx_eq(colour, hue) || (c.word5 != 0 && c.word5 != 1)) continue;
    const int picture = look.picture + 4 * hue + 2 * c.word5 + (c.word4 != 0 ? 1 : 0);
    draw_picture(state, canvas, picture, c.x, c.y, look.width, look.height);
  }
}

// The order of painting matters: the wire goes over the bench and picture 65, and picture 64 comes
// last, so it covers the wire's first pixel where the two meet at offset 35.
void draw_test_bench(const AppState& state, Canvas& canvas, const ComponentRecord& c, const KindLook& look) {
  const int left = c.word4;
  const int right = c.word5;
  draw_picture(state, canvas, look.picture, c.x, c.y, look.width, look.height);
  draw_picture(state, canvas, 65, c.x + right, c.y, 40, 48);
  const double diameter = c.word12;
  // The limits are tested from the smallest up, so each branch takes only what the one before
  // left: a diameter of 3 fails the first test and gets width 2.
  if (approx_le(diameter, 2.0)) {
    canvas.set_pen_width(1);
  } else if (approx_le(diameter, 4.0)) {
    canvas.set_pen_width(2);
  } else if (approx_le(diameter, 6.0)) {
    canvas.set_pen_width(3);
  }
  for (int metal = 1; metal <= static_cast<int>(kMetalColours.size()); ++metal) {
    // Word 8 is compared within a tolerance and counts from 1, while the array counts from 0:
    // metal 3 takes entry 2.
    if (approx_eq(c.word8, metal)) canvas.set_pen_colour(kMetalColours[static_cast<std::size_t>(metal - 1)]);
  }
  canvas.line(c.x + left + 35, c.y + 17, c.x + right + 8, c.y + 17);
  draw_picture(state, canvas, 64, c.x + left, c.y, 36, 48);
}

// The top of the flask's liquid column on the canvas (its word 14).
int flask_column_top(const ComponentRecord& c) { return c.y + 209 - flask_column_height(c.word16); }

// The column's top rises while its foot stays 209 pixels below the flask's top: a height of 42
// starts at 167. The resistance is written below, centred with its unit.
void draw_flask(const AppState& state, Canvas& canvas, const ComponentRecord& c, const KindLook& look) {
  const int column = flask_column_height(c.word16);
  const int top = flask_column_top(c);
  draw_picture(state, canvas, look.picture, c.x, c.y, look.width, look.height);
  if (column > 0) draw_picture(state, canvas, 67, c.x + 58, top, 4, column);

  canvas.set_pen_colour(0);
  canvas.set_font_size(15);
  canvas.set_font_bold(true);
  const std::string value = format_real(c.resistance);
  // Measured after the font is set, because the width depends on its size and weight.
  const int w = canvas.text_width(value);
  // Centres number and unit together about x + 60, counting 22 pixels for the unit. A number 40
  // wide starts at x + 60 - 31 = x + 29, and the unit at x + 20 + 60 - 11 = x + 69, just where the
  // number ends.
  canvas.text(saturate_to_int(c.x + 60 - (w + 22) / 2.0), c.y + 385, value);
  canvas.set_font_size(16);
  canvas.text(saturate_to_int(c.x + w / 2.0 + 60 - 11), c.y + 386, "Ω");
  canvas.set_font_bold(false);
}

}  // namespace

// Settling a lamp twice changes nothing: the states returned outside the circuit (5, -1 and 0) map
// to themselves, and inside it the state is passed through. So draw_component can call this again
// on a settled lamp and get the same picture.
LampLook lamp_look(const ComponentRecord& lamp, int lamp_burn_unchanged) {
  // Offsets from the lamp's dark picture.
  constexpr int kDark = 0;
  constexpr int kBurnt = 5;
  // A burnt lamp shows its burnt picture only while lamp_burn_unchanged is 0; otherwise it looks
  // dark but still keeps state 5.
  const int burnt = lamp_burn_unchanged == 0 ? kBurnt : kDark;
  const int s = lamp.word4;
  if (lamp.in_circuit == 1) {
    // Brightness classes 1 to 4 are picture offsets themselves: class 3 of the plain lamp, whose
    // dark picture is 5, shows picture 8.
    if (s >= 1 && s <= 4) return {s, s};
    return {s == 5 ? burnt : kDark, s};
  }
  if (s == 5) return {burnt, 5};
  if (s == -1) return {kDark, -1};
  return {kDark, 0};
}

// At 25 degrees the column is 2 * 25 + 2 = 52 pixels high; at 90 it is held at 174. At -10 the sum
// is -18, which the clamp raises to 0, and draw_flask then leaves the column out.
int flask_column_height(double temperature) {
  const double shown = temperature - kFlaskMaxTemperature < -kTolerance ? temperature : kFlaskMaxTemperature;
  const double height = floor_rule(2.0 * shown) + 2.0;
  return saturate_to_int(std::clamp(height, 0.0, kFlaskMaxColumn));
}

// Takes a position and p instead of a record, so it needs no component. The slider is painted
// second to lie over the body, 41 pixels further right than p: p = 100 puts it at x + 141.
void draw_rheostat(const AppState& state, Canvas& canvas, int x, int y, int p) {
  draw_picture(state, canvas, 12, x, y, 210, 74);
  draw_picture(state, canvas, 13, x + p + 41, y, 28, 33);
}

// Offsets may be negative, which places the label above the component or left of it. The result
// does not depend on labels_visible; callers that care must check that themselves.
std::optional<Point> label_point(const AppState& state, const ComponentRecord& c) {
  const KindLook* look = find_look(c.kind);
  if (look == nullptr) return Point{c.x + kOtherLabel.x, c.y + kOtherLabel.y};
  // draw_component writes this label itself, so a caller drawing labels from this point does not
  // write it a second time.
  if (look->drawing == Drawing::Rheostat) return std::nullopt;
  if (look->drawing != Drawing::Source) return Point{c.x + look->label.x, c.y + look->label.y};
  if (c.word4 == 0) {
    // A short label, of size 2 or less, starts 9 pixels further right than a longer one.
    return Point{c.x + (gbk_size(c.label) <= 2 ? 29 : 20), c.y + (fire_shown(state) ? -50 : -45)};
  }
  const SourceLook* source = source_look(c.word4);
  if (source == nullptr) return std::nullopt;
  return Point{c.x + source->label.x, c.y + source->label.y};
}

std::optional<LabelBox> part_label_box(const AppState& state, Canvas& canvas, const ComponentRecord& c) {
  if (state.labels_visible != 1) return std::nullopt;
  const KindLook* look = find_look(c.kind);
  // label_point gives nothing for the rheostat, so its fixed point is put in here. Point, text and
  // style must stay the same as in draw_component's rheostat case, or the box would no longer
  // match the written label.
  const std::optional<Point> at = look != nullptr && look->drawing == Drawing::Rheostat
                                      ? Point{c.x + kRheostatLabel.x, c.y + kRheostatLabel.y}
                                      : label_point(state, c);
  if (!at) return std::nullopt;
  return label_box(canvas, shown_part_label(c), board_label_style(c.label_ascii), at->x, at->y);
}

// Only the label's starting point counts, not its size. The resistor's offset {60, -19} gives {0,
// 19}; a component without a label point gives {0, 0}.
Point label_overhang(const AppState& state, const ComponentRecord& c) {
  const std::optional<Point> at = label_point(state, c);
  return at ? Point{std::max(c.x - at->x, 0), std::max(c.y - at->y, 0)} : Point{0, 0};
}

// Must run before draw_component, which cannot write these words itself. A record of no known kind
// is left as it is.
void settle_component_words(AppContext& context, int index) {
  AppState& state = context.state;
  ComponentRecord& c = state.experiment_components[index];
  const KindLook* look = find_look(c.kind);
  if (look == nullptr) return;
  switch (look->drawing) {
    case Drawing::Lamp:
      show_lamp_state(context, index, c);
      c.word4 = lamp_look(c, state.lamp_burn_unchanged).state;
      break;
    case Drawing::Meter:
      // Word 16 keeps its value when no meter kind is found for the record.
      if (const MeterKind* kind = find_meter_kind(c.kind)) c.word16 = meter_needle(c, *kind).radians;
      break;
    case Drawing::Flask:
      // draw_flask works out the same top again from word 16, so this word is stored for other
      // readers than the drawing here.
      c.word14 = flask_column_top(c);
      break;
    // Nothing of these is settled before drawing.
    case Drawing::Source:
    // The remaining values are listed without a default, so that a compiler that checks switches
    // over enums can point out a new one not handled here.
    case Drawing::Picture:
    case Drawing::StatePicture:
    case Drawing::MotorFrame:
    case Drawing::Rheostat:
    case Drawing::Diode:
    case Drawing::TestBench:
    case Drawing::Multimeter:
      break;
  }
}

void draw_component(const AppState& state, Canvas& canvas, int index) {
  const ComponentRecord& c = state.experiment_components[index];
  const KindLook* look = find_look(c.kind);
  if (look == nullptr) return;
  switch (look->drawing) {
    case Drawing::Source:
      draw_source(state, canvas, c);
      break;
    case Drawing::Picture:
      draw_picture(state, canvas, look->picture, c.x, c.y, look->width, look->height);
      break;
    case Drawing::StatePicture:
      // A state without a picture draws nothing, instead of running on into the next kind's
      // pictures.
      if (c.word4 >= 0 && c.word4 < look->states) {
        draw_picture(state, canvas, look->picture + c.word4, c.x, c.y, look->width, look->height);
      }
      break;
    case Drawing::MotorFrame:
      // Word 19 is the picture number itself, not an offset from the table's picture, which is 0
      // for the motor.
      draw_picture(state, canvas, c.word19, c.x, c.y, look->width, look->height);
      break;
    case Drawing::Lamp: {
      const LampLook lamp = lamp_look(c, state.lamp_burn_unchanged);
      draw_picture(state, canvas, look->picture + lamp.picture, c.x, c.y, look->width, look->height);
      break;
    }
    case Drawing::Rheostat: {
      draw_rheostat(state, canvas, c.x, c.y, c.word4);
      if (state.labels_visible == 1)
        draw_label_with_subscript(canvas, shown_part_label(c), board_label_style(c.label_ascii),
                                  c.x + kRheostatLabel.x, c.y + kRheostatLabel.y);
      // Mode 0 or less writes no letters, any positive mode the "P", and only mode 2 the four end
      // letters too.
      if (state.rheostat_marks_mode <= 0) break;
      canvas.set_font_size(10);
      // Moves with the slider: word 4 is the same p that draw_rheostat was given.
      canvas.text(c.x + c.word4 + 50, c.y - 20, "P");
      if (state.rheostat_marks_mode != 2) break;
      for (const Mark& mark : kRheostatEndMarks)
        canvas.text(c.x + mark.at.x, c.y + mark.at.y, std::string(mark.letter));
      break;
    }
    case Drawing::Meter:
      draw_meter(state, canvas, index);
      break;
    case Drawing::Diode:
      draw_diode(state, canvas, c, *look);
      break;
    case Drawing::TestBench:
      draw_test_bench(state, canvas, c, *look);
      break;
    case Drawing::Flask:
      draw_flask(state, canvas, c, *look);
      break;
    case Drawing::Multimeter:
      break;
  }
}

}  // namespace amp
