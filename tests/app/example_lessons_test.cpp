// The lessons that come with the program: each reads as its row says, names
// parts its board holds by the labels the board shows, starts with every task
// undone, and is done by the gestures its note asks of the pupil, made in the
// real window.

#include "lesson/example_lessons.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <algorithm>
#include <regex>
#include <variant>

#include "app/example_menu.h"
#include "compute/loads.h"
#include "editing/terminal_hit_test.h"
#include "example_files.h"
#include "experiment_window.h"
#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_grading.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "model/file_cipher.h"
#include "model/text.h"
#include "platform/control_names.h"
#include "platform/lesson_file.h"
#include "platform/ui_language.h"
#include "support/chinese_text.h"
#include "support/fixture_files.h"
#include "view/lesson_marks.h"

namespace amp {
namespace {

using test_support::ExperimentWindow;

std::string example_bytes(std::string_view file_name, const UiLanguage& language = kUiLanguages[0]) {
  return test_support::read_file_bytes(test_support::committed_examples(language) + "/" +
                                       std::string(file_name));
}

Lesson shipped_lesson(const ExampleLesson& row, const UiLanguage& language = kUiLanguages[0]) {
  const auto read = read_lesson_file(example_bytes(row.file_name, language), kDefaultFileKey);
  if (std::holds_alternative<Lesson>(read)) return std::get<Lesson>(read);
  ADD_FAILURE() << row.file_name << ": " << std::get<std::string>(read);
  return {};
}

// Runs `check` with each language of the user interface installed, Chinese again after.
template <typename Check>
void in_each_language(Check check) {
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    check(language);
  }
  install_ui_language(*ui_language_option("zh"));
}

const ComponentRecord* part_named(const GlobalState& state, std::string_view name) {
  for (const ComponentRecord& c : state.experiment_components)
    if (c.name == name) return &c;
  return nullptr;
}

// Each language's lesson holds the row's title and tasks in that language;
// another language's is the Chinese board with its own note, and holds no
// Chinese in its texts.
TEST(ExampleLessons, ReadAsTheirRowsAndStartWithEveryTaskUndone) {
  in_each_language([](const UiLanguage& language) {
    for (const ExampleLesson& row : kExampleLessons) {
      SCOPED_TRACE(row.file_name);
      const Lesson lesson = shipped_lesson(row, language);
      Lesson expected = example_lesson(row);
      expected.experiment = lesson.experiment;
      EXPECT_EQ(lesson, expected);
      ASSERT_FALSE(lesson.tasks.empty());
      const GradedFile as_shipped =
          grade_experiment_file(lesson, "shipped", lesson.experiment, kDefaultFileKey, Settings{});
      EXPECT_EQ(as_shipped.marks, std::vector<bool>(lesson.tasks.size(), false));
      if (examples_subfolder(language).empty()) continue;
      const std::string chinese = shipped_lesson(row).experiment;
      EXPECT_TRUE(test_support::with_notes_of(lesson.experiment, chinese) == chinese);
      std::string texts = lesson.title + "\n";
      for (const LessonTask& task : lesson.tasks) texts += task.text + "\n";
      texts += test_support::read_experiment(lesson.experiment).experiment_annotations.at(1).text;
      EXPECT_EQ(test_support::line_with_chinese(texts), "");
    }
  });
}

// A task names its parts by their labels, the editor offers them for its
// check, and every label the note names ("S1", "HA1", ...) is on the board.
TEST(ExampleLessons, NameThePartsByTheLabelsTheBoardShows) {
  in_each_language([](const UiLanguage& language) {
    for (const ExampleLesson& row : kExampleLessons) {
      SCOPED_TRACE(row.file_name);
      const Lesson lesson = shipped_lesson(row, language);
      const std::optional<GlobalState> board = computed_experiment(lesson.experiment, kDefaultFileKey, {});
      ASSERT_TRUE(board);
      for (const LessonTask& task : lesson.tasks) {
        std::vector<std::string> named = task.check.more_parts;
        named.push_back(task.check.part);
        if (!task.check.other.empty()) named.push_back(task.check.other);
        const std::vector<PartChoice> offered = parts_for_check(*board, task.check.kind);
        for (const std::string& name : named) {
          const ComponentRecord* part = part_named(*board, name);
          ASSERT_NE(part, nullptr) << task.text << ": " << name;
          EXPECT_NE(task.text.find(part->label), std::string::npos) << task.text << ": " << part->label;
          if (name != task.check.other) {
            EXPECT_TRUE(std::ranges::any_of(offered, [&](const PartChoice& p) { return p.name == name; }))
                << task.text << ": " << name;
          }
        }
      }
      ASSERT_EQ(board->experiment_annotations.size(), 1u);
      const std::string& note = board->experiment_annotations.at(1).text;
      const std::regex label("[A-Z]{1,2}[0-9]+");
      for (auto it = std::sregex_iterator(note.begin(), note.end(), label); it != std::sregex_iterator();
           ++it)
        EXPECT_TRUE(std::ranges::any_of(board->experiment_components, [&](const ComponentRecord& c) {
          return c.label == it->str();
        })) << it->str();
    }
  });
}

// The short circuit of lesson 5 as the pupil first sees it: with S1 closed,
// L1 glows and the shorted L2 does not, so the task over both lamps is not
// met while the same check over L1 alone is.
TEST(ExampleLessons, ATaskOverBothLampsChecksEach) {
  const Lesson lesson = shipped_lesson(kExampleLessons.at(4));
  const auto both = std::ranges::find(lesson.tasks, std::string("电灯L1和L2都发光"), &LessonTask::text);
  ASSERT_NE(both, lesson.tasks.end());
  std::optional<GlobalState> board = computed_experiment(lesson.experiment, kDefaultFileKey, {});
  ASSERT_TRUE(board);
  for (ComponentRecord& part : board->experiment_components)
    if (part.name == "开关1") part.word4 = 1;
  const std::optional<GlobalState> closed = computed_experiment(
      circuit_file_bytes(*board, Board::Experiment, kDefaultFileKey), kDefaultFileKey, {});
  ASSERT_TRUE(closed);
  LessonCheck first = both->check;
  first.more_parts.clear();
  EXPECT_TRUE(check_met(*closed, first));
  EXPECT_FALSE(check_met(*closed, both->check));
}

// A terminal: the part, its mark and, on a dual-range meter's "∧", the post.
struct Post {
  std::string_view part;
  std::string_view mark = {};
  int post = kPostNone;
};

enum class Gesture {
  Wire,    // a wire from one terminal to another
  Cut,     // the wire between two terminals deleted
  Toggle,  // a switch double-clicked
  Slide,   // a rheostat's slider dragged to a place (word 4)
};

struct Step {
  Gesture gesture;
  Post a;
  Post b = {};
  int to = 0;
};

Step wire(Post a, Post b) { return {Gesture::Wire, a, b}; }
Step cut(Post a, Post b) { return {Gesture::Cut, a, b}; }
Step toggle(std::string_view part) { return {Gesture::Toggle, {part}}; }
Step slide(std::string_view part, int to) { return {Gesture::Slide, {part}, {}, to}; }

// What each lesson's note asks of the pupil, in the order of kExampleLessons.
const std::vector<Step> kPupilGestures[] = {
    {wire({"电源1", "∧"}, {"开关1", "∧"}), wire({"开关1", "∨"}, {"电灯2", "∨"}),
     wire({"电灯2", "∧"}, {"电灯1", "∨"}), wire({"电灯1", "∧"}, {"电源1", "∨"}), toggle("开关1")},
    {wire({"电源1", "∧"}, {"开关1", "∧"}), wire({"开关1", "∨"}, {"电灯1", "∨"}),
     wire({"电灯2", "∨"}, {"电灯1", "∨"}), wire({"电灯2", "∧"}, {"电灯1", "∧"}),
     wire({"电灯1", "∧"}, {"电源1", "∨"}), toggle("开关1")},
    {wire({"电阻1", "∧"}, {"理想电流表1", "∧", kPostLow}), wire({"理想电流表1", "∨"}, {"电源1", "∨"}),
     wire({"理想电压表1", "∧", kPostHigh}, {"电阻2", "∨"}), wire({"理想电压表1", "∨"}, {"电阻2", "∧"}),
     toggle("开关1")},
    {wire({"理想电压表1", "∧", kPostLow}, {"电阻1", "∨"}), wire({"理想电压表1", "∨"}, {"电阻1", "∧"}),
     toggle("开关1"), slide("变阻器1", 40), slide("变阻器1", 20)},
    {toggle("开关1"), cut({"电灯2", "∨"}, {"电灯2", "∧"})},
    {toggle("开关1"), toggle("开关1"), cut({"开关1", "∨"}, {"电动机1", "∧"}),
     cut({"电动机1", "∨"}, {"电源1", "∨"}), wire({"开关1", "∨"}, {"电动机1", "∨"}),
     wire({"电动机1", "∧"}, {"电源1", "∨"}), toggle("开关1")},
};

struct Pupil {
  ExperimentWindow w;

