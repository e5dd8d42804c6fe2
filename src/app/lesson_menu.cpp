/*
 * Fills a submenu from a small table of commands and then from the list of example lessons, wiring
 * each entry to a free function that works on the application context. The commands that need the
 * editor receive it as a callback, so they can run the window without knowing what it opens over.
 * The handlers hold the context by reference, so it must outlive the window they are connected to.
 */
#include "app/lesson_menu.h"

#include <QMenu>

#include "app/lesson_commands.h"
#include "app/lesson_editor.h"
#include "lesson/example_lessons.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {

void add_lesson_menu(QMenu* file_menu, AppContext& context, QWidget* window) {
  QMenu* menu = file_menu->addMenu(qui("Menu", kLessonMenuTitle));
  menu->setObjectName(QStringLiteral("lesson_menu"));
  // Copied into the handlers below, because this local is gone by the time an entry is clicked.
  const LessonEditing editor = [&context, window](const Lesson& lesson) {
    return edit_lesson(context.state, lesson, window);
  };
  struct Item {
    const char* name;
    const char* text;
    std::function<void()> handler;
  };
  const Item items[] = {
      {"new_lesson", AMP_TEXT("Menu", "新建课堂任务…"),
       [&context, editor] { edit_new_lesson(context, editor); }},
      {"edit_lesson", AMP_TEXT("Menu", "修改课堂任务…"),
       [&context, editor] { edit_new_lesson(context, editor); }},
      {"save_lesson", AMP_TEXT("Menu", "保存课堂任务…"),
       [&context, editor] { save_lesson(context, editor); }},
      {"open_lesson", AMP_TEXT("Menu", "打开课堂任务…"), [&context] { open_lesson(context); }},
      {"close_lesson", AMP_TEXT("Menu", "关闭课堂任务"), [&context] { close_lesson_after_asking(context); }},
  };
  for (const auto& [name, text, handler] : items) {
    QAction* action = menu->addAction(qui("Menu", text));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, window, handler);
  }
  // Editing asks for a lesson to edit: the one open or the one being made.
  QAction* edit = menu->findChild<QAction*>(QStringLiteral("edit_lesson"));
  // Runs once now and again each time the submenu is about to open, so the entry's state is worked
  // out afresh whenever it is seen.
  const auto follow_lesson = [&context, edit] { edit->setEnabled(has_lesson_to_edit(context.state)); };
  follow_lesson();
  QObject::connect(menu, &QMenu::aboutToShow, window, follow_lesson);
  // Below the commands, the lessons that come with the program: one menu
  // for everything about lessons.
  menu->addSeparator();
  // The index is captured by value, as the loop has ended before a click; object names count from
  // 1, so index 0 becomes example_lesson_1.
  for (std::size_t i = 0; i < kExampleLessons.size(); ++i) {
    QAction* action = menu->addAction(qui("Examples", kExampleLessons[i].title));
    action->setObjectName(QStringLiteral("example_lesson_%1").arg(i + 1));
    QObject::connect(action, &QAction::triggered, window, [&context, i] { open_example_lesson(context, i); });
  }
}

}  // namespace amp
