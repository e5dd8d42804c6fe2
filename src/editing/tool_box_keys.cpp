/*
 * Makes the tool box usable from the keyboard. F6 moves the focus into the box and back to where
 * it came from, the arrows step round its buttons, and a key meant for the experiment area is held
 * back with a spoken hint while the reader listens. The event filter notes the part button last
 * used, and landing() picks it again while the select tool is chosen. The list of buttons is
 * gathered afresh for each move, so hidden or disabled ones are skipped.
 */
#include "editing/tool_box_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "editing/area_keys.h"
#include "editing/canvas_key_filter.h"
#include "model/ui_text.h"
#include "platform/control_names.h"
#include "platform/qt_string.h"

namespace amp {
namespace {

// The tools' buttons, in the order they stand, and the part buttons below them.
constexpr const char* kToolButtons[] = {control_names::kSelectRadio, control_names::kDeleteRadio,
                                        control_names::kWireRadio};

// isVisible() is also false when a parent is hidden, so buttons on a hidden panel drop out.
bool reachable(const QWidget* button) { return button->isVisible() && button->isEnabled(); }

// The area's keys that a button takes as its own: Tab, the arrows, Space and Enter.
bool button_takes(AreaKeyAction action) {
  switch (action) {
    case AreaKeyAction::Next:
    case AreaKeyAction::Previous:
    case AreaKeyAction::Move:
    case AreaKeyAction::Act:
    case AreaKeyAction::ActRightHalf:
    case AreaKeyAction::Settings:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The filter goes on the buttons that exist now, so the window's tool box must be built first. The
// part buttons share one object name, hence findChildren().
ToolBoxKeys::ToolBoxKeys(QWidget* window, AreaReader* const& reader)
    : QObject(window), window_(window), reader_(reader) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F6), window);
  key->setContext(Qt::WindowShortcut);
  connect(key, &QShortcut::activated, this, &ToolBoxKeys::jump);
  for (const char* name : kToolButtons)
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromUtf8(name))) watch(button);
  for (auto* button : window->findChildren<QAbstractButton*>(qstr(control_names::kPartButton))) watch(button);
}

void ToolBoxKeys::watch(QAbstractButton* button) { button->installEventFilter(this); }

QList<QAbstractButton*> ToolBoxKeys::buttons() const {
  QList<QAbstractButton*> found;
  for (const char* name : kToolButtons)
    if (auto* button = window_->findChild<QAbstractButton*>(QString::fromUtf8(name));
        button && reachable(button))
      found << button;
  QList<QAbstractButton*> parts = window_->findChildren<QAbstractButton*>(qstr(control_names::kPartButton));
  parts.removeIf([](const QAbstractButton* button) { return !reachable(button); });
  // findChildren() follows the object tree, not the screen. y() is relative to the parent, so this
  // order holds for buttons within one parent.
  std::sort(parts.begin(), parts.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  return found + parts;
}

void ToolBoxKeys::jump() {
  const QList<QAbstractButton*> all = buttons();
  QWidget* focus = window_->focusWidget();
  // Focus already in the box means F6 goes back: to the widget it came from if that can still be
  // reached, otherwise to the canvas.
  if (focus != nullptr && all.contains(focus)) {
    QWidget* back = came_from_ && reachable(came_from_)
                        ? came_from_.data()
                        : window_->findChild<QWidget*>(qstr(control_names::kCanvas));
    if (back != nullptr) back->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  if (all.isEmpty()) return;
  came_from_ = focus;
  landing(all)->setFocus(Qt::ShortcutFocusReason);
}

void ToolBoxKeys::land() {
  const QList<QAbstractButton*> all = buttons();
  if (all.isEmpty()) return;
  // Forgets the earlier origin, so the next F6 from the box leads to the canvas and not to a
  // widget left long before.
  came_from_ = nullptr;
  landing(all)->setFocus(Qt::OtherFocusReason);
}

// The chosen tool's button; with the select tool, which every part placed
// returns to, the part button last used.
QAbstractButton* ToolBoxKeys::landing(const QList<QAbstractButton*>& all) const {
  // The list must not be empty, since front() is the last resort; jump() and land() return before
  // calling with an empty one. No checked button counts as the select tool.
  const auto chosen =
      std::find_if(all.begin(), all.end(), [](const QAbstractButton* b) { return b->isChecked(); });
  const bool selecting =
      chosen == all.end() || (*chosen)->objectName() == QString::fromUtf8(control_names::kSelectRadio);
  if (selecting && last_part_ && all.contains(last_part_.data())) return last_part_;
  return chosen != all.end() ? *chosen : all.front();
}

bool ToolBoxKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool part_button = watched->objectName() == qstr(control_names::kPartButton);
  // Notes the button without consuming the event, so the press still works it.
  if (part_button && event->type() == QEvent::MouseButtonPress)
    last_part_ = static_cast<QAbstractButton*>(watched);
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (part_button &&
      (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space))
    last_part_ = static_cast<QAbstractButton*>(watched);
  // Comes before the arrow handling, but button_takes() lets the arrows through. Returning true
  // keeps the key from the button and its parents, so the hint is its one effect.
  if (const AreaKeyRow* row = area_key_row(key->key(), key->modifiers());
      row != nullptr && !button_takes(row->action) && reader_ != nullptr && reader_->listening()) {
    //: A key of the experiment area's items (%1: "W") pressed on a button of the tool box.
    reader_->lead_next_confirmation(
        with_args(ui_text("AreaKeys", "%1是实验区的按键：先按Tab或F6回到实验区"), {pressed_key_words(*key)}));
    return true;
  }
  // Arrows on the number pad carry KeypadModifier and still count; with Ctrl, Shift or Alt the key
  // is left to others.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  int step = 0;
  if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) step = 1;
  if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) step = -1;
  const QList<QAbstractButton*> all = buttons();
  const qsizetype here = all.indexOf(qobject_cast<QAbstractButton*>(watched));
  if (step == 0 || here < 0) return false;
  // Adding the size keeps the left side of % from going negative: with 5 buttons, Up on the first
  // gives (0 - 1 + 5) % 5 = 4, the last.
  all[(here + step + all.size()) % all.size()]->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace amp
