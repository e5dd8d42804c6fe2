// The example experiments as their pictures show them: every label can be
// read and is seen to belong to its own part.

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <climits>

#include "app/file_commands.h"
#include "app/lesson_commands.h"
#include "lesson/example_lessons.h"
#include "example_files.h"
#include "model/example_experiments.h"
#include "model/type_keys.h"
#include "platform/image_canvas.h"
#include "recording_controls.h"
#include "support/fake_instrument_windows.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "view/annotation_editing.h"
#include "view/component_drawing.h"
#include "view/labels.h"
#include "view/meter_drawing.h"
#include "view/wire_drawing.h"

namespace amp {
namespace {

// A canvas that keeps the box of every picture (at its drawn size), text
// (measured in its font as the program's canvas measures it) and line (as
// wide as its pen).
class BoxCanvas final : public CanvasState {
 public:
  int width() const override { return 0; }
  int height() const override { return 0; }
  void clear(int) override {}
  void point(int, int, int) override {}
  void line(int x1, int y1, int x2, int y2) override {
    const int half = pen_width() / 2;
    lines.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(-half, -half, half, half));
  }
  void ellipse(int, int, int, int) override {}
  void arc(int, int, int, int, int, int, int, int) override {}
  void round_rectangle(int, int, int, int, int, int) override {}
  void polygon(const int*, int) override {}
  void picture(int x, int y, const Picture& picture, int width, int height, int, int) override {
    pictures.emplace_back(x, y, width != 0 ? width : picture.width(),
                          height != 0 ? height : picture.height());
  }
  void text(int x, int y, const std::string& text) override {
    texts.emplace_back(x, y, text_width(text), text_height(text));
  }
  int text_width(const std::string& text) override {
    probe_.set_font(font());
    return probe_.text_width(text);
  }
  int text_height(const std::string& text) override {
    probe_.set_font(font());
    return probe_.text_height(text);
  }

  std::vector<QRect> pictures;
  std::vector<QRect> texts;
  std::vector<QRect> lines;

 private:
  ImageCanvas probe_{1, 1};
};

// One thing of the experiment area: a part's pictures and its label (with
// any other text its drawing writes), or a wire or note, which has no label.
// `head_and_tail` is the label written alone, split at its first digit.
struct Drawn {
  std::string name;
  std::vector<QRect> body;
  std::vector<QRect> label;
  std::vector<QRect> head_and_tail;
};

std::vector<Drawn> drawn_things(const AppState& state) {
  std::vector<Drawn> things;
  for (std::size_t i = 1; i <= state.experiment_components.size(); ++i) {
    const ComponentRecord& c = state.experiment_components.at(i);
    BoxCanvas canvas;
    canvas.set_font(canvas_font(state.default_annotation_font));
    draw_component(state, canvas, static_cast<int>(i));
    // The multimeter's body; its probes hang off it on their leads.
    if (kind_of(c.type_key) == Kind::Multimeter) {
      draw_multimeter(state, canvas);
      canvas.pictures.resize(1);
    }
    if (const std::optional<Point> at = label_point(state, c))
      draw_label_with_subscript(canvas, c.label, board_label_style(c.label_ascii), at->x, at->y);
    BoxCanvas alone;
    alone.set_font(canvas_font(state.default_annotation_font));
    draw_label_with_subscript(alone, c.label, board_label_style(c.label_ascii), 0, 0);
    things.push_back({c.name, canvas.pictures, canvas.texts, alone.texts});
  }
  for (const WireRecord& wire : state.experiment_wires) {
    BoxCanvas canvas;
    draw_wire_polyline(canvas, wire.points, state.wire_width, wire.colour);
    things.push_back({"wire " + wire.end_a + "-" + wire.end_b, canvas.lines, {}, {}});
  }
  for (const AnnotationRecord& note : state.experiment_annotations) {
    BoxCanvas canvas;
    draw_annotation_text(canvas, note);
    things.push_back({"note", canvas.texts, {}, {}});
  }
  return things;
}

bool meet(const std::vector<QRect>& a, const std::vector<QRect>& b) {
  for (const QRect& one : a)
    for (const QRect& other : b)
      if (one.intersects(other)) return true;
  return false;
}

// How far apart the nearest boxes of the two lists lie (0 when they meet).
int distance(const std::vector<QRect>& a, const std::vector<QRect>& b) {
  int nearest = INT_MAX;
  for (const QRect& one : a)
    for (const QRect& other : b) {
      const int dx = std::max({0, other.left() - one.right() - 1, one.left() - other.right() - 1});
      const int dy = std::max({0, other.top() - one.bottom() - 1, one.top() - other.bottom() - 1});
      nearest = std::min(nearest, std::max(dx, dy));
    }
  return nearest;
}

// Glyphs keep a little room inside their boxes: a subscript may reach this
// far into its head's box and still be read.
constexpr int kSideBearing = 4;
// A label this close to the area's top or left edge is cut off by a crop
// to what is drawn, or by a viewer whose font reaches higher.
constexpr int kEdgeRoom = 10;

// What is wrong with the labels in the picture, one line each.
std::vector<std::string> label_faults(const std::vector<Drawn>& things) {
  std::vector<std::string> faults;
  for (const Drawn& thing : things) {
    if (thing.label.empty()) continue;
    const int own = distance(thing.label, thing.body);
    for (const QRect& text : thing.label)
      if (text.top() < kEdgeRoom || text.left() < kEdgeRoom) faults.push_back(thing.name + ": at the edge");
    const std::vector<QRect>& split = thing.head_and_tail;
    if (split.size() == 2 && split[1].left() < split[0].right() + 1 - kSideBearing)
      faults.push_back(thing.name + ": subscript hidden in its head");
    for (const Drawn& other : things) {
      if (&other == &thing) continue;
      if (meet(thing.label, other.body) || meet(thing.label, other.label))
        faults.push_back(thing.name + ": label on " + other.name);
      else if (!other.label.empty() && distance(thing.label, other.body) <= own)
        faults.push_back(thing.name + ": label nearer " + other.name + " than its own part");
    }
  }
  return faults;
}

struct ExampleLayout : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  test_support::RecordingControls controls;
  AppContext context{state, services, controls};
  test_support::FakeInstrumentWindows windows{context};

