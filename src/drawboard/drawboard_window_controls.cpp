/*
 * Holds the board window's fixed controls, spoken texts and tool buttons as constant tables,
 * handed out as spans through three functions. The window's build step passes the control rows to
 * the side tab builder, then finds the finished widgets by the names given here to style and
 * connect them. The tool bar builder walks the button table in order. Names are thus the link
 * between these tables and the code, and a name changed here has to change wherever it is looked
 * up.
 */
#include "drawboard/drawboard_window_controls.h"

#include "drawboard/drawboard_controls.h"
#include "model/ui_text.h"
#include "platform/action_names.h"
#include "platform/control_names.h"

namespace amp {
namespace {

using K = ControlKind;
// A row gives the page, the name, the kind, then left, top, width, height and the text. The page
// is one of kBoardPages, or empty for the tool box and hint box. The kind must yield the widget
// class the window asks for by that name, such as a QListWidget for the font lists. Fixed captions
// on the arrow page have no name, as nothing looks them up. The font lists' places match what
// toggle_list works out: the label at (44, 8) gives a list at (34, 28), 120 by 200.
constexpr ControlRow kRows[] = {
    // Tool box: three tool radios, the wire colour, the palette's frame and page label.
    {"", "元件箱顶标签", K::Caption, 2, 2, 81, 4, ""},
    {"", "手绘_选择", K::Radio, 5, 10, 77, 24, AMP_TEXT("Controls", "选择")},
    {"", "手绘_删除", K::Radio, 5, 36, 77, 24, AMP_TEXT("Controls", "删除")},
    {"", "手绘_导线", K::Radio, 5, 62, 77, 24, AMP_TEXT("Controls", "导线")},
    {"", "手绘导线标签", K::Caption, 5, 88, 77, 4, ""},
    {"", "元件箱底标签", K::Caption, 2, 148, 81, 36, ""},
    {"", "手绘上下标签", K::Caption, 30, 136, 24, 12, AMP_TEXT("Controls", "▼")},
    {"", "手绘提示超级编辑框", K::HintBox, 4, 607, 835, 40, ""},
    // Symbol page: the settings panel's fields, the turns, the grid mark, the symbol's description.
    {"手绘元件分组框", "名称标签", K::Caption, 4, 6, 40, 20, AMP_TEXT("Controls", "名称：")},
    {"手绘元件分组框", "名称编辑框", K::ReadOnlyEdit, 44, 6, 86, 22, ""},
    {"手绘元件分组框", "类别标签", K::Caption, 4, 34, 40, 20, AMP_TEXT("Controls", "类别：")},
    {"手绘元件分组框", "类别编辑框", K::ReadOnlyEdit, 44, 34, 86, 22, ""},
    {"手绘元件分组框", "逆时针标签", K::Caption, 10, 70, 120, 22, AMP_TEXT("Controls", "逆时针旋转90度")},
    {"手绘元件分组框", "顺时针标签", K::Caption, 10, 98, 120, 22, AMP_TEXT("Controls", "顺时针旋转90度")},
    {"手绘元件分组框", "左右翻标签", K::Caption, 10, 126, 120, 22, AMP_TEXT("Controls", "左右翻转")},
    {"手绘元件分组框", "上下翻标签", K::Caption, 10, 154, 120, 22, AMP_TEXT("Controls", "上下翻转")},
    {"手绘元件分组框", "手绘问对框", K::Caption, 10, 192, 24, 24, "√"},
    {"手绘元件分组框", "手绘元说明标签", K::Label, 4, 222, 127, 250, ""},
    {"手绘元件分组框", "手绘元件彩条框", K::ColourBar, 2, 0, 130, 24, ""},
    // Annotation page: face and size with their drop-down lists, the three switches.
    {"手绘注释分组框", "手绘字体名项标签", K::Caption, 4, 8, 40, 20, AMP_TEXT("Controls", "字体：")},
    {"手绘注释分组框", "手绘字体名标签", K::Caption, 44, 8, 70, 20, ""},
    {"手绘注释分组框", "手绘字体名下拉标签", K::Caption, 114, 8, 16, 20, AMP_TEXT("Controls", "▼")},
    {"手绘注释分组框", "手绘字体大小项标签", K::Caption, 4, 36, 40, 20, AMP_TEXT("Controls", "字号：")},
    {"手绘注释分组框", "手绘字体大小标签", K::Caption, 44, 36, 70, 20, ""},
    {"手绘注释分组框", "手绘字大小下拉标签", K::Caption, 114, 36, 16, 20, AMP_TEXT("Controls", "▼")},
    {"手绘注释分组框", "粗体项标签", K::Caption, 4, 64, 60, 20, AMP_TEXT("Controls", "粗体：")},
    {"手绘注释分组框", "粗体标签", K::Caption, 70, 64, 30, 20, AMP_TEXT("Controls", "否")},
    {"手绘注释分组框", "倾斜项标签", K::Caption, 4, 90, 60, 20, AMP_TEXT("Controls", "倾斜：")},
    {"手绘注释分组框", "倾斜标签", K::Caption, 70, 90, 30, 20, AMP_TEXT("Controls", "否")},
    {"手绘注释分组框", "下划线项标签", K::Caption, 4, 116, 60, 20, AMP_TEXT("Controls", "下划线：")},
    {"手绘注释分组框", "下划线标签", K::Caption, 70, 116, 30, 20, AMP_TEXT("Controls", "否")},
    {"手绘注释分组框", "手绘字体名列表框", K::HiddenList, 34, 28, 120, 200, ""},
    {"手绘注释分组框", "手绘字体大小列表框", K::HiddenList, 34, 56, 120, 200, ""},
    {"手绘注释分组框", "手绘注释彩条框", K::ColourBar, 2, 0, 130, 24, ""},
    // Arrow page: the preview and the three settings with their spinners.
    {"手绘箭头分组框", "手绘箭头画板", K::Label, 36, 8, 60, 32, ""},
    {"手绘箭头分组框", "", K::Caption, 4, 50, 56, 22, AMP_TEXT("Controls", "类型：")},
    {"手绘箭头分组框", "手绘箭头类型标签", K::Caption, 60, 50, 40, 22, ""},
    {"手绘箭头分组框", "手绘箭头调节器", K::Spinner, 102, 50, 18, 22, ""},
    {"手绘箭头分组框", "", K::Caption, 4, 80, 56, 22, AMP_TEXT("Controls", "箭刃长：")},
    {"手绘箭头分组框", "手绘箭刃编辑框", K::ReadOnlyEdit, 60, 80, 40, 22, ""},
    {"手绘箭头分组框", "手绘箭刃调节器", K::Spinner, 102, 80, 18, 22, ""},
    {"手绘箭头分组框", "", K::Caption, 4, 110, 56, 22, AMP_TEXT("Controls", "箭柄粗：")},
    {"手绘箭头分组框", "手绘箭柄编辑框", K::ReadOnlyEdit, 60, 110, 40, 22, ""},
    {"手绘箭头分组框", "手绘箭粗调节器", K::Spinner, 102, 110, 18, 22, ""},
    {"手绘箭头分组框", "手绘箭头彩条框", K::ColourBar, 2, 0, 130, 24, ""},
};
// These two checks run at compile time over the finished table, so a row renamed or dropped here
// stops the build instead of failing at a lookup when the window opens.
static_assert(control_names::has_every_control(kRows, control_names::kDrawboardWindowRows));
static_assert(control_names::has_every_control(kRows, control_names::kBothWindowsRows));

// What assistive technology reads for the controls without a caption of their own.
constexpr AccessibleText kAccessibleTexts[] = {
    {"电路图手绘板", "", "", AMP_TEXT("Accessible", "用电路符号画电路图")},
    {"前绘画板", AMP_TEXT("Accessible", "绘图区"), "", AMP_TEXT("Accessible", "从符号箱取出电路符号放到网格上，用导线连接；符号的接头与导线重合时自动连接。键盘：P 放置符号，Tab 移到下一个符号，W 连线，? 列出全部按键")},
    {"手绘箭头画板", AMP_TEXT("Accessible", "箭头样式"), "", AMP_TEXT("Accessible", "按当前设置画出的箭头")},
    {"手绘提示超级编辑框", AMP_TEXT("Accessible", "提示"), "", ""},
    {"手绘注释编辑框", AMP_TEXT("Accessible", "注释文字"), "", ""},
    {"手绘选择夹", AMP_TEXT("Accessible", "设置面板"), "", ""},
    {"名称编辑框", "", "名称标签", ""},
    {"类别编辑框", "", "类别标签", ""},
    {"手绘箭刃编辑框", AMP_TEXT("Accessible", "箭刃长"), "", ""},
    {"手绘箭柄编辑框", AMP_TEXT("Accessible", "箭柄粗"), "", ""},
    {"手绘箭头调节器", AMP_TEXT("Accessible", "箭类型"), "", ""},
    {"手绘箭刃调节器", AMP_TEXT("Accessible", "箭刃长"), "", ""},
    {"手绘箭粗调节器", AMP_TEXT("Accessible", "箭柄粗"), "", ""},
    {"手绘字体名列表框", AMP_TEXT("Accessible", "字体"), "", ""},
    {"手绘字体大小列表框", AMP_TEXT("Accessible", "字号"), "", ""},
    {kSymbolColourBar, AMP_TEXT("Accessible", "符号颜色"), "", AMP_TEXT("Accessible", "单击彩条选取符号颜色")},
    {kDrawingAnnotationColourBar, "注释颜色", "", "单击彩条选取注释颜色"},
    {kDrawingArrowColourBar, "箭头颜色", "", "单击彩条选取箭头颜色"},
    {"手绘问对框", AMP_TEXT("Accessible", "虚线网格显隐"), "", AMP_TEXT("Accessible", "双击显示或隐藏虚线网格")},
    {"手绘上下标签", AMP_TEXT("Accessible", "符号箱翻页"), "", ""},
};

// The first field is the key that drawboard_toolbar_command turns into a command, not a position:
// 4, 8 and 11 are unused and the others mustn't be renumbered to close the gaps. Buttons appear in
// table order, and the builder puts a separator before undo, so undo, redo and print form the last
// group. Caption and tip carry the "Tool bar" context, the same one the builder passes when it
// looks them up.
constexpr BoardToolbarButton kToolbarButtons[] = {
    {1, "new_drawing_button", AMP_TEXT("Tool bar", "开始"), AMP_TEXT("Tool bar", "开始新的手绘")},
    {2, "open_drawing_button", AMP_TEXT("Tool bar", "打开"), AMP_TEXT("Tool bar", "打开手绘文件")},
    {3, "save_drawing_button", AMP_TEXT("Tool bar", "保存"), AMP_TEXT("Tool bar", "保存手绘文件")},
    {5, "drawing_picture_button", AMP_TEXT("Tool bar", "手绘图"), AMP_TEXT("Tool bar", "保存当前手绘图")},
    {6, "drawing_diagram_button", AMP_TEXT("Tool bar", "电路图"), AMP_TEXT("Tool bar", "生成简化电路图")},
    {7, "main_window_button", AMP_TEXT("Tool bar", "实物板"), AMP_TEXT("Tool bar", "切换到实验室")},
    {9, "help_button", AMP_TEXT("Tool bar", "帮助"), AMP_TEXT("Tool bar", "详细使用帮助")},
    {10, "close_drawboard_button", AMP_TEXT("Tool bar", "关闭"), AMP_TEXT("Tool bar", "关闭手绘板")},
    {12, action_names::kUndo, AMP_TEXT("Tool bar", "撤销"), AMP_TEXT("Tool bar", "撤销")},
    {13, action_names::kRedo, AMP_TEXT("Tool bar", "重做"), AMP_TEXT("Tool bar", "重做")},
    {14, "print_drawing_button", AMP_TEXT("Tool bar", "打印"), AMP_TEXT("Tool bar", "打印手绘图")},
};

}  // namespace

// The spans point at constexpr arrays with static storage, so a caller may keep them for the life
// of the program.
std::span<const ControlRow> drawboard_control_rows() { return kRows; }
// The third field names another control whose caption serves as the spoken name: 名称编辑框 uses 名称标签
// this way and has no text of its own. Some entries, such as 前绘画板, are for widgets made in code,
// which have no row in kRows.
std::span<const AccessibleText> drawboard_accessible_texts() { return kAccessibleTexts; }
// Undo and redo take their object names from action_names, as the shortcut table knows them; the
// other names are spelt out in the table.
std::span<const BoardToolbarButton> drawboard_toolbar_buttons() { return kToolbarButtons; }

}  // namespace amp
