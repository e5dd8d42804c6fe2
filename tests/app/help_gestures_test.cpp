// Every gesture the help document teaches, done as the help words it, reaches
// the handler it names: the document is checked against the program's
// bindings, not against itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include "app/board_fixtures.h"
#include "app/command_line_grading.h"
#include "app/edit_commands.h"
#include "app/example_menu.h"
#include "app/export_arguments.h"
#include "app/help_page.h"
#include "app/lesson_commands.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/picture_export.h"
#include "app/settings_menus.h"
#include "drawboard/board_controls_double.h"
#include "drawboard/board_drag.h"
#include "drawboard/board_menus.h"
#include "drawboard/board_press.h"
#include "drawboard/board_tools.h"
#include "drawboard/drawboard_window.h"
#include "editing/experiment_tools.h"
#include "lesson/example_lessons.h"
#include "lesson/lesson_grading.h"
#include "model/circuit_file.h"
#include "model/example_experiments.h"
#include "model/part_identity.h"
#include "platform/control_names.h"
#include "platform/lesson_file.h"
#include "platform/menu_shortcuts.h"
#include "platform/qt_string.h"
#include "support/fixture_files.h"
#include "view/lesson_marks.h"

namespace amp {
namespace {

using test_support::Area;
using test_support::DrawingBoard;

// Delivers one synthetic left-button event near the widget's top-left corner, synchronously and
// with no matching release. Passing MouseButtonDblClick as the type turns it into a double-click.
void press_widget(QWidget* widget, QEvent::Type type = QEvent::MouseButtonPress) {
  const QPoint at(3, 3);
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The keys the shortcut table binds to the item, as it writes them.
std::string_view keys_of(std::string_view item) {
  for (const MenuShortcut& row : menu_shortcuts())
    if (row.item == item) return row.keys;
  // An item missing from the table gives an empty view, so a row comparing it with a shortcut
  // fails instead of passing by accident.
  return {};
}

// A main window whose experiment holds a lamp that was never saved.
struct EditedMainWindow {
  // The lamp is pushed straight into the state after initialise, with no edit command and no save.
  // Rows that keep it therefore expect one component, and rows that open an example empty the list
  // first. The members are declared further down but are all built before this body runs.
  EditedMainWindow() {
    window.initialise();
    ComponentRecord lamp;
    lamp.name = "电灯1";
    lamp.type_key = "电灯";
    identify_part(lamp);
    state.experiment_components.push_back(lamp);
  }
  // Looks a child up by type and object name. The result is null when no child matches both, so a
  // renamed action shows up as a null pointer here.
  template <typename T>
  T* find(const char* name) {
    return window.findChild<T*>(QString::fromUtf8(name));
  }
  AppState state;
  test_support::FakeServices services;
  // Built from the two members above it, so it has to stay last: it is then constructed after them
  // and destroyed before them.
  MainWindow window{state, services};
};

// The hand-drawing board's own window on a fresh board, closed at the end.
struct BoardWindow {
  BoardWindow() {
    // The fixture's own drawboard pointer is cleared first, so the context starts with no board
    // and the window found afterwards is the one opened here.
    b.context.drawboard = nullptr;
    show_drawboard_window(b.context, std::make_unique<test::BoardCommandsDouble>(b.state));
    window = drawboard_window(b.context);
  }
  ~BoardWindow() {
    // A row may already have closed the board, and then the raw pointer must not be used, so the
    // context is asked first. The deferred deletes are flushed while b is still alive, because
    // members are destroyed only after this body.
    if (drawboard_window(b.context) != nullptr) window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Whether the board's window went once the events it posted are handled.
  bool closed() {
    // Objects released with deleteLater go away only when their DeferredDelete event is delivered.
    // No event loop runs in these rows, so that event is sent by hand before the context is asked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drawboard_window(b.context) == nullptr;
  }
  DrawingBoard b;
  // Not owned. Once closed() has returned true this pointer is stale and must not be followed.
  QWidget* window = nullptr;
};

// An open lesson on the area with every lock on and one task: 开关1 closed.
Lesson locked_lesson() {
  Lesson lesson;
  lesson.locks = {true, true, true, true};
  // The first string is the wording shown to the pupil, while the check finds its switch by the
  // component name 开关1. The two need not agree, and here the wording says S1.
  lesson.tasks = {{"闭合开关S1", {CheckKind::SwitchClosed, "开关1", "", 0, 0, "", 0}}};
  return lesson;
}

// The first lesson that comes with the program, as its file holds it.
Lesson first_example_lesson() {
  const auto read =
      read_lesson_file(test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" +
                                                     std::string(kExampleLessons.front().file_name)),
                       kDefaultFileKey);
  // A failed read gives a blank Lesson instead of stopping the test, so a caller has to look at
  // its contents before relying on them.
  return std::holds_alternative<Lesson>(read) ? std::get<Lesson>(read) : Lesson{};
}

// The gesture is a plain function pointer, so the outer lambdas cannot capture anything and each
// has to build its own fixtures.
struct Taught {
  const char* phrase;  // as the help document words it
  bool (*reached)();   // does the gesture on a fresh board: true when its handler acted
};

// Each phrase is searched for verbatim in the help page, so punctuation must match and phrases
// that span markup contain the tags. Rows share no fixture, so their order does not matter. A row
// returns false both for a wrong result and for a setup that failed.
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
       // The tool is set directly in the state so that the right click has something to cancel.
       // Both halves of the phrase are then checked: the tool is the selection tool again, and the
       // click placed nothing.
       a.state.current_tool = placing(Kind::Resistor);
       a.right_click(600, 500);
       return a.state.current_tool == BoardTool{Tool::Select} && a.state.experiment_components.empty();
     }},
    {"用选择工具将元件直接拖放到目标处",
     [] {
       Area a;
       const std::size_t lamp = a.part("电灯");
       // The drag moves 100 to the right and the lamp must end at x = 400, which relies on the
       // fixture placing it at 300.
       a.drag(a.inside(lamp), {a.inside(lamp).x + 100, a.inside(lamp).y});
       return a.component(lamp).x == 400;
     }},
    {"用选择工具在实验区空白处按下并拖动，可移动整个实验",
     [] {
       Area a;
       const std::size_t lamp = a.part("电灯");
       // The drag starts away from the lamp and covers 50 to the right, so the lamp at 300 must
       // follow to 350 without being touched itself.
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
       // The second press hits no terminal, so the wire is kept with an empty name for its far
       // end.
       return a.only_wire_is("电源1∧", "");
     }},
    {"画导线时右击可取消这根导线",
     [] {
       Area a;
       a.start_wire_at_source();
       a.right_click(400, 450);
       // Cancelling has to leave neither a stored wire nor one in progress; zero in
       // wire_in_progress means none is being drawn.
       return a.state.experiment_wires.empty() && a.state.wire_in_progress == 0;
     }},
    {"用“删除”工具单击元件、导线、注释或箭头即可删除它",
     [] {
       Area a;
       const std::size_t lamp = a.part("电灯");
       a.state.current_tool = BoardTool{Tool::Delete};
       a.click(a.inside(lamp).x, a.inside(lamp).y);
       return a.state.experiment_components.empty();
     }},
    {"用“删除”工具双击实验区空白处，可一次删除全部导线、注释和箭头，元件保留",
     [] {
       Area a;
       a.source_and_switch();
       a.wire(Area::kSourceUp, Area::kSwitchUp, {{90, 200}});
       a.state.current_tool = BoardTool{Tool::Delete};
       a.double_click(800, 700);
       // Only the wire may go: the source and the switch are the two components expected to
       // remain.
       return a.state.experiment_wires.empty() && a.state.experiment_components.size() == 2;
     }},
    {"双击开关可闭合或断开开关",
     [] {
       // word4_around does the gesture on a part of the given type and returns its word4 before
       // and after. Comparing the two keeps the row independent of which state the switch starts
       // in.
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
       // Copied out because c refers to the live component, whose word4 the drag changes. The
       // slider sits word4 to the right of a fixed offset, so the grab point is computed from it:
       // with word4 at 40 the drag would run from c.x + 95 to c.x + 125.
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
       // The double-click must swap the single-range type for the dual-range one and must not also
       // open the enlarged meter, which is what a right click does.
       return a.component(meter).type_key == "流表双" && !a.windows.is_open(Instrument::Meter1);
     }},
    {"右击多用表打开多用表窗口", [] { return Area::right_click_opens("多用表", Instrument::Multimeter); }},
    {"右击电阻箱打开电阻箱设置面板",
     [] { return Area::right_click_opens("电阻箱", Instrument::ResistanceBox); }},
    {"单击“箭头”按钮，在实验区按下并拖动鼠标，松开即画出箭头",
     [] {
       Area a;
       a.state.current_tool = BoardTool{Tool::Arrow};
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
       // The window is never shown, and Qt holds back the resize event of a hidden widget, so the
       // layout is redone by an explicit call.
       main_window.relayout();
       auto* label = main_window.findChild<QLabel*>(qstr(control_names::kPageLabel));
       auto* first = main_window.findChild<QToolButton*>(qstr(control_names::kPartButton));
       // isHidden is used because isVisible would be false for every child of a window that was
       // never shown. isHidden is true only when the label itself is hidden.
       if (label == nullptr || first == nullptr || label->isHidden()) return false;
       // geometry() is relative to the parent, so this comparison relies on the label and the
       // button having the same parent.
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
       // A default-constructed BoardTool stands for the selection tool, which is why other rows
       // write tool({}) to select it.
       return b.state.drawing_tool == BoardTool{};
     }},
    {"选择“导线”工具，单击一个符号的接线端或已有的导线，再逐个单击导线拐弯处的网格点，"
     "最后单击另一个接线端或导线结束",
     [] {
       DrawingBoard b;
       b.source_and_switch();
       b.wire_source_to_switch();
       // Zero means no wire is being drawn any more. Drawing records are numbered from 1, so the
       // only wire is at(1), and the size check before it keeps at(1) from being reached on an
       // empty board.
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
       // The right press ends the wire at the last clicked point and adds none of its own: presses
       // at (4, 3) and (4, 6) leave two points.
       handle_drawboard_right_press(b.context);
       return b.state.drawing_wire_active == 0 && b.state.drawing_wires.size() == 1 &&
              b.state.drawing_wires.at(1).points.size() == 2;
     }},
    {"双击开关符号可闭合或断开",
     [] {
       DrawingBoard b;
       b.tool(placing(Kind::Switch));
       b.press(3, 3);
       // Back to the selection tool before the double-click, since the placing tool is still
       // active after the switch was put down.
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
       // A real double-click is preceded by an ordinary press, so the row sends both. Grid point
       // (15, 12) is an empty spot; px and py turn it into the pixel coordinates that the
       // double-click handler takes.
       b.press(15, 12);
       handle_drawboard_double_click(b.context, DrawingBoard::px(15), DrawingBoard::py(12));
       return b.state.drawing_wires.empty() && b.state.drawing_components.size() == 2;
     }},
    {"双击“√”网格图标可隐藏或显示网格",
     [] {
       BoardWindow board;
       if (board.window == nullptr) return false;
       press_widget(board.window->findChild<QWidget*>(qstr(control_names::kGridMark)),
                    QEvent::MouseButtonDblClick);
       return board.b.state.grid_visible == 0;
     }},
    {"手绘板工具条上的“关闭”或手绘板“文件”菜单的“退出”（Ctrl+Q）关闭手绘板，实验区保持原样",
     [] {
       // Starts with the shortcut check and is then narrowed in each round, so one failure among
       // the key, the toolbar button and the menu item fails the row. Each round opens a fresh
       // board because the previous one has closed.
       bool closed = keys_of("close_drawboard") == "Ctrl+Q";
       for (const auto& [name, caption] :
            {std::pair{"close_drawboard_button", "关闭"}, {"close_drawboard", "退出"}}) {
         BoardWindow board;
         board.b.state.experiment_components.push_back(ComponentRecord{});  // an experiment to keep
         auto* action = board.window->findChild<QAction*>(QString::fromUtf8(name));
         if (action == nullptr || action->text() != QString::fromUtf8(caption)) return false;
         action->trigger();
         closed = closed && board.closed() && board.b.state.experiment_components.size() == 1;
       }
       return closed;
     }},
    {"<td>退出</td><td>关闭电路图手绘板；手绘板未打开时退出程序，如同“文件”菜单的“退出程序”",
     [] {
       BoardWindow board;
       // Toolbar item 10 acts on whatever is open: here it closes the board, and further down,
       // with no board, the same item closes the main window.
       handle_main_toolbar(board.b.context, 10);
       const bool closed = board.closed();
       // With no board the laboratory closes, once the unsaved experiment is settled.
       EditedMainWindow main;
       // The answers are used up in order, one for each attempt to quit. Cancel keeps the window
       // open after the menu command and again after the first toolbar click; No lets the second
       // toolbar click close it without saving. The message box count therefore goes 1, 2, 3.
       main.services.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel, MessageAnswer::No};
       main.window.show();
       main.find<QAction>("quit_program")->trigger();
       const bool kept = main.window.isVisible() && main.services.message_boxes.size() == 1;
       handle_main_toolbar(main.window.context(), 10);
       const bool kept_again = main.window.isVisible() && main.services.message_boxes.size() == 2;
       handle_main_toolbar(main.window.context(), 10);
       return closed && kept && kept_again && !main.window.isVisible() &&
              main.services.message_boxes.size() == 3 && keys_of("quit_program") == "Ctrl+Q";
     }},
    {"单击工具条上的“撤销”（Ctrl+Z）可撤销实验区的上一步操作，单击“重做”（Ctrl+Y 或 Ctrl+Shift+Z）"
     "可重做刚撤销的操作；鼠标停在按钮上时，提示将撤销或重做的是哪一步",
     [] {
       Area a;
       // The placement is bracketed by begin_edit and end_edit so that it is recorded as one undo
       // step.
       begin_edit(a.state, Board::Experiment);
       a.place("电阻", 300, 300);
       end_edit(a.state, Board::Experiment);
       // Read before undoing, because the tip describes the step that undo would take back next.
       // It has to name the placed part itself, 电阻1, not just the kind of action.
       const bool named = undo_step(a.state, Board::Experiment).tip.find("电阻1") != std::string::npos;
       handle_main_toolbar(a.context, kUndoItem);
       const bool undone = a.state.experiment_components.empty();
       handle_main_toolbar(a.context, kRedoItem);
       return named && undone && a.state.experiment_components.size() == 1 && keys_of("undo") == "Ctrl+Z" &&
              keys_of("redo") == "Ctrl+Y; Ctrl+Shift+Z";
     }},
    {"单击工具条上的“打印”（Ctrl+P）打印实物图：先显示打印预览",
     [] {
       EditedMainWindow main;
       main.find<QAction>("print")->trigger();
       return main.services.print_previews == 1 && keys_of("print") == "Ctrl+P";
     }},
    {"按文件的扩展名选择格式：.bmp、.jpg、.png 是位图，.svg 是矢量图形，.pdf 是 PDF 文档",
     [] {
       const std::pair<const char*, const char*> formats[] = {
           {"a.bmp", "BMP"}, {"a.jpg", "JPG"}, {"a.png", "PNG"}, {"a.svg", "SVG"}, {"a.pdf", "PDF"}};
       for (const auto& [name, format] : formats)
         if (known_picture_file(name)->format != format) return false;
       return true;
     }},
    {"选“节点电压法求解”（默认）时照常计算，提示栏注明“已用节点电压法求解”；选“仅用化简求解”时不计算这样的电"
     "路，"
     "提示栏说明电路结构超出程序的运算能力",
     [] {
       Area a;
       // Taken before anything is chosen, so it shows the setting a fresh state starts with.
       const bool by_default = a.state.reduction_only == 0;
       if (!load_circuit_file_bytes(a.state, Board::Experiment,
                                    test_support::read_fixture("cases/refused-ladder.aie"), kDefaultFileKey))
         return false;
       // Nothing is edited between the two choices, so each new hint shows that changing the
       // setting recalculates the loaded circuit. The same ladder is refused under reduction only
       // and solved once node voltages are allowed.
       choose_setting_item(a.context, *find_setting_item("仅用化简求解"));
       const bool refused = a.state.hint_text.find("超出程序目前的运算能力") != std::string::npos;
       choose_setting_item(a.context, *find_setting_item("节点电压法求解"));
       return by_default && refused && a.state.hint_text.find("已用节点电压法求解") != std::string::npos;
     }},
    {"“文件”菜单的“示例实验”列出随软件提供的实验，单击标题即可打开",
     [] {
       EditedMainWindow main;
       // Emptied so that components found at the end can only have come from the example.
       main.state.experiment_components = {};
       const std::string name(kExampleExperiments.front().file_name);
       // The real example's bytes are put into the fake file system under the path where the
       // program looks for its examples, so opening it does not depend on where the test runs.
       main.services.files[examples_folder(main.services) + "/" + name] =
           test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + name);
       QMenu* examples = main.find<QMenu>("examples_menu");
       if (examples == nullptr || examples->actions().size() != std::ssize(kExampleExperiments)) return false;
       examples->actions().front()->trigger();
       // The path stays empty after opening: the example becomes an unnamed experiment, not one
       // tied to the supplied file.
       return !main.state.experiment_components.empty() && main.state.experiment_file_path.empty();
     }},
    {"“文件”菜单的“课堂”在命令下面列出随软件提供的课堂任务，单击标题即可打开",
     [] {
       EditedMainWindow main;
       main.state.experiment_components = {};
       const std::string name(kExampleLessons.front().file_name);
       main.services.files[examples_folder(main.services) + "/" + name] =
           test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + name);
       QAction* first = main.find<QAction>("example_lesson_1");
       // The action must sit in the lesson menu itself; finding it somewhere under the window
       // would not prove what the help says.
       if (first == nullptr || main.find<QMenu>("lesson_menu") == nullptr ||
           !main.find<QMenu>("lesson_menu")->actions().contains(first))
         return false;
       first->trigger();
       return main.state.lesson_progress.lesson && !main.state.experiment_components.empty() &&
              main.state.experiment_file_path.empty();
     }},
    {"“关闭课堂任务”去掉锁定和任务栏，实验保持原样",
     [] {
       EditedMainWindow main;
       main.state.lesson_progress.lesson = locked_lesson();
       main.find<QAction>("close_lesson")->trigger();
       // The lesson is gone while the lamp added by the fixture is still the one component.
       return !main.state.lesson_progress.lesson && main.state.experiment_components.size() == 1;
     }},
    {"被锁定的操作不起作用，提示栏说明原因；开关、变阻器的滑片、旋钮、多用表的选择开关、仪表窗口和提示栏总是"
     "可以使用",
     [] {
       Area a;
       const std::size_t closer = a.part("开关");
       const std::size_t rheostat = a.add("变阻器", 300, 500);
       // The locks are switched on only after both parts are in place, since from here on adding
       // is refused.
       a.state.lesson_progress.lesson = locked_lesson();
       a.place("电阻", 600, 300);
       // The count stays at the two parts added earlier, and the hint must give the reason for the
       // refusal word for word.
       const bool refused = a.state.experiment_components.size() == 2 &&
                            a.state.hint_box_written == "本课堂任务不允许添加元件。";
       // Double-clicking a switch and dragging a slider are gestures of the selection tool, so it
       // is chosen again after the attempt to place a part.
       a.state.current_tool = BoardTool{Tool::Select};
       a.double_click_on(closer);
       const ComponentRecord& r = a.component(rheostat);
       const int before = r.word4;
       a.drag({r.x + before + 55, r.y + 16}, {r.x + before + 85, r.y + 16});
       return refused && a.component(closer).word4 == 1 && a.component(rheostat).word4 != before;
     }},
    {"每次操作改变了实验，任务都重新检查，已完成的任务前面的“✗”变为“✓”",
     [] {
       Area a;
       const std::size_t closer = a.part("开关");
       a.state.lesson_progress.lesson = locked_lesson();
       // Marks the task once while the switch is still open, so the cross seen first is a checked
       // result and the later tick is a real change.
       mark_lesson_tasks(a.context);
       const bool undone =
           lesson_task_lines(a.state.lesson_progress) == std::vector<std::string>{"✗ 闭合开关S1"};
       a.double_click_on(closer);
       // No event loop follows the gesture here, so the work that comes after an edit is run by
       // hand before the marks are read again.
       settle_edits(a.context);
       return undone &&
              lesson_task_lines(a.state.lesson_progress) == std::vector<std::string>{"✓ 闭合开关S1"};
     }},
    {"<code>ampelune --grade 课堂任务.ail 学生1.aie "
     "学生2.aie</code>：把每个实验文件计算一遍，按课堂任务的各项任务检查",
     [] {
       // The first name after the option is the lesson, and the rest are experiment files kept in
       // the order given. Only the parsing is checked in this row; grading itself is done in the
       // next one.
       const GradeRequest r = parse_grade_arguments({"--grade", "课堂任务.ail", "学生1.aie", "学生2.aie"});
       return r.error.empty() && r.lesson == "课堂任务.ail" &&
              r.files == std::vector<std::string>{"学生1.aie", "学生2.aie"};
     }},
    {"评分只检查每个文件保存时的最后样子：计算后的电路是否满足各项任务。它看不出实验是怎样做成的",
     [] {
       // The first lesson done with a lamp more than its board holds, which
       // its locks forbid adding: the file is marked as done all the same.
       const Lesson lesson = first_example_lesson();
       // Without the lock on adding parts the row would prove nothing. This check also catches a
       // blank lesson from a failed read, as far as its locks are off.
       if (!lesson.locks.parts) return false;
       Area a;
       if (!load_circuit_file_bytes(a.state, Board::Experiment, lesson.experiment, kDefaultFileKey))
         return false;
       a.add("电灯", 300, 600);
       // The four wires form one loop: source, switch, 电灯2, 电灯1 and back to the source.
       // Connections follow the end names, so the points can be the same two dummies for every
       // wire.
       for (const auto& [end_a, end_b] : {std::pair{"电源1∧", "开关1∧"},
                                          {"开关1∨", "电灯2∨"},
                                          {"电灯2∧", "电灯1∨"},
                                          {"电灯1∧", "电源1∨"}}) {
         WireRecord wire;
         wire.points = {{0, 0}, {1, 1}};
         wire.end_a = end_a;
         wire.end_b = end_b;
         a.state.experiment_wires.push_back(wire);
       }
       // The loop carries current only with the switch closed, which word4 = 1 means for a switch.
       for (ComponentRecord& c : a.state.experiment_components)
         if (c.name == "开关1") c.word4 = 1;
       // Grading gets the bytes of a saved file, not the live state, so the extra lamp and the
       // wires also have to survive being written and read back.
       const GradedFile graded = grade_experiment_file(
           lesson, "学生1.aie", circuit_file_bytes(a.state, Board::Experiment, kDefaultFileKey),
           kDefaultFileKey, {});
       // Five parts are the lesson's own four plus the added lamp. Comparing whole vectors also
       // checks that there is one mark for each task.
       return a.state.experiment_components.size() == 5 &&
              graded.marks == std::vector<bool>(lesson.tasks.size(), true);
     }},
    {"开始新的实验、打开实验文件、打开示例实验或退出程序时，如果实验修改后还没有保存，会询问是否保存；"
     "选“取消”则实验保持原样，程序也不退出",
     [] {
       EditedMainWindow main;
       main.window.show();
       for (const char* item : {"new_experiment", "open_experiment", "quit_program"}) {
         // One Cancel is queued just before each command, so each question gets its own answer.
         main.services.answers.push_back(MessageAnswer::Cancel);
         main.find<QAction>(item)->trigger();
       }
       main.services.answers.push_back(MessageAnswer::Cancel);
       main.find<QMenu>("examples_menu")->actions().front()->trigger();
       for (const auto& asked : main.services.message_boxes)
         if (asked.text != "当前实验已修改，是否保存？") return false;
       // Three commands and one example make four questions. No file dialog may have opened,
       // because Cancel has to stop the open command before it asks for a file.
       return main.services.message_boxes.size() == 4 && main.services.file_dialogs.empty() &&
              main.state.experiment_components.size() == 1 && main.window.isVisible();
     }},
    {"开始新的手绘、打开手绘文件、关闭手绘板或退出程序时，如果手绘图修改后还没有保存，同样会询问；"
     "选“取消”则手绘板保持原样",
     [] {
       BoardWindow board;
       board.b.tool(placing(Kind::Lamp));
       board.b.press(3, 3);
       for (const char* item : {"new_drawing", "open_drawing"}) {
         board.b.services.answers.push_back(MessageAnswer::Cancel);
         board.window->findChild<QAction*>(QString::fromUtf8(item))->trigger();
       }
       board.b.services.answers.push_back(MessageAnswer::Cancel);
       // QWidget::close returns false when the window refuses to close, which is what Cancel must
       // cause.
       const bool stayed = !board.window->close();
       EditedMainWindow main;
       // With the experiment emptied, the drawing is the only unsaved work, so quitting must ask
       // exactly once, and about the drawing.
       main.state.experiment_components = {};
       show_drawboard_window(main.window.context(), std::make_unique<test::BoardCommandsDouble>(main.state));
       handle_drawboard_press(main.window.context(), DrawingBoard::px(3), DrawingBoard::py(3));  // a source
       main.services.answers.push_back(MessageAnswer::Cancel);
       main.window.show();
       const bool quit_refused = !main.window.close();
       for (const auto& asked : board.b.services.message_boxes)
         if (asked.text != "当前手绘图已修改，是否保存？") return false;
       // The board's three questions come from the new, open and close attempts. Both drawings
       // must still hold their single symbol afterwards.
       return stayed && quit_refused && board.b.services.message_boxes.size() == 3 &&
              board.b.state.drawing_components.size() == 1 && main.state.drawing_components.size() == 1 &&
              main.services.message_boxes.size() == 1 &&
              main.services.message_boxes[0].text == "当前手绘图已修改，是否保存？";
     }},
    {"<code>ampelune --export-picture 实验.aie 图片.png</code>：保存实验计算后的实物图",
     [] {
       const ExportRequest r = parse_export_arguments({"--export-picture", "实验.aie", "图片.png"});
       return r.kind == ExportKind::Picture && r.error.empty() && r.output == "图片.png";
     }},
    {"<code>ampelune --export-diagram 实验.aie 电路图.svg</code>：保存实验或手绘文件（*.aip）的简化电路图；"
     "末尾加上 <code>--source-right</code> 则电源画在右边",
     [] {
       const ExportRequest r =
           parse_export_arguments({"--export-diagram", "手绘.aip", "电路图.svg", "--source-right"});
       // The option comes after both file names and must not be taken for one of them. The input
       // here is a drawing file, since the phrase promises that those work as well as experiments.
       return r.kind == ExportKind::Diagram && r.error.empty() && r.input == "手绘.aip" && r.source_right;
     }},
};

