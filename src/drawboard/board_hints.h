#pragma once
// The texts the board's hint box "手绘提示超级编辑框" shows, each written
// once: the tools', the colour bar's, the grid mark's, the refusal to
// name a battery and the wire cut by a symbol dropped on it. The window gives the box the height its longest
// needs.

#include <string>
#include <string_view>
#include <vector>

#include "model/ui_text.h"

namespace amp {

namespace board_hints {

inline constexpr std::string_view kSelect = AMP_TEXT(
    "Help",
    "选择工具用于选择元件、移动元件、移动注释文字、移动箭头、移动绘图区、操作开关开合等。右击绘图区可快速切换"
    "到选择工具。");
inline constexpr std::string_view kWire =
    AMP_TEXT("Help",
             "绘制导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，"
             "不单击连接点视为跨过，右击鼠标结束画线。\r\n"
             "停止画线：画线结束右击绘图区可取消导线工具，切换到选择工具。   "
             "导线颜色：画线前点击右下角彩条可预设导线颜色。");
inline constexpr std::string_view kDelete = AMP_TEXT(
    "Help",
    "删除工具用法：单击某元件、导线、注释、箭头，可将其删除。双击空白处可删除所有导线、注释文字、箭头。\r\n"
    "取消删除工具：在绘图区空白处右击鼠标可切换到选择工具。");
inline constexpr std::string_view kPlace = AMP_TEXT(
    "Help",
    "放置元件：点击元件按钮，移动鼠标到绘图区点击，在点击处放置元件；放置毕再点击当前元件设置栏中操作项可翻转"
    "、旋转元件。\r\n"
    "停止放置：右击绘图区可停止放置，并切换到选择工具。");
inline constexpr std::string_view kUnlabelledSymbol =
    AMP_TEXT("Help", "电池符号旁不写名称，所以不能修改它的名称。");
// A symbol dropped across a wire where it has no end: %1 the symbol.
inline constexpr std::string_view kWireCut =
    AMP_TEXT("Help", "%1放在了导线上：导线在它的方框边上断开了，断开的两头没有连到%1上。");
inline constexpr std::string_view kGridMark =
    AMP_TEXT("Help",
             "√图标代表显示虚线网格，双击可隐藏虚线网格并切换成？图标\r\n"
             "？图标代表隐藏虚线网格，双击可显示虚线网格并切换成√图标");

// The colour bar's, by the tool chosen.
inline constexpr std::string_view kArrowColour =
    AMP_TEXT("Help", "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
inline constexpr std::string_view kAnnotationColour =
    AMP_TEXT("Help", "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
inline constexpr std::string_view kWireColour =
    AMP_TEXT("Help", "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
inline constexpr std::string_view kBrush = AMP_TEXT(
    "Help",
    "颜料刷子用法： "
    "导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头可更改"
    "其颜色。"
    "\r\n取消颜料刷子： 在绘图区右击鼠标可切换到选择工具。");

}  // namespace board_hints

// Every text the board hands its hint box, as it hands it (the arrow
// page's limit at its largest).
std::vector<std::string> every_board_hint();

}  // namespace amp
