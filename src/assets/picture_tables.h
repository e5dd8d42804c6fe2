#pragma once
// The constant pictures as data: for every table of pictures, its families
// of entries (first and last index, size, and the painter that draws them).
// Painting happens once at start-up; the sizes are fixed because the drawing
// code places and cuts the pictures by them.

#include <QImage>
#include <QSize>
#include <array>

namespace amp {

// Paints entry `variant` (0 for the family's first index) of a family.
using PicturePainter = QImage (*)(int variant, int parameter, QSize size);

struct PictureFamily {
  int first;
  int last;
  int width;  // of the first entry
  int height;
  int width_step;  // added to the width for each further entry (the rows of dry cells)
  PicturePainter paint;
  int parameter;  // passed to the painter (polarity, lamp kind)
};

// Size of one entry of a family.
constexpr QSize family_picture_size(const PictureFamily& family, int index) {
  return QSize(family.width + family.width_step * (index - family.first), family.height);
}

// Painters of the component pictures (component_art.cpp, meter_art.cpp).
QImage paint_high_energy_battery(int polarity, int, QSize size);
QImage paint_knife_switch(int closed, int, QSize size);
QImage paint_lamp(int look, int temperature_lamp, QSize size);
QImage paint_resistor(int, int, QSize size);
QImage paint_rheostat_body(int, int, QSize size);
QImage paint_rheostat_slider(int, int, QSize size);
QImage paint_motor(int frame, int, QSize size);
QImage paint_meter_body(int kind, int, QSize size);
// A needle meter's posts stand in one row across the bottom of its body:
// "-" at the left end, the positive post at the right end (a two-range
// meter's low range between them).
inline constexpr int kMeterPostsY = 139;
inline constexpr int kMeterLeftPostX = 29;
inline constexpr int kMeterRightPostX = 121;
QImage paint_dry_cells(int count_less_one, int polarity, QSize size);
QImage paint_resistance_box(int, int, QSize size);
QImage paint_multimeter_body(int, int, QSize size);
QImage paint_double_throw_switch(int state, int, QSize size);
QImage paint_bell(int, int, QSize size);
QImage paint_diode(int look, int, QSize size);
QImage paint_storage_cells(int count_less_one, int polarity, QSize size);
QImage paint_binding_post(int, int, QSize size);
QImage paint_bench_bar(int, int, QSize size);
QImage paint_bench_clip(int right, int, QSize size);
QImage paint_flask(int, int, QSize size);
QImage paint_liquid_strip(int, int, QSize size);

inline constexpr std::array<PictureFamily, 23> kComponentPictureFamilies{{
    {1, 2, 75, 110, 0, paint_high_energy_battery, 0},
    {3, 4, 153, 80, 0, paint_knife_switch, 0},
    {5, 10, 153, 113, 0, paint_lamp, 0},
    {11, 11, 150, 45, 0, paint_resistor, 0},
    {12, 12, 210, 74, 0, paint_rheostat_body, 0},
    {13, 13, 28, 33, 0, paint_rheostat_slider, 0},
    {14, 17, 165, 118, 0, paint_motor, 0},
    {18, 22, 149, 180, 0, paint_meter_body, 0},
    {23, 26, 72, 34, 72, paint_dry_cells, 0},
    {27, 30, 72, 34, 72, paint_dry_cells, 1},
    {31, 31, 175, 112, 0, paint_resistance_box, 0},
    {32, 32, 140, 251, 0, paint_multimeter_body, 0},
    {33, 36, 206, 80, 0, paint_double_throw_switch, 0},
    {37, 37, 154, 121, 0, paint_bell, 0},
    {38, 49, 100, 158, 0, paint_diode, 0},
    {50, 52, 200, 200, 0, paint_storage_cells, 0},
    {53, 55, 200, 200, 0, paint_storage_cells, 1},
    {56, 56, 99, 44, 0, paint_binding_post, 0},
    {57, 62, 153, 113, 0, paint_lamp, 1},
    {63, 63, 578, 48, 0, paint_bench_bar, 0},
    {64, 65, 36, 48, 4, paint_bench_clip, 0},
    {66, 66, 120, 416, 0, paint_flask, 0},
    {67, 67, 4, 2, 0, paint_liquid_strip, 0},
}};

}  // namespace amp
