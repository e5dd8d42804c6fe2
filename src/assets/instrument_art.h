#pragma once
// Painters of the instrument pictures that are not component pictures: the
// enlarged meter faces, the multimeter's knob and zero screws, the
// thermometer's scale sections, the probes, the fire, the turning arrows and
// the small pictures of the main window.

#include <QImage>
#include <QPointF>
#include <QSize>

namespace amp {

QImage paint_meter_face(int kind, int, QSize size);
// Selector knob turned to position `position_less_one` + 1, at any size.
QImage paint_multimeter_knob(int position_less_one, int, QSize size);
// Centre of the selector knob on the multimeter body.
QPointF multimeter_knob_centre_on_body();
// Zero screw in frame `frame_less_one` + 1; background 0 see-through,
// 1 the meter body, 2 the multimeter body.
QImage paint_zero_screw(int frame_less_one, int background, QSize size);
QImage paint_thermometer_section(int section_less_one, int, QSize size);
QImage paint_probe(int black, int, QSize size);
QImage paint_fire(int, int, QSize size);
// Curved arrow over a zero screw: 0 anticlockwise on the left, 1 clockwise on the right.
QImage paint_screw_turn_arrow(int clockwise, int, QSize size);
QImage paint_zeroing_marker(int, int, QSize size);
QImage paint_colour_bar(int, int, QSize size);
// Palette page arrow: 0 down, 1 up.
QImage paint_page_arrow(int up, int, QSize size);
// Cursor pictures: 0 the paint brush (tip at 11, 26), 1 the eraser (6, 13).
QImage paint_cursor(int eraser, int, QSize size);
// The settings panel's hidden-parameter icon: 0 a green tick (shown), 1 a yellow question mark (hidden).
QImage paint_parameter_icon(int hidden, int, QSize size);

}  // namespace amp
