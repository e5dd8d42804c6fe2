#include "editing/area_key_hook.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "editing/key_help.h"
#include "editing/part_menu.h"
#include "editing/probe_chooser.h"
#include "editing/settings_panel.h"
#include "editing/wire_chooser.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"

namespace amp {

// Tab reaches the area, and so does a click of the select tool on a part.
AreaKeyHook::AreaKeyHook(QWidget* canvas, AppContext& context)
    : CanvasKeyFilter(canvas, Qt::TabFocus, context.widgets.area_reader), context_(context) {}

// The settings panel shows the focused part and takes the keyboard focus; Esc there brings it back.
bool AreaKeyHook::open_settings_of_focused_part() {
  const AreaItem item = focused_item(context_.state);
  if (item.kind != AreaItemKind::Part) return true;
  show_component_panel(context_, Board::Experiment, static_cast<int>(item.index));
  context_.controls.show_tab_page(0);
  if (QWidget* name = canvas()->window()->findChild<QWidget*>(qstr(control_names::kNameField)))
    name->setFocus(Qt::OtherFocusReason);
  return true;
}

bool AreaKeyHook::knows(const QKeyEvent& key) const {
  return area_key_row(key.key(), key.modifiers()) != nullptr;
}

bool AreaKeyHook::press(const QKeyEvent& key) {
  const AreaKeyRow& row = *area_key_row(key.key(), key.modifiers());
  return run(row.action, row);
}

bool AreaKeyHook::run(AreaKeyAction action, const AreaKeyRow& row) {
  if (waits_for_choice(context_, action)) return true;
  switch (action) {
    case AreaKeyAction::ContextMenu:
      return show_part_menu();
    case AreaKeyAction::Wire:
      open_wire_chooser(context_, canvas()->window());
      return true;
    case AreaKeyAction::Probes:
      // Elsewhere the key says why it does nothing.
      return open_probe_chooser(context_, canvas()->window()) || run_area_key(context_, row);
    case AreaKeyAction::Help:
      show_key_help(canvas()->window());
      return true;
    case AreaKeyAction::Settings:
      return open_settings_of_focused_part();
    default:
      return run_area_key(context_, row);
  }
}

// The menu pops up over the part; the item chosen runs as its key does.
bool AreaKeyHook::show_part_menu() {
  const AreaItem item = focused_item(context_.state);
  if (item.kind != AreaItemKind::Part) return true;
  QMenu menu(canvas());
  menu.setObjectName(QStringLiteral("元件菜单"));
  for (const PartMenuItem& entry : part_menu_items(context_.state, item.index)) {
    const QString keys =
        *entry.keys == '\0' ? QString() : "\t" + QCoreApplication::translate("AreaKeys", entry.keys);
    menu.addAction(QString::fromStdString(entry.text) + keys)->setData(static_cast<int>(entry.action));
  }
  menu.setActiveAction(menu.actions().value(0));
  const ItemBox box = item_box(context_.state, item);
  const Point at = context_.state.experiment_view.to_window({box.left, box.bottom});
  const QAction* chosen = menu.exec(canvas()->mapToGlobal(QPoint(at.x, at.y)));
  if (chosen == nullptr) return true;
  const auto action = static_cast<AreaKeyAction>(chosen->data().toInt());
  return run(action, AreaKeyRow{0, 0, action});
}

void AreaKeyHook::focus_in(Qt::FocusReason reason) {
  // A click has chosen the item the keys act on; the ring waits for a key.
  if (reason == Qt::MouseFocusReason) return;
  const AreaItem kept = focused_item(context_.state);
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
      (kept.kind == AreaItemKind::None && !context_.state.area_resting))
    enter_area_focus(context_, reason == Qt::BacktabFocusReason);
  else if (kept.kind == AreaItemKind::None)
    rest_area_focus(context_);  // back from a dialog: still nothing chosen
  else
    focus_area_item(context_, kept);
}

// A dialog, a menu or the settings panel borrows the focus; Tab and a click take it away.
void AreaKeyHook::focus_out(Qt::FocusReason reason) {
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
    leave_area_focus(context_);
}

}  // namespace amp
