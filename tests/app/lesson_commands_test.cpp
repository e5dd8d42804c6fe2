// Making a lesson over the experiment, saving it, opening it for a pupil and
// meeting its tasks; lessons that cannot be read leave the board as it was.

#include "app/lesson_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/edit_commands.h"
#include "app/example_menu.h"
#include "app/file_commands.h"
#include "editing/experiment_move.h"
#include "editing/placing.h"
#include "lesson/example_lessons.h"
#include "lesson/lesson_warnings.h"
#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "model/component_factory.h"
#include "model/example_experiments.h"
#include "platform/lesson_file.h"
#include "recording_controls.h"
#include "support/damaged_files.h"
#include "support/fake_instrument_windows.h"
#include "support/fake_services.h"
#include "view/experiment_renderer.h"
#include "view/hint_text.h"
#include "view/lesson_marks.h"

namespace amp {
namespace {

struct Lessons : ::testing::Test {
  AppState state;
  test_support::FakeServices services;
  test_support::RecordingControls controls;
  AppContext context{state, services, controls};
  test_support::FakeInstrumentWindows windows{context};

  Lessons() {
    // 电源1 → 开关1 (open) → 电灯1 → back.
    for (const char* key : {"电源", "开关", "电灯"})
      state.experiment_components.push_back(
          create_component_record(state, services.random(), key, Board::Experiment, 1, 100, 100));
    for (const auto& [a, b] : {std::pair{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}}) {
      WireRecord wire;
      wire.points = {{10, 20}, {30, 40}};
      wire.end_a = a;
      wire.end_b = b;
      state.experiment_wires.push_back(wire);
    }
    mark_saved(state, Board::Experiment);
  }
  std::string text() const { return build_circuit_text(state, Board::Experiment); }
};

// What the editor gives back: the lesson it was handed with a title, a lock and two tasks.
std::optional<Lesson> two_tasks(const Lesson& lesson) {
  Lesson edited = lesson;
  edited.title = "开灯";
  edited.locks.wires = true;
  edited.tasks = {{"闭合开关S1", {CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}},
                  {"使电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}}};
  return edited;
}

// The same under the parts lock as well.
std::optional<Lesson> locked(const Lesson& lesson) {
  std::optional<Lesson> edited = two_tasks(lesson);
  edited->locks.parts = true;
  return edited;
}

TEST_F(Lessons, AreMadeSavedOpenedAndMet) {
  edit_new_lesson(context, two_tasks);
  services.dialog_answers.push_back("/class/开灯.ail");
  ASSERT_TRUE(save_lesson(context, two_tasks));
  const std::string experiment = text();

  state.experiment_components.clear();  // the teacher goes on with something else
  state.experiment_wires.clear();
  mark_saved(state, Board::Experiment);
  ASSERT_TRUE(open_lesson_at(context, "/class/开灯.ail"));
  EXPECT_EQ(text(), experiment);
  EXPECT_TRUE(state.experiment_file_path.empty());  // the pupil saves his own file
  ASSERT_TRUE(state.lesson_progress.lesson);
  EXPECT_TRUE(state.lesson_progress.lesson->locks.wires);
  EXPECT_EQ(lesson_task_lines(state.lesson_progress),
            (std::vector<std::string>{"✗ 闭合开关S1", "✗ 使电灯L1发光"}));
  EXPECT_GT(controls.lesson_tasks_shown, 0);

  state.experiment_components.at(2).word4 = 1;  // the switch closed
  recompute_experiment(context);
  settle_edits(context);
  EXPECT_EQ(lesson_task_lines(state.lesson_progress),
            (std::vector<std::string>{"✓ 闭合开关S1", "✓ 使电灯L1发光"}));
  ASSERT_FALSE(services.message_boxes.empty());
  EXPECT_EQ(services.message_boxes.back().text, kAllTasksMetText);
  const std::size_t told = services.message_boxes.size();
  state.experiment_components.at(3).x += 10;
  settle_edits(context);
  EXPECT_EQ(services.message_boxes.size(), told);  // said once

  close_lesson(context);
  EXPECT_FALSE(state.lesson_progress.lesson);
}

// Under the parts lock the hint box does not explain how to place parts,
// which every click would refuse: it says to use the parts there are. The
// lesson closed, placing is explained again.
TEST_F(Lessons, UnderThePartsLockTheHintBoxSaysNothingOfPlacing) {
  state.experiment_wires.clear();  // the pupil is to wire the lesson's parts
  mark_saved(state, Board::Experiment);
  const auto parts_locked = [](const Lesson& lesson) {
    std::optional<Lesson> edited = lesson;
    edited->title = "连电路";
    edited->locks.parts = true;
    edited->tasks = {{"使电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}}};
    return edited;
  };
  edit_new_lesson(context, parts_locked);
  services.dialog_answers.push_back("/class/连电路.ail");
  ASSERT_TRUE(save_lesson(context, parts_locked));
  ASSERT_TRUE(open_lesson_at(context, "/class/连电路.ail"));
  EXPECT_EQ(state.hint_box_written, kLockedPartsHelpText);
  handle_experiment_move(context, 10, 10);  // the pointer over the area shows the help again
  EXPECT_EQ(state.hint_box_written, kLockedPartsHelpText);
  close_lesson(context);
  EXPECT_EQ(state.hint_box_written, kPlacementHelpText);
}

// A lesson that cannot be written says why and, as the experiment's file
// does, offers another name: declined, nothing is saved; accepted, the
// dialog comes back and the lesson goes where the user then says.
TEST_F(Lessons, AFailedSaveSaysWhyAndOffersAnotherName) {
  state.last_file_folder = "/home/t";
  edit_new_lesson(context, two_tasks);
  const std::string question = std::string("无法保存课堂任务文件：/class/开灯.ail\r\n") +
                               services.kWriteFailure + "\r\n要另存为其他文件吗？";
  services.fail_writes = true;
  services.dialog_answers.push_back("/class/开灯.ail");
  EXPECT_FALSE(save_lesson(context, two_tasks));
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes.back().text, question);
  EXPECT_EQ(services.message_boxes.back().buttons, MessageButtons::YesNo);
  EXPECT_EQ(services.file_dialogs.size(), 1u);
  EXPECT_EQ(state.last_file_folder, "/home/t") << "not the folder the save failed in";

  services.dialog_answers = {"/class/开灯.ail", "/home/t/开灯.ail"};
  services.on_message_box = [this](const test_support::MessageBoxCall&) {
    services.fail_writes = false;  // the other folder takes it
    return MessageAnswer::Yes;
  };
  EXPECT_TRUE(save_lesson(context, two_tasks));
  ASSERT_EQ(services.file_dialogs.size(), 3u);
  // It comes back where it opened, with the name typed.
  EXPECT_EQ(services.file_dialogs[2].folder, "/home/t");
  EXPECT_EQ(services.file_dialogs[2].name, "开灯.ail");
  EXPECT_EQ(services.message_boxes.back().text, question);
  EXPECT_TRUE(services.files.count("/home/t/开灯.ail"));
  EXPECT_EQ(state.lesson_draft_saved_to, "/home/t/开灯.ail");
}

TEST_F(Lessons, ALessonThatCannotBeReadLeavesTheBoardAsItWas) {
  edit_new_lesson(context, two_tasks);
  services.dialog_answers.push_back("/class/good.ail");
  ASSERT_TRUE(save_lesson(context, two_tasks));
  const std::string good = services.files.at("/class/good.ail");
  const std::string version = "\"version\": 2";
  std::string newer = good;
  newer.replace(newer.find(version), version.size(), "\"version\": 7");
  const std::string part = "\"part\": \"开关1\"";
  std::string extra = good;  // a key no writer writes
  extra.replace(extra.find(part), part.size(), part + ", \"Part\": \"电灯1\"");
  const struct {
    const char* file;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"/class/cut.ail", good.substr(0, good.size() / 3), "课堂任务文件已损坏或不完整。"},
      {"/class/text.ail", "电路", "这不是课堂任务文件。"},
      {"/class/newer.ail", newer, "课堂任务文件的版本不受本程序支持：7"},
      {"/class/extra.ail", extra, "课堂任务文件已损坏或不完整。"},
  };
  state.experiment_components.at(3).word4 = 2;  // the board as the user left it
  const std::string before = text();
  for (const auto& c : cases) {
    services.files[c.file] = c.bytes;
    EXPECT_FALSE(open_lesson_at(context, c.file)) << c.file;
    EXPECT_EQ(text(), before) << c.file;
    EXPECT_FALSE(state.lesson_progress.lesson) << c.file;
    EXPECT_EQ(services.message_boxes.back().text,
              std::string("无法打开课堂任务文件：") + c.file + "\n" + c.reason);
  }
}

// A lesson whose experiment reads only in part opens as a plain experiment:
// its locks would keep the pupil from putting back what is missing.
TEST_F(Lessons, ALessonWhoseExperimentReadsInPartOpensWithoutItsLocks) {
  Lesson lesson = *locked({});
  lesson.experiment = test_support::inserted_after_first_record(
      circuit_file_bytes(state, Board::Experiment, kDefaultFileKey), std::string_view("\0", 1));
  services.files["/class/part.ail"] = lesson_file_bytes(lesson);
  EXPECT_TRUE(open_lesson_at(context, "/class/part.ail"));
  EXPECT_FALSE(state.lesson_progress.lesson);
  EXPECT_EQ(services.message_boxes.back().text, ui_text("Lesson", kLessonReadInPartMessage));
}

// A lesson past its size limit is refused as too large, as an experiment is,
// without reading further.
TEST_F(Lessons, ALessonPastItsLimitIsTooLarge) {
  services.files["/class/huge.ail"] = std::string(kMaxLessonFileSize + 1, ' ');
  EXPECT_FALSE(open_lesson_at(context, "/class/huge.ail"));
  EXPECT_EQ(services.message_boxes.back().text, "文件太大（超过24MB），无法打开：/class/huge.ail");
}

// A lesson holds over its own experiment only: a new board ends it, with its
// locks and its panel, and a lesson opened next replaces it. 打开 opens a
// lesson file as a lesson.
TEST_F(Lessons, EndWithTheirExperimentAndOpenFromTheOpenCommand) {
  edit_new_lesson(context, locked);
  services.dialog_answers.push_back("/class/开灯.ail");
  ASSERT_TRUE(save_lesson(context, locked));
  const std::string experiment = circuit_file_bytes(state, Board::Experiment, kDefaultFileKey);
  services.files["/lab/other.aie"] = experiment;
  services.files[examples_folder(services) + "/" + std::string(kExampleExperiments.at(0).file_name)] =
      experiment;
  const struct {
    const char* gesture;
    std::function<void()> act;
  } endings[] = {
      {"开始", [&] { new_experiment(context); }},  // what 开始 does once the old board is settled
      {"打开",
       [&] {
         services.dialog_answers.push_back("/lab/other.aie");
         open_circuit_file(context, Board::Experiment);
       }},
      {"示例实验", [&] { open_example(context, 0); }},
  };
  for (const auto& [gesture, act] : endings) {
    services.dialog_answers.push_back("/class/开灯.ail");
    open_circuit_file(context, Board::Experiment);
    ASSERT_TRUE(state.lesson_progress.lesson) << gesture;
    EXPECT_EQ(state.lesson_progress.lesson->title, "开灯");
    EXPECT_TRUE(state.experiment_file_path.empty());
    EXPECT_NE(services.file_dialogs.back().filter.find("*.ail"), std::string::npos);

    const int shown = controls.lesson_tasks_shown;
    act();
    EXPECT_FALSE(state.lesson_progress.lesson) << gesture;
    EXPECT_TRUE(lesson_task_lines(state.lesson_progress).empty()) << gesture;
    EXPECT_GT(controls.lesson_tasks_shown, shown) << gesture;  // the panel goes
    const std::size_t parts = state.experiment_components.size();
    place_component(context, Kind::Lamp, 400, 300);  // no lock holds any more
    EXPECT_EQ(state.experiment_components.size(), parts + 1) << gesture;
    mark_saved(state, Board::Experiment);
  }
  EXPECT_TRUE(services.message_boxes.empty());

  Lesson second = *locked(Lesson{});
  second.title = "第二课";
  second.experiment = experiment;
  services.files["/class/second.ail"] = lesson_file_bytes(second);
  ASSERT_TRUE(open_lesson_at(context, "/class/开灯.ail"));
  ASSERT_TRUE(open_lesson_at(context, "/class/second.ail"));
  EXPECT_EQ(state.lesson_progress.lesson->title, "第二课");
}

// The teacher makes an open lesson again: its title, locks and tasks start the
// editor, its locks give way to the draft the panel shows, the experiment
// changes and the lesson is saved over it. A new board drops the draft.
TEST_F(Lessons, AnOpenLessonIsMadeAgainOverItsChangedExperiment) {
  edit_new_lesson(context, locked);
  // No lock holds over a draft: the panel lists none.
  const LessonPanelText draft{
      "开灯",
      {},
      {{"• 闭合开关S1", TaskMark::Draft, "闭合开关S1"}, {"• 使电灯L1发光", TaskMark::Draft, "使电灯L1发光"}},
      std::string(kUnsavedDraftText)};
  EXPECT_EQ(lesson_panel_text(state), draft);
  const std::vector<std::string> locks{"不能添加或删除元件", "不能改动导线"};
  services.dialog_answers.push_back("/class/开灯.ail");
  ASSERT_TRUE(save_lesson(context, locked));
  EXPECT_EQ(lesson_panel_text(state)->status, "草稿：已保存为 /class/开灯.ail");

  ASSERT_TRUE(open_lesson_at(context, "/class/开灯.ail"));
  EXPECT_FALSE(state.lesson_draft);
  EXPECT_EQ(lesson_panel_text(state),
            (LessonPanelText{"开灯",
                             locks,
                             {{"✗ 闭合开关S1", TaskMark::Unmet, "闭合开关S1：未完成"},
                              {"✗ 使电灯L1发光", TaskMark::Unmet, "使电灯L1发光：未完成"}},
                             ""}));

  Lesson started;
  edit_new_lesson(context, [&started](const Lesson& lesson) {
    started = lesson;
    Lesson renamed = lesson;
    renamed.title = "开灯（二）";
    return std::optional<Lesson>(renamed);
  });
  EXPECT_EQ(started.title, "开灯");
  EXPECT_EQ(started.tasks.size(), 2u);
  EXPECT_FALSE(state.lesson_progress.lesson);
  // The panel says the draft took the lesson's place, its locks gone.
  EXPECT_EQ(lesson_panel_text(state),
            (LessonPanelText{"开灯（二）",
                             {"草稿取代了课堂任务“开灯”：它的锁定不再有效，任务不再打勾。"},
                             {{"• 闭合开关S1", TaskMark::Draft, "闭合开关S1"},
                              {"• 使电灯L1发光", TaskMark::Draft, "使电灯L1发光"}},
                             std::string(kUnsavedDraftText)}));
  place_component(context, Kind::Lamp, 400, 300);  // the parts lock gave way
  ASSERT_EQ(state.experiment_components.size(), 4u);

  services.dialog_answers.push_back("/class/开灯.ail");
  ASSERT_TRUE(save_lesson(context, locked));
  ASSERT_TRUE(open_lesson_at(context, "/class/开灯.ail"));
  EXPECT_EQ(state.lesson_progress.lesson->title, "开灯（二）");
  EXPECT_EQ(state.experiment_components.size(), 4u);

  edit_new_lesson(context, two_tasks);
  new_experiment(context);
  EXPECT_FALSE(state.lesson_draft);
  EXPECT_FALSE(lesson_panel_text(state));
}

// Saving a lesson whose tasks are all met already, that names a part no
// longer on the board or that its locks keep out of reach asks first; 否
// writes nothing.
TEST_F(Lessons, SavingWarnsOfASlipAndAsks) {
  const auto made = [](std::vector<LessonTask> tasks, LessonLocks locks) {
    return [tasks, locks](const Lesson& lesson) {
      std::optional<Lesson> edited = lesson;
      edited->title = "开灯";
      edited->tasks = tasks;
      edited->locks = locks;
      return edited;
    };
  };
  const LessonTask open{"断开开关S1", {CheckKind::SwitchOpen, "开关1", "", 0, 0, "", 0}};
  const LessonTask lit{"使电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}};
  const LessonTask gone{"使电灯L2发光", {CheckKind::LampLit, "电灯2", "", 0, 0, "", 0}};
  const LessonTask two{"接两盏灯", {CheckKind::AtLeast, "", "", 0, 0, "电灯", 2}};
  LessonLocks no_adding;
  no_adding.parts = true;
  const struct {
    const char* lesson;
    std::vector<LessonTask> tasks;
    LessonLocks locks;
    const char* question;  // nothing asked for none
  } cases[] = {
      {"met at the start", {open}, {}, "实验现在就已完成全部任务，学生无事可做。\n仍要保存吗？"},
      {"a part gone", {lit, gone}, {}, "这些任务所说的元件不在实验中：“使电灯L2发光”\n仍要保存吗？"},
      {"out of reach under its locks",
       {lit, two},
       no_adding,
       "学生在本课堂任务的限制下无法完成这些任务：“接两盏灯”\n仍要保存吗？"},
      {"nothing amiss", {open, lit}, no_adding, nullptr},
  };
  for (const auto& c : cases) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
      state.lesson_draft.reset();
      services.files.clear();
      services.message_boxes.clear();
      services.answers = {answer};
      services.dialog_answers = {"/class/开灯.ail"};
      const bool saved = save_lesson(context, made(c.tasks, c.locks));
      if (c.question == nullptr) {
        EXPECT_TRUE(services.message_boxes.empty()) << c.lesson;
        EXPECT_TRUE(saved) << c.lesson;
        continue;
      }
      ASSERT_EQ(services.message_boxes.size(), 1u) << c.lesson;
      EXPECT_EQ(services.message_boxes[0].text, c.question);
      EXPECT_EQ(services.message_boxes[0].buttons, MessageButtons::YesNo);
      EXPECT_EQ(saved, answer == MessageAnswer::Yes) << c.lesson;
      EXPECT_EQ(services.files.contains("/class/开灯.ail"), saved) << c.lesson;
    }
  }
}

// A lesson that names a part its experiment lacks says so, and opens.
TEST_F(Lessons, OpeningALessonThatNamesAMissingPartSaysSo) {
  Lesson lesson = *two_tasks(Lesson{});
  lesson.tasks.push_back({"L1与L3串联", {CheckKind::InSeries, "电灯1", "电灯3", 0, 0, "", 0}});
  lesson.experiment = circuit_file_bytes(state, Board::Experiment, kDefaultFileKey);
  services.files["/class/old.ail"] = lesson_file_bytes(lesson);
  ASSERT_TRUE(open_lesson_at(context, "/class/old.ail"));
  ASSERT_TRUE(state.lesson_progress.lesson);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "这些任务所说的元件不在实验中：“L1与L3串联”");
}

// A lesson being made is asked about before anything drops it unsaved, as
// the experiment is: 取消, or 是 with a save that does not happen, keeps the
// draft and the board; 是 with a save goes on after it; 否 drops it.
TEST_F(Lessons, AnUnsavedDraftIsAskedAboutBeforeItGoes) {
  const ExperimentRecords board = state.experiment_records();
  const std::string experiment = circuit_file_bytes(state, Board::Experiment, kDefaultFileKey);
  Lesson other = *two_tasks(Lesson{});
  other.title = "另一课";
  other.experiment = experiment;
  services.files["/lab/other.aie"] = experiment;
  services.files["/class/other.ail"] = lesson_file_bytes(other);
  services.files[examples_folder(services) + "/" + std::string(kExampleExperiments.at(0).file_name)] =
      experiment;
  services.files[examples_folder(services) + "/" + std::string(kExampleLessons.at(0).file_name)] =
      lesson_file_bytes(other);
  bool quits = false;
  const struct {
    const char* gesture;
    const char* chosen;  // what its own dialog chooses, after the lesson's save dialog
    std::function<void()> act;
  } gestures[] = {
      // What 开始 does before it chooses the source on the emptied board.
      {"开始", nullptr,
       [&] {
         if (settle_unsaved_experiment(context)) new_experiment(context);
       }},
      {"打开", "/lab/other.aie", [&] { open_circuit_file(context, Board::Experiment); }},
      {"示例实验", nullptr, [&] { open_example(context, 0); }},
      {"打开课堂任务", "/class/other.ail", [&] { open_lesson(context); }},
      {"示例课堂任务", nullptr, [&] { open_example_lesson(context, 0); }},
      {"关闭课堂任务", nullptr, [&] { close_lesson_after_asking(context); }},
      // What closing the window asks before it closes with all in it.
      {"退出", nullptr, [&] { quits = settle_unsaved_experiment(context, Settling::Close); }},
  };
  for (const auto& [gesture, chosen, act] : gestures) {
    const std::string path = std::string("/class/") + gesture + ".ail";
    const struct {
      MessageAnswer answer;
      std::optional<std::string> saved_to;  // the save dialog's choice
      bool goes_on;
    } answers[] = {
        {MessageAnswer::Cancel, std::nullopt, false},
        {MessageAnswer::Yes, std::nullopt, false},  // the save dialog cancelled
        {MessageAnswer::Yes, path, true},
        {MessageAnswer::No, std::nullopt, true},
    };
    for (const auto& [answer, saved_to, goes_on] : answers) {
      state.experiment_records() = board;  // as before the gesture before
      edit_new_lesson(context, two_tasks);
      state.lesson_draft_saved_to.clear();
      mark_saved(state, Board::Experiment);
      const std::string before = text();
      services.message_boxes.clear();
      services.files.erase(path);
      services.answers = {answer};
      services.dialog_answers.clear();
      if (answer == MessageAnswer::Yes) services.dialog_answers.push_back(saved_to);
      if (chosen != nullptr) services.dialog_answers.push_back(chosen);
      act();
      ASSERT_FALSE(services.message_boxes.empty()) << gesture;
      EXPECT_EQ(services.message_boxes[0].text, "课堂任务草稿尚未保存，是否保存？") << gesture;
      EXPECT_EQ(services.message_boxes[0].buttons, MessageButtons::YesNoCancel) << gesture;
      EXPECT_EQ(services.files.contains(path), saved_to.has_value()) << gesture;
      if (std::string_view(gesture) == "退出") {
        EXPECT_EQ(quits, goes_on);
        continue;
      }
      EXPECT_EQ(state.lesson_draft.has_value(), !goes_on) << gesture;
      if (!goes_on) {
        EXPECT_EQ(text(), before) << gesture;
      }
    }
  }
}

// A draft saved and then changed on the board is unsaved again: its file
// holds the board as it was. The panel says so, and the way out asks about
// the lesson as well as the experiment; a gesture that changes nothing
// leaves it saved.
TEST_F(Lessons, ADraftSavedAndThenChangedIsAskedAboutAgain) {
  edit_new_lesson(context, two_tasks);
  services.dialog_answers.push_back("/class/开灯.ail");
  ASSERT_TRUE(save_lesson(context, two_tasks));
  settle_edits(context);
  EXPECT_EQ(lesson_panel_text(state)->status, "草稿：已保存为 /class/开灯.ail");
  const int shown = controls.lesson_tasks_shown;
  state.experiment_components.at(2).word4 = 1;  // S1 closed, as its double click does
  recompute_experiment(context);
  settle_edits(context);
  EXPECT_EQ(lesson_panel_text(state)->status, kUnsavedDraftText);
  EXPECT_GT(controls.lesson_tasks_shown, shown);
  services.message_boxes.clear();
  services.answers = {MessageAnswer::No, MessageAnswer::No};
  EXPECT_TRUE(settle_unsaved_experiment(context, Settling::Close));
  ASSERT_EQ(services.message_boxes.size(), 2u);
  EXPECT_EQ(services.message_boxes[1].text, "课堂任务草稿尚未保存，是否保存？");
}

// The board changed since the tasks were made, a task the editor now
// refuses is not saved: the file's reader would refuse it.
TEST_F(Lessons, ALessonTheEditorNowRefusesIsNotSaved) {
  state.experiment_components.push_back(
      create_component_record(state, services.random(), "流表单", Board::Experiment, 1, 300, 100));
  state.experiment_components.back().word12 = 3.0;
  const auto reading = [](const Lesson& lesson) {
    std::optional<Lesson> edited = lesson;
    edited->title = "读电流";
    edited->tasks = {{"电流在1A与2A之间", {CheckKind::Reading, "电流表1", "", 1.0, 2.0, "", 0}}};
    return edited;
  };
  edit_new_lesson(context, reading);
  state.experiment_components.back().word12 = 0.6;  // its range changed after
  services.answers = {MessageAnswer::Yes};          // any warning
  services.dialog_answers = {"/class/读电流.ail"};
  EXPECT_FALSE(save_lesson(context, reading));
  EXPECT_TRUE(services.files.empty());
  EXPECT_TRUE(services.file_dialogs.empty());
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_TRUE(services.message_boxes[0].text.starts_with("无法保存课堂任务："))
      << services.message_boxes[0].text;
}

}  // namespace
}  // namespace amp
