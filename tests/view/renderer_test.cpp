// The experiment renderer on a recording canvas, with small fixture circuits
// whose result words are set as a computation leaves them.
#include <gtest/gtest.h>

#include "compute/compute_circuit.h"
#include "editing/annotation_commit.h"
#include "editing/select_tool.h"
#include "model/component_factory.h"
#include "model/terminals.h"
#include "view/annotation_editing.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"
#include "view_fixture.h"

namespace amp {
namespace {

constexpr int kWhite = 0xFFFFFF;
// Marks a picture drawn whole; the meter and multimeter bodies and the probes are expected with
// kWhite as their transparent colour instead.
constexpr int kOpaque = kNoTransparentColour;

// Keeps the order of drawing and reduces each line to {x1, y1, x2, y2}. Tests use the order to
// tell which layer lies on top.
std::vector<std::vector<int>> lines_of(const RecordingCanvas& canvas) {
  std::vector<std::vector<int>> lines;
  for (const CanvasCall& call : canvas.calls_of("line")) lines.push_back(call.args);
  return lines;
}

// Gives whole calls with their positions, where drawn_texts gives just the strings.
std::vector<CanvasCall> texts_of(const RecordingCanvas& canvas) { return canvas.calls_of("text"); }

using RendererTest = ViewTest;

// A wire of three points must come out as two joined segments. The label L1 is split at its digit
// and the 1 is written 5 px lower, while E has no digit and stays in one piece.
TEST_F(RendererTest, SourceAndLitLamp) {
  ComponentRecord& source = add("电源", "电源1", "E", 100, 200);
  source.in_circuit = 1;
  ComponentRecord& lamp = add("电灯", "电灯1", "L1", 300, 200);
  // A lit state from 1 up selects picture 5 + word4, here 8.
  lamp.word4 = 3;
  lamp.in_circuit = 1;
  add_wire("电源1∧", "电灯1∧", {{100, 100}, {150, 120}, {200, 100}});
  state.circuit_message = CircuitMessage::Closed;

  render_experiment(context, RenderMode::WithHints);

  const std::vector<DrawnPicture> pictures = drawn_pictures(surface.canvas);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0], (DrawnPicture{100, 200, 75, 110, kOpaque, 1}));
  EXPECT_EQ(pictures[1], (DrawnPicture{300, 200, 153, 113, kOpaque, 8}));
  const auto texts = texts_of(surface.canvas);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], (CanvasCall{"text", {129, 155}, "E"}));
  EXPECT_EQ(texts[1], (CanvasCall{"text", {370, 323}, "L"}));
  EXPECT_EQ(texts[2], (CanvasCall{"text", {382, 328}, "1"}));
  EXPECT_EQ(lines_of(surface.canvas),
            (std::vector<std::vector<int>>{{100, 100, 150, 120}, {150, 120, 200, 100}}));
  EXPECT_EQ(surface.canvas.calls().front(), (CanvasCall{"clear", {kWhite}, ""}));
  EXPECT_EQ(surface.shows, 1);
  // A lamp in the circuit keeps its state through a render; one outside it would be put back to 0.
  EXPECT_EQ(lamp.word4, 3);
  EXPECT_EQ(state.hint_text, "提示：电路畅通。");
  EXPECT_EQ(surface.hint_box(), "提示：电路畅通。");
}

TEST_F(RendererTest, MetersAndLabelsStayOverTheCurrentDots) {
  add("电源", "电源1", "E", 100, 200).in_circuit = 1;
  ComponentRecord& ammeter = add("流表单", "电流表1", "A1", 300, 100);
  ammeter.word8 = 230.8;
  ammeter.in_circuit = 1;
  add_wire("电源1∧", "电流表1∧", {{100, 100}, {300, 100}});

  // draw_scene_over_dots gets the state and a bare canvas but no context, so the surface and the
  // hint box stay out of it.
  RecordingCanvas cover;
  draw_scene_over_dots(state, cover);

  // The meter with its needle covers the dots; the source and the wire do not.
  const std::vector<DrawnPicture> pictures = drawn_pictures(cover);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0], (DrawnPicture{300, 100, 149, 180, kWhite, 19}));
  // Over it, the needle; then, in the colour that lets the dots show, the
  // band from post to post and the wire, which the picture draws over the meter.
  const std::vector<std::vector<int>> lines = lines_of(cover);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], (std::vector<int>{329, 239, 421, 239}));
  EXPECT_EQ(lines[2], (std::vector<int>{100, 100, 300, 100}));
  EXPECT_EQ(drawn_texts(cover), (std::vector<std::string>{"E", "A", "1"}));
  // The cover starts from the colour that lets the dots show, not from white; a white ground would
  // hide them everywhere.
  EXPECT_EQ(cover.calls().front(), (CanvasCall{"clear", {kDotsUncovered}, ""}));
}

