#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace amp {
namespace {

constexpr MenuShortcut kMenuShortcuts[] = {
    {"new_experiment", "Ctrl+N"},
    {"open_experiment", "Ctrl+O"},
    {"save_experiment", "Ctrl+S"},
    {"quit_program", "Ctrl+Q"},
    {"new_drawing", "Ctrl+N"},
    {"open_drawing", "Ctrl+O"},
    {"save_drawing", "Ctrl+S"},
    {"save_as", "Ctrl+Shift+S"},
    {"close_drawboard", "Ctrl+Q"},
    {"help", "F1"},
    {"undo", "Ctrl+Z"},
    {"redo", "Ctrl+Y; Ctrl+Shift+Z"},
    {"print", "Ctrl+P"},
    {"experiment_picture", "Ctrl+Shift+E"},
    {"diagram", "Ctrl+Shift+D"},
    {"drawboard", "Ctrl+Shift+H"},
    {"scene_summary", "F9"},
};

}  // namespace

std::span<const MenuShortcut> menu_shortcuts() { return kMenuShortcuts; }

void assign_menu_shortcuts(QWidget* window, const QList<QAction*>& items) {
  for (QAction* action : items) {
    const QByteArray name = action->objectName().toUtf8();
    for (const MenuShortcut& row : kMenuShortcuts) {
      if (std::string_view(name.constData(), std::size_t(name.size())) != row.item) continue;
      action->setShortcuts(QKeySequence::listFromString(
          QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size())), QKeySequence::PortableText));
      action->setShortcutContext(Qt::WindowShortcut);
      window->addAction(action);
    }
  }
}

}  // namespace amp
