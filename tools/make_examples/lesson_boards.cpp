/*
 * Sets up boards for pupils to finish: the parts stand ready, some of the wires are laid, the
 * switch is open, and a note gives the task, followed by the shared kRules. What is left to do
 * grows less from board to board: nothing is wired in the first two, the next two wait for their
 * meters, and the last two are whole circuits to repair or to change. Placing and wiring go
 * through the frame helpers that the examples use as well. lesson_boards hands the functions out
 * as an array.
 */
#include "lesson_boards.h"

#include "example_frame.h"

namespace amp::examples {

namespace {

// Where meters lie, unwired, for the pupil to wire in: between the top line
// and the row, so that their posts and the posts' labels stay in sight above
// the hint box on a 1366×768 screen.
constexpr int kSpareY = 150;
// The first slot; the second is one step on, at 90 + 150 = 240.
constexpr int kSpareX = 90;
constexpr int kSpareStep = 150;

// Every lesson lets the pupil wire, move parts and work the switches and the
// slider; the notes end by saying so.
constexpr Written kRules = {
    "元件和参数已经定好，不能添加、\r\n"
    "删除元件或修改参数；可以连接、\r\n"
    "删除导线，移动元件。",
    "The parts and their values are\r\n"
    "set: you cannot add or delete\r\n"
    "parts or change values; you can\r\n"
    "lay and delete wires and move\r\n"
    "parts."};

// The top line wired, its switch open: the pupil closes it when the circuit is done.
Frame open_top_line(ExampleBuilder& b) {
  // top_line closes the switch as it wires it, so the switch is opened again afterwards; the wire
  // to the source stays.
  const Frame f = top_line(b);
  b.part(f.closer).word4 = 0;
  return f;
}

// Only places parts, so the indices returned are dropped. It calls top_parts, not open_top_line,
// because the wire from the source to the switch is the pupil's to lay too.
void series_circuit(ExampleBuilder& b) {
  top_parts(b);
  in_row(b, "电灯", 205);
  in_row(b, "电灯", 370);
  // The text ends with an empty line in both languages, as in the other lessons, which sets kRules
  // off as a paragraph of its own.
  b.note(kNoteX, kNoteY,
         {"课堂：连接串联电路\r\n"
          "\r\n"
          "用“导线”工具把电源、开关S1、\r\n"
          "电灯L1和L2依次连接起来，\r\n"
          "组成串联电路。\r\n"
          "连接电路时开关要断开。\r\n"
          "\r\n"
          "连好后双击开关S1把它闭合，\r\n"
          "两盏灯都发光。\r\n"
          "\r\n",
          "Lesson: Building a Series Circuit\r\n"
          "\r\n"
          "With the “Wire” tool, join the\r\n"
          "source, switch S1 and lamps L1\r\n"
          "and L2 one after another into\r\n"
          "a series circuit. Keep the\r\n"
          "switch open while wiring.\r\n"
          "\r\n"
          "When it is wired, double-click\r\n"
          "switch S1 to close it: both\r\n"
          "lamps light.\r\n"
          "\r\n"},
         kRules);
}

// Nothing is wired here either. One lamp stands in the row and the other above it at the same x,
// so that their posts lie one over the other, ready to be joined.
void parallel_circuit(ExampleBuilder& b) {
  top_parts(b);
  in_row(b, "电灯", 260);
  b.place("电灯", 260, 150);
  b.note(kNoteX, kNoteY,
         {"课堂：连接并联电路\r\n"
          "\r\n"
          "把电灯L1和L2并联起来，\r\n"
          "再与开关S1串联后接到电源上，\r\n"
          "开关S1在干路上。\r\n"
          "连接电路时开关要断开。\r\n"
          "\r\n"
          "连好后闭合开关S1，两盏灯\r\n"
          "都发光。想一想：删去L2的一根\r\n"
          "导线，L1还亮吗？\r\n"
          "\r\n",
          "Lesson: Building a Parallel Circuit\r\n"
          "\r\n"
          "Join lamps L1 and L2 in parallel,\r\n"
          "then connect them to the source\r\n"
          "in series with switch S1, so that\r\n"
          "S1 is in the main line. Keep the\r\n"
          "switch open while wiring.\r\n"
          "\r\n"
          "When it is wired, close switch\r\n"
          "S1: both lamps light. Think: if\r\n"
          "you delete one wire of L2, does\r\n"
          "L1 still light?\r\n"
          "\r\n"},
         kRules);
}

// The loop stays open between R1's "∧" and the source's "∨", where the ammeter belongs; close_loop
// would lay that last wire, so it is not used. Wired as the note says, the ammeter shows 6 / 30 =
// 0.2 A and the voltmeter 0.2 × 20 = 4 V.
void meters(ExampleBuilder& b) {
  const Frame f = open_top_line(b);
  const std::size_t r1 = in_row(b, "电阻", 205);
  const std::size_t r2 = in_row(b, "电阻", 370);
  b.part(r1).resistance = 10;
  b.part(r2).resistance = 20;
  b.wire({f.closer, "∨"}, {r2, "∨"}, {{kRightRail, kTop}, {kRightRail, kRow}});
  b.wire({r2, "∧"}, {r1, "∨"});
  b.place("流表双", kSpareX, kSpareY);
  b.place("压表双", kSpareX + kSpareStep, kSpareY);
  b.note(kNoteX, kNoteY,
         {"课堂：用电流表和电压表测量\r\n"
          "\r\n"
          "R1=10Ω与R2=20Ω串联，电源\r\n"
          "电压6V。电路在R1的左端断开。\r\n"
          "\r\n"
          "1. 把电流表A1接在R1左端和\r\n"
          "   电源之间，与R1串联。\r\n"
          "2. 把电压表V1并联在R2两端。\r\n"
          "3. 闭合开关S1，读出两表的\r\n"
          "   示数。\r\n"
          "电流从“+”接线柱流入，从\r\n"
          "“-”接线柱流出；先选大量程。\r\n"
          "\r\n",
          "Lesson: Measuring with an\r\n"
          "Ammeter and a Voltmeter\r\n"
          "\r\n"
          "R1=10Ω and R2=20Ω in series on\r\n"
          "a 6V source. The circuit is open\r\n"
          "at the left end of R1.\r\n"
          "\r\n"
          "1. Connect ammeter A1 between\r\n"
          "   the left end of R1 and the\r\n"
          "   source, in series with R1.\r\n"
          "2. Connect voltmeter V1 in\r\n"
          "   parallel across R2.\r\n"
          "3. Close switch S1 and read\r\n"
          "   both meters.\r\n"
          "The current flows in at the “+”\r\n"
          "terminal and out at the “-”\r\n"
          "terminal; start on the larger\r\n"
          "range.\r\n"
          "\r\n"},
         kRules);
}

// Everything is wired but the voltmeter. The table in the note follows from the 6 V: with 50 Ω of
// the rheostat in the circuit the current is 6 / 60 = 0.1 A and V1 shows 1 V; 20 Ω give 0.2 A and
// 2 V, 10 Ω give 0.3 A and 3 V. U/I is 10 Ω each time.
void ohms_law(ExampleBuilder& b) {
  const Frame f = open_top_line(b);
  // Placed before the rheostat and so R1 in this note; the example of the same name places the
  // rheostat first, and there the numbers are the other way round.
  const std::size_t r = in_row(b, "电阻", 190);
  b.part(r).resistance = 10;
  const std::size_t rheostat = in_row(b, "变阻器", 330);
  // At this end the current is smallest when the pupil closes the switch, and V1 starts at the
  // table's first value, 1 V.
  b.part(rheostat).word4 = 100;  // all its 50 Ω in the circuit
  const std::size_t ammeter = in_row(b, "流表双", 40);
  // The slider's bar is reached over the rheostat's top.
  b.wire({f.closer, "∨"}, {rheostat, "左∨"}, {{kRightRail, kTop}, {kRightRail, 345}, {339, 345}});
  b.wire({rheostat, "左∧"}, {r, "∨"});
  b.wire({r, "∧"}, {ammeter, "∧", kPostLow});
  b.wire({ammeter, "∨"}, {f.source, "∨"}, {{kLeftRail, kRow}, {kLeftRail, kTop}});
  b.place("压表双", kSpareX + kSpareStep, kSpareY);  // above R1
  b.note(kNoteX, kNoteY,
         {"课堂：欧姆定律\r\n"
          "\r\n"
          "定值电阻R1=10Ω与滑动变阻器\r\n"
          "R2串联，电源电压6V；R2的\r\n"
          "滑片在阻值最大处。\r\n"
          "\r\n"
          "1. 把电压表V1并联在R1两端。\r\n"
          "2. 闭合开关S1，拖动R2的滑片，\r\n"
          "   使V1的示数依次为1V、2V、\r\n"
          "   3V，记下电流表A1的示数：\r\n"
          "     U/V   1     2     3\r\n"
          "     I/A   ___   ___   ___\r\n"
          "3. 算一算每次的U/I。\r\n"
          "最后让V1的示数停在3V。\r\n"
          "\r\n",
          "Lesson: Ohm's Law\r\n"
          "\r\n"
          "The fixed resistor R1=10Ω is in\r\n"
          "series with the rheostat R2 on a\r\n"
          "6V source; the slider of R2 is\r\n"
          "at its greatest resistance.\r\n"
          "\r\n"
          "1. Connect voltmeter V1 in\r\n"
          "   parallel across R1.\r\n"
          "2. Close switch S1 and drag the\r\n"
          "   slider of R2 until V1 reads\r\n"
          "   1V, 2V and 3V in turn; write\r\n"
          "   down what ammeter A1 reads:\r\n"
          "     U/V   1     2     3\r\n"
          "     I/A   ___   ___   ___\r\n"
          "3. Work out U/I each time.\r\n"
          "Leave V1 reading 3V at the end.\r\n"
          "\r\n"},
         kRules);
}

// A complete series loop comes first, then one wire too many. While that wire is there, L2 gets no
// current and the ammeter shows 6 / 10 = 0.6 A; once it is deleted, 6 / 20 = 0.3 A.
void short_circuit(ExampleBuilder& b) {
  const Frame f = open_top_line(b);
  const std::size_t lamp1 = in_row(b, "电灯", 205);
  const std::size_t lamp2 = in_row(b, "电灯", 370);
  const std::size_t ammeter = in_row(b, "流表双", 40);
  close_loop(b, f, {two_post_link(lamp2), two_post_link(lamp1), meter_link(ammeter, kPostLow)});
  // The fault: a wire over L2 from one of its posts to the other.
  constexpr int kOver = 300;
  // The corners take their x from the lamp's own posts, so the wire rises straight from each and
  // crosses 24 px above the lamp's top at 420 - 96 = 324.
  b.wire({lamp2, "∨"}, {lamp2, "∧"}, {{b.anchor({lamp2, "∨"}).x, kOver}, {b.anchor({lamp2, "∧"}).x, kOver}});
  b.note(kNoteX, kNoteY,
         {"课堂：查找并排除短路\r\n"
          "\r\n"
          "电灯L1和L2(都是10Ω)串联，\r\n"
          "电源电压6V。闭合开关S1后，\r\n"
          "两灯应该都发光，电流表A1的\r\n"
          "示数约为0.3A。\r\n"
          "\r\n"
          "闭合开关S1，观察两盏灯和\r\n"
          "电流表：电路中有一处短路。\r\n"
          "找出它，用“删除”工具删去\r\n"
          "多余的导线。\r\n"
          "\r\n",
          "Lesson: Finding and Removing a\r\n"
          "Short Circuit\r\n"
          "\r\n"
          "Lamps L1 and L2 (10Ω each) are\r\n"
          "in series on a 6V source. With\r\n"
          "switch S1 closed, both lamps\r\n"
          "should light and ammeter A1\r\n"
          "should read about 0.3A.\r\n"
          "\r\n"
          "Close switch S1 and watch the\r\n"
          "lamps and the ammeter: there is\r\n"
          "a short circuit somewhere.\r\n"
          "Find it, and delete the extra\r\n"
          "wire with the “Delete” tool.\r\n"
          "\r\n"},
         kRules);
}

// Wired all the way round, with only the switch open. The motor is stood by place, since row_y has
// no entry for its kind and in_row would throw.
void motor_direction(ExampleBuilder& b) {
  const Frame f = open_top_line(b);
  const std::size_t motor = b.place("电动机", 220, 300);
  // A plain label: a subscript after a bold "M" falls inside the letter.
  b.part(motor).label = "M";
  // The corners on the rails take their height from the motor's posts instead of kRow, which keeps
  // the stretch to each post level. The current enters by "∧"; with the two wires swapped it
  // enters by "∨" and the motor turns the other way.
  b.wire({f.closer, "∨"}, {motor, "∧"}, {{kRightRail, kTop}, {kRightRail, b.anchor({motor, "∧"}).y}});
  b.wire({motor, "∨"}, {f.source, "∨"}, {{kLeftRail, b.anchor({motor, "∨"}).y}, {kLeftRail, kTop}});
  b.note(kNoteX, kNoteY,
         {"课堂：电动机的转动方向\r\n"
          "\r\n"
          "1. 闭合开关S1，电动机M转动，\r\n"
          "   观察它的转动方向。\r\n"
          "2. 断开开关S1，交换电动机M\r\n"
          "   两个接线柱上的导线，\r\n"
          "   再闭合开关S1。\r\n"
          "\r\n"
          "电动机M的转动方向变了吗？\r\n"
          "电动机的转动方向与电流的\r\n"
          "方向有关。\r\n"
          "\r\n",
          "Lesson: Which Way the Motor Turns\r\n"
          "\r\n"
          "1. Close switch S1: motor M\r\n"
          "   turns. Watch which way.\r\n"
          "2. Open switch S1, swap the\r\n"
          "   wires on the two terminals\r\n"
          "   of motor M, and close switch\r\n"
          "   S1 again.\r\n"
          "\r\n"
          "Does motor M turn the other way\r\n"
          "now? The way a motor turns\r\n"
          "depends on the direction of\r\n"
          "the current.\r\n"
          "\r\n"},
         kRules);
}

}  // namespace

// The entries carry no names, so a board's place in the array is all that tells which lesson it
// belongs to. ohms_law and short_circuit are the functions above: the unnamed namespaces keep them
// apart from the examples' functions of the same names.
const std::array<BoardRecipe, kExampleLessons.size()>& lesson_boards() {
  static const std::array<BoardRecipe, kExampleLessons.size()> boards{
      series_circuit, parallel_circuit, meters, ohms_law, short_circuit, motor_direction,
  };
  return boards;
}

}  // namespace amp::examples
