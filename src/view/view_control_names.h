#pragma once
// The object names that code finds the view's own controls by: the zoom box
// and scroll bars a board's canvas gets, the resistance box's status bar and
// the motors' timer.
// They are identifiers only; no caption or accessible name comes from them.

namespace amp::control_names {

inline constexpr char kZoomBox[] = "缩放框";
inline constexpr char kHorizontalScrollBar[] = "水平滚动条";
inline constexpr char kVerticalScrollBar[] = "垂直滚动条";
inline constexpr char kResistanceBoxStatusBar[] = "电阻箱状态条";
inline constexpr char kMotorTimer[] = "电机时钟";

}  // namespace amp::control_names
