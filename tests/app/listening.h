#pragma once
// A screen reader stood in for by the accessibility event sink, for the
// tests of what the experiment area and the drawing board tell.

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/accessible_texts.h"

namespace amp::test_support {

// What a screen reader is told while it lives: the items told as focused,
// and the sentences announced (until Qt 6.8 a sentence is the name of a
// notification of the window that shows it).
struct Listening {
  std::vector<std::string> focused;
  std::vector<std::string> announced;
  QWidget* window;
  std::set<QString> notices_before;

  static Listening*& current() {
    static Listening* listening = nullptr;
    return listening;
  }
  static void record(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && about != nullptr)
      current()->focused.push_back(about->text(QAccessible::Name).toStdString());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
      current()->announced.push_back(
          static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
#endif
  }
  std::set<QString> notices() const {
    std::set<QString> names;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
          a != nullptr && a->role() == QAccessible::Notification)
        names.insert(a->text(QAccessible::Name));
    return names;
  }

  explicit Listening(QWidget* told_in) : window(told_in) {
    current() = this;
    install_accessible_event_sink(record);
    QAccessible::setActive(true);
  }
  ~Listening() {
    QAccessible::setActive(false);
    install_accessible_event_sink(nullptr);
    current() = nullptr;
  }
  void clear() {
    focused.clear();
    announced.clear();
    notices_before = notices();
  }
  bool said(const std::string& sentence) const {
    if (std::find(announced.begin(), announced.end(), sentence) != announced.end()) return true;
    const QString text = QString::fromStdString(sentence);
    return notices().contains(text) && !notices_before.contains(text);
  }
  bool said_nothing() const { return announced.empty() && std::ranges::includes(notices_before, notices()); }
};

}  // namespace amp::test_support
