#include "platform/told_events.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "platform/accessible_texts.h"

namespace amp {
namespace {

bool told_focus_on(QObject* control) {
  QAccessibleEvent focus(control, QAccessible::Focus);
  return told_to_assistive_technology(&focus);
}

// A control's text, caret and selection are told only from where the focus
// was told to be: fields rewritten away from the focus (the panel, the hint
// box) told several events a key, enough for a reader to drop the sentence
// that said what the key did; and a field that selects its text as Tab brings the
// focus to it does so before its focus is told (Orca, taking that for a move
// in the focused field, would speak neither the field nor its value).
TEST(ToldEvents, ATextIsToldOnlyFromWhereTheFocusWasTold) {
  QLineEdit edit(QStringLiteral("10")), other;
  QTextEdit box;
  QSpinBox spin;
  QLineEdit* spin_field = spin.findChild<QLineEdit*>();
  ASSERT_NE(spin_field, nullptr);
  struct Case {
    QObject* focus;
    QObject* changed;
    bool told;
  };
  const Case cases[] = {
      {&other, &edit, false}, {&edit, &edit, true},       {&edit, &box, false},
      {&box, &box, true},     {&spin, spin_field, true},  {spin_field, &spin, true},
      {&spin, &edit, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(told_focus_on(c.focus));
    QAccessibleTextCursorEvent caret(c.changed, 1);
    QAccessibleTextSelectionEvent selection(c.changed, 0, 2);
    QAccessibleTextUpdateEvent update(c.changed, 0, QStringLiteral("1"), QStringLiteral("10"));
    QAccessibleTextInsertEvent insert(c.changed, 0, QStringLiteral("1"));
    QAccessibleTextRemoveEvent remove(c.changed, 0, QStringLiteral("1"));
    for (QAccessibleEvent* event : {static_cast<QAccessibleEvent*>(&caret), static_cast<QAccessibleEvent*>(&selection),
                                    static_cast<QAccessibleEvent*>(&update), static_cast<QAccessibleEvent*>(&insert),
                                    static_cast<QAccessibleEvent*>(&remove)})
      EXPECT_EQ(told_to_assistive_technology(event), c.told)
          << "case " << (&c - cases) << ", event " << int(event->type());
  }
  QAccessibleEvent named(&edit, QAccessible::NameChanged);
  EXPECT_TRUE(told_to_assistive_technology(&named)) << "all but text is told wherever the focus is";
}

// A notification is hidden only to be shown with the next sentence: its
// being hidden is not told, its being shown is.
TEST(ToldEvents, ANotificationIsToldShownNotHidden) {
  install_accessible_interfaces();
  QWidget window, notice(&window), plain(&window);
  notice.setObjectName(QStringLiteral("notice"));
  window.show();
  QAccessibleEvent hidden(&notice, QAccessible::ObjectHide), shown(&notice, QAccessible::ObjectShow),
      other_hidden(&plain, QAccessible::ObjectHide);
  EXPECT_FALSE(told_to_assistive_technology(&hidden));
  EXPECT_TRUE(told_to_assistive_technology(&shown));
  EXPECT_TRUE(told_to_assistive_technology(&other_hidden));
}

// A canvas whose items take the focus: the item focused is told right after
// the canvas's own focus, which Qt tells after the canvas told its item's.
class ItemsCanvas final : public QAccessibleWidget {
 public:
  ItemsCanvas(QWidget* canvas, QAccessibleInterface* item)
      : QAccessibleWidget(canvas, QAccessible::Canvas), item_(item) {}
  QAccessibleInterface* focusChild() const override { return item_; }

 private:
  QAccessibleInterface* item_;
};

QAccessibleInterface* items_canvas(const QString&, QObject* object) {
  if (object->objectName() != QLatin1String("items canvas")) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  return new ItemsCanvas(widget, QAccessible::queryAccessibleInterface(widget->parentWidget()));
}

TEST(ToldEvents, ACanvasFocusIsFollowedByItsFocusedItem) {
  QAccessible::installFactory(items_canvas);
  QWidget window, canvas(&window), plain(&window);
  canvas.setObjectName(QStringLiteral("items canvas"));
  QAccessibleEvent canvas_focus(&canvas, QAccessible::Focus), plain_focus(&plain, QAccessible::Focus),
      canvas_named(&canvas, QAccessible::NameChanged);
  EXPECT_EQ(focused_item_of_canvas(&canvas_focus), QAccessible::queryAccessibleInterface(&window));
  EXPECT_EQ(focused_item_of_canvas(&plain_focus), nullptr);
  EXPECT_EQ(focused_item_of_canvas(&canvas_named), nullptr);
  QAccessible::removeFactory(items_canvas);
}

// What reaches the desktop's bridge, in order.
std::vector<std::pair<QAccessible::Event, QObject*>>* g_bridged = nullptr;
void bridge(QAccessibleEvent* event) {
  if (g_bridged != nullptr) g_bridged->emplace_back(event->type(), event->object());
}

// The program's accessibility puts the filter between Qt and the desktop's
// bridge: what it does not tell never reaches the bridge, and a canvas's
// focus reaches it with its item's after. (Qt hands each event to the
// handler installed while a screen reader listens; here it is handed so.)
TEST(ToldEvents, TheProgramTellsTheBridgeOnlyWhatIsTold) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::installUpdateHandler(bridge);  // in the bridge's place
  install_accessible_interfaces();
  const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
  QAccessible::installUpdateHandler(installed);
  QAccessible::installFactory(items_canvas);
  std::vector<std::pair<QAccessible::Event, QObject*>> bridged;
  g_bridged = &bridged;
  QWidget window, notice(&window), canvas(&window);
  QLineEdit field(&window), other(&window);
  notice.setObjectName(QStringLiteral("notice"));
  canvas.setObjectName(QStringLiteral("items canvas"));
  window.show();
  QAccessibleEvent focus(&field, QAccessible::Focus), hidden(&notice, QAccessible::ObjectHide),
      shown(&notice, QAccessible::ObjectShow), canvas_focus(&canvas, QAccessible::Focus);
  QAccessibleTextInsertEvent typed(&field, 0, QStringLiteral("1")), away(&other, 0, QStringLiteral("1"));
  for (QAccessibleEvent* event : {&focus, static_cast<QAccessibleEvent*>(&away),
                                  static_cast<QAccessibleEvent*>(&typed), &hidden, &shown, &canvas_focus})
    installed(event);
  const std::vector<std::pair<QAccessible::Event, QObject*>> expected = {
      {QAccessible::Focus, &field},  {QAccessible::TextInserted, &field}, {QAccessible::ObjectShow, &notice},
      {QAccessible::Focus, &canvas}, {QAccessible::Focus, &window},  // the canvas's item
  };
  EXPECT_EQ(bridged, expected);
  g_bridged = nullptr;
  QAccessible::removeFactory(items_canvas);
  QAccessible::installUpdateHandler(nullptr);  // Qt's bridge behind the filter again
  install_accessible_interfaces();
}

// A dialog closing hides each of its controls: only the dialog's own hiding is told.
TEST(ToldEvents, ControlsHiddenWithTheirWindowAreNotToldApart) {
  QWidget window;
  QWidget control(&window);
  window.show();
  QAccessibleEvent hidden(&control, QAccessible::ObjectHide), window_hidden(&window, QAccessible::ObjectHide);
  EXPECT_TRUE(told_to_assistive_technology(&hidden)) << "hidden alone, in a window that shows";
  window.hide();
  EXPECT_FALSE(told_to_assistive_technology(&hidden));
  EXPECT_TRUE(told_to_assistive_technology(&window_hidden));
}

}  // namespace
}  // namespace amp