TEST_F(RendererTest, RheostatWithAmmeterAndVoltmeter) {
  state.rheostat_marks_mode = 2;
  ComponentRecord& rheostat = add("变阻器", "变阻器1", "R1", 300, 300);
  // Slider offset in pixels: its picture lands at 300 + 50 + 41 = 391 and the letter P at 300 + 50
  // + 50 = 400.
  rheostat.word4 = 50;
  rheostat.in_circuit = 1;
  ComponentRecord& ammeter = add("流表单", "电流表1", "A1", 100, 100);
  ammeter.word8 = 230.8;
  // For a meter word5 picks the screw picture, so 1 here and 2 on the voltmeter give
  // kMeterScrewBase + 1 and + 2.
  ammeter.word5 = 1;
  // An ammeter divides current by word12, a voltmeter voltage by word14. 1.5 of 3 and 7.5 of 15
  // are both half scale, so the two needles must have the same shape 400 px apart.
  ammeter.word12 = 3.0;
  ammeter.current = 1.5;
  ammeter.in_circuit = 1;
  ComponentRecord& voltmeter = add("压表单", "电压表1", "V1", 500, 100);
  voltmeter.word8 = 230.8;
  voltmeter.word5 = 2;
  voltmeter.word14 = 15.0;
  voltmeter.voltage = 7.5;
  voltmeter.in_circuit = 1;
  // Given no points, the fixture's wire runs from (0, 0) to (10, 10). It accounts for the third
  // line below and takes the hint box past its help text.
  add_wire("电流表1∧", "变阻器1左∧");
  state.circuit_message = CircuitMessage::Closed;

  render_experiment(context, RenderMode::WithHints);

  const std::vector<DrawnPicture> pictures = drawn_pictures(surface.canvas);
  ASSERT_EQ(pictures.size(), 6u);
  EXPECT_EQ(pictures[0], (DrawnPicture{300, 300, 210, 74, kOpaque, 12}));
  EXPECT_EQ(pictures[1], (DrawnPicture{391, 300, 28, 33, kOpaque, 13}));
  EXPECT_EQ(pictures[2], (DrawnPicture{100, 100, 149, 180, kWhite, 19}));
  EXPECT_EQ(pictures[3], (DrawnPicture{165, 195, 13, 13, kOpaque, kMeterScrewBase + 1}));
  EXPECT_EQ(pictures[4], (DrawnPicture{500, 100, 149, 180, kWhite, 20}));
  EXPECT_EQ(pictures[5], (DrawnPicture{565, 195, 13, 13, kOpaque, kMeterScrewBase + 2}));

  // Half scale: 230.8 + 38.85 degrees, just left of straight up.
  const auto lines = lines_of(surface.canvas);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::vector<int>{172, 168, 172, 119}));
  EXPECT_EQ(lines[1], (std::vector<int>{572, 168, 572, 119}));
  // Rendering also writes the needle's angle back into the record, in radians; the literal is pi /
  // 180.
  EXPECT_NEAR(state.experiment_components[2].word16, 269.65 * 0.01745329251944, 1e-12);
  EXPECT_NEAR(state.experiment_components[3].word16, 269.65 * 0.01745329251944, 1e-12);

  std::vector<std::string> texts = drawn_texts(surface.canvas);
  // Follows the order of the records: the rheostat's split label, then its five marks in mode 2,
  // then the two meters' split labels.
  const std::vector<std::string> expected{"R", "1", "P", "A", "B", "C", "D", "A", "1", "V", "1"};
  EXPECT_EQ(texts, expected);
  const auto marks = texts_of(surface.canvas);
  EXPECT_EQ(marks[0].args, (std::vector<int>{398, 356}));
  EXPECT_EQ(marks[2].args, (std::vector<int>{400, 280}));
  EXPECT_EQ(marks[6].args, (std::vector<int>{503, 290}));
  EXPECT_EQ(marks[7].args, (std::vector<int>{108, 76}));

  // Voltmeters come before ammeters whatever the array order.
  EXPECT_EQ(surface.hint_box(), "提示：电路畅通。   V1两端实际电压为7.5伏特   A1实际电流为1.5安培");
}

// Neither meter has in_circuit set, so a render must zero the stored readings, not just draw the
// needles at rest; otherwise a stale 2.0 or 0.3 could be read later.
TEST_F(RendererTest, MetersOutsideTheCircuitLoseTheirReading) {
  ComponentRecord& wired = add("压表双", "理想电压表1", "V1", 100, 100);
  wired.word14 = 3.0;
  wired.voltage = 2.0;
  ComponentRecord& loose = add("流表双", "理想电流表1", "A1", 300, 100);
  loose.word12 = 0.6;
  loose.current = 0.3;
  // One end on V1 and the other on nothing: enough for the hint to name V1 as loosely connected,
  // while A1, with no wire at all, is not mentioned.
  add_wire("理想电压表1∨", "");

  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(state.experiment_components[1].voltage, 0.0);
  EXPECT_EQ(state.experiment_components[2].current, 0.0);
  EXPECT_EQ(state.hint_text, "");  // a redraw-only call composes nothing

  render_experiment(context, RenderMode::WithHints);
  EXPECT_EQ(state.hint_text, "提示：   V1某端空接或者与无效电路连接。");
}

