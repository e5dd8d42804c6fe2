#pragma once
// The object names of the diagram window and its controls: what the window's
// layout places and what code finds them by. They are identifiers only; the
// captions are translated texts of their own.

namespace amp::control_names {

inline constexpr char kDiagramWindow[] = "简化电路图";
inline constexpr char kDiagramView[] = "电路图画板";
inline constexpr char kSourceSideLabel[] = "电源方向标签";
inline constexpr char kSourceSideBox[] = "电源方向组合框";
inline constexpr char kDiagramRefresh[] = "刷新按钮";
inline constexpr char kDiagramSave[] = "保存按钮";
inline constexpr char kDiagramPrint[] = "打印按钮";
inline constexpr char kDiagramZoomBar[] = "缩放工具条";

}  // namespace amp::control_names
