#include "platform/held_accessible_events.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "platform/accessible_texts.h"

namespace amp {
namespace {

struct Told {
  QAccessible::Event type;
  QObject* control;
  QString removed;
  QString inserted;
};
std::vector<Told>* g_told = nullptr;

// What assistive technology is told.
void record(QAccessibleEvent* event) {
  Told told{event->type(), event->object(), {}, {}};
  if (event->type() == QAccessible::TextUpdated) {
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    told.removed = update->textRemoved();
    told.inserted = update->textInserted();
  }
  if (g_told != nullptr) g_told->push_back(told);
}

// An event as Qt's accessibility update handler passes it on.
void send(QAccessibleEvent& event) {
  if (!held_back(&event)) record(&event);
}

// Sets the field's text as a line edit tells it: removed, then inserted.
void rewrite(QLineEdit& field, const QString& text) {
  QAccessibleTextRemoveEvent removed(&field, 0, field.text());
  field.clear();
  send(removed);
  field.setText(text);
  QAccessibleTextInsertEvent inserted(&field, 0, text);
  send(inserted);
  QAccessibleTextCursorEvent caret(&field, int(text.size()));
  send(caret);
}

void enable(QWidget& control, bool enabled) {
  control.setEnabled(enabled);
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(&control, changed);
  send(event);
}

// A board replaced empties every control and fills it again: a field or
// button is told once, as it ends, and only where it ends changed; a focus
// is told as it happens.
TEST(HeldAccessibleEvents, TellOnlyWhatEndsOtherwiseThanItBegan) {
  install_accessible_interfaces();
  install_accessible_event_sink(record);  // where what a hold ends with is told
  std::vector<Told> told;
  g_told = &told;
  QLineEdit name(QStringLiteral("S1")), kind(QStringLiteral("开关"));
  QToolButton part, note;
  {
    const HeldAccessibleEvents held;
    QAccessibleEvent focus(&name, QAccessible::Focus);
    send(focus);
    for (QWidget* button : {&part, &note}) enable(*button, false);
    rewrite(name, QStringLiteral("S1"));
    rewrite(kind, QStringLiteral("电灯"));
    {
      const HeldAccessibleEvents inner;  // held to the outermost hold's end
      enable(part, true);
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].type, QAccessible::Focus);
  }
  ASSERT_EQ(told.size(), 3u);
  const auto about = [&told](QObject* control) {
    return std::find_if(told.begin() + 1, told.end(),
                        [control](const Told& t) { return t.control == control; });
  };
  const auto text = about(&kind);
  ASSERT_NE(text, told.end());
  EXPECT_EQ(text->type, QAccessible::TextUpdated);
  EXPECT_EQ(text->removed, QStringLiteral("开关"));
  EXPECT_EQ(text->inserted, QStringLiteral("电灯"));
  const auto state = about(&note);
  ASSERT_NE(state, told.end());
  EXPECT_EQ(state->type, QAccessible::StateChanged);

  told.clear();  // no hold: each event as it comes
  rewrite(name, QStringLiteral("S1"));
  enable(note, true);
  EXPECT_EQ(told.size(), 4u);

  g_told = nullptr;
  install_accessible_event_sink(nullptr);
}

}  // namespace
}  // namespace amp