// Unlike other parts, the multimeter is drawn after the wires: body, knob, screw and probes, with
// its needle and leads on top of the wire.
TEST_F(RendererTest, MultimeterOnAnOhmRangeWithItsProbes) {
  // Pairs of x and y counted from the lead's first point. The last point takes the probe's whole
  // displacement and the middle one half of it: the black lead's 83 becomes 61, 22 less, and its
  // 40 becomes 29, 11 less.
  state.red_lead_offsets = OneBased<int>{0, 0, 10, 40, -23, 86};
  state.black_lead_offsets = OneBased<int>{0, 0, -20, 40, -40, 83};
  ComponentRecord& m = add("多用表", "多用表1", "多用表1", 600, 100);
  m.word4 = 4;
  m.word5 = 1;
  m.word8 = 225.0;
  // On an ohm range this is the full deflection in degrees from the rest angle in word8, so a
  // reading at the centre value gives 225 + 45 = 270.
  m.resistance = 90.0;
  m.red_probe_x = 599;
  m.red_probe_y = 448;
  m.black_probe_x = 677;
  m.black_probe_y = 448;
  m.multimeter_reading = 2000.0;
  m.in_circuit = 1;
  // The one-based place of the multimeter in experiment_components; it has to be kept in step with
  // the order of the add calls.
  state.multimeter_index = 1;
  add_wire("电阻1∧", "电阻1∨");

  render_experiment(context, RenderMode::WithHints);

  const std::vector<DrawnPicture> pictures = drawn_pictures(surface.canvas);
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_EQ(pictures[0], (DrawnPicture{600, 100, 140, 251, kWhite, 32}));
  // For the knob, screw and probes the expected width repeats the picture's id and the height is
  // 1, so place and id are what these rows really compare.
  EXPECT_EQ(pictures[1], (DrawnPicture{637, 226, kKnobBase + 4, 1, kOpaque, kKnobBase + 4}));
  EXPECT_EQ(pictures[2],
            (DrawnPicture{661, 188, kMultimeterScrewBase + 1, 1, kOpaque, kMultimeterScrewBase + 1}));
  EXPECT_EQ(pictures[3], (DrawnPicture{597, 368, kBlackProbe, 1, kWhite, kBlackProbe}));
  EXPECT_EQ(pictures[4], (DrawnPicture{599, 368, kRedProbe, 1, kWhite, kRedProbe}));

  // The wire, the needle at half scale (R = the range's centre), then the
  // black and the red lead, each bent by its probe's displacement.
  const auto lines = lines_of(surface.canvas);
  const std::vector<std::vector<int>> expected{{0, 0, 10, 10},       {668, 173, 668, 120},
                                               {641, 311, 621, 340}, {621, 340, 601, 372},
                                               {698, 311, 708, 338}, {708, 338, 675, 372}};
  EXPECT_EQ(lines, expected);
  EXPECT_NEAR(m.word16, 270.0 * 0.01745329251944, 1e-12);

  const auto texts = texts_of(surface.canvas);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], (CanvasCall{"text", {600, 84}, "多用表"}));
  EXPECT_EQ(texts[1], (CanvasCall{"text", {648, 87}, "1"}));
  EXPECT_EQ(surface.hint_box(), "提示：   多用表1两表笔之间元件的实际电阻为2000欧姆");
}

// One short-circuited source: its form in source_state, its polarity, and the pictures expected in
// the exact order of drawing.
struct FireCase {
  int source_state;
  int polarity;
  int text_only;
  std::vector<DrawnPicture> pictures;
  Point label;
};

// The order matters as much as the places: in states 0 and 5 the two fires are laid over the
// source, in state 4 the source is laid over them. With fire the label in state 0 stands 5 px
// higher, at 150 instead of 155.
TEST_F(RendererTest, ShortCircuitShowsFireUnlessTextOnly) {
  const FireCase cases[] = {
      {0,
       1,
       0,
       {{100, 200, 75, 110, kOpaque, 2},
        {104, 148, 35, 57, kOpaque, kFire},
        {137, 148, 35, 57, kOpaque, kFire}},
       {129, 150}},
      {0, 1, 1, {{100, 200, 75, 110, kOpaque, 2}}, {129, 155}},
      {4,
       0,
       0,
       {{83, 162, 35, 57, kOpaque, kFire},
        {372, 162, 35, 57, kOpaque, kFire},
        {100, 200, 288, 34, kOpaque, 26}},
       {130, 155}},
      {5,
       1,
       0,
       {{100, 200, 200, 200, kOpaque, 53},
        {122, 194, 35, 57, kOpaque, kFire},
        {199, 206, 35, 57, kOpaque, kFire}},
       {175, 190}},
  };
  for (const FireCase& c : cases) {
    state.experiment_components.clear();
    surface.canvas.forget();
    ComponentRecord& source = add("电源", "电源1", "E", 100, 200);
    source.word4 = c.source_state;
    source.word5 = c.polarity;
    state.short_circuit = 1;
    state.short_prompt_text_only = c.text_only;
    state.circuit_message = CircuitMessage::Shorted;
    render_experiment(context, RenderMode::WithHints);
    EXPECT_EQ(drawn_pictures(surface.canvas), c.pictures) << c.source_state << " " << c.text_only;
    // The label is the first text drawn; at() throws if nothing was written, so a lost label fails
    // instead of reading past the end.
    EXPECT_EQ(texts_of(surface.canvas).at(0).args, (std::vector<int>{c.label.x, c.label.y}))
        << c.source_state;
  }
}

