/*
 * Keeps the layout and the accessible names of the main window's fixed controls in two tables
 * built at compile time, which other code reads through the two span functions at the end. Both
 * tables go by a control's object name, so a rename has to be made in each of them, and in the
 * accessible rows that point to a label by name. The captions of the tool buttons are fetched from
 * the tool table through shown(), which keeps them the same in both places. Nothing here creates a
 * control.
 */
#include "app/main_window_controls.h"

#include "model/board_tool.h"
#include "model/ui_text.h"
#include "platform/control_names.h"

namespace amp {
namespace {

// The caption of a tool's radio button, as the tool table shows it.
constexpr const char* shown(Tool tool) { return experiment_tool_row({tool}).shown.data(); }

// Shown in a plain label of 120 x 272 rather than a scrolling one, so a longer text has to fit
// that box. The label starts at 164 and ends at 436, which leaves 18 above the colour bar at 454.
// Each \r\n ends a paragraph, and the two leading spaces indent the next one.
constexpr const char* kAnnotationUsage = AMP_TEXT(
    "Controls",
    "  输入注释文字：单击文本框按钮，在实验区点击并输入文字。\r\n"
    "  结束文字输入：右击实验区可停止文字输入，并切换到选择工具。\r\n"
    "  注释文字字体可在注释字体设置面板中可预先设置或输入时设置。\r\n"
    "  注释文字颜色可通过点击彩条设置。");
// Its label is also 120 x 272 but starts higher, at 137, so it ends at 409, well above the colour
// bar at 454. The last line holds two spaces only and belongs to the text.
constexpr const char* kArrowUsage = AMP_TEXT(
    "Controls",
    "  画箭头：单击箭头按钮，在实验区按下并拖动鼠标即可画箭头。\r\n"
    "  结束画箭头：右击实验区可停止画箭头，并切换到选择工具。\r\n"
    "  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。\r\n"
    "  ");

using K = ControlKind;
// A row reads: panel, object name, kind, left, top, width, height, text. An empty panel name puts
// the control on the window itself; otherwise the name is one of those in kSidePanels and the
// position counts from that panel's corner, which is why all three panels start again at 4, 8. A
// caption and its field share one line without a gap: the contact label covers 4 to 81, its edit
// box 81 to 128, so widening one means moving the other. Where controls overlap, as with the wide
// font caption and the value label at 37, the covering one is listed later.
constexpr ControlRow kRows[] = {
    // Tool box and palette on the left.
    {"", "工具箱顶标签", K::Label, 2, 68, 83, 20, AMP_TEXT("Controls", "工具箱")},
    {"", "工具箱底标签", K::Label, 2, 88, 83, 84, ""},
    {"", "实物_选择", K::Radio, 10, 94, 70, 22, shown(Tool::Select)},
    {"", "实物_删除", K::Radio, 10, 118, 70, 22, shown(Tool::Delete)},
    {"", "实物_导线", K::Radio, 10, 142, 54, 22, shown(Tool::Wire)},
    {"", "实物导线标签", K::Label, 52, 163, 28, 2, ""},
    {"", "元件箱顶标签", K::Label, 2, 176, 83, 20, AMP_TEXT("Controls", "元件箱")},
    {"", "元件箱底标签", K::Label, 2, 196, 83, 372, ""},
    // Experiment area, hint box.
    {"", "后台画板", K::HiddenCanvas, 86, 70, 616, 473, ""},
    {"", "显示画板", K::Canvas, 86, 70, 616, 473, ""},
    {"", "提示状态标签", K::Label, 2, 539, 10, 14, "●"},
    {"", "实物提示超级编辑框", K::HintBox, 12, 544, 827, 72, ""},
    {"", "焦点编辑框", K::Edit, -100, -100, 10, 10, ""},
    // Component settings. The hidden-parameter icon lies over the name field's right end.
    {"元件设置分组框", "标签_设置", K::Label, 4, 8, 124, 24, AMP_TEXT("Controls", "当前元件设置")},
    {"元件设置分组框", "名称标签", K::Label, 4, 32, 36, 20, AMP_TEXT("Controls", "名称：")},
    {"元件设置分组框", "名称编辑框", K::Edit, 40, 32, 88, 20, ""},
    {"元件设置分组框", "实物问对框", K::Label, 113, 36, 12, 12, ""},
    {"元件设置分组框", "类别标签", K::Label, 4, 52, 36, 20, AMP_TEXT("Controls", "类别：")},
    {"元件设置分组框", "类别编辑框", K::Edit, 40, 52, 88, 20, ""},
    {"元件设置分组框", "电压标签", K::Label, 4, 72, 56, 20, AMP_TEXT("Controls", "电压(Ⅴ)：")},
    {"元件设置分组框", "电压编辑框", K::Edit, 60, 72, 68, 20, ""},
    {"元件设置分组框", "电阻标签", K::Label, 4, 92, 56, 20, AMP_TEXT("Controls", "电阻(Ω)：")},
    {"元件设置分组框", "电阻值编辑框", K::Edit, 60, 92, 68, 20, ""},
    {"元件设置分组框", "触点位标签", K::Label, 4, 112, 77, 20, AMP_TEXT("Controls", "触点位置(%)：")},
    {"元件设置分组框", "触点位编辑框", K::Edit, 81, 112, 47, 20, ""},
    {"元件设置分组框", "额压标签", K::Label, 4, 132, 76, 20, AMP_TEXT("Controls", "额定电压(V)：")},
    {"元件设置分组框", "额压编辑框", K::Edit, 80, 132, 48, 20, ""},
    {"元件设置分组框", "额流标签", K::Label, 4, 152, 76, 20, AMP_TEXT("Controls", "额定电流(A)：")},
    {"元件设置分组框", "额流编辑框", K::Edit, 80, 152, 48, 20, ""},
    {"元件设置分组框", "标签3", K::Separator, 4, 172, 124, 4, ""},
    {"元件设置分组框", "标签_说明", K::Label, 4, 176, 124, 24, AMP_TEXT("Controls", "当前元件说明")},
    // The layout makes it reach down to just above the colour bar.
    {"元件设置分组框", "元件说明标签", K::ScrollingLabel, 6, 208, 120, 243, ""},
    {"元件设置分组框", "实物元件彩条框", K::ColourBar, 0, 454, 130, 24, ""},
    // Annotation settings.
    {"实物注释分组框", "标签_设置1", K::Label, 4, 8, 124, 24, AMP_TEXT("Controls", "注释字体设置")},
    {"实物注释分组框", "名称标签1", K::Label, 4, 32, 124, 20, AMP_TEXT("Controls", "字体：")},
    {"实物注释分组框", "实物字体名标签", K::Label, 37, 32, 72, 20, AMP_TEXT("Controls", "宋体")},
    {"实物注释分组框", "实物字体名下拉标签", K::Label, 110, 34, 17, 16, AMP_TEXT("Controls", "▼")},
    {"实物注释分组框", "类别标签1", K::Label, 4, 52, 124, 20, AMP_TEXT("Controls", "大小：")},
    {"实物注释分组框", "实物字体大小标签", K::Label, 37, 52, 72, 20, "9"},
    {"实物注释分组框", "实物字大小下拉标签", K::Label, 110, 54, 17, 16, AMP_TEXT("Controls", "▼")},
    {"实物注释分组框", "粗体项目标签", K::Label, 4, 72, 60, 20, AMP_TEXT("Controls", "是否粗体：")},
    {"实物注释分组框", "粗体标签", K::Label, 64, 72, 64, 20, AMP_TEXT("Controls", "否")},
    {"实物注释分组框", "倾斜项目标签", K::Label, 4, 92, 60, 20, AMP_TEXT("Controls", "是否倾斜：")},
    {"实物注释分组框", "倾斜标签", K::Label, 64, 92, 64, 20, AMP_TEXT("Controls", "否")},
    {"实物注释分组框", "下划线项目标签", K::Label, 4, 112, 72, 20, AMP_TEXT("Controls", "是否下划线：\r\n")},
    {"实物注释分组框", "下划线标签", K::Label, 76, 112, 52, 20, AMP_TEXT("Controls", "否")},
    {"实物注释分组框", "标签4", K::Separator, 4, 130, 124, 4, ""},
    {"实物注释分组框", "标签_说明1", K::Label, 4, 133, 124, 24, AMP_TEXT("Controls", "注释用法说明")},
    {"实物注释分组框", "注释说明标签", K::Label, 6, 164, 120, 272, kAnnotationUsage},
    {"实物注释分组框", "实物字体名列表框", K::HiddenList, 16, 168, 100, 120, ""},
    {"实物注释分组框", "实物字体大小列表框", K::HiddenList, 16, 304, 100, 120, ""},
    {"实物注释分组框", "实物注释彩条框", K::ColourBar, 0, 454, 130, 24, ""},
    // Arrow settings.
    {"实物箭头分组框", "标签_设置2", K::Label, 4, 8, 124, 24, AMP_TEXT("Controls", "画箭头设置")},
    {"实物箭头分组框", "名称标签2", K::Label, 4, 32, 124, 32, AMP_TEXT("Controls", "箭类型：")},
    {"实物箭头分组框", "实物箭头画板", K::Canvas, 52, 32, 57, 32, ""},
    {"实物箭头分组框", "实物箭类调节器", K::Spinner, 110, 39, 16, 20, ""},
    {"实物箭头分组框", "类别标签2", K::Label, 4, 64, 124, 20, AMP_TEXT("Controls", "箭刃长：")},
    {"实物箭头分组框", "实物箭刃编辑框", K::Edit, 52, 64, 58, 20, ""},
    {"实物箭头分组框", "实物箭刃调节器", K::Spinner, 110, 64, 16, 20, ""},
    {"实物箭头分组框", "电压标签2", K::Label, 4, 84, 124, 20, AMP_TEXT("Controls", "箭柄粗：")},
    {"实物箭头分组框", "实物箭柄编辑框", K::Edit, 52, 84, 58, 20, ""},
    {"实物箭头分组框", "实物箭粗调节器", K::Spinner, 110, 85, 16, 20, ""},
    {"实物箭头分组框", "标签5", K::Separator, 4, 102, 124, 4, ""},
    {"实物箭头分组框", "标签_说明2", K::Label, 4, 105, 124, 24, AMP_TEXT("Controls", "画箭头说明")},
    {"实物箭头分组框", "箭头说明标签", K::Label, 6, 137, 120, 272, kArrowUsage},
    {"实物箭头分组框", "实物箭头彩条框", K::ColourBar, 0, 454, 130, 24, ""},
};

// Checked while compiling, so a row that is removed or renamed here without its entry in
// control_names stops the build instead of leaving a lookup by name to fail at run time.
static_assert(control_names::has_every_control(kRows, control_names::kMainWindowRows));
// The same check against the second list of names; a control on either list needs its row above.
static_assert(control_names::has_every_control(kRows, control_names::kBothWindowsRows));

// A row reads: object name, spoken name, the label that names the control, description. Apart from
// the window's row, which has a description alone, a row fills either the spoken name or the
// label, not both. The label is given by object name, and that name may not match its caption: the
// arrow blade's edit box points to "类别标签2", which shows "箭刃长：". The spinners beside those boxes
// have a spoken name of their own. Some rows, such as "实物选择夹" and "实物上下标签", name controls that
// have no row in kRows, so do not expect to find each name there.
constexpr AccessibleText kAccessibleTexts[] = {
    {"窗口", "", "", AMP_TEXT("Accessible", "直流电路实验模拟")},
    {"显示画板", AMP_TEXT("Accessible", "实验区"), "",
     AMP_TEXT("Accessible", "从元件箱取出元件放到这里，用导线连接接线柱；电灯发光、电表指针偏转，电路的状态显示在下方的提示栏")},
    {"后台画板", AMP_TEXT("Accessible", "实验区（后台）"), "", AMP_TEXT("Accessible", "实验区的后台画面，不显示")},
    {"实物箭头画板", AMP_TEXT("Accessible", "箭头样式"), "", AMP_TEXT("Accessible", "按当前设置画出的箭头")},
    {"实物提示超级编辑框", AMP_TEXT("Accessible", "提示"), "", ""},
    {"实物注释编辑框", AMP_TEXT("Accessible", "注释文字"), "", ""},
    {"焦点编辑框", AMP_TEXT("Accessible", "实验区键盘焦点"), "", ""},
    {"实物选择夹", AMP_TEXT("Accessible", "设置面板"), "", ""},
    {"名称编辑框", "", "名称标签", ""},
    {"类别编辑框", "", "类别标签", ""},
    {"电压编辑框", "", "电压标签", ""},
    {"电阻值编辑框", "", "电阻标签", ""},
    {"触点位编辑框", "", "触点位标签", ""},
    {"额压编辑框", "", "额压标签", ""},
    {"额流编辑框", "", "额流标签", ""},
    {"实物箭刃编辑框", "", "类别标签2", ""},
    {"实物箭柄编辑框", "", "电压标签2", ""},
    {"实物箭类调节器", AMP_TEXT("Accessible", "箭类型"), "", ""},
    {"实物箭刃调节器", AMP_TEXT("Accessible", "箭刃长"), "", ""},
    {"实物箭粗调节器", AMP_TEXT("Accessible", "箭柄粗"), "", ""},
    {"实物字体名列表框", AMP_TEXT("Accessible", "字体"), "", ""},
    {"实物字体大小列表框", AMP_TEXT("Accessible", "字号"), "", ""},
    {"实物元件彩条框", AMP_TEXT("Accessible", "元件颜色"), "", AMP_TEXT("Accessible", "单击彩条选取元件颜色")},
    {"实物注释彩条框", AMP_TEXT("Accessible", "注释颜色"), "", AMP_TEXT("Accessible", "单击彩条选取注释颜色")},
    {"实物箭头彩条框", AMP_TEXT("Accessible", "箭头颜色"), "", AMP_TEXT("Accessible", "单击彩条选取箭头颜色")},
    {"实物问对框", AMP_TEXT("Accessible", "显示或隐藏参数"), "", ""},
    {"实物上下标签", AMP_TEXT("Accessible", "元件箱翻页"), "", ""},
};

}  // namespace

// The span refers to a constant array with static storage, so a caller may keep it for as long as
// the program runs.
std::span<const ControlRow> main_window_control_rows() { return kRows; }
// Stays valid in the same way; the order of the rows carries no meaning for the labels they point
// to, which are found by name.
std::span<const AccessibleText> main_window_accessible_texts() { return kAccessibleTexts; }

}  // namespace amp
