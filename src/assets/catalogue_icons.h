#pragma once
// The palette's tool icons: 71 x 23, the tool's circuit symbol followed by its caption.

#include <QImage>
#include <array>

namespace amp {

enum class Glyph {
  Cell,
  Switch,
  DoubleThrow,
  Lamp,
  Bell,
  Resistor,
  ResistorBox,
  Rheostat,
  Meter,
  Diode,
  Post,
  Bench,
  Flask,
  Text,
  Arrow
};

struct CatalogueEntry {
  const char* name;     // the tool's type key or tool name
  const char* caption;  // shown beside the symbol
  Glyph glyph;
  const char* letter;  // inside the circle of a meter or motor symbol
};

inline constexpr std::array<CatalogueEntry, 20> kCatalogue{{
    {"电源", "电源", Glyph::Cell, ""},
    {"开关", "开关", Glyph::Switch, ""},
    {"双掷", "双掷开关", Glyph::DoubleThrow, ""},
    {"电灯", "电灯", Glyph::Lamp, ""},
    {"电铃", "电铃", Glyph::Bell, ""},
    {"电阻", "电阻", Glyph::Resistor, ""},
    {"电阻箱", "电阻箱", Glyph::ResistorBox, ""},
    {"变阻器", "变阻器", Glyph::Rheostat, ""},
    {"电动机", "电动机", Glyph::Meter, "M"},
    {"流计单", "电流计", Glyph::Meter, "G"},
    {"流表双", "电流表", Glyph::Meter, "A"},
    {"压表双", "电压表", Glyph::Meter, "V"},
    {"多用表", "多用表", Glyph::Meter, "Ω"},
    {"二极管", "二极管", Glyph::Diode, ""},
    {"接线柱", "接线柱", Glyph::Post, ""},
    {"温变电灯", "温变电灯", Glyph::Lamp, "t"},
    {"电阻测试", "电阻测试", Glyph::Bench, ""},
    {"电热烧瓶", "电热烧瓶", Glyph::Flask, ""},
    {"注释", "注释", Glyph::Text, ""},
    {"箭头", "箭头", Glyph::Arrow, ""},
}};

inline constexpr int kIconWidth = 71;
inline constexpr int kIconHeight = 23;

QImage paint_catalogue_icon(const CatalogueEntry& entry);

}  // namespace amp
