/*
 * Holds a complete Chinese help page as one compile-time string and hands it out through a single
 * accessor. The text stays private to this source, so callers reach it only as a read-only view
 * and nothing is built or copied at run time.
 */
#include "assets/help_document.h"

namespace amp {
namespace {

// The raw literal runs to the closing parenthesis followed by html and a quote, so quotes and line
// breaks inside need no escapes, and a C++ comment placed inside would become page text. The page
// declares UTF-8, so the bytes stored here must be UTF-8 too or the Chinese text would be garbled.
// Styles are inline and no other file is referenced, so the page displays on its own.
constexpr std::string_view kHelpDocument = R"html(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>Ampelune 使用帮助</title>
<style>
body { font-family: "Microsoft YaHei", "WenQuanYi Micro Hei", sans-serif; margin: 2em auto; max-width: 50em; line-height: 1.6; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 1.6em; border-bottom: 1px solid #ccc; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.6em; } table { border-collapse: collapse; }
</style>
</head>
<body>
<h1>Ampelune 使用帮助</h1>
<p>Ampelune 是一个直流电路仿真实验室：从元件箱取出电源、开关、电灯、电阻、变阻器、电表等元件，放到实验区，用导线连接各接线柱，软件即时计算电路，电灯发光、电表指针偏转、电动机转动、电铃发声，提示栏用文字说明电路的状态。</p>

<h2>放置与移动元件</h2>
<ul>
<li>放置元件：如果该元件按钮未按下，先单击此元件按钮；如果已按下，在实验区点击即可在点击处放置此元件。</li>
<li>停止放置：右击实验区可停止放置，并切换到选择工具。</li>
<li>移动元件：用选择工具将实验区的元件直接拖放到目标处，与它相连的导线随之移动。</li>
<li>元件箱放不下全部工具时，单击元件箱下方的翻页标签可翻到下一页。</li>
</ul>

<h2>连接导线</h2>
<ul>
<li>选择“导线”工具，从一个接线柱出发，逐点单击，到另一个接线柱结束。</li>
<li>点击彩条可改变导线颜色；导线粗细在“文件”菜单的“导线粗细设置”中选择。</li>
<li>用“删除”工具单击元件或导线即可删除。</li>
</ul>

<h2>电表与多用表</h2>
<ul>
<li>双击电表或多用表打开放大的仪表窗口，可在其中转动选择开关和调零螺丝。</li>
<li>“文件”菜单的“指针调零与否”决定电表是否需要先手动调零。</li>
</ul>

<h2>注释与箭头</h2>
<ul>
<li>单击“注释”按钮，在实验区点击并输入文字；右击实验区结束输入。</li>
<li>单击“箭头”按钮，在实验区按下并拖动鼠标即可画箭头；箭头类型、箭刃长和箭柄粗细在箭头设置面板中预设。</li>
</ul>

<h2>工具条</h2>
<table>
<tr><th>按钮</th><th>作用</th></tr>
<tr><td>开始</td><td>清空实验区，开始新的实验</td></tr>
<tr><td>打开</td><td>打开实验文件（*.aie）</td></tr>
<tr><td>保存</td><td>保存当前实验</td></tr>
<tr><td>实物图</td><td>把实验区保存为图片（BMP、JPG 或 PNG）</td></tr>
<tr><td>电路图</td><td>由当前实验生成简化电路图</td></tr>
<tr><td>手绘板</td><td>打开电路图手绘板，用符号画电路图（*.aip）</td></tr>
<tr><td>帮助</td><td>打开本帮助</td></tr>
<tr><td>退出</td><td>关闭电路图手绘板</td></tr>
</table>

<h2>显示设置</h2>
<p>“文件”菜单中可以设置灯丝烧断效果、导线粗细、元件标签显隐、变阻器标识显隐、指针调零与否和短路提示方式。设置会保存下来，下次启动时仍然有效。</p>

<h2>文件</h2>
<p>实验文件（*.aie）和手绘文件（*.aip）经过加密保存。在命令行上给出文件名即可在启动时打开它。</p>
</body>
</html>
)html";

}  // namespace

// Returns a pointer and length, not a copy; the literal behind them has static storage, so the
// view stays valid for the whole run and needs no freeing.
std::string_view help_document_html() { return kHelpDocument; }

}  // namespace amp
