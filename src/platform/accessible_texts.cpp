#include "platform/accessible_texts.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {

void describe_controls(QWidget* window, std::span<const AccessibleText> rows) {
  for (const AccessibleText& row : rows) {
    QList<QWidget*> controls = window->findChildren<QWidget*>(qstr(row.control));
    if (window->objectName() == qstr(row.control)) controls.prepend(window);
    for (QWidget* control : controls) {
      if (control->window() != window) continue;  // a control of another window it owns
      if (!row.name.empty()) control->setAccessibleName(qui("Accessible", row.name));
      if (!row.description.empty()) control->setAccessibleDescription(qui("Accessible", row.description));
      if (row.caption_label.empty()) continue;
      if (auto* label = window->findChild<QLabel*>(qstr(row.caption_label))) label->setBuddy(control);
    }
  }
}

namespace {
AccessibleEventSink g_sink = nullptr;
}  // namespace

void tell_assistive_technology(QAccessibleEvent& event) {
  if (g_sink != nullptr)
    g_sink(&event);
  else
    QAccessible::updateAccessibility(&event);
}

AccessibleEventSink install_accessible_event_sink(AccessibleEventSink sink) {
  const AccessibleEventSink was = g_sink;
  g_sink = sink;
  return was;
}

}  // namespace amp