// The words mean different things from kind to kind: word8 is a rest angle for a meter and picks
// the colour of a diode. A row fills in what its own kind reads and leaves the rest at 0.
struct KindCase {
  const char* type_key;
  int word4;
  int word5;
  double word8;
  int word19;
  int picture;  // 0: no picture in the component pass
  int width;
  int height;
  Point label;  // offset from the top-left
};

// Widths and heights are checked together with the id because the picture is drawn at its own size
// from the part's top-left point.
TEST_F(RendererTest, EachKindDrawsItsPictureAndLabelsAtItsPoint) {
  const KindCase cases[] = {
      {"开关", 0, 0, 0, 0, 3, 153, 80, {55, 90}},
      {"开关", 1, 0, 0, 0, 4, 153, 80, {55, 90}},
      {"双掷", 3, 0, 0, 0, 36, 206, 80, {55, 90}},
      {"电铃", 0, 0, 0, 0, 37, 154, 121, {0, -13}},
      {"电阻", 0, 0, 0, 0, 11, 150, 45, {60, -19}},
      {"电阻箱", 0, 0, 0, 0, 31, 175, 112, {0, -13}},
      {"电动机", 0, 0, 0, 16, 16, 165, 118, {50, 120}},
      {"二极管", 1, 1, 1.0, 0, 45, 100, 158, {77, 85}},  // yellow, polarity 1, lit
      {"二极管", 0, 0, 2.0, 0, 46, 100, 158, {77, 85}},  // blue, polarity 0, dark
      {"接线柱", 0, 0, 0, 0, 56, 99, 44, {50, -28}},
      {"电源", 2, 1, 0, 0, 28, 144, 34, {30, -45}},
      {"电源", 6, 0, 0, 0, 51, 200, 200, {55, -30}},
      {"电源", 7, 1, 0, 0, 55, 200, 200, {50, -45}},
      {"流表双", 0, 1, 230.8, 0, 21, 149, 180, {8, -24}},
      {"多用表", 1, 1, 225.0, 0, 0, 0, 0, {0, -16}},  // its body comes after the wires
  };
  for (const KindCase& c : cases) {
    // add appends, so without clearing both the parts and the recorded calls a row would see the
    // pictures of the rows before it at index 0.
    state.experiment_components.clear();
    surface.canvas.forget();
    // The label X has no digit and is written in one piece, which is why exactly one text is
    // expected below; a name such as R1 would give two.
    ComponentRecord& component = add(c.type_key, "x1", "X", 100, 200);
    component.word4 = c.word4;
    component.word5 = c.word5;
    component.word8 = c.word8;
    component.word19 = c.word19;
    // Gives the ammeter row a range other than 0; it is set for every row to keep the loop plain.
    component.word12 = 1.0;
    render_experiment(context, RenderMode::Picture);
    const std::vector<DrawnPicture> pictures = drawn_pictures(surface.canvas);
    // multimeter_index is not set in this test, so the pass after the wires draws no body either
    // and the whole canvas must be free of pictures. The label is still written with the other
    // parts.
    if (c.picture == 0) {
      EXPECT_TRUE(pictures.empty()) << c.type_key;
    } else {
      ASSERT_FALSE(pictures.empty()) << c.type_key;
      // Further pictures may follow, such as a meter's screw, so only the first one is compared.
      EXPECT_EQ(pictures[0].id, c.picture) << c.type_key << " " << c.word4;
      EXPECT_EQ((Point{pictures[0].x, pictures[0].y}), (Point{100, 200})) << c.type_key;
      EXPECT_EQ((Point{pictures[0].width, pictures[0].height}), (Point{c.width, c.height})) << c.type_key;
    }
    const auto texts = texts_of(surface.canvas);
    ASSERT_EQ(texts.size(), 1u) << c.type_key;
    EXPECT_EQ(texts[0].args, (std::vector<int>{100 + c.label.x, 200 + c.label.y})) << c.type_key;
  }
}

