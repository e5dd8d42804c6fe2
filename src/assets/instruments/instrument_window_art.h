#pragma once
// Painters of the pictures only the instrument windows show: the multimeter
// window's face and selector knob, and the resistance box's face with the
// digit rings of its knobs. Their marks come from the same numbers as the
// needles and hit tests of those windows.

#include <QImage>

namespace amp {

// The multimeter window's face, 420 x 612: dial with its scales, the seats of
// the zero screw and the ohm-adjust knob, probe sockets.
QImage paint_multimeter_window_face();
// The selector knob of the multimeter window at `position` (1 to 20), 186 x
// 186, with the positions' captions around it.
QImage paint_multimeter_window_knob(int position);
// The resistance box's face, 500 x 330: five knob seats with their
// multipliers and marks, and the two binding posts.
QImage paint_resistance_box_face();
// A knob's ring of digits, 100 x 100, white on black (drawn with OR), digit
// `bottom_digit` at the bottom and the others rising anticlockwise.
QImage paint_resistance_knob(int bottom_digit);

}  // namespace amp
