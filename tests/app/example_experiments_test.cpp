#include "model/example_experiments.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <set>

#include "app/example_menu.h"
#include "app/file_commands.h"
#include "app/lesson_commands.h"
#include "app/main_window.h"
#include "compute/main_solve.h"
#include "compute/ohmmeter.h"
#include "example_files.h"
#include "lesson/example_lessons.h"
#include "model/board_edits.h"
#include "platform/ui_language.h"
#include "recording_controls.h"
#include "support/chinese_text.h"
#include "support/fake_instrument_windows.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

using test_support::FakeInstrumentWindows;
using test_support::FakeServices;
using test_support::RecordingControls;

constexpr const char* kProgramFolder = "/opt/ampelune/bin";
const std::string kInstalled = std::string(kProgramFolder) + "/../share/ampelune/examples";

// The committed examples and lessons of every language, as an installed program finds them.
void install_examples(FakeServices& services) {
  services.folder = kProgramFolder;
  for (const UiLanguage& language : kUiLanguages) {
    const std::string_view subfolder = examples_subfolder(language);
    const std::string installed = kInstalled + (subfolder.empty() ? "" : "/" + std::string(subfolder));
    std::vector<std::string_view> names;
    for (const ExampleExperiment& example : kExampleExperiments) names.push_back(example.file_name);
    for (const ExampleLesson& lesson : kExampleLessons) names.push_back(lesson.file_name);
    for (const std::string_view name : names)
      services.files[installed + "/" + std::string(name)] =
          test_support::read_file_bytes(test_support::committed_examples(language) + "/" + std::string(name));
  }
}

std::size_t example_index(std::string_view file_name) {
  for (std::size_t i = 0; i < kExampleExperiments.size(); ++i)
    if (kExampleExperiments[i].file_name == file_name) return i;
  ADD_FAILURE() << "no example " << file_name;
  return 0;
}

struct Examples : ::testing::Test {
  AppState state;
  FakeServices services;
  RecordingControls controls;
  AppContext context{state, services, controls};
  FakeInstrumentWindows windows{context};

  Examples() { install_examples(services); }
  const ComponentRecord* part(const std::string& name) const {
    for (const ComponentRecord& c : state.experiment_components)
      if (c.name == name) return &c;
    return nullptr;
  }
};

// The program run from the build tree finds them by the installed program's
// path, which the build tree has beside it.
TEST(ExamplesFolder, TheBuiltProgramFindsEveryExample) {
  FakeServices services;
  services.folder = std::filesystem::path(AMPELUNE_PROGRAM).parent_path().string();
  for (const ExampleExperiment& example : kExampleExperiments) {
    const std::string name(example.file_name);
    const std::string committed = test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + name);
    ASSERT_FALSE(committed.empty()) << name;
    EXPECT_TRUE(test_support::read_file_bytes(examples_folder(services) + "/" + name) == committed) << name;
  }
}

// Every other language has every example: the Chinese experiment, part for
// part and wire for wire, with a note of its own in that language.
TEST(ExamplesFolder, EachLanguageHasEveryExampleWithANoteOfItsOwn) {
  for (const UiLanguage& language : kUiLanguages) {
    if (examples_subfolder(language).empty()) continue;
    SCOPED_TRACE(language.option);
    for (const ExampleExperiment& example : kExampleExperiments) {
      const std::string name(example.file_name);
      SCOPED_TRACE(name);
      const std::string chinese =
          test_support::read_file_bytes(test_support::committed_examples(kUiLanguages[0]) + "/" + name);
      const std::string own =
          test_support::read_file_bytes(test_support::committed_examples(language) + "/" + name);
      ASSERT_FALSE(own.empty());
      EXPECT_TRUE(test_support::with_notes_of(own, chinese) == chinese);
      const GlobalState board = test_support::read_experiment(own);
      ASSERT_EQ(board.experiment_annotations.size(), 1u);
      EXPECT_EQ(test_support::line_with_chinese(board.experiment_annotations.at(1).text), "");
      EXPECT_NE(board.experiment_annotations.at(1).text,
                test_support::read_experiment(chinese).experiment_annotations.at(1).text);
    }
  }
}

