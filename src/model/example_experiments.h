#pragma once
// The example experiments that come with the program: one row per file of
// the examples folder, in the order the menu lists them. The generator that
// builds the files, the menu and the tests all read this table.

#include <array>
#include <string_view>

namespace amp {

struct ExampleExperiment {
  std::string_view file_name;  // in the examples folder
  std::string_view title;      // the menu item
};

inline constexpr std::array<ExampleExperiment, 15> kExampleExperiments{{
    {"01_lamp_and_switch.aie", "电灯和开关"},
    {"02_series_lamps.aie", "串联电路中的电灯"},
    {"03_parallel_lamps.aie", "并联电路中的电灯"},
    {"04_current_and_voltage.aie", "用电流表和电压表测量"},
    {"05_ohms_law.aie", "欧姆定律（用滑动变阻器）"},
    {"06_voltammetric_resistance.aie", "伏安法测电阻"},
    {"07_potentiometer.aie", "滑动变阻器作分压器"},
    {"08_wire_length.aie", "导线电阻与长度的关系"},
    {"09_galvanometer.aie", "灵敏电流计"},
    {"10_multimeter_ohms.aie", "多用表的欧姆挡"},
    {"11_electric_heating.aie", "电流的热效应（电热烧瓶）"},
    {"12_motor_and_bell.aie", "电动机和电铃"},
    {"13_staircase_light.aie", "楼梯灯（两个双掷开关）"},
    {"14_wheatstone_bridge.aie", "惠斯通电桥"},
    {"15_short_circuit.aie", "短路和起火"},
}};

}  // namespace amp
