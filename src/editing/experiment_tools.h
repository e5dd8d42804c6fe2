#pragma once
// The tools of the experiment area: what the tool radios, the component
// palette and a few commands set, with the pointers and help texts that go
// with each tool; and the small shared steps of the canvas handlers.

#include <string>
#include <string_view>

#include "platform/app_context.h"
#include "platform/experiment_area_controls.h"
#include "model/ui_text.h"

namespace amp {

inline constexpr std::string_view kSelectHelpText =
     AMP_TEXT("Help","选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、整个实验区等。\r\n"
    "快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。");
inline constexpr std::string_view kDeleteHelpText =
     AMP_TEXT("Help","删除工具用法：单击某元件、导线、注释文字、箭头，可将其删除。删元件时与之相连的导线也一并删除。"
    "双击空白区可删除所有导线、注释文字、箭头。\r\n取消删除工具：在实验区空白处右击鼠标可切换到选择工具。");
inline constexpr std::string_view kWireHelpText =
     AMP_TEXT("Help","连接导线：点击导线工具，在一接线柱上点击，移动鼠标到另一接线柱再次点击完成导线连接。"
    "在连线途中单击空白区可生成游离导线。\r\n取消连接：在连线途中右击鼠标可取消连线，"
    "非连线时右击鼠标可切换到选择工具。   导线颜色：连线前先点击右下角彩条可预设导线颜色。");

// The tool controls, the canvas's pointer and the annotation box of the
// main window; every handler of the experiment area needs them.
ExperimentAreaControls& experiment_area(AppContext& context);

// The tool radios and the palette buttons act as one group: a single check
// mark among them, on the control of the current tool (palette tag 0: none).
void check_tool_control(AppContext& context, bool select, bool erase, bool wire, int palette_tag);

// Handlers of the tool radios, the wire label and the palette buttons.
void choose_select_tool(AppContext& context);
void choose_delete_tool(AppContext& context);
void choose_wire_tool(AppContext& context);
// `position` is the palette button's 1-based place on the current page.
void choose_tool_group(AppContext& context, int position);
// Makes the power source the current tool (after a new experiment).
void select_power_supply_tool(AppContext& context);

// A box titled "提示：" with the text; closing it returns to the select tool.
void show_canvas_notice(AppContext& context, const std::string& text);
// Drops the wire being drawn and redraws.
void cancel_wire_in_progress(AppContext& context);
// Forgets every gesture pending on the experiment area (a new experiment).
void cancel_experiment_gestures(GlobalState& state);

// The edits' two ways of showing a change: a recomputation of the circuit
// (which redraws with the hint text) and a plain redraw.
void recompute_circuit(AppContext& context);
void redraw_experiment(AppContext& context);

}  // namespace amp
