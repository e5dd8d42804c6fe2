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
  menu->setObjectName(qstr(kLessonMenuTitle));
  const LessonEditing editor = [&context, window](const Lesson& lesson) {
    return edit_lesson(context.state, lesson, window);
  };
  const std::pair<const char*, std::function<void()>> items[] = {
      {AMP_TEXT("Menu", "新建课堂任务…"), [&context, editor] { edit_new_lesson(context, editor); }},
      {AMP_TEXT("Menu", "保存课堂任务…"), [&context, editor] { save_lesson(context, editor); }},
      {AMP_TEXT("Menu", "打开课堂任务…"), [&context] { open_lesson(context); }},
      {AMP_TEXT("Menu", "关闭课堂任务"), [&context] { close_lesson(context); }},
  };
  for (const auto& [name, handler] : items) {
    QAction* action = menu->addAction(qui("Menu", name));
    action->setObjectName(qstr(name));
    QObject::connect(action, &QAction::triggered, window, handler);
  }
  // Below the commands, the lessons that come with the program: one menu
  // for everything about lessons.
  menu->addSeparator();
  for (std::size_t i = 0; i < kExampleLessons.size(); ++i) {
    QAction* action = menu->addAction(qui("Examples", kExampleLessons[i].title));
    action->setObjectName(qstr(kExampleLessons[i].title));
    QObject::connect(action, &QAction::triggered, window, [&context, i] { open_example_lesson(context, i); });
  }
}

}  // namespace amp
