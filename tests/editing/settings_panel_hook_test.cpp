// The settings panel's widgets mirror its view, touching only what changed.

#include "editing/settings_panel_hook.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "editing/editing_fixture.h"
#include "model/part_identity.h"

namespace amp::test_support {
namespace {

class PanelWidgets : public EditingTest {
 protected:
  PanelWidgets() {
    for (const char* name : {"名称编辑框", "类别编辑框", "电压编辑框", "电阻值编辑框", "触点位编辑框",
                             "额压编辑框", "额流编辑框"})
      (new QLineEdit(&group))->setObjectName(QString::fromUtf8(name));
    for (const char* name :
         {"电压标签", "电阻标签", "触点位标签", "额压标签", "额流标签", "实物问对框", "元件说明标签"})
      (new QLabel(&group))->setObjectName(QString::fromUtf8(name));
    hook = new SettingsPanelHook(&group, context, {});
  }
  template <typename Widget = QLineEdit>
  Widget* widget(const char* name) {
    return group.findChild<Widget*>(QString::fromUtf8(name));
  }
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
  show_component_panel(context, Board::Experiment, 1);
  EXPECT_EQ(context.widgets.settings_panel, hook);
  EXPECT_EQ(widget("类别编辑框")->text(), QStringLiteral("干电池"));
  EXPECT_EQ(widget<QLabel>("电压标签")->text(), QStringLiteral("节数(Ν)："));
  EXPECT_EQ(widget("电阻值编辑框")->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
  EXPECT_TRUE(widget("电阻值编辑框")->isReadOnly());

  state.experiment_components.at(1).resistance_hidden = 1;
  show_component_panel(context, Board::Experiment, 1);
  EXPECT_EQ(widget("电阻值编辑框")->text(), QStringLiteral("未知"));
  EXPECT_FALSE(widget("电阻值编辑框")->isEnabled());

  // A text written by someone else stays until the view itself changes it.
  widget("触点位编辑框")->setText(QStringLiteral("x"));
  disable_panel_field(context, PanelRow::Voltage);
  EXPECT_EQ(widget("触点位编辑框")->text(), QStringLiteral("x"));
  EXPECT_FALSE(widget("电压编辑框")->isEnabled());
}

}  // namespace
}  // namespace amp::test_support