// The diameter picks the pen's width, with 2.0, 2.5 and 6.0 giving 1, 2 and 3, and the metal picks
// its colour.
TEST_F(RendererTest, TestBenchWireByDiameterAndMetalUnderTheLeftClip) {
  struct Case {
    double diameter;
    double metal;
    int pen_width;
    int pen_colour;
  };
  const Case cases[] = {
      {2.0, 1.0, 1, rgb_colour(96, 98, 110)},
      {2.5, 2.0, 2, rgb_colour(157, 139, 125)},
      {6.0, 5.0, 3, rgb_colour(190, 141, 108)},
  };
  for (const Case& c : cases) {
    state.experiment_components.clear();
    surface.canvas.forget();
    ComponentRecord& bench = add("电阻测试", "电阻测试1", "R1", 10, 20);
    // Offsets of the left and right clips from the bench's x: 10 + 30 = 40 and 10 + 400 = 410. The
    // test wire is drawn between them, from 40 + 35 = 75 to 410 + 8 = 418.
    bench.word4 = 30;
    bench.word5 = 400;
    bench.word12 = c.diameter;
    bench.word8 = c.metal;
    render_experiment(context, RenderMode::Picture);
    EXPECT_EQ(drawn_pictures(surface.canvas), (std::vector<DrawnPicture>{{10, 20, 578, 48, kOpaque, 63},
                                                                         {410, 20, 40, 48, kOpaque, 65},
                                                                         {40, 20, 36, 48, kOpaque, 64}}));
    EXPECT_EQ(lines_of(surface.canvas), (std::vector<std::vector<int>>{{75, 37, 418, 37}}));
    // These read the pen as the render leaves it, so a later drawing step that set another pen
    // would break them even with the wire drawn correctly.
    EXPECT_EQ(surface.canvas.pen_width(), c.pen_width) << c.diameter;
    EXPECT_EQ(surface.canvas.pen_colour(), c.pen_colour) << c.metal;
    EXPECT_EQ(texts_of(surface.canvas).at(0).args, (std::vector<int>{290, 75}));
  }
}

TEST_F(RendererTest, RheostatMarksModeOneWritesOnlyTheSlidersLetter) {
  state.rheostat_marks_mode = 1;
  // Turns off the R1 label, so that the slider's letter is the only text left to count.
  state.labels_visible = 0;
  // Both the slider's picture and its letter must follow the position: at 100 the picture stands
  // at 10 + 100 + 41 = 151 and the P at 160.
  for (const int position : {0, 100}) {
    state.experiment_components.clear();
    surface.canvas.forget();
    add("变阻器", "变阻器1", "R1", 10, 100).word4 = position;
    render_experiment(context, RenderMode::Picture);
    EXPECT_EQ(drawn_pictures(surface.canvas).at(1).x, 10 + position + 41);
    const auto texts = texts_of(surface.canvas);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], (CanvasCall{"text", {10 + position + 50, 80}, "P"}));
  }
}

// Leaving the circuit puts a lit state back to 0, but 5 and -1 are faults of the lamp itself and
// must survive. With lamp_burn_unchanged set, a lamp in state 5 looks dark while its state stays
// 5.
TEST_F(RendererTest, LampsOutsideTheCircuitGoDark) {
  struct Case {
    int in_circuit;
    int lamp_state;
    int burn_unchanged;
    int picture;
    int state_after;
  };
  const Case cases[] = {
      {1, 4, 0, 9, 4}, {1, 5, 0, 10, 5}, {1, 5, 1, 5, 5},   {1, -1, 0, 5, -1},
      {0, 3, 0, 5, 0}, {0, 5, 0, 10, 5}, {0, -1, 0, 5, -1},
  };
  for (const Case& c : cases) {
    state.experiment_components.clear();
    surface.canvas.forget();
    ComponentRecord& lamp = add("温变电灯", "温变电灯1", "L1", 10, 10);
    lamp.in_circuit = c.in_circuit;
    lamp.word4 = c.lamp_state;
    state.lamp_burn_unchanged = c.burn_unchanged;
    render_experiment(context, RenderMode::Picture);
    // The table holds the plain lamp's picture ids and this kind's lie 52 higher: state 4 gives 9
    // in the table and 61 here.
    EXPECT_EQ(drawn_pictures(surface.canvas).at(0).id, 52 + c.picture) << c.lamp_state;
    EXPECT_EQ(state.experiment_components[1].word4, c.state_after) << c.lamp_state;
  }
}

// The lamp is in no circuit, yet 5 and -1 outlast the render, so the contact field can still name
// them.
TEST_F(RendererTest, SelectedLampShowsItsStateUnlessHidden) {
  ComponentRecord& lamp = add("电灯", "电灯1", "L1", 10, 10);
  lamp.word4 = 5;
  state.selected_component = 1;
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.contact_field, "断路");
  state.experiment_components[1].word4 = -1;
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.contact_field, "短路");
  // With the resistance hidden the field is not written at all. It keeps the text of the render
  // before, so this last check depends on the order of the three renders.
  state.experiment_components[1].resistance_hidden = 1;
  state.experiment_components[1].word4 = 2;
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.contact_field, "短路");
}

