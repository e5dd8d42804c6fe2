/*
 * Binds keys to menu items by matching each action's object name against one constant table. An
 * action with a matching row gets that row's keys and joins the window's actions; one without is
 * left untouched.
 */
#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "platform/action_names.h"

namespace amp {
namespace {

// Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Q each stand in two rows, so such a pair must not be enabled in
// one window: Qt would find the key ambiguous and trigger neither.
constexpr MenuShortcut kMenuShortcuts[] = {
    {action_names::kNewExperiment, "Ctrl+N"},  {action_names::kOpenExperiment, "Ctrl+O"},
    {action_names::kSaveExperiment, "Ctrl+S"}, {action_names::kQuitProgram, "Ctrl+Q"},
    {action_names::kNewDrawing, "Ctrl+N"},     {action_names::kOpenDrawing, "Ctrl+O"},
    {action_names::kSaveDrawing, "Ctrl+S"},    {action_names::kSaveAs, "Ctrl+Shift+S"},
    {action_names::kCloseDrawboard, "Ctrl+Q"}, {action_names::kHelp, "F1"},
    {action_names::kUndo, "Ctrl+Z"},           {action_names::kRedo, "Ctrl+Y; Ctrl+Shift+Z"},
    {action_names::kPrint, "Ctrl+P"},          {action_names::kExperimentPicture, "Ctrl+Shift+E"},
    {action_names::kDiagram, "Ctrl+Shift+D"},  {action_names::kDrawboard, "Ctrl+Shift+H"},
    {action_names::kSceneSummary, "F9"},
};

}  // namespace

std::span<const MenuShortcut> menu_shortcuts() { return kMenuShortcuts; }

void assign_menu_shortcuts(QWidget* window, const QList<QAction*>& items) {
  for (QAction* action : items) {
    const QByteArray name = action->objectName().toUtf8();
    for (const MenuShortcut& row : kMenuShortcuts) {
      if (std::string_view(name.constData(), std::size_t(name.size())) != row.item) continue;
      // "Ctrl+Y; Ctrl+Shift+Z" becomes a list of two keys, the first being the one a menu shows.
      action->setShortcuts(QKeySequence::listFromString(
          QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size())), QKeySequence::PortableText));
      action->setShortcutContext(Qt::WindowShortcut);
      window->addAction(action);
    }
  }
}

}  // namespace amp