// The menus open the examples and lessons of the language the program speaks.
TEST_F(Examples, TheMenusOpenTheFilesOfTheLanguageSpoken) {
  for (const UiLanguage& language : kUiLanguages) {
    SCOPED_TRACE(language.option);
    ASSERT_TRUE(install_ui_language(language));
    const std::string folder = test_support::committed_examples(language);
    open_example(context, 0);
    const GlobalState own = test_support::read_experiment(
        test_support::read_file_bytes(folder + "/" + std::string(kExampleExperiments[0].file_name)));
    ASSERT_EQ(state.experiment_annotations.size(), 1u);
    EXPECT_EQ(state.experiment_annotations.at(1).text, own.experiment_annotations.at(1).text);
    open_example_lesson(context, 0);
    ASSERT_TRUE(state.lesson_progress.lesson);
    EXPECT_EQ(state.lesson_progress.lesson->title, ui_text("Examples", kExampleLessons[0].title));
  }
  EXPECT_TRUE(services.message_boxes.empty());
  install_ui_language(*ui_language_option("zh"));
}

// What a meter or part shows once the example is opened and computed.
enum class Shows { Current, Voltage, Ohms, State, ShortCircuit };

struct Reading {
  const char* file;
  const char* part;
  Shows shows;
  double expected;
  double tolerance;  // half the smallest division of the scale it is read on
};

// Every example's source is 6 V without internal resistance unless noted.
constexpr Reading kReadings[] = {
    // 10 Ω lamp at its rated 6 V: normal brightness (class 3).
    {"01_lamp_and_switch.aie", "电灯1", Shows::State, 3, 0},
    // Two 10 Ω lamps in series: 6 / 20 = 0.3 A on the 0.6 A range; 3 V each, dim (class 1).
    {"02_series_lamps.aie", "理想电流表1", Shows::Current, 0.3, 0.01},
    {"02_series_lamps.aie", "电灯1", Shows::State, 1, 0},
    {"02_series_lamps.aie", "电灯2", Shows::State, 1, 0},
    // Two 10 Ω lamps in parallel: 6 / 10 × 2 = 1.2 A on the 3 A range; each at 6 V.
    {"03_parallel_lamps.aie", "理想电流表1", Shows::Current, 1.2, 0.05},
    {"03_parallel_lamps.aie", "电灯2", Shows::State, 3, 0},
    // 10 Ω + 20 Ω: 6 / 30 = 0.2 A; across the 20 Ω, 0.2 × 20 = 4 V on the 15 V range.
    {"04_current_and_voltage.aie", "理想电流表1", Shows::Current, 0.2, 0.01},
    {"04_current_and_voltage.aie", "理想电压表1", Shows::Voltage, 4, 0.25},
    // Rheostat at 40 % of 50 Ω = 20 Ω, plus 10 Ω: 6 / 30 = 0.2 A; 0.2 × 10 = 2 V on the 3 V range.
    {"05_ohms_law.aie", "理想电流表1", Shows::Current, 0.2, 0.01},
    {"05_ohms_law.aie", "理想电压表1", Shows::Voltage, 2, 0.05},
    // Hidden 15 Ω alone: 6 / 15 = 0.4 A, and the whole 6 V across it.
    {"06_voltammetric_resistance.aie", "理想电流表1", Shows::Current, 0.4, 0.01},
    {"06_voltammetric_resistance.aie", "理想电压表1", Shows::Voltage, 6, 0.25},
    // Slider at 80 %: the lamp's 10 Ω beside 40 Ω is 8 Ω, in series with the other 10 Ω:
    // 6 × 8 / 18 = 2.67 V, a dim lamp (class 1: up to 3 V).
    {"07_potentiometer.aie", "理想电压表1", Shows::Voltage, 2.667, 0.25},
    {"07_potentiometer.aie", "电灯1", Shows::State, 1, 0},
    // Nickel-chromium, 50 cm of 0.5 mm: 0.5 × 1e-6 / (π × 0.25e-6 / 4) = 2.546 Ω; with 5 Ω,
    // 6 / 7.546 = 0.795 A on the 3 A range.
    {"08_wire_length.aie", "理想电流表1", Shows::Current, 0.795, 0.05},
    // One cell, 1.5 V, through 1000 Ω: 1.5 mA, half the 3 mA scale.
    {"09_galvanometer.aie", "理想电流计1", Shows::Current, 0.0015, 0.00005},
    // The probes across a 150 Ω resistor on the "×10" range: 15 on the scale.
    {"10_multimeter_ohms.aie", "多用表1", Shows::Ohms, 150, 5},
    // Flasks of 5 Ω and 10 Ω in series: 6 / 15 = 0.4 A on the 0.6 A range.
    {"11_electric_heating.aie", "理想电流表1", Shows::Current, 0.4, 0.01},
    // Motor 18 Ω and bell 5 Ω in parallel: 6 / 18 + 6 / 5 = 1.533 A on the 3 A range;
    // the bell rings (6 V is above 2/3 of its 3 V), the motor turns at full speed (step 1).
    {"12_motor_and_bell.aie", "理想电流表1", Shows::Current, 1.533, 0.05},
    {"12_motor_and_bell.aie", "电铃1", Shows::State, 1, 0},
    {"12_motor_and_bell.aie", "电动机1", Shows::State, 1, 0},
    // Both double-throw switches on their left contacts: the lamp is on at 6 V.
    {"13_staircase_light.aie", "电灯1", Shows::State, 3, 0},
    // 10 / 20 = 15 / 30: the bridge is balanced and the galvanometer reads nothing.
    {"14_wheatstone_bridge.aie", "理想电流计1", Shows::Current, 0, 0.00005},
    // The closed second switch joins the source's posts.
    {"15_short_circuit.aie", "", Shows::ShortCircuit, 1, 0},
};