// From 20 to 100 degrees the column grows from 42 to 174 px, 1.65 px a degree. The two huge values
// must end at the limits 0 and 174; converting such a double to int without limiting it first is
// undefined.
TEST_F(RendererTest, FlaskColumnAndThermometerZoom) {
  struct Case {
    double temperature;
    int column;
  };
  const Case cases[] = {{20.0, 42}, {100.0, 174}, {-1e300, 0}, {1e300, 174}};
  for (const Case& c : cases) {
    state.experiment_components.clear();
    surface.canvas.forget();
    ComponentRecord& flask = add("电热烧瓶", "电热烧瓶1", "", 50, 60);
    flask.word16 = c.temperature;
    flask.resistance = 5.0;
    flask.word5 = 1;
    render_experiment(context, RenderMode::Picture);
    // The column stands on y = 60 + 209 = 269 and grows upwards, so its top is the base less its
    // height: 269 - 42 = 227 at 20 degrees. The render stores this top in word14.
    const int top = 60 + 209 - c.column;
    EXPECT_EQ(state.experiment_components[1].word14, top) << c.temperature;
    const std::vector<DrawnPicture> pictures = drawn_pictures(surface.canvas);
    EXPECT_EQ(pictures.at(0), (DrawnPicture{50, 60, 120, 416, kOpaque, 66}));
    // A column of height 0 has no picture of its own to compare, so that row goes straight on to
    // the pointer.
    if (c.column > 0) {
      EXPECT_EQ(pictures.at(1), (DrawnPicture{108, top, 4, c.column, kOpaque, 67}));
    }
    // The zoom's pointer starts at the column top.
    EXPECT_EQ(surface.canvas.calls_of("polygon").at(0).args,
              (std::vector<int>{125, top, 155, top, 155, top - 30}));
  }
  // The resistance: value and ohm sign centred on x + 60 (the value "5" is 9 px wide in 15 points).
  const auto texts = texts_of(surface.canvas);
  EXPECT_EQ(texts.at(0), (CanvasCall{"text", {94, 445}, "5"}));
  EXPECT_EQ(texts.at(1), (CanvasCall{"text", {103, 446}, "Ω"}));
}

// Stored items come before the one in progress, and the zeroing mark comes last of all so that
// nothing covers it.
TEST_F(RendererTest, AnnotationArrowWorkInProgressAndZeroingMarkInLayerOrder) {
  AnnotationRecord note;
  note.x = 10;
  note.y = 20;
  note.line_height = 14;
  note.font.face = "宋体";
  note.font.size = 9;
  note.text = "a\r\nb";
  state.experiment_annotations.push_back(note);
  ArrowRecord arrow;
  arrow.head_length = 15;
  arrow.shaft_width = 3;
  arrow.start_x = 0;
  arrow.start_y = 16;
  arrow.dx = 48;
  state.experiment_arrows.push_back(arrow);
  state.arrow_in_progress = 1;
  state.experiment_sheet.arrow_style.head_length = 15;
  state.experiment_sheet.arrow_style.shaft_width = 3;
  state.press_x = 100;
  state.press_y = 100;
  state.pointer_x = 60;
  state.pointer_y = 130;
  state.manual_zeroing = 1;

  render_experiment(context, RenderMode::Picture);

  const auto texts = texts_of(surface.canvas);
  ASSERT_EQ(texts.size(), 2u);
  // CR LF parts the text into two calls, the second one line_height lower: 20 + 14 = 34.
  EXPECT_EQ(texts[1].args, (std::vector<int>{10, 34}));
  const auto lines = lines_of(surface.canvas);
  ASSERT_EQ(lines.size(), 2u);
  // The tip is at x = 48 and the head is 15 long, so the shaft stops at 34, just inside the head,
  // instead of running on to the tip.
  EXPECT_EQ(lines[0], (std::vector<int>{0, 16, 34, 16}));
  EXPECT_EQ(lines[1][0], 100);  // the arrow in progress starts at the press point
  EXPECT_EQ(lines[1][1], 100);
  EXPECT_EQ(surface.canvas.calls_of("polygon").at(1).args.at(0), 60);  // and ends at the pointer
  EXPECT_EQ(surface.canvas.calls().back().op, "picture");
  EXPECT_EQ(drawn_pictures(surface.canvas).back(), (DrawnPicture{2, 2, 5, 5, kOpaque, kZeroingMarker}));

  // A wire in progress wins over the arrow in progress.
  state.wire_in_progress = 1;
  state.wire_points_in_progress = OneBased<Point>{{1, 1}, {5, 5}};
  surface.canvas.forget();
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(lines_of(surface.canvas).back(), (std::vector<int>{1, 1, 5, 5}));
  EXPECT_EQ(surface.canvas.calls_of("polygon").size(), 1u);
}

// The renderer keeps two things apart: state.hint_text, composed in WithHints mode, and what the
// box shows, which is chosen at every render from the help, the hint or the hidden notice.
TEST_F(RendererTest, HintBoxShowsHelpUntilTheFirstWireAndIsWrittenOnlyOnChange) {
  state.circuit_message = CircuitMessage::Closed;
  render_experiment(context, RenderMode::WithHints);
  EXPECT_EQ(surface.hint_box(), "help");
  EXPECT_EQ(state.hint_text, "提示：电路畅通。");

  // The first wire replaces the help even in Picture mode, because the box takes the hint composed
  // earlier and nothing needs composing anew.
  add_wire("电源1∧", "");
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.hint_box(), "提示：电路畅通。");
  const std::size_t writes = surface.hint_writes.size();
  for (int tick = 0; tick < 5; ++tick) render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.hint_writes.size(), writes);  // animation ticks leave the box alone

  // Hiding must leave state.hint_text alone: when hints are shown again, a Picture render has to
  // bring the old text back without a new computation.
  state.hints_hidden = 1;
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.hint_box(), std::string(kHiddenHintsNotice));
  EXPECT_EQ(state.hint_text, "提示：电路畅通。");
  state.hints_hidden = 0;
  render_experiment(context, RenderMode::Picture);
  EXPECT_EQ(surface.hint_box(), "提示：电路畅通。");
}