  const ComponentRecord& part(std::string_view name) {
    const ComponentRecord* found = part_named(w.state, name);
    EXPECT_NE(found, nullptr) << name;
    static const ComponentRecord none;
    return found != nullptr ? *found : none;
  }
  Point anchor(Post at) {
    const std::optional<TerminalHit> hit = terminal_with_mark(part(at.part), at.mark, at.post);
    EXPECT_TRUE(hit) << at.part << at.mark;
    return hit ? hit->anchor : Point{};
  }
  // A point halfway along the wire between the two terminals.
  std::optional<Point> on_wire(Post a, Post b) const {
    const std::string end_a = std::string(a.part) + std::string(a.mark);
    const std::string end_b = std::string(b.part) + std::string(b.mark);
    for (const WireRecord& wire : w.state.experiment_wires)
      if ((wire.end_a == end_a && wire.end_b == end_b) || (wire.end_a == end_b && wire.end_b == end_a))
        return wire.points.at((wire.points.size() + 1) / 2);
    return std::nullopt;
  }
  void act(const Step& step) {
    switch (step.gesture) {
      case Gesture::Wire:
        w.wire(anchor(step.a), anchor(step.b), {});
        break;
      case Gesture::Cut: {
        const std::optional<Point> at = on_wire(step.a, step.b);
        ASSERT_TRUE(at) << "no wire " << step.a.part << step.a.mark << " - " << step.b.part << step.b.mark;
        w.use(control_names::kDeleteRadio);
        w.click(*at);
        EXPECT_FALSE(on_wire(step.a, step.b));
        break;
      }
      case Gesture::Toggle:
        w.use(control_names::kSelectRadio);
        w.double_click(w.inside(step.a.part));
        break;
      case Gesture::Slide: {
        const ComponentRecord& rheostat = part(step.a.part);
        const Point slider{rheostat.x + rheostat.word4 + 55, rheostat.y + 16};
        w.drag(slider, {slider.x + step.to - rheostat.word4, slider.y});
        EXPECT_EQ(part(step.a.part).word4, step.to);
        break;
      }
    }
    QTest::keyRelease(&w.window, Qt::Key_Shift);  // the end of a gesture the recorder sees
    QApplication::processEvents();
  }
};

std::vector<std::string> task_lines(const ExampleLesson& row, std::string_view mark) {
  std::vector<std::string> lines;
  for (const LessonTask& task : example_lesson(row).tasks)
    lines.push_back(std::string(mark) + " " + task.text);
  return lines;
}

TEST(ExampleLessons, AreDoneByThePupilsGesturesInTheWindow) {
  ASSERT_EQ(std::size(kPupilGestures), kExampleLessons.size());
  for (std::size_t i = 0; i < kExampleLessons.size(); ++i) {
    const ExampleLesson& row = kExampleLessons[i];
    SCOPED_TRACE(row.title);
    Pupil pupil;
    const std::string name(row.file_name);
    pupil.w.services.files[examples_folder(pupil.w.services) + "/" + name] = example_bytes(name);
    auto* item = pupil.w.window.findChild<QAction*>(QStringLiteral("example_lesson_%1").arg(i + 1));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(pupil.w.state.lesson_progress.lesson);
    EXPECT_EQ(lesson_task_lines(pupil.w.state.lesson_progress), task_lines(row, "✗"));
    for (const Step& step : kPupilGestures[i]) pupil.act(step);
    EXPECT_EQ(lesson_task_lines(pupil.w.state.lesson_progress), task_lines(row, "✓"));
  }
}

// A pupil's finished meters lesson grades as done; one byte of its two-range
// ammeter's range garbled (a range no post gives) is told as damage, never
// marked as if the file were whole.
TEST(ExampleLessons, AGarbledMeterRangeIsGradedAsDamage) {
  constexpr std::size_t kMetersLesson = 2;
  const ExampleLesson& row = kExampleLessons[kMetersLesson];
  Pupil pupil;
  const std::string name(row.file_name);
  pupil.w.services.files[examples_folder(pupil.w.services) + "/" + name] = example_bytes(name);
  ASSERT_EQ(name, "lesson_03_meters.ail");
  auto* item = pupil.w.window.findChild<QAction*>(QStringLiteral("example_lesson_%1").arg(kMetersLesson + 1));
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_TRUE(pupil.w.state.lesson_progress.lesson);
  for (const Step& step : kPupilGestures[kMetersLesson]) pupil.act(step);
  const Lesson& lesson = *pupil.w.state.lesson_progress.lesson;
  const std::string text = build_circuit_text(pupil.w.state, Board::Experiment);
  const auto graded = [&](const std::string& circuit) {
    return grade_experiment_file(lesson, "pupil.aie", encrypt_data(*utf8_to_gbk(circuit), kDefaultFileKey),
                                 kDefaultFileKey, {});
  };
  const GradedFile whole = graded(text);
  EXPECT_EQ(whole.error, "");
  EXPECT_EQ(whole.marks, std::vector<bool>(whole.marks.size(), true));
  const std::string range = "■230.8■0■0.6■";
  const std::size_t at = text.find(range);
  ASSERT_NE(at, std::string::npos);
  std::string garbled = text;
  garbled[at + range.size() - std::string_view("6■").size()] = '0';
  EXPECT_EQ(graded(garbled).error, partly_read_message("pupil.aie"));
}

}  // namespace
}  // namespace amp
