#pragma once
// The parameter dialog's kinds: which parameter the dialog asks for. The
// dialog's caption, prompt and rules are the kind's row in editing's
// parameter_dialog_kinds.h, which holds one row per kind in this order.

#include <cstddef>

namespace amp {

enum class DialogKind {
  Label,                   // 修改元件名称
  SymbolLabel,             // 修改手绘元件名称
  Category,                // 修改元件类别
  State,                   // 修改元件状态
  DiodeColour,             // 修改二极管颜色
  WireMetal,               // 修改金属丝类别
  SourceVoltage,           // 修改电源电压
  DryCells,                // 修改干电池数
  StorageCells,            // 修改蓄电池数
  Resistance,              // 修改电阻值
  SourceResistance,        // 修改电源内阻
  LampBaseResistance,      // 修改变阻电灯基础阻值
  GalvanometerResistance,  // 修改电流计内阻
  AmmeterResistance,       // 修改电流表内阻
  VoltmeterResistance,     // 修改电压表内阻
  RatedVoltage,            // 修改额定电压
  WireLength,              // 修改金属丝长度
  RatedCurrent,            // 修改额定电流
  RatedPower,              // 修改额定功率
  WireDiameter,            // 修改金属丝直径
};
inline constexpr std::size_t kDialogKindCount = static_cast<std::size_t>(DialogKind::WireDiameter) + 1;

}  // namespace amp
