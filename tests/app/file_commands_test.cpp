#include "app/file_commands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>

#include "app/lesson_commands.h"
#include "compute/compute_circuit.h"
#include "drawboard/drawboard_window.h"
#include "model/board_edits.h"
#include "model/circuit_file.h"
#include "model/circuit_text.h"
#include "model/component_factory.h"
#include "model/file_cipher.h"
#include "model/text.h"
#include "recording_controls.h"
#include "support/damaged_files.h"
#include "support/disk_services.h"
#include "support/fake_instrument_windows.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/unread_fifo.h"
#include "view/view_fixture.h"

namespace amp {
namespace {

using test_support::FakeInstrumentWindows;
using test_support::FakeServices;
using test_support::RecordingControls;

struct FileFixture : ::testing::Test {
  AppState state;
  FakeServices services;
  RecordingControls controls;
  AppContext context{state, services, controls};
  FakeInstrumentWindows windows{context};

  void place(std::string_view type_key, int x, int y) {
    const int serial = 1 + static_cast<int>(state.experiment_components.size());
    state.experiment_components.push_back(
        create_component_record(state, services.random(), type_key, Board::Experiment, serial, x, y));
  }
  // A small experiment: a source, a switch and a lamp joined by two wires.
  void build_experiment() {
    place("电源", 100, 100);
    place("开关", 300, 100);
    place("电灯", 300, 300);
    WireRecord wire;
    wire.points = {{10, 20}, {30, 40}};
    wire.colour = 255;
    wire.end_a = "电源1∧";
    wire.end_b = "开关2∧";
    state.experiment_wires.push_back(wire);
    wire.end_a = "开关2∨";
    wire.end_b = "电灯3∧";
    state.experiment_wires.push_back(wire);
    mark_saved(state, Board::Experiment);  // as if just opened: nothing to ask about
  }
  std::string save_as(const std::string& path) {
    services.dialog_answers.push_back(path);
    EXPECT_EQ(save_circuit_file_as(context, Board::Experiment), 1);
    return services.files.at(path);
  }
};

TEST_F(FileFixture, SavedExperimentOpensToTheSameCircuitText) {
  build_experiment();
  const std::string text = build_circuit_text(state, Board::Experiment);
  ASSERT_FALSE(text.empty());
  const std::string bytes = save_as("/lab/a.aie");
  EXPECT_EQ(services.file_dialogs.back().title, "保存实验文件：");
  EXPECT_EQ(services.file_dialogs.back().default_extension, "aie");
  EXPECT_EQ(services.file_dialogs.back().filter, "电路实验文件(*.aie)|*.aie");
  EXPECT_EQ(bytes, circuit_file_bytes(state, Board::Experiment, "vshtczp"));

  state.experiment_components.clear();
  state.experiment_wires.clear();
  place("电阻", 5, 5);  // whatever the board holds is replaced, once the user declines to save it
  services.dialog_answers.push_back("/lab/a.aie");
  open_circuit_file(context, Board::Experiment);
  EXPECT_EQ(services.file_dialogs.back().type, FileDialogType::Open);
  EXPECT_EQ(services.file_dialogs.back().title, "打开实验文件：");
  EXPECT_EQ(build_circuit_text(state, Board::Experiment), text);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "当前实验已修改，是否保存？");
  // Saving again gives the same bytes.
  EXPECT_EQ(save_as("/lab/b.aie"), bytes);
}

// 保存 writes a board that has a file to that file and asks nothing; a board
// without one asks, and 另存为… always asks, offering the board's name in the
// folder last used. Each board keeps its own file.
TEST_F(FileFixture, SaveWritesTheBoardsFileAndSaveAsAsks) {
  struct Case {
    Board board;
    const char* first;   // where the first save goes
    const char* second;  // where 另存为… then puts it
  };
  for (const Case& c : {Case{Board::Experiment, "/lab/one.aie", "/other/two.aie"},
                        Case{Board::Drawing, "/lab/one.aip", "/other/two.aip"}}) {
    SCOPED_TRACE(c.first);
    services.file_dialogs.clear();
    const auto edit = [&] {
      AnnotationRecord note;
      note.text = "注" + std::to_string(services.file_dialogs.size());
      state.annotations(c.board).push_back(note);
    };
    const auto written = [&] { return circuit_file_bytes(state, c.board, "vshtczp"); };

    edit();
    services.dialog_answers.push_back(c.first);
    ASSERT_EQ(save_circuit_file(context, c.board), 1);
    ASSERT_EQ(services.file_dialogs.size(), 1u) << "a board without a file asks where";
    EXPECT_EQ(services.file_dialogs[0].name, "");
    edit();
    ASSERT_EQ(save_circuit_file(context, c.board), 1);
    EXPECT_EQ(services.file_dialogs.size(), 1u) << "its file is known";
    EXPECT_EQ(services.files.at(c.first), written());
    EXPECT_FALSE(has_unsaved_changes(state, c.board));

    edit();
    services.dialog_answers.push_back(c.second);
    ASSERT_EQ(save_circuit_file_as(context, c.board), 1);
    ASSERT_EQ(services.file_dialogs.size(), 2u);
    EXPECT_EQ(services.file_dialogs[1].title, services.file_dialogs[0].title);
    EXPECT_EQ(services.file_dialogs[1].folder, "/lab");
    EXPECT_EQ(services.file_dialogs[1].name, std::string(c.first).substr(5));
    EXPECT_EQ(services.files.at(c.second), written());
    edit();
    ASSERT_EQ(save_circuit_file(context, c.board), 1);
    EXPECT_EQ(services.files.at(c.second), written()) << "from now on its file";
    EXPECT_NE(services.files.at(c.first), written());
    EXPECT_EQ(services.file_dialogs.size(), 2u);
  }
  EXPECT_EQ(state.file_path(Board::Experiment), "/other/two.aie");
  // Cancelling 另存为… writes nothing and keeps the board's file.
  ASSERT_EQ(save_circuit_file_as(context, Board::Experiment), 0);
  EXPECT_EQ(state.file_path(Board::Experiment), "/other/two.aie");
}

// Every dialog starts where the user last chose or opened a file; Ctrl+S on a
// file just opened writes it back, and the dialog of 另存为… offers its name
// (an example's, its title).
TEST_F(FileFixture, DialogsStartInTheFolderLastUsedWithTheBoardsName) {
  services.files["/class/week 1/series.aie"] = test_support::read_fixture("experiment_series.aie");
  services.dialog_answers.push_back("/class/week 1/series.aie");
  open_circuit_file(context, Board::Experiment);
  EXPECT_EQ(services.file_dialogs.back().folder, "") << "none used yet";
  ASSERT_EQ(save_circuit_file(context, Board::Experiment), 1);
  EXPECT_EQ(services.file_dialogs.size(), 1u);
  EXPECT_EQ(services.files.at("/class/week 1/series.aie"),
            circuit_file_bytes(state, Board::Experiment, "vshtczp"));

  save_circuit_file_as(context, Board::Experiment);
  EXPECT_EQ(services.file_dialogs.back().folder, "/class/week 1");
  EXPECT_EQ(services.file_dialogs.back().name, "series.aie");
  save_circuit_file(context, Board::Drawing);
  EXPECT_EQ(services.file_dialogs.back().folder, "/class/week 1");
  EXPECT_EQ(services.file_dialogs.back().name, "") << "the drawing has no name";

  state.file_path(Board::Experiment).clear();
  state.experiment_example_title = "串联电路中的电灯";
  save_circuit_file(context, Board::Experiment);
  EXPECT_EQ(services.file_dialogs.back().name, "串联电路中的电灯");
}

// Saving a file that was read only up to a record of an old version would
// lose what it holds beyond: the board takes no file from it, so 保存 asks.
TEST_F(FileFixture, AFileReadOnlyInPartIsNotSavedOverWithoutAsking) {
  const std::string text =
      "电阻1■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■0■‖"
      "电阻2■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖";
  services.files["/lab/old.aie"] = encrypt_data(utf8_to_gbk_lossy(text), "vshtczp");
  services.dialog_answers.push_back("/lab/old.aie");
  open_circuit_file(context, Board::Experiment);
  ASSERT_EQ(state.experiment_components.size(), 1u);
  EXPECT_EQ(save_circuit_file(context, Board::Experiment), 0);
  EXPECT_EQ(services.file_dialogs.size(), 2u);
  EXPECT_EQ(services.files.at("/lab/old.aie"), encrypt_data(utf8_to_gbk_lossy(text), "vshtczp"));
}

// A file whose every component record is shorter than 16 fields comes from
// a version before 3.7, and the message names the board's kind of file; it
// opens nothing, and the board stays as it was.
TEST_F(FileFixture, AFileOfAnOldVersionSaysSo) {
  build_experiment();
  const std::string before = build_circuit_text(state, Board::Experiment);
  const std::string text =
      "电阻1■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■‖"
      "电阻2■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖";
  services.files["/lab/old"] = encrypt_data(utf8_to_gbk_lossy(text), "vshtczp");
  for (const auto& [board, message] :
       {std::pair{Board::Experiment, "这是以前版本的实验文件，3.7版后不再兼容。"},
        std::pair{Board::Drawing, "这是以前版本的手绘文件，3.7版后不再兼容。"}}) {
    services.message_boxes.clear();
    services.dialog_answers.push_back("/lab/old");
    open_circuit_file(context, board);
    ASSERT_EQ(services.message_boxes.size(), 1u);
    EXPECT_EQ(services.message_boxes[0].text, message);
    EXPECT_EQ(services.message_boxes[0].title, "提示");
    EXPECT_EQ(services.message_boxes[0].buttons, MessageButtons::Ok);
  }
  EXPECT_EQ(build_circuit_text(state, Board::Experiment), before);
  EXPECT_TRUE(state.drawing_components.empty());
}

// A damaged file that still reads in part (a record skipped, bytes that are
// no GBK) opens what it can and says the file is damaged.
TEST_F(FileFixture, ADamagedFileOpensInPartAndSaysSo) {
  const std::string record = "电阻1■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■0■‖";
  const struct {
    const char* damage;
    std::string gbk;
  } cases[] = {
      {"a record skipped", utf8_to_gbk_lossy(record + "电阻2■无此元件■0■0■1■1■0■5■0■0■0■假■0■0■0■0■‖")},
      {"bytes that are no GBK", utf8_to_gbk_lossy(record) + "\xFF\xFF\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    services.message_boxes.clear();
    services.files["/lab/damaged.aie"] = encrypt_data(c.gbk, "vshtczp");
    services.dialog_answers.push_back("/lab/damaged.aie");
    open_circuit_file(context, Board::Experiment);
    ASSERT_EQ(services.message_boxes.size(), 1u);
    EXPECT_EQ(services.message_boxes[0].text, "文件已损坏，只读出了其中一部分：/lab/damaged.aie");
    ASSERT_EQ(state.experiment_components.size(), 1u);
    EXPECT_EQ(state.experiment_components.at(1).name, "电阻1");
  }
}

// The text of a file ends at its first zero byte. Zeros after the text close
// it silently; a zero with more after it is damage that would lose the rest
// (example 14 with a zero after a record's end reads 11 of its 15 records),
// and so are zeros to the end that begin inside a record, a number field
// that is not wholly a number and a record shorter than its file's others:
// the user hears so, and the board takes no file from it, so 保存 asks where
// rather than writing over what the file held beyond.
TEST_F(FileFixture, ADamagedFileIsReportedAndNeverSavedOver) {
  const std::string series = test_support::read_fixture("experiment_series.aie");
  const std::string series_text = circuit_text_of_file(series, kDefaultFileKey)->text;
  const std::string partly = "文件已损坏，只读出了其中一部分：/lab/f";
  const std::string cannot_open = "无法打开文件（文件不存在、无法读取或已损坏）：/lab/f";
  const struct {
    const char* what;
    Board board;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"a zero after a record", Board::Experiment, test_support::read_fixture("cases/zero-rec-14.aie"),
       partly},
      {"a zero inside a record", Board::Experiment, test_support::read_fixture("cases/zero-mid-14.aie"),
       partly},
      {"a zero first", Board::Experiment, test_support::read_fixture("cases/zero-text.aie"), cannot_open},
      {"zeros to the end from inside a record", Board::Experiment,
       test_support::read_fixture("cases/zero-run-in-record.aie"), partly},
      {"a number field that only starts with a number", Board::Experiment,
       test_support::read_fixture("cases/flipped-number.aie"), partly},
      {"a record that lost fields", Board::Experiment, test_support::read_fixture("cases/short-record.aie"),
       partly},
      {"a hand drawing's record that lost fields", Board::Drawing,
       test_support::inserted_after_first_record(
           test_support::read_fixture("drawing_switch.aip"),
           utf8_to_gbk_lossy("电阻9■电阻■0■0■1■1■0■5■0■0■0■假■0■0■0■‖")),
       partly},
      {"a hand drawing", Board::Drawing,
       test_support::inserted_after_first_record(test_support::read_fixture("drawing_switch.aip"),
                                                 std::string_view("\0", 1)),
       partly},
      {"zeros after the text, within its stated length", Board::Experiment,
       encrypt_data(utf8_to_gbk_lossy(series_text) + std::string(5, '\0'), kDefaultFileKey), partly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.file_path(c.board).clear();
    services.message_boxes.clear();
    services.file_dialogs.clear();
    services.files["/lab/f"] = c.bytes;
    services.dialog_answers.push_back("/lab/f");
    open_circuit_file(context, c.board);
    ASSERT_EQ(services.message_boxes.size(), 1u);
    EXPECT_EQ(services.message_boxes[0].text, c.message);
    EXPECT_EQ(state.file_path(c.board), "");
    EXPECT_EQ(save_circuit_file(context, c.board), 0);  // the dialog, cancelled
    EXPECT_EQ(services.file_dialogs.size(), 2u);
    EXPECT_EQ(services.files.at("/lab/f"), c.bytes);
  }
}

TEST_F(FileFixture, TheKeyTextComesFromTheSettings) {
  build_experiment();
  services.settings[std::string(kFileKeySetting)] = "another";
  EXPECT_EQ(save_as("/lab/k.aie"), circuit_file_bytes(state, Board::Experiment, "another"));
}

TEST_F(FileFixture, FilesThatCannotBeOpenedLeaveTheBoardAsItWas) {
  build_experiment();
  const std::string text = build_circuit_text(state, Board::Experiment);
  services.files["/lab/damaged.aie"] = std::string(16, '\x5a');
  services.files["/lab/odd.aie"] = "12345";
  for (const char* path : {"/lab/damaged.aie", "/lab/odd.aie", "/lab/missing.aie"}) {
    services.message_boxes.clear();
    services.dialog_answers.push_back(path);
    open_circuit_file(context, Board::Experiment);
    EXPECT_EQ(build_circuit_text(state, Board::Experiment), text) << path;
    ASSERT_EQ(services.message_boxes.size(), 1u) << path;
    EXPECT_EQ(services.message_boxes[0].title, "提示");
    EXPECT_NE(services.message_boxes[0].text.find(path), std::string::npos);
  }
  EXPECT_EQ(controls.panel_resets, 0);
}

// Files from bug reports whose cipher is sound but whose text is no circuit
// (deep-seps.aie holds nothing but separators): opened over a loaded board,
// they used to leave it empty.
TEST_F(FileFixture, AValidCipherOverJunkKeepsTheBoard) {
  build_experiment();
  state.drawing_components.push_back(
      create_component_record(state, services.random(), "电阻", Board::Drawing, 1, 5, 5));
  const std::string experiment = build_circuit_text(state, Board::Experiment);
  const std::string drawing = build_circuit_text(state, Board::Drawing);
  struct Case {
    const char* file;
    std::string_view message;
  };
  for (const Case c :
       {Case{"cases/cipher-binary.aie", "无法打开文件（文件不存在、无法读取或已损坏）：/lab/junk"},
        Case{"cases/cipher-garbage.aie", "无法打开文件（文件不存在、无法读取或已损坏）：/lab/junk"},
        Case{"cases/deep-seps.aie", "无法打开文件（文件不存在、无法读取或已损坏）：/lab/junk"}}) {
    for (const Board board : {Board::Experiment, Board::Drawing}) {
      SCOPED_TRACE(std::string(c.file) + " into board " + std::to_string(static_cast<int>(board)));
      services.message_boxes.clear();
      services.files["/lab/junk"] = test_support::read_fixture(c.file);
      services.dialog_answers.push_back("/lab/junk");
      open_circuit_file(context, board);
      EXPECT_EQ(build_circuit_text(state, Board::Experiment), experiment);
      EXPECT_EQ(build_circuit_text(state, Board::Drawing), drawing);
      ASSERT_EQ(services.message_boxes.size(), 1u);
      EXPECT_EQ(services.message_boxes[0].text, c.message);
    }
  }
  EXPECT_EQ(controls.panel_resets, 0);
}

TEST_F(FileFixture, AnEmptyFileOpensAsAnEmptyBoard) {
  build_experiment();
  state.experiment_counters.at(1) = 3;
  state.hint_text = "提示：电路畅通。";
  services.files["/lab/empty.aie"] = "";
  services.dialog_answers.push_back("/lab/empty.aie");
  open_circuit_file(context, Board::Experiment);
  EXPECT_TRUE(state.experiment_components.empty());
  EXPECT_TRUE(state.experiment_wires.empty());
  EXPECT_EQ(state.experiment_counters.at(1), 0);
  EXPECT_EQ(state.hint_text, "");
  EXPECT_EQ(controls.panel_resets, 1);
  EXPECT_TRUE(services.message_boxes.empty());
  // Saving an empty experiment writes an empty file.
  EXPECT_EQ(save_as("/lab/empty2.aie"), "");
}

TEST_F(FileFixture, CancelledDialogsChangeNothing) {
  build_experiment();
  EXPECT_EQ(save_circuit_file(context, Board::Experiment), 0);
  open_circuit_file(context, Board::Experiment);
  EXPECT_EQ(state.experiment_components.size(), 3u);
  EXPECT_TRUE(services.files.empty());
}

TEST_F(FileFixture, FailedSaveIsReportedAndReturnsZero) {
  build_experiment();
  services.fail_writes = true;
  services.dialog_answers.push_back("/readonly/a.aie");
  EXPECT_EQ(save_circuit_file(context, Board::Experiment), 0);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].title, "提示");
}

