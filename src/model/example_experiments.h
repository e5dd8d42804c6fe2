#pragma once
// The example experiments that come with the program: one row per file of
// the examples folder, in the order the menu lists them. The generator that
// builds the files, the menu and the tests all read this table.

#include <array>
#include <string_view>
#include "model/ui_text.h"

namespace amp {

struct ExampleExperiment {
  std::string_view file_name;  // in the examples folder
  std::string_view title;      // the menu item
};

inline constexpr std::array<ExampleExperiment, 15> kExampleExperiments{{
    {"01_lamp_and_switch.aie", AMP_TEXT("Examples", "电灯和开关")},
    {"02_series_lamps.aie", AMP_TEXT("Examples", "串联电路中的电灯")},
    {"03_parallel_lamps.aie", AMP_TEXT("Examples", "并联电路中的电灯")},
    {"04_current_and_voltage.aie", AMP_TEXT("Examples", "用电流表和电压表测量")},
    {"05_ohms_law.aie", AMP_TEXT("Examples", "欧姆定律（用滑动变阻器）")},
    {"06_voltammetric_resistance.aie", AMP_TEXT("Examples", "伏安法测电阻")},
    {"07_potentiometer.aie", AMP_TEXT("Examples", "滑动变阻器作分压器")},
    {"08_wire_length.aie", AMP_TEXT("Examples", "导线电阻与长度的关系")},
    {"09_galvanometer.aie", AMP_TEXT("Examples", "灵敏电流计")},
    {"10_multimeter_ohms.aie", AMP_TEXT("Examples", "多用表的欧姆挡")},
    {"11_electric_heating.aie", AMP_TEXT("Examples", "电流的热效应（电热烧瓶）")},
    {"12_motor_and_bell.aie", AMP_TEXT("Examples", "电动机和电铃")},
    {"13_staircase_light.aie", AMP_TEXT("Examples", "楼梯灯（两个双掷开关）")},
    {"14_wheatstone_bridge.aie", AMP_TEXT("Examples", "惠斯通电桥")},
    {"15_short_circuit.aie", AMP_TEXT("Examples", "短路和起火")},
}};

}  // namespace amp
