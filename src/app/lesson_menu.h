#pragma once
// The file menu's submenu "课堂": the lesson commands with the editor window,
// then the lessons that come with the program.

class QMenu;
class QWidget;

namespace amp {

struct AppContext;

// Adds the submenu to `file_menu`; the editor opens over `window`.
void add_lesson_menu(QMenu* file_menu, AppContext& context, QWidget* window);

}  // namespace amp
