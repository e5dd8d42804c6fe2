// The settings panel's widgets mirror its view, touching only what changed.

#include "editing/settings_panel_hook.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "editing/editing_fixture.h"
#include "model/part_identity.h"
#include "platform/control_names.h"

namespace amp::test_support {
namespace {

// Builds a bare widget tree under one parent, has a SettingsPanelHook mirror the panel's view into
// it, and checks the texts, colours and enabled states that result. The constructor makes the line
// edits and labels under their control_names first, then the hook on the same parent and context.
// The test changes a record in state, calls the panel functions with context, and reads the
// widgets back by name.
class PanelWidgets : public EditingTest {
 protected:
  PanelWidgets() {
    for (const char* name :
         {control_names::kNameField, control_names::kCategoryField, control_names::kVoltageField,
          control_names::kResistanceField, control_names::kContactField, control_names::kRatedVoltageField,
          control_names::kRatedCurrentField})
      (new QLineEdit(&group))->setObjectName(QString::fromUtf8(name));
    for (const char* name :
         {control_names::kVoltageCaption, control_names::kResistanceCaption, control_names::kContactCaption,
          control_names::kRatedVoltageCaption, control_names::kRatedCurrentCaption,
          control_names::kHiddenParametersIcon, control_names::kComponentDescription})
      (new QLabel(&group))->setObjectName(QString::fromUtf8(name));
    hook = new SettingsPanelHook(&group, context, {});
  }
  template <typename Widget = QLineEdit>
  Widget* widget(const char* name) {
    // findChild gives null unless both name and type match, and callers dereference the result at
    // once, so a caption needs widget<QLabel>.
    return group.findChild<Widget*>(QString::fromUtf8(name));
  }
  // A member of the derived fixture, so its child widgets are destroyed before anything
  // EditingTest holds.
  QWidget group;
  SettingsPanelHook* hook = nullptr;
};

TEST_F(PanelWidgets, MirrorShowsTheViewAndKeepsOtherTexts) {
  ComponentRecord source;
  source.name = "电源1";
  source.label = "电源";
  source.type_key = "电源";
  source.word4 = 2;
  source.resistance = 0.5;
  identify_part(source);
  state.experiment_components.push_back(source);
  // Number 1 is the record just pushed, the same index that at(1) uses below.
  show_component_panel(context, Board::Experiment, 1);
  EXPECT_EQ(context.widgets.settings_panel, hook);
  EXPECT_EQ(widget(control_names::kCategoryField)->text(), QStringLiteral("干电池"));
  EXPECT_EQ(widget<QLabel>(control_names::kVoltageCaption)->text(), QStringLiteral("节数(Ν)："));
  EXPECT_EQ(widget(control_names::kResistanceField)->palette().color(QPalette::Active, QPalette::Text),
            QColor(Qt::red));
  EXPECT_TRUE(widget(control_names::kResistanceField)->isReadOnly());

  state.experiment_components.at(1).resistance_hidden = 1;
  show_component_panel(context, Board::Experiment, 1);
  EXPECT_EQ(widget(control_names::kResistanceField)->text(), QStringLiteral("未知"));
  EXPECT_FALSE(widget(control_names::kResistanceField)->isEnabled());

  // A text written by someone else stays until the view itself changes it.
  widget(control_names::kContactField)->setText(QStringLiteral("x"));
  // Only the voltage row changes in the view, so a mirror that rewrote every field would overwrite
  // the "x".
  disable_panel_field(context, PanelRow::Voltage);
  EXPECT_EQ(widget(control_names::kContactField)->text(), QStringLiteral("x"));
  EXPECT_FALSE(widget(control_names::kVoltageField)->isEnabled());
}

}  // namespace
}  // namespace amp::test_support
