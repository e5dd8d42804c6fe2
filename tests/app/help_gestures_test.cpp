// Every gesture the help document teaches, done as the help words it, reaches
// the handler it names: the document is checked against the program's
// bindings, not against itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "app/board_fixtures.h"
#include "app/main_window.h"
#include "assets/help_document.h"
#include "drawboard/board_controls_double.h"
#include "drawboard/board_drag.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_window.h"
#include "editing/experiment_tools.h"

namespace amp {
namespace {

using test_support::Area;
using test_support::DrawingBoard;

void press_widget(QWidget* widget, QEvent::Type type = QEvent::MouseButtonPress) {
  const QPoint at(3, 3);
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

struct Taught {
  const char* phrase;  // as the help document words it
  bool (*reached)();   // does the gesture on a fresh board: true when its handler acted
};

const Taught kTaught[] = {
    {"在实验区点击即可在点击处放置此元件",
     [] {
       Area a;
       a.place("电阻", 300, 300);
       return a.state.experiment_components.size() == 1;
     }},
    {"右击实验区可停止放置，并切换到选择工具",
     [] {
       Area a;
       a.state.current_tool = "电阻";
       a.right_click(600, 500);
       return a.state.current_tool == kSelectTool && a.state.experiment_components.empty();
     }},
    {"用选择工具将元件直接拖放到目标处",
     [] {
       Area a;
       const std::size_t lamp = a.part("电灯");
       a.drag(a.inside(lamp), {a.inside(lamp).x + 100, a.inside(lamp).y});
       return a.component(lamp).x == 400;
     }},
    {"用选择工具在实验区空白处按下并拖动，可移动整个实验",
     [] {
       Area a;
       const std::size_t lamp = a.part("电灯");
       a.drag({800, 700}, {850, 700});
       return a.component(lamp).x == 350;
     }},
    {"选择“导线”工具，在一个接线柱上按下鼠标，移动鼠标画出导线的走向，再在另一个接线柱上按下，"
     "导线即连接这两个接线柱",
     [] {
       Area a;
       a.source_and_switch();
       a.wire(Area::kSourceUp, Area::kSwitchUp, {{90, 200}});
       return a.only_wire_is("电源1∧", "开关1∧");
     }},
    {"第二下按在空白处，会留下一端空着的导线",
     [] {
       Area a;
       a.start_wire_at_source();
       a.click(600, 500);
       return a.only_wire_is("电源1∧", "");
     }},
    {"画导线时右击可取消这根导线",
     [] {
       Area a;
       a.start_wire_at_source();
       a.right_click(400, 450);
       return a.state.experiment_wires.empty() && a.state.wire_in_progress == 0;
     }},
    {"用“删除”工具单击元件、导线、注释或箭头即可删除它",
     [] {
       Area a;
       const std::size_t lamp = a.part("电灯");
       a.state.current_tool = std::string(kDeleteTool);
       a.click(a.inside(lamp).x, a.inside(lamp).y);
       return a.state.experiment_components.empty();
     }},
    {"用“删除”工具双击实验区空白处，可一次删除全部导线、注释和箭头，元件保留",
     [] {
       Area a;
       a.source_and_switch();
       a.wire(Area::kSourceUp, Area::kSwitchUp, {{90, 200}});
       a.state.current_tool = std::string(kDeleteTool);
       a.double_click(800, 700);
       return a.state.experiment_wires.empty() && a.state.experiment_components.size() == 2;
     }},
    {"双击开关可闭合或断开开关",
     [] {
       const auto [before, after] = Area().word4_around("开关", &Area::double_click_on);
       return after != before;
     }},
    {"双击电灯可使它烧断", [] { return Area().word4_around("电灯", &Area::double_click_on).second == 5; }},
    {"右击电灯或电阻可将它短路",
     [] { return Area().word4_around("电灯", &Area::right_click_on).second == -1; }},
    {"双击未接线的电源可依次更换电源的种类",
     [] {
       const auto [before, after] = Area().word4_around("电源", &Area::double_click_on);
       return after != before;
     }},
    {"拖动变阻器的滑片可改变接入电路的电阻",
     [] {
       Area a;
       const std::size_t r = a.part("变阻器");
       const ComponentRecord& c = a.component(r);
       const int before = c.word4;
       a.drag({c.x + before + 55, c.y + 16}, {c.x + before + 85, c.y + 16});
       return a.component(r).word4 != before;
     }},
    {"右击电热烧瓶可显示或隐藏放大的温度计",
     [] {
       Area a;
       const std::size_t flask = a.part("电热烧瓶");
       a.right_click_on(flask);
       return a.component(flask).word5 == 1;
     }},
    {"右击电流表、电压表或电流计可打开放大的仪表窗口",
     [] { return Area::right_click_opens("流表单", Instrument::Meter1); }},
    {"双击未接线的电流表或电压表可在单量程和双量程之间切换",
     [] {
       Area a;
       const std::size_t meter = a.part("流表单");
       a.double_click_on(meter);
       return a.component(meter).type_key == "流表双" && !a.windows.is_open(Instrument::Meter1);
     }},
    {"右击多用表打开多用表窗口", [] { return Area::right_click_opens("多用表", Instrument::Multimeter); }},
    {"右击电阻箱打开电阻箱设置面板",
     [] { return Area::right_click_opens("电阻箱", Instrument::ResistanceBox); }},
    {"单击“箭头”按钮，在实验区按下并拖动鼠标，松开即画出箭头",
     [] {
       Area a;
       a.state.current_tool = std::string(kArrowTool);
       a.drag({300, 300}, {400, 350});
       return a.state.experiment_arrows.size() == 1;
     }},
    {"元件箱放不下全部元件时，“元件箱”字样右侧、元件按钮上方会出现翻页标签，单击它翻到另一页",
     [] {
       AppState state;
       test_support::FakeServices services;
       MainWindow main_window{state, services};
       main_window.initialise();
       main_window.resize(842, 500);  // too low for every palette button
       main_window.relayout();
       auto* label = main_window.findChild<QLabel*>(QStringLiteral("实物上下标签"));
       auto* first = main_window.findChild<QToolButton*>(QStringLiteral("实物父按钮"));
       if (label == nullptr || first == nullptr || label->isHidden()) return false;
       const bool above = label->geometry().bottom() < first->geometry().top();
       press_widget(label);
       return above && state.palette_offset > 0;
     }},
    {"单击手绘板左侧的符号按钮，在网格上单击即可放置符号",
     [] {
       DrawingBoard b;
       b.tool(placing(Kind::Lamp));
       b.press(3, 3);
       return b.state.drawing_components.size() == 1;
     }},
    {"右击手绘板可切换到选择工具",
     [] {
       DrawingBoard b;
       b.tool(placing(Kind::Lamp));
       handle_drawboard_right_press(b.context);
       return b.state.drawing_tool == DrawingTool{};
     }},
    {"选择“导线”工具，单击一个符号的接线端或已有的导线，再逐个单击导线拐弯处的网格点，"
     "最后单击另一个接线端或导线结束",
     [] {
       DrawingBoard b;
       b.source_and_switch();
       b.wire_source_to_switch();
       return b.state.drawing_wire_active == 0 && b.state.drawing_wires.size() == 1 &&
              b.state.drawing_wires.at(1).points.size() == 4;
     }},
    {"右击则在最后单击的点结束这根导线",
     [] {
       DrawingBoard b;
       b.source_and_switch();
       b.tool({Tool::Wire});
       b.press(4, 3);
       b.press(4, 6);
       handle_drawboard_right_press(b.context);
       return b.state.drawing_wire_active == 0 && b.state.drawing_wires.size() == 1 &&
              b.state.drawing_wires.at(1).points.size() == 2;
     }},
    {"双击开关符号可闭合或断开",
     [] {
       DrawingBoard b;
       b.tool(placing(Kind::Switch));
       b.press(3, 3);
       b.tool({});
       const int before = b.state.drawing_components.at(1).word19;
       handle_drawboard_double_click(b.context, DrawingBoard::px(3), DrawingBoard::py(3));
       return b.state.drawing_components.at(1).word19 != before;
     }},
    {"用“删除”工具双击空白处可删除全部导线、注释和箭头",
     [] {
       DrawingBoard b;
       b.source_and_switch();
       b.wire_source_to_switch();
       b.tool({Tool::Delete});
       b.press(15, 12);
       handle_drawboard_double_click(b.context, DrawingBoard::px(15), DrawingBoard::py(12));
       return b.state.drawing_wires.empty() && b.state.drawing_components.size() == 2;
     }},
    {"双击“√”网格图标可隐藏或显示网格",
     [] {
       DrawingBoard b;
       b.context.drawboard = nullptr;  // the real window this time
       show_drawboard_window(b.context, std::make_unique<test::BoardCommandsDouble>(b.state));
       QWidget* board = drawboard_window(b.context);
       if (board == nullptr) return false;
       press_widget(board->findChild<QWidget*>(QStringLiteral("手绘问对框")), QEvent::MouseButtonDblClick);
       const bool hidden = b.state.grid_visible == 0;
       board->close();
       QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       return hidden;
     }},
};

TEST(HelpDocument, EveryGestureItTeachesReachesItsHandler) {
  const std::string_view help = help_document_html();
  for (const Taught& row : kTaught) {
    SCOPED_TRACE(row.phrase);
    EXPECT_NE(help.find(row.phrase), std::string_view::npos) << "the help no longer says this";
    EXPECT_TRUE(row.reached()) << "the program does not do what the help says";
  }
}

// The gestures an earlier help taught wrongly are gone from it.
TEST(HelpDocument, NamesNoGestureTheProgramDoesNotHave) {
  const std::string_view help = help_document_html();
  for (const char* wrong : {"逐点单击", "双击电表或多用表打开", "元件箱下方的翻页标签"})
    EXPECT_EQ(help.find(wrong), std::string_view::npos) << wrong;
}

}  // namespace
}  // namespace amp
