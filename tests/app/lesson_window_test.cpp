// A lesson in the real window: the task panel beside the settings panel at
// a classroom's screen sizes, the palette under the parts lock, and a
// refusal shown where the pupil looks and gone once the next gesture begins.

#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "app/lesson_commands.h"
#include "app/lesson_control_names.h"
#include "example_files.h"
#include "experiment_window.h"
#include "lesson/example_lessons.h"
#include "model/circuit_file.h"
#include "platform/control_names.h"
#include "platform/experiment_area_controls.h"
#include "platform/image_canvas.h"
#include "platform/lesson_file.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "support/fixture_files.h"
#include "view/annotation_editing.h"

namespace amp {
namespace {

using test_support::ExperimentWindow;

// Opens the window's board as a lesson with these locks and one task.
void open_as_lesson(ExperimentWindow& w, const std::vector<Lock>& locks) {
  Lesson lesson;
  lesson.title = "开灯";
  for (const Lock lock : locks) lesson.locks.set(lock, true);
  lesson.tasks = {{"使电灯L1发光", {CheckKind::LampLit, "电灯1", "", 0, 0, "", 0}}};
  lesson.experiment = circuit_file_bytes(w.state, Board::Experiment, kDefaultFileKey);
  w.services.files["/class/开灯.ail"] = lesson_file_bytes(lesson);
  ASSERT_TRUE(open_lesson_at(w.window.context(), "/class/开灯.ail"));
  QApplication::processEvents();
}

QRect on_screen(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

TEST(LessonWindow, TaskPanelKeepsClearOfTheSettingsPanelAndTheHints) {
  for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(size.width());
    ExperimentWindow w;
    w.window.resize(size);
    w.build();
    open_as_lesson(w, {Lock::Parts});
    auto* panel = w.window.findChild<QDockWidget*>(qstr(control_names::kLessonPanel));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isFloating());
    for (const char* name :
         {control_names::kDescriptionTitle, control_names::kComponentDescription, control_names::kHintBox})
      EXPECT_FALSE(panel->frameGeometry().intersects(on_screen(w.window.findChild<QWidget*>(qstr(name)))))
          << name;

    panel->setFloating(false);
    QApplication::processEvents();
    w.use(control_names::kSelectRadio);
    w.click(w.inside("电灯1"));  // the lamp's settings on show
    ASSERT_TRUE(panel->isVisible());
    ASSERT_FALSE(panel->geometry().isEmpty());
    for (std::string_view name : std::initializer_list<std::string_view>{
             control_names::kSideTab, control_names::kComponentPanel, kComponentColourBar}) {
      const QWidget* settings = w.window.findChild<QWidget*>(qstr(name));
      EXPECT_TRUE(settings->isVisible()) << name;
      EXPECT_FALSE(settings->visibleRegion().isEmpty()) << name;
      const QRect box(settings->mapTo(&w.window, QPoint(0, 0)), settings->size());
      EXPECT_FALSE(box.isEmpty()) << name;
      EXPECT_FALSE(box.intersects(panel->geometry())) << name;
    }
  }
}

// The floating task panel keeps clear of a lesson's note at 1366×768, in
// each language: the English notes are wider.
TEST(LessonWindow, TaskPanelKeepsClearOfTheNote) {
  for (const UiLanguage& language : kUiLanguages) {
    ASSERT_TRUE(install_ui_language(language));
    for (const ExampleLesson& row : kExampleLessons) {
      SCOPED_TRACE(std::string(language.option) + " " + std::string(row.file_name));
      ExperimentWindow w;
      w.window.resize(1366, 768);
      QApplication::processEvents();
      const std::string path = test_support::committed_examples(language) + "/" + std::string(row.file_name);
      w.services.files[path] = test_support::read_file_bytes(path);
      ASSERT_TRUE(open_lesson_at(w.window.context(), path));
      QApplication::processEvents();
      auto* panel = w.window.findChild<QDockWidget*>(qstr(control_names::kLessonPanel));
      ASSERT_NE(panel, nullptr);
      // Each note's lines as drawn on the canvas.
      for (const AnnotationRecord& note : w.state.experiment_annotations) {
        ImageCanvas probe(1, 1);
        probe.set_font(canvas_font(note.font));
        const std::vector<std::string> lines = annotation_lines(note.text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const Point at = w.state.experiment_view.to_window({note.x, note.y + static_cast<int>(i) * note.line_height});
          const QRect line(w.canvas()->mapToGlobal(QPoint(at.x, at.y)),
                           QSize(probe.text_width(lines[i]), note.line_height));
          EXPECT_FALSE(panel->frameGeometry().intersects(line)) << lines[i];
        }
      }
    }
  }
  install_ui_language(*ui_language_option("zh"));
}

TEST(LessonWindow, PartButtonsRestUnderThePartsLock) {
  ExperimentWindow w;
  w.build();
  // The part buttons' state, and the note's and the arrow's, which are no parts.
  const auto buttons_enabled = [&w](bool parts) {
    std::vector<bool> enabled;
    for (const QToolButton* button : w.window.findChildren<QToolButton*>(qstr(control_names::kPartButton))) {
      const bool part = button->accessibleName() != "注释" && button->accessibleName() != "箭头";
      if (part == parts) enabled.push_back(button->isEnabled());
    }
    return enabled;
  };
  open_as_lesson(w, {Lock::Parts});
  w.window.resize(1366, 768);  // more buttons made while the lock holds
  QApplication::processEvents();
  const std::vector<bool> locked = buttons_enabled(true);
  EXPECT_GT(locked.size(), 1u);
  EXPECT_EQ(locked, std::vector<bool>(locked.size(), false));
  const std::vector<bool> notes = buttons_enabled(false);
  EXPECT_FALSE(notes.empty());
  EXPECT_EQ(notes, std::vector<bool>(notes.size(), true));

  close_lesson(w.window.context());
  const std::vector<bool> free = buttons_enabled(true);
  EXPECT_EQ(free, std::vector<bool>(free.size(), true));

  open_as_lesson(w, {Lock::Wires, Lock::Moves});
  const std::vector<bool> other_locks = buttons_enabled(true);
  EXPECT_EQ(other_locks, std::vector<bool>(other_locks.size(), true));
}

// With a lesson open, 修改课堂任务… opens the editor over it; with none there
// is nothing for it to edit.
TEST(LessonWindow, TheLessonOpenIsEditedFromAMenuItemOfItsOwn) {
  ExperimentWindow w;
  w.build();
  auto* menu = w.window.findChild<QMenu*>(QStringLiteral("lesson_menu"));
  auto* edit = w.window.findChild<QAction*>(QStringLiteral("edit_lesson"));
  ASSERT_TRUE(menu != nullptr && edit != nullptr);
  EXPECT_EQ(edit->text(), QStringLiteral("修改课堂任务…"));
  emit menu->aboutToShow();
  EXPECT_FALSE(edit->isEnabled());
  open_as_lesson(w, {Lock::Parts});
  emit menu->aboutToShow();
  ASSERT_TRUE(edit->isEnabled());
  QString title;
  QTimer::singleShot(0, [&title] {
    auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, nullptr);
    title = editor->windowTitle();
    editor->reject();
  });
  edit->trigger();
  EXPECT_EQ(title, QStringLiteral("修改课堂任务"));
  EXPECT_TRUE(w.state.lesson_progress.lesson);  // cancelled: the lesson holds on
}

