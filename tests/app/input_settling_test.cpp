// The benchmarks of what a user waits for take a gesture by calls
// (take_input) where the window takes it as events through its edit
// recorder: both must do the same, or the benchmarks time less than the
// user waits for.

#include "app/input_settling.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <set>
#include <string>

#include "app/experiment_window.h"
#include "app/listening.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "model/board_edits.h"
#include "platform/action_names.h"

namespace amp::test_support {
namespace {

// Everything a settled input leaves behind that the user sees or hears.
struct Settled {
  std::string records;
  std::size_t undo_entries = 0;
  std::string undo_label;
  QString title;
  bool modified = false;
  QString undo_tip;
  std::set<QString> notices;  // what the screen reader was told
  bool operator==(const Settled&) const = default;
};

// Once the window's events are handled, as its event loop runs on.
void handle_posted_events() {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// Starts on the built board, then draws a wire from the lamp to the source
// as two clicks, each an input given by `click`.
template <typename Click>
Settled draw_wire(Click click) {
  ExperimentWindow w;
  w.build();
  handle_posted_events();
  Listening listening(&w.window);
  listening.clear();
  w.state.current_tool = BoardTool{Tool::Wire};
  click(w, kLampDown);
  click(w, kSourceDown);
  handle_posted_events();
  const auto& history = w.state.experiment_history;
  std::set<QString> notices = listening.notices();
  for (const QString& before : listening.notices_before) notices.erase(before);
  return {edit_text(w.state, Board::Experiment),
          history.undo_count(),
          history.can_undo() ? history.undo_label() : "",
          w.window.windowTitle(),
          w.window.isWindowModified(),
          w.window.findChild<QAction*>(QString::fromLatin1(action_names::kUndo))->toolTip(),
          notices};
}

void handlers_alone(ExperimentWindow& w, Point at) {
  handle_experiment_press(w.window.context(), at.x, at.y);
  handle_experiment_release(w.window.context(), at.x, at.y);
}

TEST(InputSettling, TakenByCallsAsTheWindowTakesItsEvents) {
  const Settled by_events = draw_wire([](ExperimentWindow& w, Point at) {
    w.click(at);
    handle_posted_events();
  });
  ASSERT_EQ(by_events.undo_label, "连接导线");
  ASSERT_TRUE(by_events.modified);
  const Settled by_calls = draw_wire([](ExperimentWindow& w, Point at) {
    take_input(w.window.context(), &w.window, Board::Experiment, [&] { handlers_alone(w, at); });
  });
  EXPECT_EQ(by_calls, by_events);
  // The comparison tells a gesture that was not settled.
  const Settled unsettled = draw_wire(handlers_alone);
  EXPECT_EQ(unsettled.records, by_events.records);
  EXPECT_NE(unsettled, by_events);
}

}  // namespace
}  // namespace amp::test_support
