/*
 * Checks which of the 59 diagram pictures a part gets, where picture and label are drawn, and that
 * the two do not overlap. The tests fill one-based lists of parts and three-terminal cases, bundle
 * them with the painted pictures in a SymbolSources and pass that to choose_diagram_symbol or
 * draw_diagram_component. Picture number 0 means that nothing is drawn. Positions are read from a
 * RecordingCanvas, pixels from an ImageCanvas. A part's type_key has to be set before
 * identify_part runs, so a test that changes the key calls it again.
 */
#include "diagram/render/component_symbol.h"

#include <gtest/gtest.h>

#include <QRect>
#include <map>
#include <set>

#include "diagram/render/diagram_symbols.h"
#include "model/part_identity.h"
#include "model/terminals.h"
#include "model/text.h"
#include "platform/image_canvas.h"
#include "platform/recording_canvas.h"
#include "view/labels.h"

namespace amp {
namespace {

// The state lands in word4 because draw_diagram_component takes no state argument, while
// choose_diagram_symbol is handed one. No type_key is set here: a caller that needs a kind sets it
// and then runs identify_part.
ComponentRecord part(std::string name, std::string label, int ascii = 1, int state = 0) {
  ComponentRecord record;
  record.name = std::move(name);
  record.label = std::move(label);
  record.label_ascii = ascii;
  record.word4 = state;
  return record;
}

// A part of the kind `type_key` named so, its label its name.
ComponentRecord typed(std::string name, std::string type_key) {
  ComponentRecord record = part(name, name);
  record.type_key = std::move(type_key);
  identify_part(record);
  return record;
}

struct SymbolFixture : ::testing::Test {
  OneBased<ComponentRecord> components;
  OneBased<ThreeTerminalCase> cases;
  OneBased<Picture> pictures = paint_diagram_symbols();
  // Built anew at each call, so a test fills components and cases first. The board is the
  // experiment's and the multimeter selector 0 until a test overrides them in its own copy.
  SymbolSources sources() const { return {components, cases, pictures, Board::Experiment, 0}; }
  int picture(const std::string& leaf, int state = 0, int lead = 0, const std::string& side = "") {
    // The helper takes the state before the lead, the function takes lead and side before the
    // state. The 2 is the label's size in GBK bytes, as for "R1".
    return choose_diagram_symbol(leaf, lead, side, state, 2, sources()).picture;
  }
};

TEST_F(SymbolFixture, LabelWithSubscriptAndPictureAtTheCentre) {
  components = {part("电阻1", "R12")};
  components.at(1).type_key = "电阻";
  identify_part(components.at(1));
  RecordingCanvas canvas;
  draw_diagram_component(canvas, "电阻1∧", 200, 100, 0, "", sources());
  const auto texts = canvas.calls_of("text");
  ASSERT_EQ(texts.size(), 2u);
  // The label splits where its digits begin: R stands 10 left of the centre, and 12 follows 10
  // further right and 3 lower.
  EXPECT_EQ(texts[0], (CanvasCall{"text", {190, 74}, "R"}));
  EXPECT_EQ(texts[1], (CanvasCall{"text", {200, 77}, "12"}));
  // The picture is 34 by 24 and centred on the leaf: 200 - 17 = 183 and 100 - 12 = 88.
  EXPECT_EQ(canvas.calls_of("picture").at(0).args, (std::vector<int>{183, 88, 34, 24, 0xFFFFFF, 1, 34, 24}));
  EXPECT_EQ(canvas.pen_colour(), 0);
  EXPECT_EQ(canvas.text_colour(), 0);

  canvas.forget();
  // The step to the subscript depends on the label and its style: 8 right and 3 down after L in
  // style 1, 12 right and 2 down after 灯 in style 0.
  draw_label_with_subscript(canvas, "L3", diagram_label_style(1), 10, 20);
  EXPECT_EQ(canvas.calls_of("text").at(1), (CanvasCall{"text", {18, 23}, "3"}));
  canvas.forget();
  draw_label_with_subscript(canvas, "灯12", diagram_label_style(0), 10, 20);  // two bytes before the digit
  EXPECT_EQ(canvas.calls_of("text").at(1), (CanvasCall{"text", {22, 22}, "12"}));
  canvas.forget();
  // Without a digit the label stays one text and no subscript follows.
  draw_label_with_subscript(canvas, "RX", diagram_label_style(1), 10, 20);
  EXPECT_EQ(canvas.calls_of("text").size(), 1u);
}

TEST_F(SymbolFixture, PictureByKindStateMarkAndWiring) {
  struct Row {
    const char* leaf;
    int state, lead;
    const char* side;
    int picture;
  };
  // After the name come the case, the variant and the free end, in the order every_labelled_symbol
  // uses too. 双掷开关1 in case 0 needs a side at its ○ leaf: state 1 gives 7 on 右 but 0 with no side.
  cases = {{"双掷开关1", 0, 0, 0}, {"双掷开关2", 2, 1, 0}, {"变阻器1", 3, 0, 0}, {"变阻器2", 0, 0, 0}};
  components = {
      typed("电源1", "电源"),         typed("开关1", "开关"),         typed("电灯1", "电灯"),
      typed("温变电灯1", "温变电灯"), typed("电铃1", "电铃"),         typed("电阻箱1", "电阻箱"),
      typed("电阻测试1", "电阻测试"), typed("电热烧瓶1", "电热烧瓶"), typed("电动机1", "电动机"),
      typed("理想电流计1", "流计单"), typed("电流表1", "流表单"),     typed("理想电压表1", "压表双"),
      typed("二极管1", "二极管"),     typed("双掷开关1", "双掷"),     typed("双掷开关2", "双掷"),
      typed("变阻器1", "变阻器"),     typed("变阻器2", "变阻器"),     typed("接线柱1", "接线柱")};
  // The state comes from the row, not from the records, which typed builds with state 0. So 开关1
  // gives picture 4 for state 1 and no picture for state 2.
  for (const Row& row : std::initializer_list<Row>{
           {"电源1∧", 0, 0, "", 1},       {"电源1∨", 0, 0, "", 2},        {"开关1∧", 1, 0, "", 4},
           {"开关1∧", 2, 0, "", 0},       {"电灯1∧", 0, 0, "", 32},       {"温变电灯1∨", 0, 0, "", 32},
           {"电铃1∧", 0, 0, "", 33},      {"电阻箱1∧", 0, 0, "", 35},     {"电阻测试1∧", 0, 0, "", 34},
           {"电热烧瓶1∧", 0, 0, "", 34},  {"电动机1∧", 0, 0, "", 45},     {"理想电流计1∨", 0, 0, "", 47},
           {"电流表1∧", 0, 0, "", 48},    {"理想电压表1∨", 0, 0, "", 51}, {"二极管1∧", 0, 0, "", 56},
           {"双掷开关1○", 1, 0, "右", 7}, {"双掷开关1○", 3, 1, "右", 9},  {"双掷开关1○", 1, 0, "", 0},
           {"双掷开关2∨", 1, 0, "", 18},  {"双掷开关2∧", 0, 0, "", 14},   {"变阻器1∨", 0, 0, "", 42},
           {"变阻器2◎", 0, 1, "左", 37},  {"接线柱1∧", 0, 0, "", 0},
       })
    EXPECT_EQ(picture(row.leaf, row.state, row.lead, row.side), row.picture) << row.leaf << " " << row.state;

  const SymbolChoice switch_up = choose_diagram_symbol("双掷开关1○", 0, "右", 1, 2, sources());
  EXPECT_EQ(switch_up.label_x, 4);
  // A choice also says whether the label is drawn: this ○ leaf of the rheostat at lead 5 and the
  // power source go without.
  EXPECT_FALSE(choose_diagram_symbol("变阻器2○", 5, "", 0, 2, sources()).label);
  EXPECT_FALSE(choose_diagram_symbol("电源1∧", 0, "", 0, 2, sources()).label);

  // The kind decides, whatever the part is called; a leaf of no part draws nothing.
  components.at(3).name = "电阻9";
  // Index 3 counts from 1 and is the lamp, so the picture stays 32 although the new name reads
  // like a resistor's.
  EXPECT_EQ(picture("电阻9∧"), 32);
  EXPECT_EQ(picture("电灯1∧"), 0);
}

TEST_F(SymbolFixture, DiodeAndMultimeterBySourceAndSelector) {
  components = {typed("二极管1", "二极管"), typed("多用表1", "多用表")};
  SymbolSources drawing = sources();
  drawing.diagram_source = Board::Drawing;
  // The same leaf gives 56 on the experiment's board, as the table above expects.
  EXPECT_EQ(choose_diagram_symbol("二极管1∧", 0, "", 0, 2, drawing).picture, 58);
  GlobalState state;
  ComponentRecord meter = part("多用表1", "多用表1");
  meter.type_key = "多用表";
  identify_part(meter);
  meter.word4 = 9;
  state.experiment_components = {meter};
  state.multimeter_index = 1;
  SymbolSources experiment = sources();
  // The selector is 0 in what sources() returns, so it is taken from the state here:
  // multimeter_index 1 names the first record, whose word4 is 9.
  experiment.multimeter_selector = diagram_multimeter_selector(state, Board::Experiment);
  EXPECT_EQ(choose_diagram_symbol("多用表1∧", 0, "", 0, 2, experiment).picture, 50);
  // Not the experiment's diagram, an index outside, a record of another kind: no reading.
  EXPECT_EQ(diagram_multimeter_selector(state, Board::Drawing), 0);
  state.multimeter_index = 5;
  EXPECT_EQ(diagram_multimeter_selector(state, Board::Experiment), 0);
  // The index is valid again, so the next 0 comes from the record's kind and not from its place.
  state.multimeter_index = 1;
  state.experiment_components.at(1).type_key = "电阻";
  identify_part(state.experiment_components.at(1));
  EXPECT_EQ(diagram_multimeter_selector(state, Board::Experiment), 0);
}

// The size alone would let an empty picture pass, so each one also needs more than 20 of its 816
// pixels in a colour other than white.
TEST(DiagramSymbols, FiftyNinePicturesOfTheirSizeWithInk) {
  const OneBased<Picture> pictures = paint_diagram_symbols();
  ASSERT_EQ(pictures.size(), 59u);
  for (std::size_t n = 1; n <= pictures.size(); ++n) {
    const Picture& p = pictures.at(n);
    EXPECT_EQ(p.size(), QSize(34, 24)) << n;
    int ink = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) ink += p.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20) << n;
  }
  // Mirror pairs differ.
  EXPECT_NE(pictures.at(1), pictures.at(2));
  EXPECT_NE(pictures.at(36), pictures.at(37));
}