// F8 takes the pupil to the lesson's tasks on the first of them, wherever
// the list stood before.
TEST(LessonWindow, F8OpensTheTasksOnTheFirst) {
  ExperimentWindow w;
  w.build();
  open_as_lesson(w, {Lock::Parts});
  Lesson more = *w.state.lesson_progress.lesson;
  more.tasks.push_back({"闭合开关S1", {CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}});
  w.services.files["/class/两项.ail"] = lesson_file_bytes(more);
  ASSERT_TRUE(open_lesson_at(w.window.context(), "/class/两项.ail"));
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  auto* tasks = w.window.findChild<QListWidget*>(QStringLiteral("课堂任务进度"));
  ASSERT_NE(tasks, nullptr);
  ASSERT_EQ(tasks->count(), 2);
  tasks->setCurrentRow(1);  // where the keys left it last time
  w.canvas()->setFocus();
  QTest::keyClick(w.canvas(), Qt::Key_F8);
  EXPECT_EQ(tasks->currentRow(), 0);
}

TEST(LessonWindow, ARefusalShowsAtThePointerUntilTheNextGesture) {
  ExperimentWindow w;
  w.build();
  open_as_lesson(w, {Lock::Moves});
  auto* hint_box = w.window.findChild<QTextEdit*>(qstr(control_names::kHintBox));
  const QString circuit_hint = hint_box->toPlainText();
  const QString refusal = QStringLiteral("本课堂任务不允许移动元件。");

  const Point lamp = w.inside("电灯1");
  w.drag(lamp, {lamp.x + 80, lamp.y + 60});
  EXPECT_EQ(hint_box->toPlainText(), refusal);
  auto* tip = w.window.findChild<QLabel*>(qstr(control_names::kPointerTip));
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), refusal);
  w.move({300, 200});
  EXPECT_EQ(hint_box->toPlainText(), refusal) << "kept while the pointer moves on";

  w.click({300, 200});  // nothing there: an allowed gesture
  w.move({310, 210});
  EXPECT_EQ(hint_box->toPlainText(), circuit_hint);
  EXPECT_FALSE(tip->isVisible());

  // With the pointer in the screen's corner, the tip moves in to be read whole.
  const QRect screen = w.window.screen()->availableGeometry();
  QCursor::setPos(screen.bottomRight() - QPoint(2, 2));
  w.drag(lamp, {lamp.x + 80, lamp.y + 60});
  ASSERT_TRUE(tip->isVisible());
  EXPECT_TRUE(screen.contains(tip->frameGeometry())) << tip->x() << "," << tip->y();
}

}  // namespace
}  // namespace amp
