#pragma once
// The fixed controls of the main window as data: where each one lies in the
// design size (842 x 621 client area), what kind it is and what it shows.
// Controls that follow the window's size are moved by the layout afterwards.

#include <span>

namespace amp {

enum class ControlKind { Label, Edit, Radio, Spinner, HiddenList, ColourBar, Canvas, HiddenCanvas, HintBox };

struct ControlRow {
  const char* parent;  // "" for the window's client area, else a panel of the side tab
  const char* name;
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const char* text;
};

std::span<const ControlRow> main_window_control_rows();

// The side tab's pages, in order.
inline constexpr const char* kSidePanels[] = {"元件设置分组框", "实物注释分组框", "实物箭头分组框"};

// Captions of the settings panel as a new experiment shows them.
struct PanelCaption {
  const char* label;
  const char* text;
};
inline constexpr PanelCaption kPanelCaptions[] = {
    {"电压标签", "电压(Ⅴ)："},     {"电阻标签", "电阻(Ω)："},     {"触点位标签", "触点位置(%)："},
    {"额压标签", "额定电压(V)："}, {"额流标签", "额定电流(A)："},
};
// Fields of the settings panel that a new experiment empties.
inline constexpr const char* kPanelFields[] = {"名称编辑框",   "类别编辑框", "电压编辑框", "电阻值编辑框",
                                               "触点位编辑框", "额压编辑框", "额流编辑框", "元件说明标签"};

}  // namespace amp