// The picture is drawn with its centre row on the wires: its leads end on
// that row at its edges (a lead may be missing, or the light of a diode
// reach an edge elsewhere), never a row above or below, the pictures turned
// upside down too.
TEST(DiagramSymbols, LeadsEndOnTheWiresRow) {
  const OneBased<Picture> pictures = paint_diagram_symbols();
  // With 24 rows this is row 12. A picture drawn for a leaf at y = 100 starts at 88, so its row 12
  // falls on 100, where the wire runs.
  constexpr int kMid = kDiagramSymbolHeight / 2;
  for (std::size_t n = 1; n <= pictures.size(); ++n) {
    const Picture& p = pictures.at(n);
    const auto inked = [&p](int x, int y) { return p.pixel(x, y) != qRgb(255, 255, 255); };
    int leads = 0;
    for (int x : {0, p.width() - 1}) {
      // Each edge adds 1 when its middle pixel is inked, so one lead is enough and none fails.
      leads += inked(x, kMid);
      EXPECT_FALSE(inked(x, kMid - 1) || inked(x, kMid + 1)) << "symbol " << n << ", column " << x;
    }
    EXPECT_GT(leads, 0) << "symbol " << n;
  }
}

// Every way a picture is drawn with its label, drawn twice on white: once
// with the label and blank pictures, once with the picture and no label.
// No pixel of the picture may lie in the box of the label's ink, nor in the
// row just under it, where it would touch the letters.
struct LabelledSymbol {
  std::string type_key;
  std::string leaf;
  ThreeTerminalCase c;
  int state, lead;
  std::string side;
  Board source;
  int selector = 0;  // the multimeter's
};