// The message is the same before and after the clearing. Since the box is written only on change,
// clearing it has to count as a change, or the second render would leave it empty.
TEST_F(RendererTest, ComputationClearsTheBoxAndRedrawsWithHint) {
  add_wire("电源1∧", "");
  state.circuit_message = CircuitMessage::OpenSource;
  ExperimentComputeObserver observer(context);
  observer.render_experiment(RenderMode::WithHints);
  observer.clear_hint_box();
  EXPECT_EQ(surface.hint_box(), "");
  observer.render_experiment(RenderMode::WithHints);
  EXPECT_EQ(surface.hint_box(), "提示：电源没有形成回路。");
}

// Place, size, text and font come from the box; caret offset, pad width, line height and colour
// come from the sheet. The place is moved by the caret offset: 100 + 3 = 103 and 50 + 2 = 52.
TEST_F(RendererTest, CommitTurnsTheBoxIntoAnAnnotation) {
  state.experiment_sheet.caret = {3, 2};
  state.experiment_sheet.box.pad_width = 18;
  state.experiment_sheet.box.line_height = 12;
  state.experiment_sheet.colour = 255;
  surface.box_visible = true;
  surface.box = {100, 50, 80, 32, FontRecord{0, 1, 0, 0, 0, 12, "黑体"}, "a \r\nb"};

  commit_annotation_and_redraw(context);

  ASSERT_EQ(state.experiment_annotations.size(), 1u);
  const AnnotationRecord& a = state.experiment_annotations[1];
  EXPECT_EQ(a.x, 103);
  EXPECT_EQ(a.y, 52);
  EXPECT_EQ(a.width, 65);
  EXPECT_EQ(a.height, 24);
  EXPECT_EQ(a.text, "a \r\nb");
  EXPECT_EQ(a.font.face, "黑体");
  EXPECT_EQ(a.pad_width, 18);
  EXPECT_EQ(a.line_height, 12);
  EXPECT_EQ(a.colour, 255);
  EXPECT_FALSE(surface.box_visible);
  EXPECT_EQ(surface.box.text, "");
  EXPECT_EQ(surface.shows, 1);

  // ASCII spaces, the full-width space and a mix of both count as blank: no annotation is stored,
  // but the box is still closed and emptied.
  for (const char* blank : {"  ", "　", " 　 "}) {
    surface.box_visible = true;
    surface.box.text = blank;
    commit_annotation_and_redraw(context);
    EXPECT_EQ(state.experiment_annotations.size(), 1u) << blank;
    EXPECT_FALSE(surface.box_visible);
    EXPECT_EQ(surface.box.text, "");
  }
  commit_annotation_and_redraw(context);  // hidden: nothing happens
  // Still the one show of the first commit, so neither the blank commits nor the hidden one redrew
  // the picture.
  EXPECT_EQ(surface.shows, 1);
}

// The box is left open with text in it, because a reset has to commit pending text rather than
// drop it; hence the one annotation below.
TEST_F(RendererTest, SelectToolResetRestoresTheRestingState) {
  state.current_tool = placing(Kind::Resistor);
  state.catalogue_buttons = OneBased<PaletteButton>{{1, true}, {2, false}};
  state.hint_text = "提示：电路畅通。";
  surface.box_visible = true;
  surface.box.text = "x";
  surface.set_hint_box_text("something else");

  select_tool_reset(context);

  EXPECT_EQ(surface.tab_page, 0);
  EXPECT_EQ(state.experiment_annotations.size(), 1u);
  EXPECT_EQ(state.current_tool, BoardTool{});
  EXPECT_FALSE(state.catalogue_buttons[1].selected);
  EXPECT_EQ(surface.palette_shows, 1);
  // No wire is laid, and a render of such a board shows the help text. The reset must still end
  // with the stored hint in the box, replacing whatever stood there.
  EXPECT_EQ(surface.hint_box(), "提示：电路畅通。");

  state.hint_text = "";
  select_tool_reset(context);
  EXPECT_EQ(surface.hint_box(), "");
}

