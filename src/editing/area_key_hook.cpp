#include "editing/area_key_hook.h"

#include <QKeyEvent>
#include <QWidget>

#include "editing/area_keys.h"
#include "editing/key_help.h"
#include "editing/settings_panel.h"
#include "editing/wire_chooser.h"

namespace amp {

// Tab reaches the area; a click leaves the keyboard focus where it was.
AreaKeyHook::AreaKeyHook(QWidget* canvas, AppContext& context)
    : CanvasKeyFilter(canvas, Qt::TabFocus), context_(context) {}

// The settings panel shows the focused part and takes the keyboard focus; Esc there brings it back.
bool AreaKeyHook::open_settings_of_focused_part() {
  const AreaItem item = focused_item(context_.state);
  if (item.kind != AreaItemKind::Part) return true;
  show_component_panel(context_, Board::Experiment, static_cast<int>(item.index));
  context_.controls.show_tab_page(0);
  if (QWidget* name = canvas()->window()->findChild<QWidget*>(QStringLiteral("名称编辑框")))
    name->setFocus(Qt::OtherFocusReason);
  return true;
}

bool AreaKeyHook::knows(const QKeyEvent& key) const { return area_key_row(key.key(), key.modifiers()) != nullptr; }

bool AreaKeyHook::press(const QKeyEvent& key) {
  const AreaKeyRow& row = *area_key_row(key.key(), key.modifiers());
  switch (row.action) {
    case AreaKeyAction::Wire:
      open_wire_chooser(context_, canvas()->window());
      return true;
    case AreaKeyAction::Help:
      show_key_help(canvas()->window());
      return true;
    case AreaKeyAction::Settings:
      return open_settings_of_focused_part();
    default:
      return run_area_key(context_, row);
  }
}

void AreaKeyHook::focus_in(Qt::FocusReason reason) {
  const AreaItem kept = focused_item(context_.state);
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || kept.kind == AreaItemKind::None)
    enter_area_focus(context_, reason == Qt::BacktabFocusReason);
  else
    focus_area_item(context_, kept);
}

// A dialog, a menu or the settings panel borrows the focus; Tab and a click take it away.
void AreaKeyHook::focus_out(Qt::FocusReason reason) {
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
    leave_area_focus(context_);
}

}  // namespace amp
