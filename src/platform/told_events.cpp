#include "platform/told_events.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include "platform/held_accessible_events.h"

namespace amp {

namespace {

// The object assistive technology was last told has the focus.
QPointer<QObject>& told_focus() {
  static QPointer<QObject> focus;
  return focus;
}

// Where events went before (null: Qt's bridge).
QAccessible::UpdateHandler& next_handler() {
  static QAccessible::UpdateHandler handler = nullptr;
  return handler;
}

bool is_about_text(QAccessible::Event type) {
  switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
      return true;
    default:
      return false;
  }
}

// Whether `object` is where the focus was told to be, or a part of it or
// it a part of that (a spin box and its field).
bool has_told_focus(QObject* object) {
  QObject* focus = told_focus();
  if (object == nullptr || focus == nullptr) return false;
  if (object == focus) return true;
  auto* widget = qobject_cast<QWidget*>(object);
  auto* focus_widget = qobject_cast<QWidget*>(focus);
  return widget != nullptr && focus_widget != nullptr &&
         (widget->isAncestorOf(focus_widget) || focus_widget->isAncestorOf(widget));
}

bool is_notification(const QAccessibleEvent* event) {
  QAccessibleInterface* control = event->accessibleInterface();
  return control != nullptr && control->role() == QAccessible::Notification;
}

// A control hidden as its window is: the window's being hidden says it.
bool hidden_with_its_window(const QAccessibleEvent* event) {
  auto* widget = qobject_cast<QWidget*>(event->object());
  return widget != nullptr && !widget->isWindow() && !widget->window()->isVisible();
}

void pass_on(QAccessibleEvent* event);

// To the handler before, or to Qt's bridge through Qt's own update.
void forward(QAccessibleEvent* event) {
  if (const QAccessible::UpdateHandler next = next_handler()) return next(event);
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(pass_on);
}

void pass_on(QAccessibleEvent* event) {
  if (held_back(event) || !told_to_assistive_technology(event)) return;
  forward(event);
  if (QAccessibleInterface* item = focused_item_of_canvas(event)) {
    QAccessibleEvent item_focus(item, QAccessible::Focus);
    forward(&item_focus);
  }
}

}  // namespace

bool told_to_assistive_technology(const QAccessibleEvent* event) {
  const QAccessible::Event type = event->type();
  if (type == QAccessible::Focus) told_focus() = event->object();
  if (is_about_text(type)) return has_told_focus(event->object());
  return type != QAccessible::ObjectHide || !(is_notification(event) || hidden_with_its_window(event));
}

QAccessibleInterface* focused_item_of_canvas(const QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus || event->child() != -1) return nullptr;
  QAccessibleInterface* canvas = event->accessibleInterface();
  if (canvas == nullptr || canvas->role() != QAccessible::Canvas) return nullptr;
  QAccessibleInterface* item = canvas->focusChild();
  return item != canvas ? item : nullptr;
}

void tell_assistive_technology_only_what_counts() {
  const QAccessible::UpdateHandler was = QAccessible::installUpdateHandler(pass_on);
  if (was != pass_on) next_handler() = was;
}

}  // namespace amp