  // Opens the committed example, computed, with the labels shown as the program starts.
  void open(std::string_view file_name, const UiLanguage& language = kUiLanguages[0]) {
    const std::string path = test_support::committed_examples(language) + "/" + std::string(file_name);
    services.files[path] = test_support::read_file_bytes(path);
    ASSERT_TRUE(open_circuit_file_at(context, Board::Experiment, path));
    state.labels_visible = 1;
  }
};

// In every language: the notes differ, the parts do not.
TEST_F(ExampleLayout, EveryLabelIsReadAndSeenBesideItsOwnPart) {
  for (const UiLanguage& language : kUiLanguages) {
    for (const ExampleExperiment& example : kExampleExperiments) {
      SCOPED_TRACE(std::string(language.option) + " " + std::string(example.file_name));
      open(example.file_name, language);
      std::string faults;
      for (const std::string& fault : label_faults(drawn_things(state))) faults += fault + "\n";
      EXPECT_TRUE(faults.empty()) << faults;
    }
  }
}

// A note's box holds its text in every language: no line, written in the
// note's font as the program writes it, runs past the box's right edge.
TEST_F(ExampleLayout, EveryNoteHoldsItsLinesWithinItsBox) {
  for (const UiLanguage& language : kUiLanguages) {
    for (const ExampleExperiment& example : kExampleExperiments) {
      SCOPED_TRACE(std::string(language.option) + " " + std::string(example.file_name));
      open(example.file_name, language);
      for (const AnnotationRecord& note : state.experiment_annotations) {
        BoxCanvas canvas;
        draw_annotation_text(canvas, note);
        for (const QRect& line : canvas.texts) EXPECT_LE(line.right() + 1, note.x + note.width);
      }
    }
  }
}

// The experiment area's height on a 1366×768 screen: the screen less the
// desktop's panel and the window's frame (80 px) and the window's bars and
// hint box around the area (main layout: 148 px).
constexpr int kSmallScreenAreaHeight = 768 - 80 - 148;

// The lessons' boards are laid out for that screen in every language: each
// part, its posts' labels among its pictures, and each note lie above the
// hint box at 100 %.
TEST_F(ExampleLayout, LessonBoardsShowWholeAboveTheHintBoxOnASmallScreen) {
  for (const UiLanguage& language : kUiLanguages) {
    for (const ExampleLesson& lesson : kExampleLessons) {
      SCOPED_TRACE(std::string(language.option) + " " + std::string(lesson.file_name));
      const std::string path =
          test_support::committed_examples(language) + "/" + std::string(lesson.file_name);
      services.files[path] = test_support::read_file_bytes(path);
      ASSERT_TRUE(open_lesson_at(context, path));
      for (const Drawn& thing : drawn_things(state))
        for (const std::vector<QRect>* boxes : {&thing.body, &thing.label})
          for (const QRect& box : *boxes) EXPECT_LT(box.bottom(), kSmallScreenAreaHeight) << thing.name;
    }
  }
}

// The check finds each fault: a label moved onto a part, beside another
// part, to the top edge, and a subscript under a wide head.
TEST_F(ExampleLayout, TheCheckFindsEachFault) {
  open("01_lamp_and_switch.aie");
  ComponentRecord& lamp = state.experiment_components.at(3);  // after the source and its switch
  ASSERT_EQ(lamp.name, "电灯1");
  const ComponentRecord& source = state.experiment_components.at(1);
  const ComponentRecord& closer = state.experiment_components.at(2);
  const auto faults_with_lamp_at = [&](int x, int y) {
    lamp.x = x;
    lamp.y = y;
    return label_faults(drawn_things(state));
  };
  const auto has = [](const std::vector<std::string>& faults, const std::string& fault) {
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
  };
  // The lamp's label is 70 px right of and 123 px below its top-left corner;
  // the switch's label is 90 px below its own and 22 px high.
  EXPECT_TRUE(has(faults_with_lamp_at(source.x - 60, source.y - 113), "电灯1: label on 电源1"));
  EXPECT_TRUE(
      has(faults_with_lamp_at(closer.x, closer.y + 114), "开关1: label nearer 电灯1 than its own part"));
  EXPECT_TRUE(has(faults_with_lamp_at(300, -120), "电灯1: at the edge"));
  // Labels are written with their tails after their heads' letters: a tail
  // set back into its head stands for a font that draws the letters wider.
  lamp.label = "M1";
  std::vector<Drawn> things = drawn_things(state);
  std::vector<QRect>& split = things.at(2).head_and_tail;
  ASSERT_EQ(split.size(), 2u);
  EXPECT_FALSE(has(label_faults(things), "电灯1: subscript hidden in its head"));
  split[1].moveLeft(split[0].right() - kSideBearing);
  EXPECT_TRUE(has(label_faults(things), "电灯1: subscript hidden in its head"));
}

}  // namespace
}  // namespace amp
