/*
 * Between the first hold's start and the last hold's end, the first text or enabled change of a
 * widget records what the widget was before it, and later ones are swallowed. The destructor that
 * brings the depth to zero compares each record with the widget's present state and sends one
 * event where they differ. Holds and the filter meet in one shared record, so holds may nest.
 */
#include "platform/held_accessible_events.h"

#include <QAccessible>
#include <QPointer>
#include <utility>
#include <vector>

#include "platform/accessible_texts.h"

namespace amp {

namespace {

// What a control was as the hold began, to tell whether it ended otherwise.
struct Began {
  // Becomes null if the control is destroyed during the hold, so its record is then skipped.
  QPointer<QObject> control;
  bool text = false;  // its text, else its being enabled
  QString was_text;
  bool was_disabled = false;
};

struct Hold {
  // Counts nested holds; only the outermost one's end tells anything.
  int depth = 0;
  std::vector<Began> began;
};

Hold& hold() {
  static Hold h;
  return h;
}

QAccessibleTextInterface* text_of(QAccessibleInterface* control) {
  return control != nullptr ? control->textInterface() : nullptr;
}

QString whole_text(QAccessibleTextInterface* text) { return text->text(0, text->characterCount()); }

// The text before `event` changed it to what it is now.
QString text_before(const QAccessibleEvent* event, const QString& now) {
  QString before = now;
  // Keeps the event's position inside the text, which may be shorter than the event implies.
  const auto at = [&](int position) { return qBound(0, position, int(before.size())); };
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* e = static_cast<const QAccessibleTextInsertEvent*>(event);
      before.remove(at(e->changePosition()), e->textInserted().size());
      break;
    }
    case QAccessible::TextRemoved: {
      const auto* e = static_cast<const QAccessibleTextRemoveEvent*>(event);
      before.insert(at(e->changePosition()), e->textRemoved());
      break;
    }
    default: {
      const auto* e = static_cast<const QAccessibleTextUpdateEvent*>(event);
      // With "345V" now, and "345" having replaced "12" at 0, this gives back "12V".
      before.replace(at(e->changePosition()), e->textInserted().size(), e->textRemoved());
      break;
    }
  }
  return before;
}

// A control can have two records, one for text and one for enabling. The pointer holds only until
// the next record is added.
const Began* began_of(QObject* control, bool text) {
  for (const Began& b : hold().began)
    if (b.control == control && b.text == text) return &b;
  return nullptr;
}

bool is_text_change(QAccessible::Event type) {
  return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
         type == QAccessible::TextUpdated;
}

// Tells what each control held ends as, where that is not what it began as.
void tell_the_ends(std::vector<Began> began) {
  for (const Began& b : began) {
    if (b.control.isNull()) continue;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(b.control);
    if (control == nullptr) continue;
    if (b.text) {
      QAccessibleTextInterface* text = text_of(control);
      const QString now = text != nullptr ? whole_text(text) : QString();
      if (text == nullptr || now == b.was_text) continue;
      QAccessibleTextUpdateEvent event(b.control, 0, b.was_text, now);
      tell_assistive_technology(event);
    } else if (control->state().disabled != b.was_disabled) {
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent event(b.control, changed);
      tell_assistive_technology(event);
    }
  }
}

}  // namespace

HeldAccessibleEvents::HeldAccessibleEvents() { ++hold().depth; }

HeldAccessibleEvents::~HeldAccessibleEvents() {
  // The depth is zero and the list emptied before telling, so held_back lets the closing events
  // through and the next hold starts afresh.
  if (--hold().depth == 0) tell_the_ends(std::exchange(hold().began, {}));
}

bool held_back(const QAccessibleEvent* event) {
  QObject* control = event->object();
  if (hold().depth == 0 || control == nullptr || event->child() != -1 || !control->isWidgetType())
    return false;
  const QAccessible::Event type = event->type();
  // Caret moves are dropped only once a text change of the same control is held; others pass.
  if (type == QAccessible::TextCaretMoved) return began_of(control, true) != nullptr;
  const bool text = is_text_change(type);
  const bool enabling = type == QAccessible::StateChanged &&
                        static_cast<const QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
  if (!text && !enabling) return false;
  // The first record stays, since it alone has the state from before the hold.
  if (began_of(control, text) != nullptr) return true;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  if (iface == nullptr) return false;
  Began began{control, text, {}, false};
  if (text) {
    QAccessibleTextInterface* t = text_of(iface);
    if (t == nullptr) return false;
    began.was_text = text_before(event, whole_text(t));
  } else {
    // The event comes after the change, so the earlier state is the opposite of the present one.
    began.was_disabled = !iface->state().disabled;
  }
  hold().began.push_back(std::move(began));
  return true;
}

}  // namespace amp