// Crosses parts and settings without asking whether a combination can occur; the test drops those
// that leave no ink. Each mark gives 12 × 2 × 2 × 4 = 192 entries for plain parts and 2 × 7 × 2 ×
// 2 × 4 × 2 × 2 = 896 for three-terminal ones, 2176 for both marks.
std::vector<LabelledSymbol> every_labelled_symbol() {
  std::vector<LabelledSymbol> out;
  const std::vector<std::pair<std::string, std::string>> plain{
      {"电源1", "电源"},     {"开关1", "开关"},     {"电灯1", "电灯"},     {"电铃1", "电铃"},
      {"电阻1", "电阻"},     {"电阻箱1", "电阻箱"}, {"电动机1", "电动机"}, {"电流计1", "流计单"},
      {"电流表1", "流表单"}, {"电压表1", "压表单"}, {"多用表1", "多用表"}, {"二极管1", "二极管"}};
  for (const std::string mark : {"∧", "∨"}) {
    for (const auto& [name, key] : plain)
      for (int state : {0, 1})
        for (Board source : {Board::Experiment, Board::Drawing})
          for (int selector : {1, 3, 9, 17})
            out.push_back({key, name + mark, {name, 0, 0, 0}, state, 0, "", source, selector});
    for (const auto& [name, key] :
         {std::pair<std::string, std::string>{"双掷开关1", "双掷"}, {"变阻器1", "变阻器"}})
      for (int c = 0; c <= 6; ++c)
        for (int variant : {0, 1})
          for (int free_end : {0, 1})
            for (int state = 0; state <= 3; ++state)
              for (int lead : {0, 1})
                for (const std::string side : {"左", "右"})
                  out.push_back(
                      {key, name + mark, {name, c, variant, free_end}, state, lead, side, Board::Experiment});
  }
  return out;
}

