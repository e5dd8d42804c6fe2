// Every control a user reaches in the main window, the hand-drawing board and
// the instrument windows has a name that assistive technology reads (its
// caption, or what it does where it shows only a picture); every canvas also
// has a description.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "app/board_commands.h"
#include "app/main_window.h"
#include "drawboard/drawboard_window.h"
#include "model/component_factory.h"
#include "platform/control_names.h"
#include "platform/instrument_windows.h"
#include "platform/qt_string.h"
#include "support/fake_services.h"
#include "view/instruments/canvas_view.h"

namespace amp {
namespace {

QString accessible_text(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible == nullptr ? QString() : accessible->text(text).trimmed();
}

bool is_control(QWidget* widget) {
  // Parts Qt builds inside a control (scroll bars, a spin box's field, a tool bar's extension button)
  // are named through the control itself.
  if (widget->objectName().startsWith(QStringLiteral("qt_")) || qobject_cast<QScrollBar*>(widget))
    return false;
  return widget->isWindow() || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
         qobject_cast<QTextEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
         qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
         qobject_cast<QListWidget*>(widget) || qobject_cast<QTabWidget*>(widget);
}

bool is_canvas(QWidget* widget) {
  static const QStringList canvases = {
      qstr(control_names::kCanvas), qstr(control_names::kBackCanvas), qstr(control_names::kDrawingCanvas),
      qstr(control_names::kArrowPreview), qstr(control_names::kDrawingArrowPreview)};
  return qobject_cast<CanvasView*>(widget) || canvases.contains(widget->objectName());
}

// A label that shows a picture and no text is a control only by what it does (a colour bar, a page arrow).
bool is_picture_label(QWidget* widget) {
  const auto* label = qobject_cast<QLabel*>(widget);
  return label != nullptr && label->text().isEmpty() && !label->pixmap().isNull();
}

// "window/control (class)" of every control without a name and every canvas without a description.
QStringList unnamed(QWidget* window) {
  QStringList missing;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (widget != window && widget->window() != window) continue;  // another window's (a menu, a dialog)
    const QString where =
        window->objectName() + "/" + widget->objectName() + " (" + widget->metaObject()->className() + ")";
    if ((is_control(widget) || is_canvas(widget) || is_picture_label(widget)) &&
        accessible_text(widget, QAccessible::Name).isEmpty())
      missing << where;
    if (is_canvas(widget) && accessible_text(widget, QAccessible::Description).isEmpty())
      missing << where + " has no description";
  }
  return missing;
}

TEST(AccessibleNames, EveryControlOfEveryWindowHasOne) {
  AppState state;
  test_support::FakeServices services;
  MainWindow window{state, services};
  window.initialise();
  window.show();
  open_drawboard(window.context());
  // Every instrument window open, as the program opens them for the components they show.
  const auto add = [&](std::string_view key) {
    state.experiment_components.push_back(
        create_component_record(state, services.random(), key, Board::Experiment, 1, 100, 100));
    return state.experiment_components.size();
  };
  state.meter_window1_name = state.experiment_components.at(add("流表单")).name;
  state.meter_window2_name = state.experiment_components.at(add("压表单")).name;
  state.multimeter_index = static_cast<int>(add("多用表"));
  const std::string box = state.experiment_components.at(add("电阻箱")).label;
  for (const Instrument instrument :
       {Instrument::Meter1, Instrument::Meter2, Instrument::Multimeter, Instrument::ResistanceBox})
    instruments(window.context()).open(instrument);
  instruments(window.context()).set_caption(Instrument::ResistanceBox, box);
  for (const Instrument meter : {Instrument::Meter1, Instrument::Meter2})
    instruments(window.context()).draw(meter);

  QStringList missing;
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    ++windows;
    missing << unnamed(top);
  }
  EXPECT_EQ(windows, 6);
  EXPECT_TRUE(missing.isEmpty()) << missing.join("\n").toStdString();
}

// The tool box's part buttons read as the push buttons a key works them as,
// not as check boxes (the check only shows the mouse's tool), and the side
// panel's pages by their titles, not by their object names.
TEST(AccessibleNames, PartButtonsAreButtonsAndSidePagesReadByTitle) {
  AppState state;
  test_support::FakeServices services;
  MainWindow window{state, services};
  window.initialise();
  window.show();
  QAbstractButton* source = nullptr;
  for (auto* button : window.findChildren<QAbstractButton*>(qstr(control_names::kPartButton)))
    if (button->accessibleName() == QStringLiteral("电源")) source = button;
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->isChecked());  // the power supply is the tool at start
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(source);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_FALSE(button->state().checkable);
  EXPECT_FALSE(button->state().checked);
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("电源"));
  ASSERT_NE(button->actionInterface(), nullptr);
  EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

  auto* tabs = window.findChild<QTabWidget*>(qstr(control_names::kSideTab));
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
  QStringList read;
  for (int k = 0; k < tabs->count(); ++k) read << bar->child(k)->text(QAccessible::Name);
  EXPECT_EQ(read, (QStringList{QStringLiteral("当前元件设置"), QStringLiteral("注释字体设置"),
                               QStringLiteral("画箭头设置")}));
}

}  // namespace
}  // namespace amp
