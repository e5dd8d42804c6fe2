// Gestures under each lock of a lesson: a refused one changes nothing (the
// circuit text compared byte for byte) and says why in the hint box; the
// same gesture with no lesson open changes the circuit; switches and
// sliders work under every lock; the parts a pupil added move under the
// moves lock.

#include <gtest/gtest.h>

#include <functional>

#include "editing/deleting.h"
#include "editing/editing_fixture.h"
#include "editing/lesson_guard.h"
#include "model/circuit_text.h"
#include "view/experiment_renderer.h"

namespace amp::test_support {
namespace {

// The rheostat circuit of the gesture tests and a switch on its own.
class LessonBoard : public EditingTest {
 public:
  // place_rheostat_circuit() has to leave three parts, the lamp third, so that the switch added
  // here becomes number 4, as kLamp and kSwitch say. Any two boards built this way must give the
  // same circuit text, since the tests compare one board with another.
  LessonBoard() {
    place_rheostat_circuit();
    add("开关", 900, 500);
    // The lesson's instructions, apart from the parts.
    AnnotationRecord note;
    note.x = 40;
    note.y = 640;
    note.width = 80;
    note.height = 20;
    note.text = "闭合开关";
    state.experiment_annotations.push_back(note);
    // Building the board may leave a tool chosen or a hint written. Both are reset, so that a
    // gesture starts from the default tool and a hint found afterwards is its own.
    state.current_tool = BoardTool{};
    state.hint_text.clear();
  }
  // ::testing::Test declares TestBody pure virtual. This empty one makes the class concrete, so
  // that one test can hold several boards as local variables; the using lines below make the
  // fixture's helpers public for them.
  void TestBody() override {}
  using EditingTest::click;
  using EditingTest::component;
  using EditingTest::context;
  using EditingTest::double_click;
  using EditingTest::drag;
  using EditingTest::inside;
  using EditingTest::move;
  using EditingTest::place;
  using EditingTest::press;
  using EditingTest::release;
  using EditingTest::right_click;
  using EditingTest::state;
  using EditingTest::wire;
  using EditingTest::wire_at;