TEST(HelpDocument, EveryGestureItTeachesReachesItsHandler) {
  const std::string help = help_page(*ui_language_option("zh"));
  for (const Taught& row : kTaught) {
    SCOPED_TRACE(row.phrase);
    // Both checks are EXPECT, so a phrase missing from the help does not hide a broken gesture,
    // and the remaining rows still run. The trace names the phrase when either one fails.
    EXPECT_NE(help.find(row.phrase), std::string_view::npos) << "the help no longer says this";
    EXPECT_TRUE(row.reached()) << "the program does not do what the help says";
  }
}

// What an earlier help said wrongly is gone from it: gestures the program
// does not have, the board alone asking about unsaved changes, and "退出"
// described as if it quit.
TEST(HelpDocument, NamesNoGestureTheProgramDoesNotHave) {
  const std::string help = help_page(*ui_language_option("zh"));
  // These are exact fragments, cut so that the present wording does not match. The last ends in a
  // closing tag right after 手绘板, where the help now goes on with a semicolon, and the one about
  // saving lacks the 同样 that now stands before 会询问.
  for (const char* wrong : {"逐点单击", "双击电表或多用表打开", "元件箱下方的翻页标签",
                            "关闭手绘板或退出程序时，如果手绘图修改后还没有保存，会询问是否保存",
                            "<td>退出</td><td>关闭电路图手绘板</td>"})
    EXPECT_EQ(help.find(wrong), std::string_view::npos) << wrong;
}

}  // namespace
}  // namespace amp