// A failed save says why, and offers to save elsewhere: yes asks where,
// and the board is saved there; no leaves it unsaved.
TEST_F(FileFixture, AFailedSaveSaysWhyAndOffersSaveAs) {
  build_experiment();
  state.experiment_file_path = "/readonly/a.aie";
  services.fail_writes = true;
  EXPECT_EQ(save_circuit_file(context, Board::Experiment), 0);
  ASSERT_EQ(services.message_boxes.size(), 1u);
  const test_support::MessageBoxCall& box = services.message_boxes[0];
  EXPECT_NE(box.text.find("/readonly/a.aie"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find(test_support::FakeServices::kWriteFailure), std::string::npos) << box.text;
  EXPECT_EQ(box.buttons, MessageButtons::YesNo);
  EXPECT_TRUE(services.file_dialogs.empty());

  struct FailingOnce : test_support::FakeServices {
    FileWrite write_file(const std::string& path, const std::string& bytes) override {
      if (path == "/readonly/a.aie") return {kWriteFailure};
      return FakeServices::write_file(path, bytes);
    }
  } once;
  once.answers = {MessageAnswer::Yes};
  once.dialog_answers.push_back("/lab/b.aie");
  AppContext elsewhere{state, once, controls};
  EXPECT_EQ(save_circuit_file(elsewhere, Board::Experiment), 1);
  ASSERT_EQ(once.file_dialogs.size(), 1u);
  EXPECT_EQ(once.file_dialogs[0].type, FileDialogType::Save);
  EXPECT_EQ(once.files.count("/lab/b.aie"), 1u);
  EXPECT_EQ(state.experiment_file_path, "/lab/b.aie");
}

TEST_F(FileFixture, HandDrawingUsesItsOwnDialogAndBoard) {
  services.dialog_answers.push_back("/lab/d.aip");
  EXPECT_EQ(save_circuit_file(context, Board::Drawing), 1);
  EXPECT_EQ(services.file_dialogs.back().title, "保存手绘文件：");
  EXPECT_EQ(services.file_dialogs.back().filter, "电路手绘文件(*.aip)|*.aip");
  build_experiment();
  services.dialog_answers.push_back("/lab/d.aip");
  open_circuit_file(context, Board::Drawing);
  EXPECT_EQ(services.file_dialogs.back().title, "打开手绘文件：");
  EXPECT_EQ(state.experiment_components.size(), 3u);  // the experiment is left alone
}

// A name typed past the filter opens on the board whose file it is: a
// drawing from the experiment's Open opens on the hand-drawing board, whole,
// and an experiment from the board's Open opens in the experiment area.
TEST_F(FileFixture, AFileOfTheOtherBoardOpensOnItsOwnBoard) {
  const std::string drawing = test_support::read_fixture("drawing_switch.aip");
  services.files["/lab/d.aip"] = drawing;
  services.files["/lab/e.aie"] = test_support::read_fixture("experiment_series.aie");
  build_experiment();
  const std::string experiment = build_circuit_text(state, Board::Experiment);
  services.dialog_answers.push_back("/lab/d.aip");
  open_circuit_file(context, Board::Experiment);
  EXPECT_TRUE(services.file_dialogs.back().filter.ends_with("|电路手绘文件(*.aip)|*.aip|所有文件(*.*)|*.*"))
      << "the experiment's Open lists drawings and every file";
  // Its first type, the one shown first, lists every file of the later types.
  const std::string& chosen = services.file_dialogs.back().filter;
  const std::vector<std::string_view> filter = split_text(chosen, "|");
  const std::vector<std::string_view> first = split_text(filter.at(1), ";");
  for (std::size_t pattern = 3; pattern + 2 < filter.size(); pattern += 2)
    for (const std::string_view kind : split_text(filter[pattern], ";"))
      EXPECT_NE(std::find(first.begin(), first.end(), kind), first.end()) << kind;
  EXPECT_TRUE(services.message_boxes.empty()) << services.message_boxes.front().text;
  EXPECT_EQ(build_circuit_text(state, Board::Experiment), experiment);
  ASSERT_NE(context.drawboard, nullptr);
  EXPECT_EQ(circuit_file_bytes(state, Board::Drawing, "vshtczp"), drawing);
  EXPECT_EQ(state.drawing_file_path, "/lab/d.aip");
  EXPECT_FALSE(has_unsaved_changes(state, Board::Drawing));

  services.dialog_answers.push_back("/lab/e.aie");
  open_circuit_file(context, Board::Drawing);
  EXPECT_TRUE(services.message_boxes.empty());
  EXPECT_EQ(state.experiment_file_path, "/lab/e.aie");
  EXPECT_NE(build_circuit_text(state, Board::Experiment), experiment);
  EXPECT_EQ(circuit_file_bytes(state, Board::Drawing, "vshtczp"), drawing) << "the drawing stays";
  close_drawboard_window(context);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(context.drawboard, nullptr);
}

TEST_F(FileFixture, NewExperimentEmptiesTheExperimentButKeepsTheSettings) {
  build_experiment();
  state.multimeter_index = 2;
  state.selected_component = 1;
  windows.open(Instrument::Meter1);
  windows.open(Instrument::Multimeter);
  state.meter_window1_name = "流表双1";
  state.palette_offset = 6;
  state.palette_page_label_up = true;
  state.wire_width = 6;
  state.current_tool = placing(Kind::Lamp);
  state.drag_snapshots.components = state.experiment_components;  // left by the last press
  solve_experiment(state, state.recompute_memo);
  ASSERT_TRUE(state.recompute_memo.catalog);
  FakeSurface surface;
  context.widgets.experiment_surface = &surface;
  new_experiment(context);
  EXPECT_TRUE(state.experiment_components.empty());
  EXPECT_TRUE(state.drag_snapshots.components.empty()) << "no copy of the old board is kept";
  EXPECT_FALSE(state.recompute_memo.catalog || state.recompute_memo.wiring) << "nor of its computation";
  EXPECT_EQ(surface.kept_drawing_forgotten, 1) << "nor of its drawing";
  EXPECT_EQ(state.multimeter_index, 0);
  EXPECT_EQ(state.selected_component, 0);
  EXPECT_FALSE(windows.is_open(Instrument::Meter1));
  EXPECT_FALSE(windows.is_open(Instrument::Multimeter));
  EXPECT_EQ(state.meter_window1_name, "");
  EXPECT_EQ(state.palette_offset, 0);
  EXPECT_FALSE(state.palette_page_label_up);
  EXPECT_EQ(state.wire_width, 6);
  EXPECT_EQ(state.current_tool, placing(Kind::Lamp));
  EXPECT_EQ(services.sound_stops, 1);
  EXPECT_EQ(controls.panel_resets, 1);
  EXPECT_EQ(controls.palette_shown, 1);
}

struct CommandLineCase {
  const char* path;
  bool opened;
};

TEST_F(FileFixture, CommandLineOpensOnlyLowerCaseEndingsAndReadsNothingElse) {
  build_experiment();
  const std::string bytes = circuit_file_bytes(state, Board::Experiment, "vshtczp");
  const std::string text = build_circuit_text(state, Board::Experiment);
  for (const CommandLineCase& c :
       {CommandLineCase{"/lab/my lab.aie", true}, CommandLineCase{"/lab/x.AIE", false},
        CommandLineCase{"/lab/x.aIe", false}, CommandLineCase{"/lab/x.txt", false}}) {
    AppState fresh;
    FakeServices start;
    start.files[c.path] = bytes;
    start.arguments = {c.path, "/lab/ignored.aip"};
    AppContext fresh_context{fresh, start, controls};
    open_command_line_file(fresh_context);
    EXPECT_EQ(build_circuit_text(fresh, Board::Experiment), c.opened ? text : "") << c.path;
    EXPECT_TRUE(start.message_boxes.empty());
  }
}

// A name given on the command line whose bytes are not text would open
// another file once made a Qt string: it is refused, shown escaped.
TEST_F(FileFixture, ACommandLineNameThatIsNotTextOpensNothing) {
  services.files["/lab/x\xEF\xBF\xBD.aie"] = test_support::read_fixture("experiment_series.aie");
  services.arguments = {"/lab/x\xFF.aie"};
  open_command_line_file(context);
  EXPECT_TRUE(state.experiment_components.empty());
  EXPECT_EQ(state.file_path(Board::Experiment), "");
  ASSERT_EQ(services.message_boxes.size(), 1u);
  EXPECT_EQ(services.message_boxes[0].text, "文件名中有无法识别的字符：/lab/x\\xFF.aie");
}

TEST_F(FileFixture, FilesPastTheSizeLimitAreRefused) {
  build_experiment();
  const std::string text = build_circuit_text(state, Board::Experiment);
  services.files["/lab/limit.aie"] = std::string(kMaxCircuitFileSize, 'x');
  services.files["/lab/huge.aie"] = std::string(kMaxCircuitFileSize + 1, 'x');
  struct Case {
    const char* path;
    const char* message;
  };
  for (const Case& c :
       {Case{"/lab/limit.aie", "无法打开文件（文件不存在、无法读取或已损坏）：/lab/limit.aie"},
        Case{"/lab/huge.aie", "文件太大（超过16MB），无法打开：/lab/huge.aie"}}) {
    services.message_boxes.clear();
    services.dialog_answers.push_back(c.path);
    open_circuit_file(context, Board::Experiment);
    EXPECT_EQ(build_circuit_text(state, Board::Experiment), text) << c.path;
    ASSERT_EQ(services.message_boxes.size(), 1u) << c.path;
    EXPECT_EQ(services.message_boxes[0].text, c.message);
    EXPECT_EQ(services.message_boxes[0].title, "提示");
  }
}

TEST_F(FileFixture, CommandLineHandDrawingAsksForTheBoardToComeForward) {
  services.files["/lab/d.aip"] = "";
  services.arguments = {"/lab/d.aip"};
  open_command_line_file(context);
  EXPECT_EQ(state.raise_drawboard_pending, 1);
  // The board window holds this test's state: it must be gone before the state is.
  close_drawboard_window(context);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(context.drawboard, nullptr);
}

// Every way the window opens a file refuses a named pipe unopened, saying
// why, and leaves the boards as they were: opened, the pipe would hold the
// window until something wrote to it.
TEST(OpeningANamedPipe, EveryWayInRefusesItUnopened) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  const test_support::UnreadFifo experiment(folder + "/pipe.aie");
  const test_support::UnreadFifo drawing(folder + "/pipe.aip");
  const test_support::UnreadFifo lesson(folder + "/pipe.ail");
  ASSERT_TRUE(experiment.made() && drawing.made() && lesson.made());
  struct Way {
    const char* description;
    const test_support::UnreadFifo& pipe;
    std::function<void(AppContext&)> open;
  };
  const auto from_the_window = [](Board board) {
    return [board](AppContext& context) { open_circuit_file(context, board); };
  };
  const Way ways[] = {
      {"the window's Open", experiment, from_the_window(Board::Experiment)},
      {"a lesson from the window's Open", lesson, from_the_window(Board::Experiment)},
      {"the board's Open", drawing, from_the_window(Board::Drawing)},
      {"the lesson Open", lesson, open_lesson},
      {"an experiment on the command line", experiment, open_command_line_file},
      {"a drawing on the command line", drawing, open_command_line_file},
      {"a lesson on the command line", lesson, open_command_line_file},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.description);
    AppState state;
    test_support::DiskServices services;
    RecordingControls controls;
    AppContext context{state, services, controls};
    FakeInstrumentWindows windows{context};
    services.dialog_answers.push_back(way.pipe.path());
    services.arguments = {way.pipe.path()};
    way.open(context);
    ASSERT_EQ(services.message_boxes.size(), 1u);
    EXPECT_EQ(services.message_boxes[0].text, "不是普通文件（命名管道），无法打开：" + way.pipe.path());
    EXPECT_TRUE(board_is_empty(state, Board::Experiment) && board_is_empty(state, Board::Drawing));
    EXPECT_FALSE(state.lesson_progress.lesson.has_value());
    EXPECT_EQ(context.drawboard, nullptr);
  }
  EXPECT_FALSE(experiment.opened() || drawing.opened() || lesson.opened());
}

}  // namespace
}  // namespace amp