// The smallest box around the pixels that are not pure white, so faint edges of letters count too.
// Ink at (3, 5) and (7, 6) gives columns 3 to 7 and rows 5 to 6; a white image gives an empty box.
QRect ink_box(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(DiagramSymbols, EveryPictureStaysClearOfItsLabel) {
  const OneBased<Picture> pictures = paint_diagram_symbols();
  OneBased<Picture> blank;
  // The blanks keep the size and numbering of the real pictures, so the label can be drawn by the
  // usual path with no picture ink beside it.
  for (const Picture& p : pictures) {
    Picture white = p;
    white.fill(Qt::white);
    blank.push_back(white);
  }
  // Numbers that were really compared with a label. Pictures 1 and 2 are the power source's, which
  // leaves 59 - 2 = 57.
  std::set<int> seen;
  // Keyed by picture and label, so the many combinations that share a picture merge into one area.
  // The centre (60, 40) of the canvas becomes column 17, row 12 of the picture.
  std::map<std::string, QRect> faults;  // what overlaps, in the picture's pixels
  constexpr int cx = 60, cy = 40;
  for (const LabelledSymbol& s : every_labelled_symbol()) {
    const OneBased<ThreeTerminalCase> cases{s.c};
    // The labels take 2, 3 and 5 bytes in GBK, a size that is handed to the choice of the symbol
    // below.
    for (const auto& [label, ascii] : {std::pair<const char*, int>{"R1", 1}, {"R12", 1}, {"电阻1", 0}}) {
      // The part must bear the name inside the leaf, or the leaf would belong to no part and draw
      // nothing.
      ComponentRecord record = part(component_of_terminal(s.leaf), label, ascii, s.state);
      record.type_key = s.type_key;
      identify_part(record);
      OneBased<ComponentRecord> components{record};
      ImageCanvas text_only(120, 80);
      draw_diagram_component(text_only, s.leaf, cx, cy, s.lead, s.side,
                             {components, cases, blank, s.source, s.selector});
      // Cleared only after the first drawing, so that this one shows the picture's ink alone.
      components.at(1).label.clear();
      ImageCanvas picture_only(120, 80);
      draw_diagram_component(picture_only, s.leaf, cx, cy, s.lead, s.side,
                             {components, cases, pictures, s.source, s.selector});
      QRect box = ink_box(text_only.image());
      const QRect symbol = ink_box(picture_only.image());
      // Skipped before the number is recorded, so a symbol without a label, or a label without a
      // symbol, does not count as seen.
      if (box.isEmpty() || symbol.isEmpty()) continue;
      const int number =
          choose_diagram_symbol(s.leaf, s.lead, s.side, s.state, static_cast<int>(gbk_size(label)),
                                {components, cases, pictures, s.source, s.selector})
              .picture;
      seen.insert(number);
      box.setBottom(box.bottom() + 1);
      // QRect's bottom and right are the last row and column inside the box, hence the inclusive
      // bounds.
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          if (picture_only.image().pixel(x, y) != qRgb(255, 255, 255))
            faults["picture " + std::to_string(number) + " under " + label] |=
                QRect(x - cx + 17, y - cy + 12, 1, 1);
    }
  }
  for (const auto& [what, area] : faults)
    ADD_FAILURE() << what << ": columns " << area.left() << " to " << area.right() << ", rows " << area.top()
                  << " to " << area.bottom();
  // Every picture but the power source's, which has no label, was drawn.
  EXPECT_EQ(seen.size(), 57u);
}

}  // namespace
}  // namespace amp