// The face comes from the hint box and the size from the annotation box, and both go into the
// default font. Pad width 18 and line height 12 are the metrics expected for size 9.
TEST_F(RendererTest, InitAnnotationFontTakesTheHintBoxFace) {
  surface.hint_face = "文泉驿微米黑";
  surface.families = {"宋体", "文泉驿微米黑", "@文泉驿微米黑", "文泉驿微米黑"};
  surface.box.font.size = 9;
  // Set beforehand so that the return to 0 can be seen; without it the check on bold would hold
  // even if nothing were reset.
  state.default_annotation_font.bold = 1;

  init_annotation_font(context);

  EXPECT_EQ(state.default_annotation_font.face, "文泉驿微米黑");
  EXPECT_EQ(state.default_annotation_font.bold, 0);
  EXPECT_EQ(state.default_annotation_font.size, 9);
  EXPECT_EQ(surface.box.font.face, "文泉驿微米黑");
  // One-based places of the exact matches. The name with @ in third place is passed over, and the
  // search goes on after the first match, so the last one stays selected.
  EXPECT_EQ(surface.selected_families, (std::vector<int>{2, 4}));
  EXPECT_EQ(surface.face_caption, "文泉驿微米黑");
  EXPECT_EQ(surface.size_caption, "9");
  EXPECT_EQ(state.experiment_sheet.box.pad_width, 18);
  EXPECT_EQ(state.experiment_sheet.box.line_height, 12);
}

// Always the first value: new meters come zeroed whatever the draw.
class FirstRandom final : public RandomSource {
 public:
  // No state is kept between calls, so the number and order of draws cannot change a record and
  // parts may be added to a test freely.
  int uniform(int lo, int) override { return lo; }
};

// Runs the whole chain: records from the factory, three wires closing a series loop by terminal
// names, the computation, and the drawing it sets off. The names in the wires have to match those
// the factory gives, such as 理想电流表1 for the key 流表双.
TEST_F(RendererTest, ComputedCircuitOfSourceIdealAmmeterAndLamp) {
  FirstRandom random;
  state.experiment_components.push_back(
      create_component_record(state, random, "电源", Board::Experiment, 1, 100, 300));
  state.experiment_components.push_back(
      create_component_record(state, random, "流表双", Board::Experiment, 1, 300, 100));
  state.experiment_components.push_back(
      create_component_record(state, random, "电灯", Board::Experiment, 1, 500, 300));
  add_wire("电源1∧", "理想电流表1∧");
  add_wire("理想电流表1∨", "电灯1∧");
  add_wire("电灯1∨", "电源1∨");
  ExperimentComputeObserver observer(context);

  // There is no render call in this test: the computation draws and writes the hint through the
  // observer.
  compute_circuit(state, observer);

  EXPECT_EQ(surface.hint_box(), "提示：电路畅通。   A1实际电流为0.6安培");
  const ComponentRecord& lamp = state.experiment_components[3];
  EXPECT_GE(lamp.word4, 1);  // lit
  // Index 3 because the source, the ammeter and the ammeter's screw are drawn before the lamp.
  EXPECT_EQ(drawn_pictures(surface.canvas).at(3).id, 5 + lamp.word4);
  // The needle stands off its rest angle by the reading's share of the range.
  const ComponentRecord& ammeter = state.experiment_components[2];
  // The range is read from the record, so the check holds for whichever one the factory chose: a
  // range of 3 would give 230.8 + 15.54 = 246.34 degrees.
  EXPECT_NEAR(ammeter.word16 / 0.01745329251944, 230.8 + 77.7 * 0.6 / ammeter.word12, 1e-9);
}

// The multimeter's probes on one of two resistors (150 and 20 ohm) lying
// apart, the first's resistance hidden for the pupil to measure: the hint box
// tells what lies between the probes only where nothing hidden does.
TEST_F(RendererTest, HintBoxKeepsAHiddenResistanceHidden) {
  FirstRandom random;
  for (const auto& [type_key, serial] : {std::pair{"电阻", 1}, {"电阻", 2}, {"多用表", 1}})
    state.experiment_components.push_back(
        create_component_record(state, random, type_key, Board::Experiment, serial, 100, 300));
  state.experiment_components[1].resistance = 150.0;
  state.experiment_components[1].resistance_hidden = 1;
  state.experiment_components[2].resistance = 20.0;
  ComponentRecord& multimeter = state.experiment_components[3];
  multimeter.word4 = 5;  // ×10
  // The multimeter is the third record pushed above; a part added before it would shift this
  // index.
  state.multimeter_index = 3;
  ExperimentComputeObserver observer(context);
  for (const char* measured : {"电阻1", "电阻2"}) {
    SCOPED_TRACE(measured);
    // Drops the wires of the round before, so that the probes touch one resistor at a time.
    state.experiment_wires = {};
    // The probes are terminals like any other, so a measurement is set up by wiring them to the
    // two ends of the part.
    add_wire(std::string(kProbe1Terminal), std::string(measured) + "∧");
    add_wire(std::string(kProbe2Terminal), std::string(measured) + "∨");
    compute_circuit(state, observer);
    // Compares two truth values: the resistance must be named for 电阻2 and must be absent for 电阻1,
    // whose value is hidden.
    EXPECT_EQ(surface.hint_box().find("实际电阻") != std::string::npos, std::string(measured) == "电阻2")
        << surface.hint_box();
  }
  // Holds the text of the last round, so 电阻2 has to stay last in the list.
  EXPECT_EQ(surface.hint_box(), "提示：   多用表1两表笔之间元件的实际电阻为20欧姆");
}

}  // namespace
}  // namespace amp