  // Opens a lesson with these locks over the board as it is.
  void lock(const std::vector<Lock>& locks) {
    Lesson lesson;
    // Locks that are not named stay as a new Lesson has them. The lesson must begin once the board
    // is built: what stands there now counts as the lesson's, what is added afterwards as the
    // pupil's.
    for (const Lock which : locks) lesson.locks.set(which, true);
    begin_lesson(state, lesson);
  }
  std::string text() const { return build_circuit_text(state, Board::Experiment); }
  void with_tool(Tool tool) { state.current_tool = BoardTool{tool}; }
};

// Parts are numbered from one in the order of placing.
constexpr std::size_t kLamp = 3;
constexpr std::size_t kSwitch = 4;

// A gesture takes its board as an argument because the same one runs on three boards: under its
// lock, with no lesson, and under the other locks.
struct LockedGesture {
  const char* description;
  Lock lock;
  std::function<void(LessonBoard&)> gesture;
  const char* message;
};

// A new row needs a gesture that changes the circuit text on an unlocked board, or the test's
// second part fails. The row also chooses any tool it needs, because a board starts with the
// default one.
const std::vector<LockedGesture> kGestures{
    {"placing a part", Lock::Parts, [](LessonBoard& b) { b.place("电灯", 500, 680); },
     "本课堂任务不允许添加元件。"},
    {"deleting a part", Lock::Parts,
     [](LessonBoard& b) {
       b.with_tool(Tool::Delete);
       b.click(b.inside(kLamp).x, b.inside(kLamp).y);
     },
     "本课堂任务不允许删除元件。"},
    {"deleting the lesson's note", Lock::Parts,
     [](LessonBoard& b) {
       delete_area_item(b.context, {AreaItemKind::Note, 1});
     },
     "本课堂任务不允许删除说明文字。"},
    {"deleting a wire", Lock::Wires,
     [](LessonBoard& b) {
       b.with_tool(Tool::Delete);
       // Points count from one, so this is the wire's second point, a bend and not its end.
       const Point bend = b.wire_at(1).points.at(2);
       b.click(bend.x, bend.y);
     },
     "本课堂任务不允许改动导线。"},
    {"drawing a wire", Lock::Wires,
     [](LessonBoard& b) {
       b.wire({645, 339}, {90, 100}, {{400, 200}});
     },
     "本课堂任务不允许改动导线。"},
    {"taking a wire's end off", Lock::Wires,
     [](LessonBoard& b) {
       const Point end = b.wire_at(1).points.front();
       b.click(end.x, end.y);  // remembers the wire
       b.drag(end, {end.x + 60, end.y + 90});
     },
     "本课堂任务不允许改动导线。"},
    {"clearing the wires", Lock::Wires,
     [](LessonBoard& b) {
       b.with_tool(Tool::Delete);
       // The press must meet no part, wire or note here; the drag of the whole area below starts
       // from the same spot.
       b.double_click(980, 760);
     },
     "本课堂任务不允许改动导线。"},
    {"moving a part", Lock::Moves,
     [](LessonBoard& b) {
       const Point at = b.inside(kLamp);
       b.drag(at, {at.x + 100, at.y + 120});
     },
     "本课堂任务不允许移动元件。"},
    {"moving the whole area", Lock::Moves,
     [](LessonBoard& b) {
       b.drag({980, 760}, {940, 700});
     },
     "本课堂任务不允许移动元件。"},
    {"shorting a lamp by a right click", Lock::Wires,
     [](LessonBoard& b) { b.right_click(b.inside(kLamp).x, b.inside(kLamp).y); },
     "本课堂任务不允许改动导线。"},
    {"burning a lamp by a double click", Lock::Parameters,
     [](LessonBoard& b) { b.double_click(b.inside(kLamp).x, b.inside(kLamp).y); },
     "本课堂任务不允许修改参数。"},
};

TEST(LessonLocks, ARefusedGestureChangesNothingAndSaysWhy) {
  for (const LockedGesture& g : kGestures) {
    LessonBoard locked;
    locked.lock({g.lock});
    // Also the measure for the two boards below, which start with the same parts, wires and note.
    const std::string before = locked.text();
    g.gesture(locked);
    EXPECT_EQ(locked.text(), before) << g.description;
    EXPECT_EQ(locked.state.hint_box_written, g.message) << g.description;
    EXPECT_EQ(locked.state.lesson_progress.refusal, g.message) << g.description;
    render_experiment(locked.context, RenderMode::Picture);  // a turning motor's frame
    EXPECT_EQ(locked.state.hint_box_written, g.message) << g.description << ", redrawn";

    // Shows that the gesture reaches something: one that missed its target would leave the text
    // alone with or without the lock.
    LessonBoard free;
    g.gesture(free);
    EXPECT_NE(free.text(), before) << g.description << " changes the circuit without the lock";

    // Every lock listed in kLockTitles except the gesture's own. A gesture that a second lock
    // refused as well would fail here.
    LessonBoard other_locks;
    std::vector<Lock> others;
    for (const LockTitle& row : kLockTitles)
      if (row.lock != g.lock) others.push_back(row.lock);
    other_locks.lock(others);
    g.gesture(other_locks);
    EXPECT_NE(other_locks.text(), before) << g.description << " is held by its own lock only";
  }
}

TEST(LessonLocks, SwitchesAndSlidersWorkUnderEveryLock) {
  LessonBoard b;
  b.lock({Lock::Parts, Lock::Wires, Lock::Moves, Lock::Parameters});
  b.double_click(b.inside(kSwitch).x, b.inside(kSwitch).y);
  EXPECT_EQ(b.component(kSwitch).word4, 1);
  b.press(301, 433);
  b.move(321, 433);
  b.release(321, 433);
  // The slider was pressed at (301, 433) and carried 20 px to the right, which brings its value to
  // 70.
  EXPECT_EQ(b.component(2).word4, 70);
  // Every refusal in kGestures opens with these words, so a hint without them is not a refusal.
  EXPECT_EQ(b.state.hint_text.find("本课堂任务"), std::string::npos);
}

TEST(LessonLocks, APupilsOwnPartsMoveUnderTheMovesLock) {
  LessonBoard b;
  b.lock({Lock::Moves});
  b.place("电灯", 500, 680);
  b.with_tool(Tool::Select);
  // The new lamp is the last in a list counted from one, so its number is the list's size.
  const std::size_t added = b.state.experiment_components.size();
  const int own_x = b.component(added).x, lesson_x = b.component(kLamp).x;
  // The lesson's lamp is dragged second, so the refusal checked below is the latest answer.
  for (const std::size_t part : {added, kLamp}) {
    const Point at = b.inside(part);
    b.drag(at, {at.x + 60, at.y - 40});
  }
  EXPECT_EQ(b.component(added).x, own_x + 60) << "the pupil's own lamp moves";
  EXPECT_EQ(b.component(kLamp).x, lesson_x) << "the lesson's lamp stays";
  EXPECT_EQ(b.state.lesson_progress.refusal, "本课堂任务不允许移动元件。");
}

// Under the parts lock the lesson's instructions stay; a note the pupil wrote
// goes, and the lesson's note after it stays guarded.
TEST(LessonLocks, APupilsOwnNoteGoesUnderThePartsLock) {
  LessonBoard b;
  b.lock({Lock::Parts});
  // Only the text differs from the lesson's note: the same place and size must not make the copy
  // count as the lesson's. Pushed after lock(), it is note 2.
  AnnotationRecord own = b.state.experiment_annotations[1];
  own.text = "我的笔记";
  b.state.experiment_annotations.push_back(own);
  delete_area_item(b.context, {AreaItemKind::Note, 2});
  ASSERT_EQ(b.state.experiment_annotations.size(), 1u);
  EXPECT_EQ(b.state.lesson_progress.refusal, "");
  // The refused deletion comes second, because the check above needs the refusal still empty.
  delete_area_item(b.context, {AreaItemKind::Note, 1});
  ASSERT_EQ(b.state.experiment_annotations.size(), 1u);
  EXPECT_EQ(b.state.experiment_annotations[1].text, "闭合开关");
  EXPECT_EQ(b.state.lesson_progress.refusal, "本课堂任务不允许删除说明文字。");
}

}  // namespace
}  // namespace amp::test_support
