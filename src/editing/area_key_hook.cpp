#include "editing/area_key_hook.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "editing/area_keys.h"
#include "editing/key_help.h"
#include "editing/settings_panel.h"
#include "editing/wire_chooser.h"

namespace amp {

AreaKeyHook::AreaKeyHook(QWidget* canvas, AppContext& context)
    : QObject(canvas), canvas_(canvas), context_(context) {
  // Tab reaches the area; a click leaves the keyboard focus where it was.
  canvas_->setFocusPolicy(Qt::TabFocus);
  canvas_->installEventFilter(this);
}

// The settings panel shows the focused part and takes the keyboard focus; Esc there brings it back.
bool AreaKeyHook::open_settings_of_focused_part() {
  const AreaItem item = focused_item(context_.state);
  if (item.kind != AreaItemKind::Part) return true;
  show_component_panel(context_, Board::Experiment, static_cast<int>(item.index));
  context_.controls.show_tab_page(0);
  if (QWidget* name = canvas_->window()->findChild<QWidget*>(QStringLiteral("名称编辑框")))
    name->setFocus(Qt::OtherFocusReason);
  return true;
}

bool AreaKeyHook::take_key(const AreaKeyRow& row) {
  switch (row.action) {
    case AreaKeyAction::Wire:
      open_wire_chooser(context_, canvas_->window());
      return true;
    case AreaKeyAction::Help:
      show_key_help(canvas_->window());
      return true;
    case AreaKeyAction::Settings:
      return open_settings_of_focused_part();
    default:
      return run_area_key(context_, row);
  }
}

bool AreaKeyHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched != canvas_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // The area's keys are the area's while it has the focus.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (area_key_row(key->key(), key->modifiers()) == nullptr) return false;
      event->accept();
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const AreaKeyRow* row = area_key_row(key->key(), key->modifiers());
      return row != nullptr && take_key(*row);
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const AreaItem kept = focused_item(context_.state);
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || kept.kind == AreaItemKind::None)
        enter_area_focus(context_, reason == Qt::BacktabFocusReason);
      else
        focus_area_item(context_, kept);
      return false;
    }
    case QEvent::FocusOut: {
      // A dialog, a menu or the settings panel borrows the focus; Tab and a click take it away.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
        leave_area_focus(context_);
      return false;
    }
    default:
      return false;
  }
}

}  // namespace amp