double shown(const AppState& state, const ComponentRecord* c, Shows shows) {
  switch (shows) {
    case Shows::Current:
      return c->current;
    case Shows::Voltage:
      return c->voltage;
    case Shows::Ohms:
      return c->multimeter_reading;
    case Shows::State:
      return c->word4;
    case Shows::ShortCircuit:
      break;
  }
  return state.short_circuit ? 1 : 0;
}

TEST_F(Examples, EachShowsWhatItsNotePromises) {
  for (const Reading& reading : kReadings) {
    SCOPED_TRACE(std::string(reading.file) + " " + reading.part);
    open_example(context, example_index(reading.file));
    const ComponentRecord* c = reading.shows == Shows::ShortCircuit ? nullptr : part(reading.part);
    if (reading.shows != Shows::ShortCircuit) {
      ASSERT_NE(c, nullptr);
    }
    EXPECT_NEAR(shown(state, c, reading.shows), reading.expected, reading.tolerance);
  }
}

TEST_F(Examples, EachOpensComputesAndCarriesItsNote) {
  std::set<std::string> read;
  for (const Reading& reading : kReadings) read.insert(reading.file);
  for (std::size_t i = 0; i < kExampleExperiments.size(); ++i) {
    const std::string file(kExampleExperiments[i].file_name);
    SCOPED_TRACE(file);
    open_example(context, i);
    EXPECT_FALSE(state.experiment_components.empty());
    EXPECT_EQ(state.experiment_annotations.size(), 1u);
    EXPECT_NE(state.circuit_message, CircuitMessage::TooComplex);
    EXPECT_NE(state.circuit_message, CircuitMessage::ProbesTooComplex);
    EXPECT_TRUE(read.contains(file)) << "no reading checked";
  }
  EXPECT_TRUE(services.message_boxes.empty());
}

