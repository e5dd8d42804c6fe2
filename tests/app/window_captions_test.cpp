/*
 * Checks the titles and unsaved marks that the main window and the drawing board show. The first
 * test asks board_window_caption about a bare AppState; the others run a MainWindow on
 * FakeServices, whose file map and queued dialog answers replace the disk and the pupil. They
 * change the state or trigger an action, let events run, and only then read the title. The "[*]"
 * in the expected titles is Qt's placeholder for the modified mark, which windowTitle returns
 * unreplaced.
 */
#include "app/window_captions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/board_commands.h"
#include "app/example_menu.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "drawboard/drawboard_window.h"
#include "model/board_edits.h"
#include "model/example_experiments.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"

namespace amp {
namespace {

using test_support::FakeServices;

// No window or command is told of the note, so a caption has to pick the change up from the state
// itself.
void add_note(AppState& state, Board board) {
  AnnotationRecord note;
  note.text = "注";
  state.annotations(board).push_back(note);
}

struct CaptionCase {
  Board board;
  const char* path;
  bool edited;
  WindowCaption expected;
};

TEST(WindowCaptions, WrittenCaptionThenTheFilesNameAndTheUnsavedMark) {
  // In the last row the folders are cut at the backslash and the name's own "[*]" is doubled,
  // which Qt shows as one literal "[*]"; the single one at the end stays the placeholder.
  const CaptionCase cases[] = {
      {Board::Experiment, "", false, {"Ampelune V5.6[*]", false}},
      {Board::Experiment, "", true, {"Ampelune V5.6[*]", true}},
      {Board::Experiment, "/home/pupil/串联电路.aie", false, {"Ampelune V5.6 - 串联电路.aie[*]", false}},
      {Board::Drawing, "/home/pupil/图.aip", true, {"电路图手绘板 - 图.aip[*]", true}},
      // A name that holds Qt's mark is shown as written.
      {Board::Drawing, "D:\\课件\\[*]图.aip", false, {"电路图手绘板 - [*][*]图.aip[*]", false}},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.path);
    AppState state;
    state.file_path(c.board) = c.path;
    // Saved before the note is added, so only the edited rows differ from the saved board.
    mark_saved(state, c.board);
    if (c.edited) add_note(state, c.board);
    EXPECT_EQ(board_window_caption(state, c.board), c.expected);
  }
}

// The windows show their caption once an action is over: the file opened,
// an edit, the board's window.
TEST(WindowCaptions, FollowTheBoardsFileAndUnsavedChanges) {
  AppState state;
  FakeServices services;
  MainWindow window{state, services};
  window.initialise();
  // The Shift release gives the window an input event after a direct change to the state.
  const auto settled = [&] {
    QTest::keyRelease(&window, Qt::Key_Shift);
    QApplication::processEvents();
  };
  settled();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ampelune V5.6[*]"));
  EXPECT_FALSE(window.isWindowModified());

  // The bytes and the dialog's answer must be in place before the open command asks for them.
  services.files["/home/pupil/experiment_series.aie"] = test_support::read_fixture("experiment_series.aie");
  services.dialog_answers.push_back("/home/pupil/experiment_series.aie");
  open_circuit_file(window.context(), Board::Experiment);
  settled();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ampelune V5.6 - experiment_series.aie[*]"));
  EXPECT_FALSE(window.isWindowModified());
  add_note(state, Board::Experiment);
  settled();
  EXPECT_TRUE(window.isWindowModified());

  open_drawboard(window.context());
  QWidget* board = drawboard_window(window.context());
  ASSERT_NE(board, nullptr);
  // Both boards now hold unsaved notes, yet each window keeps its own title.
  add_note(state, Board::Drawing);
  settled();
  EXPECT_EQ(board->windowTitle(), QStringLiteral("电路图手绘板[*]"));
  EXPECT_TRUE(board->isWindowModified());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Ampelune V5.6 - experiment_series.aie[*]"));
  close_drawboard_window(window.context());
}

// An example opened from the menu is named by its title, as its printout is,
// until it is saved under a name of its own.
TEST(WindowCaptions, NameAnExampleByItsTitle) {
  AppState state;
  FakeServices services;
  MainWindow window{state, services};
  window.initialise();
  const ExampleExperiment& example = kExampleExperiments.at(0);
  const std::string name(example.file_name);
  services.files[examples_folder(services) + "/" + name] =
      test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + name);
  // The menu's names count from 1, so this is the entry at index 0.
  auto* item = window.findChild<QAction*>(QStringLiteral("example_experiment_1"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  QTest::keyRelease(&window, Qt::Key_Shift);
  QApplication::processEvents();
  ASSERT_FALSE(state.experiment_components.empty());
  EXPECT_EQ(window.windowTitle().toStdString(), "Ampelune V5.6 - " + std::string(example.title) + "[*]");
  EXPECT_FALSE(window.isWindowModified());
}

}  // namespace
}  // namespace amp
