#include "platform/accessible_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/accessible_line_edit.h"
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

class NamedApplication final : public QAccessibleApplication {
 public:
  explicit NamedApplication(QString name) : name_(std::move(name)) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? name_ : QAccessibleApplication::text(t);
  }

 private:
  QString name_;
};

class PushButtonAccessible final : public QAccessibleWidget {
 public:
  explicit PushButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    return t == QAccessible::Name && text.isEmpty() ? button()->text() : text;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      button()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QString& application_name() {
  static QString name;
  return name;
}
// The property that marks a button read as a push button.
constexpr const char* kReadAsPushButton = "readAsPushButton";

QAccessibleInterface* accessible_of(const QString&, QObject* object) {
  if (object == QCoreApplication::instance() && !application_name().isEmpty())
    return new NamedApplication(application_name());
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button != nullptr && button->property(kReadAsPushButton).toBool())
    return new PushButtonAccessible(button);
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return line_edit_accessible(edit);
  return nullptr;
}

}  // namespace

void install_accessible_interfaces() {
  static const bool installed =
      (QAccessible::installFactory(accessible_of), tell_line_edit_focus_first(), true);
  (void)installed;
}

void name_application_for_assistive_technology(std::string_view name) {
  install_accessible_interfaces();
  application_name() = qstr(name);
}

void read_as_push_button(QAbstractButton* button) {
  install_accessible_interfaces();
  button->setProperty(kReadAsPushButton, true);
}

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