TEST_F(Examples, OpensUntitledAfterTheUnsavedQuestion) {
  open_example(context, 0);
  const int moved_to = state.experiment_components.at(1).x += 10;  // an edit
  services.answers.push_back(MessageAnswer::Cancel);
  open_example(context, 1);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "当前实验已修改，是否保存？");
  EXPECT_EQ(state.experiment_components.at(1).x, moved_to);  // cancelled: the edit stays

  services.answers.push_back(MessageAnswer::No);
  open_example(context, 1);
  EXPECT_FALSE(has_unsaved_changes(state, Board::Experiment));
  // Saving asks where: the example's own file is never the target.
  const std::string installed =
      services.files.at(kInstalled + "/" + std::string(kExampleExperiments[1].file_name));
  services.dialog_answers.push_back("/home/pupil/mine.aie");
  EXPECT_EQ(save_circuit_file(context, Board::Experiment), 1);
  EXPECT_EQ(services.file_dialogs.back().type, FileDialogType::Save);
  EXPECT_TRUE(services.files.at(kInstalled + "/" + std::string(kExampleExperiments[1].file_name)) ==
              installed);
  EXPECT_TRUE(services.files.contains("/home/pupil/mine.aie"));
}

TEST(ExampleMenu, ListsTheTitlesBeforeQuittingAndOpensTheChosenOne) {
  AppState state;
  FakeServices services;
  install_examples(services);
  MainWindow window{state, services};
  window.initialise();
  auto* file_menu = window.findChild<QMenu*>(QStringLiteral("file_menu"));
  ASSERT_NE(file_menu, nullptr);
  // The file menu ends: separator, the examples, the one lesson menu (its
  // commands, then the lessons that come with the program), separator, "退出程序".
  const QList<QAction*> items = file_menu->actions();
  ASSERT_GE(items.size(), 5);
  const auto from_end = [&](qsizetype k) { return items[items.size() - k]; };
  EXPECT_TRUE(from_end(5)->isSeparator());
  EXPECT_TRUE(from_end(2)->isSeparator());
  EXPECT_EQ(from_end(1)->objectName(), QStringLiteral("quit_program"));
  QMenu* lessons = from_end(3)->menu();
  ASSERT_NE(lessons, nullptr);
  EXPECT_EQ(lessons->title(), QStringLiteral("课堂"));
  const QList<QAction*> lesson_items = lessons->actions();
  ASSERT_EQ(lesson_items.size(), static_cast<qsizetype>(5 + 1 + kExampleLessons.size()));
  EXPECT_TRUE(lesson_items[5]->isSeparator());
  for (std::size_t i = 0; i < kExampleLessons.size(); ++i)
    EXPECT_EQ(lesson_items[static_cast<qsizetype>(6 + i)]->text().toStdString(), kExampleLessons[i].title);
  QMenu* examples = from_end(4)->menu();
  ASSERT_NE(examples, nullptr);
  EXPECT_EQ(examples->title(), QStringLiteral("示例实验"));
  ASSERT_EQ(examples->actions().size(), static_cast<qsizetype>(kExampleExperiments.size()));
  for (std::size_t i = 0; i < kExampleExperiments.size(); ++i)
    EXPECT_EQ(examples->actions()[static_cast<qsizetype>(i)]->text().toStdString(),
              kExampleExperiments[i].title);

  examples->actions()[2]->trigger();
  EXPECT_EQ(state.experiment_annotations.size(), 1u);
  EXPECT_EQ(state.experiment_components.size(), 5u);  // source, switch, two lamps, ammeter
  EXPECT_TRUE(services.file_dialogs.empty());
  EXPECT_TRUE(services.message_boxes.empty());
}

}  // namespace
}  // namespace amp
