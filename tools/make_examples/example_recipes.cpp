/*
 * Builds the example circuits, one function each, and lists them with their file names in a table.
 * A function places its parts, sets values through b.part where needed, lays the wires and ends
 * with a note in Chinese and English. Simple loops come from top_line and close_loop; where a part
 * sits off the row or a wire needs another path, the corner points are written out and depend on
 * the coordinates given to place. The figures in the notes follow from the values set here, so the
 * two must change together. The functions keep no state: all of it goes into the builder passed
 * in.
 */
#include "example_recipes.h"

#include "example_frame.h"
#include "model/component_factory.h"
#include "model/numbers.h"

namespace amp::examples {

namespace {

// The smallest loop: with a single link, close_loop lays only the wires down the right rail and up
// the left one, which with the one from top_line makes three in all.
void lamp_and_switch(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t lamp = in_row(b, "电灯", 200);
  close_loop(b, f, {two_post_link(lamp)});
  b.note(kNoteX, kNoteY,
         {"实验：电灯和开关\r\n"
          "\r\n"
          "开关S1合上，电路接通，\r\n"
          "电灯L1正常发光。\r\n"
          "\r\n"
          "1. 双击开关S1把它断开，\r\n"
          "   电灯熄灭。\r\n"
          "2. 再双击开关S1把它合上，\r\n"
          "   电灯又亮了。\r\n"
          "\r\n"
          "想一想：开关断开时，\r\n"
          "电路中还有没有电流？",
          "Experiment: A Lamp and a Switch\r\n"
          "\r\n"
          "Switch S1 is closed: the circuit\r\n"
          "is complete and lamp L1 glows\r\n"
          "normally.\r\n"
          "\r\n"
          "1. Double-click switch S1 to\r\n"
          "   open it: the lamp goes out.\r\n"
          "2. Double-click switch S1 again\r\n"
          "   to close it: the lamp lights.\r\n"
          "\r\n"
          "Think: is there still a current\r\n"
          "in the circuit when the switch\r\n"
          "is open?"});
}

// The note's L1 and L2 match the order in which the lamps are placed: L1 comes first here, though
// the current reaches L2 first.
void series_lamps(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t lamp1 = in_row(b, "电灯", 205);
  const std::size_t lamp2 = in_row(b, "电灯", 370);
  const std::size_t ammeter = in_row(b, "流表双", 40);
  // Listed from right to left, as the current runs: L2 at x 370, L1 at 205, the ammeter at 40. Two
  // lamps of 10 Ω on 6 V take 6 / 20 = 0.3 A. The ammeters in these examples use kPostLow for 0.2
  // to 0.4 A and kPostHigh for 0.8 A and more.
  close_loop(b, f, {two_post_link(lamp2), two_post_link(lamp1), meter_link(ammeter, kPostLow)});
  b.note(kNoteX, kNoteY,
         {"实验：串联电路\r\n"
          "\r\n"
          "两只相同的电灯(10Ω)串联，\r\n"
          "电源电压6V。\r\n"
          "\r\n"
          "观察：两灯一样亮，都比\r\n"
          "单独接一只灯时暗；\r\n"
          "电流表示数约0.3A。\r\n"
          "\r\n"
          "试一试：双击开关S1断开\r\n"
          "电路，两灯同时熄灭。\r\n"
          "串联电路只有一条通路。",
          "Experiment: Lamps in Series\r\n"
          "\r\n"
          "Two identical lamps (10Ω) in\r\n"
          "series on a 6V source.\r\n"
          "\r\n"
          "Watch: both lamps glow equally,\r\n"
          "each dimmer than one lamp alone;\r\n"
          "the ammeter reads about 0.3A.\r\n"
          "\r\n"
          "Try: double-click switch S1 to\r\n"
          "open the circuit: both lamps go\r\n"
          "out together. A series circuit\r\n"
          "has only one path."});
}

// The ammeter is in the main line because the upper lamp is joined at L1's posts: both branch
// currents have met again before they reach the meter. Each branch takes 6 / 10 = 0.6 A, so the
// meter shows 1.2 A on its high post, and 0.6 A once L2 is cut off.
void parallel_lamps(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t lamp1 = in_row(b, "电灯", 260);
  const std::size_t ammeter = in_row(b, "流表双", 40);
  // The second lamp stands above the first, joined to its two posts.
  const std::size_t lamp2 = b.place("电灯", 260, 150);
  close_loop(b, f, {two_post_link(lamp1), meter_link(ammeter, kPostHigh)});
  // The connectors at x 230 and 440 lie outside the lamps' posts and so pass beside the parts. The
  // lamp in the row must be the lower link, since parallel_above brings its wires down to kRow.
  parallel_above(b, two_post_link(lamp2), two_post_link(lamp1), 230, 440);
  b.note(kNoteX, kNoteY,
         {"实验：并联电路\r\n"
          "\r\n"
          "两只相同的电灯(10Ω)并联，\r\n"
          "电源电压6V。\r\n"
          "\r\n"
          "观察：每只灯都正常发光，\r\n"
          "干路电流表示数约1.2A，\r\n"
          "是每条支路电流的两倍。\r\n"
          "\r\n"
          "试一试：删去连接L2的一根\r\n"
          "导线，L1仍然亮，电流表\r\n"
          "示数变为0.6A。",
          "Experiment: Lamps in Parallel\r\n"
          "\r\n"
          "Two identical lamps (10Ω) in\r\n"
          "parallel on a 6V source.\r\n"
          "\r\n"
          "Watch: each lamp glows normally;\r\n"
          "the ammeter in the main line\r\n"
          "reads about 1.2A, twice the\r\n"
          "current in each branch.\r\n"
          "\r\n"
          "Try: delete one of the wires\r\n"
          "to L2: L1 stays lit, and the\r\n"
          "ammeter now reads 0.6A."});
}

// 10 Ω and 20 Ω make 30 Ω, so 6 V drives 0.2 A; R2 then has 0.2 × 20 = 4 V across it and R1 has
// 0.2 × 10 = 2 V, the figures in the note.
void current_and_voltage(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t r1 = in_row(b, "电阻", 205);
  const std::size_t r2 = in_row(b, "电阻", 370);
  b.part(r1).resistance = 10;
  b.part(r2).resistance = 20;
  const std::size_t ammeter = in_row(b, "流表双", 40);
  close_loop(b, f, {two_post_link(r2), two_post_link(r1), meter_link(ammeter, kPostLow)});
  // The current enters R2 by "∨", its right-hand post, so that is the high end and goes to the
  // voltmeter's "+" post; with the ends swapped the voltmeter would be connected backwards. The 4
  // V go to the high post, where ohms_law with its 2 V uses the low one.
  voltmeter_over(b, 370, {r2, "∨"}, {r2, "∧"}, kPostHigh);
  b.note(kNoteX, kNoteY,
         {"实验：用电流表和电压表测量\r\n"
          "\r\n"
          "R1=10Ω与R2=20Ω串联，\r\n"
          "电源电压6V。\r\n"
          "\r\n"
          "电流表串联在电路中，\r\n"
          "示数约0.2A；\r\n"
          "电压表并联在R2两端，\r\n"
          "示数约4V。\r\n"
          "\r\n"
          "注意：电流从“+”接线柱\r\n"
          "流入，从“-”接线柱流出。\r\n"
          "试一试：把电压表改接到\r\n"
          "R1两端，示数约2V。",
          "Experiment: Measuring with an\r\n"
          "Ammeter and a Voltmeter\r\n"
          "\r\n"
          "R1=10Ω and R2=20Ω in series\r\n"
          "on a 6V source.\r\n"
          "\r\n"
          "The ammeter, in series in the\r\n"
          "circuit, reads about 0.2A;\r\n"
          "the voltmeter, in parallel\r\n"
          "across R2, reads about 4V.\r\n"
          "\r\n"
          "Note: the current flows in at\r\n"
          "the “+” terminal and out at\r\n"
          "the “-” terminal.\r\n"
          "Try: connect the voltmeter\r\n"
          "across R1 instead: it reads\r\n"
          "about 2V."});
}

// Wired without close_loop because the rheostat is entered at the slider's bar, "左∨", which needs
// a path of its own. The current leaves by the coil's left end, "左∧", so only the coil between the
// slider and that end counts. The rheostat is placed first and is R1 in the note, the resistor R2.
void ohms_law(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t rheostat = in_row(b, "变阻器", 330);
  // word4 is the slider's place in hundredths of the coil: 40 gives 0.4 × 50 = 20 Ω. With the 10 Ω
  // resistor that makes 30 Ω, hence 0.2 A, and 2 V across the resistor.
  b.part(rheostat).word4 = 40;  // 20 Ω of its 50 Ω in the circuit
  const std::size_t r = in_row(b, "电阻", 190);
  b.part(r).resistance = 10;
  const std::size_t ammeter = in_row(b, "流表双", 40);
  // The slider's bar is reached over the rheostat's top.
  b.wire({f.closer, "∨"}, {rheostat, "左∨"}, {{kRightRail, kTop}, {kRightRail, 345}, {339, 345}});
  // From here on the route is the one close_loop would take: from part to part, then up the left
  // rail.
  b.wire({rheostat, "左∧"}, {r, "∨"});
  b.wire({r, "∧"}, {ammeter, "∧", kPostLow});
  b.wire({ammeter, "∨"}, {f.source, "∨"}, {{kLeftRail, kRow}, {kLeftRail, kTop}});
  // Its lead runs to the right of the resistor's label.
  voltmeter_over(b, 200, {r, "∨"}, {r, "∧"}, kPostLow);
  b.note(kNoteX, kNoteY,
         {"实验：欧姆定律\r\n"
          "\r\n"
          "定值电阻R2=10Ω，滑动变阻器\r\n"
          "R1(最大50Ω)接入20Ω。\r\n"
          "此时电流表约0.2A，\r\n"
          "电压表约2V。\r\n"
          "\r\n"
          "拖动变阻器的滑片，记下\r\n"
          "几组电压U和电流I，\r\n"
          "算一算U/I：总是10Ω。\r\n"
          "\r\n"
          "结论：电阻一定时，电流\r\n"
          "与电压成正比。",
          "Experiment: Ohm's Law\r\n"
          "\r\n"
          "The fixed resistor R2=10Ω; the\r\n"
          "rheostat R1 (50Ω at most) puts\r\n"
          "20Ω into the circuit. The\r\n"
          "ammeter now reads about 0.2A,\r\n"
          "the voltmeter about 2V.\r\n"
          "\r\n"
          "Drag the rheostat's slider and\r\n"
          "write down a few pairs of\r\n"
          "voltage U and current I.\r\n"
          "Work out U/I: it is always 10Ω.\r\n"
          "\r\n"
          "Conclusion: for a fixed\r\n"
          "resistance, the current is\r\n"
          "proportional to the voltage."});
}

void voltammetric_resistance(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t rx = in_row(b, "电阻", 300);
  b.part(rx).resistance = 15;
  // Hides the value from the pupil only: resistance still holds the 15 Ω from which the readings
  // come.
  b.part(rx).resistance_hidden = 1;
  // The note speaks of Rx by name, so the label is set here.
  b.part(rx).label = "Rx";
  const std::size_t ammeter = in_row(b, "流表双", 40);
  close_loop(b, f, {two_post_link(rx), meter_link(ammeter, kPostLow)});
  voltmeter_over(b, 300, {rx, "∨"}, {rx, "∧"}, kPostHigh);
  b.note(kNoteX, kNoteY,
         {"实验：伏安法测电阻\r\n"
          "\r\n"
          "电阻Rx的阻值被隐藏了。\r\n"
          "用电压表测出它两端的电压U，\r\n"
          "用电流表测出通过它的电流I，\r\n"
          "由 R = U / I 算出阻值。\r\n"
          "\r\n"
          "读数：U约6V，I约0.4A，\r\n"
          "所以 Rx = 15Ω。\r\n"
          "\r\n"
          "验证：在设置面板里显示\r\n"
          "Rx的阻值。",
          "Experiment: Measuring Resistance\r\n"
          "with an Ammeter and a Voltmeter\r\n"
          "\r\n"
          "The resistance of resistor Rx\r\n"
          "is hidden. Measure the voltage U\r\n"
          "across it with the voltmeter\r\n"
          "and the current I through it\r\n"
          "with the ammeter, and work out\r\n"
          "its resistance from R = U / I.\r\n"
          "\r\n"
          "Readings: U is about 6V and\r\n"
          "I about 0.4A, so Rx = 15Ω.\r\n"
          "\r\n"
          "Check: show the resistance of\r\n"
          "Rx in the settings panel."});
}

// The whole coil lies across the source, the lamp across the part of it left of the slider. That
// part's 40 Ω beside the lamp's 10 Ω make 8 Ω, in series with the 10 Ω right of the slider: 6 × 8
// / 18 is about 2.7 V on the lamp. With the slider at the right end the lamp gets the full 6 V, at
// the left end none, so the voltmeter is wired by its high post.
void potentiometer(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t rheostat = in_row(b, "变阻器", 300);
  b.part(rheostat).word4 = 80;  // 40 Ω of its 50 Ω beside the lamp
  // Placed off the row: 332 + 96 puts the lamp's terminals at y 428, the height at which its own
  // wires set out.
  const std::size_t lamp = b.place("电灯", 60, 332);
  // Left of the switch, so that the switch's label stays its own.
  const std::size_t v = b.place("压表双", 180, 128);
  // The whole coil across the source.
  b.wire({f.closer, "∨"}, {rheostat, "右∨"}, {{kRightRail, kTop}, {kRightRail, kRow}});
  // The return runs at y 498 and x 20, outside the lamp's wire at y 482 and x 45, so that the two
  // wires from the coil's left end can be told apart.
  b.wire({rheostat, "左∧"}, {f.source, "∨"}, {{348, 498}, {kLeftRail, 498}, {kLeftRail, kTop}});
  // The lamp between the coil's left end and the slider, the voltmeter across the lamp.
  b.wire({lamp, "∧"}, {rheostat, "左∧"}, {{45, 428}, {45, 482}, {348, 482}});
  // Turns up at x 260, short of the rheostat, and comes to the slider's bar from the left at y
  // 376.
  b.wire({lamp, "∨"}, {rheostat, "左∨"}, {{260, 428}, {260, 376}});
  // The two levels must not be exchanged. The "+" lead runs along y 322 from x 301 to 188; the
  // other comes down at x 209 and turns off at y 316, just before it would meet the first. The
  // other way round, the leads would cross.
  b.wire({v, "∧", kPostHigh}, {lamp, "∨"}, {{301, 322}, {188, 322}});
  b.wire({v, "∨"}, {lamp, "∧"}, {{209, 316}, {82, 316}});
  b.note(kNoteX, kNoteY,
         {"实验：滑动变阻器作分压器\r\n"
          "\r\n"
          "变阻器(50Ω)的两端接在电源\r\n"
          "上，电灯接在滑片和一端之间。\r\n"
          "滑片在图示位置时，电灯两端\r\n"
          "的电压约2.7V，灯微亮。\r\n"
          "\r\n"
          "把滑片拖向右端：电压表示数\r\n"
          "增大到6V，电灯变亮；\r\n"
          "拖向左端：示数减小到0，\r\n"
          "电灯熄灭。\r\n"
          "分压电路能使电压从零调起。",
          "Experiment: A Rheostat as a\r\n"
          "Potential Divider\r\n"
          "\r\n"
          "The two ends of the rheostat\r\n"
          "(50Ω) are joined to the source;\r\n"
          "the lamp is between the slider\r\n"
          "and one end. With the slider\r\n"
          "where it is, the lamp has about\r\n"
          "2.7V across it and glows dimly.\r\n"
          "\r\n"
          "Drag the slider to the right\r\n"
          "end: the voltmeter's reading\r\n"
          "rises to 6V and the lamp grows\r\n"
          "brighter; drag it to the left\r\n"
          "end: the reading falls to 0\r\n"
          "and the lamp goes out.\r\n"
          "A divider sets the voltage\r\n"
          "from zero upwards."});
}

// The current is 6 / (2.55 + 5), about 0.8 A, so the ammeter is wired by its high post. The loop
// is laid by hand because its wires must meet the clips of the bench, which does not stand in the
// row.
void wire_length(ExampleBuilder& b) {
  const Frame f = top_line(b);
  // Nickel-chromium wire 0.5 mm thick: its 50 cm are about 2.55 Ω.
  const std::size_t bench = b.place("电阻测试", 0, 200);
  // This reference is used only up to the next place call; further down the bench is asked for
  // again by its index.
  ComponentRecord& wire = b.part(bench);
  // The thickness goes in before the resistance is worked out, since wire_resistance takes it as
  // an argument. Setting word12 alone would leave the earlier resistance in the record.
  wire.word12 = 0.5;
  wire.resistance = wire_resistance(saturate_to_int(wire.word8), wire.word14, wire.word12);
  const std::size_t r = in_row(b, "电阻", 380);
  // Even with next to no wire between the clips, this resistor keeps the current to 6 / 5 = 1.2 A.
  b.part(r).resistance = 5;
  const std::size_t ammeter = in_row(b, "流表双", 60);  // clear of the bench's label
  // The clips' positions are read from the record and shifted by a fixed amount, so the corner
  // points below follow the clips instead of repeating their coordinates.
  const int left_clip = b.part(bench).word4 + 17, right_clip = b.part(bench).word5 + 26;
  b.wire({f.closer, "∨"}, {bench, "∧"}, {{489, 140}, {left_clip, 140}});  // below the switch's label
  // Runs at y 160 against the first wire's 140, so that the two do not lie on each other, and goes
  // down at x 600, beyond the right rail.
  b.wire({bench, "∨"}, {r, "∨"}, {{right_clip, 160}, {600, 160}, {600, kRow}});
  b.wire({r, "∧"}, {ammeter, "∧", kPostHigh});
  b.wire({ammeter, "∨"}, {f.source, "∨"}, {{kLeftRail, kRow}, {kLeftRail, kTop}});
  // Further right than kNoteX (580), because the wire to the resistor reaches x 600.
  b.note(640, kNoteY,
         {"实验：导线的电阻与长度\r\n"
          "\r\n"
          "测试板上是一段镍铬合金丝\r\n"
          "(直径0.5mm)，两个夹子之间\r\n"
          "的50cm接入电路，约2.5Ω。\r\n"
          "保护电阻R2=5Ω。\r\n"
          "此时电流表示数约0.8A。\r\n"
          "\r\n"
          "向左拖动右边的夹子，接入\r\n"
          "的导线变短，电流变大；\r\n"
          "向右拖，导线变长，电流变小。\r\n"
          "\r\n"
          "结论：材料和粗细相同时，\r\n"
          "导线越长，电阻越大。",
          "Experiment: Resistance and the\r\n"
          "Length of a Wire\r\n"
          "\r\n"
          "The test bench holds a length of\r\n"
          "nichrome wire (0.5mm across);\r\n"
          "the 50cm between the two clips,\r\n"
          "about 2.5Ω, are in the circuit.\r\n"
          "The protective resistor R2=5Ω.\r\n"
          "The ammeter now reads about 0.8A.\r\n"
          "\r\n"
          "Drag the right-hand clip to the\r\n"
          "left: less wire is in the circuit\r\n"
          "and the current grows; drag it\r\n"
          "to the right: more wire, less\r\n"
          "current.\r\n"
          "\r\n"
          "Conclusion: for the same material\r\n"
          "and thickness, the longer the\r\n"
          "wire, the greater its resistance."});
}

// 1.5 V across 1000 Ω give 1.5 mA, half of the 3 mA range; 500 Ω give the full 3 mA. These sums
// leave out the galvanometer's own resistance.
void galvanometer(ExampleBuilder& b) {
  // One cell of 1.5 V instead of the default four with 6 V, which would drive 6 mA through the
  // box, twice the range.
  const Frame f = top_line(b, 1.5, 1);
  const std::size_t box = in_row(b, "电阻箱", 330);
  b.part(box).resistance = 1000;
  const std::size_t g = in_row(b, "流计单", 100);
  // No range post is picked on this meter, hence kPostNone; wheatstone_bridge names the same
  // terminal with no post at all.
  close_loop(b, f, {two_post_link(box), meter_link(g, kPostNone)});
  b.note(kNoteX, kNoteY,
         {"实验：灵敏电流计\r\n"
          "\r\n"
          "灵敏电流计G的量程只有3mA。\r\n"
          "一节干电池(1.5V)通过电阻箱\r\n"
          "(1000Ω)给它供电，\r\n"
          "指针指在正中：约1.5mA。\r\n"
          "\r\n"
          "在设置面板里把电阻箱调到\r\n"
          "500Ω，指针满偏(3mA)；\r\n"
          "调得更小，电流超过量程，\r\n"
          "电流计有损坏的危险！",
          "Experiment: Galvanometer\r\n"
          "\r\n"
          "The galvanometer G reads only\r\n"
          "up to 3mA. One dry cell (1.5V)\r\n"
          "drives it through the resistance\r\n"
          "box (1000Ω): the needle points\r\n"
          "to the middle, about 1.5mA.\r\n"
          "\r\n"
          "Set the resistance box to 500Ω\r\n"
          "in the settings panel: the\r\n"
          "needle moves to full scale\r\n"
          "(3mA). Any less, and the current\r\n"
          "goes past the range: the\r\n"
          "galvanometer may be damaged!"});
}

// No frame here, and neither source nor switch: the resistor is measured on its own, with the two
// probes in place of wires.
void multimeter_ohms(ExampleBuilder& b) {
  // Low enough that its label, 16 px above it, keeps clear of the top edge.
  const std::size_t meter = b.place("多用表", 60, 40);
  // The range multiplies the scale: 150 Ω shows as 15, since 15 × 10 = 150. The range, the
  // resistance and the reading in the note belong together.
  b.part(meter).word4 = 5;  // the resistance range "×10"
  const std::size_t r = b.place("电阻", 300, 360);
  b.part(r).resistance = 150;
  // Probe 1 goes to the right-hand post and probe 2 to the left-hand one; a resistor measures the
  // same either way round.
  b.probe(1, {r, "∨"});
  b.probe(2, {r, "∧"});
  b.note(kNoteX, kNoteY,
         {"实验：多用表的欧姆挡\r\n"
          "\r\n"
          "选择开关已拨到欧姆挡“×10”，\r\n"
          "两表笔接在电阻R1的两端。\r\n"
          "\r\n"
          "1. 使用前先把两表笔相碰，\r\n"
          "   转动欧姆调零旋钮，使指针\r\n"
          "   指在右端的0Ω处。\r\n"
          "2. 再接到电阻两端，读出表盘\r\n"
          "   刻度：15×10 = 150Ω。\r\n"
          "\r\n"
          "换挡后要重新欧姆调零。\r\n"
          "测电阻时电阻不能接在电源上。",
          "Experiment: The Multimeter's\r\n"
          "Ohms Range\r\n"
          "\r\n"
          "The selector switch is set to\r\n"
          "the ohms range “×10”, and the\r\n"
          "two probes touch the ends of\r\n"
          "resistor R1.\r\n"
          "\r\n"
          "1. Before use, touch the probes\r\n"
          "   together and turn the ohms\r\n"
          "   zero knob until the needle\r\n"
          "   points to 0Ω at the right.\r\n"
          "2. Then put them across the\r\n"
          "   resistor and read the scale:\r\n"
          "   15×10 = 150Ω.\r\n"
          "\r\n"
          "Zero the ohms range again after\r\n"
          "changing range. A resistor being\r\n"
          "measured must not be connected\r\n"
          "to a source."});
}

// Both flasks carry 6 / (5 + 10) = 0.4 A, so the heat goes with the resistance: 0.4² × 5 = 0.8 W
// in the first against 0.4² × 10 = 1.6 W in the second. The parts stand above the row, where the
// corners of close_loop at kRow would not fit, so the wires are laid by hand.
void electric_heating(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t flask1 = b.place("电热烧瓶", 40, 110);
  const std::size_t flask2 = b.place("电热烧瓶", 200, 110);
  b.part(flask1).resistance = 5;
  b.part(flask2).resistance = 10;
  // 200 + 139 puts the meter's terminals at y 339 instead of kRow.
  const std::size_t ammeter = b.place("流表双", 360, 200);
  // Passes below the ammeter at y 440 and comes up to its "+" post from underneath, at x 434.
  b.wire({f.closer, "∨"}, {ammeter, "∧", kPostLow}, {{kRightRail, kTop}, {kRightRail, 440}, {434, 440}});
  // Leaves the ammeter downwards as well, but only to y 400, above the wire coming in, and climbs
  // at x 340 between the meter and the second flask.
  b.wire({ammeter, "∨"}, {flask2, "∨"}, {{389, 400}, {340, 400}, {340, 335}, {280, 335}});
  // The last two wires keep to levels of their own: y 360 between the flasks, y 380 on the way to
  // the left rail.
  b.wire({flask2, "∧"}, {flask1, "∨"}, {{240, 360}, {120, 360}});
  b.wire({flask1, "∧"}, {f.source, "∨"}, {{80, 380}, {kLeftRail, 380}, {kLeftRail, kTop}});
  b.note(kNoteX, kNoteY,
         {"实验：电流的热效应\r\n"
          "\r\n"
          "两只烧瓶里的电阻丝串联：\r\n"
          "R1=5Ω，R2=10Ω，\r\n"
          "通过它们的电流相同，\r\n"
          "电流表示数约0.4A。\r\n"
          "\r\n"
          "观察温度计：R2所在烧瓶的\r\n"
          "温度升高得快。\r\n"
          "\r\n"
          "结论：电流和通电时间相同时，\r\n"
          "电阻越大，产生的热量越多。",
          "Experiment: The Heating Effect\r\n"
          "of a Current\r\n"
          "\r\n"
          "The heating wires in the two\r\n"
          "flasks are in series: R1=5Ω,\r\n"
          "R2=10Ω. The same current flows\r\n"
          "through both; the ammeter reads\r\n"
          "about 0.4A.\r\n"
          "\r\n"
          "Watch the thermometers: the\r\n"
          "flask with R2 warms faster.\r\n"
          "\r\n"
          "Conclusion: for the same current\r\n"
          "and time, the greater the\r\n"
          "resistance, the more heat."});
}

// The ammeter comes first on the current's way and the motor is joined across the bell alone, so
// the meter carries both currents together, about 1.5 A by the note, and is wired by its high
// post.
void motor_and_bell(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t ammeter = in_row(b, "流表双", 370);
  const std::size_t bell = in_row(b, "电铃", 170);
  // The motor stands above the bell, in parallel with it.
  const std::size_t motor = b.place("电动机", 165, 140);
  // Plain labels: a subscript after a bold "M" or "HA" falls inside the letters.
  b.part(motor).label = "M";
  b.part(bell).label = "HA";
  close_loop(b, f, {meter_link(ammeter, kPostHigh), two_post_link(bell)});
  // The motor's link is written out because its posts lie the other way round: the current enters
  // by "∧" and leaves by "∨". two_post_link would name "∨" as the way in, and the motor would be
  // fed backwards.
  parallel_above(b, {{motor, "∧"}, {motor, "∨"}}, two_post_link(bell), 140, 350);
  b.note(kNoteX, kNoteY,
         {"实验：电动机和电铃\r\n"
          "\r\n"
          "电动机M和电铃HA并联在\r\n"
          "6V电源上：电动机转动，\r\n"
          "电铃响（请打开音箱）。\r\n"
          "干路电流约1.5A。\r\n"
          "\r\n"
          "试一试：双击开关S1断开，\r\n"
          "电动机停转，铃声停止。\r\n"
          "交换电源两极的导线，\r\n"
          "电动机反向转动。",
          "Experiment: A Motor and a Bell\r\n"
          "\r\n"
          "The motor M and the bell HA are\r\n"
          "in parallel on a 6V source: the\r\n"
          "motor turns and the bell rings\r\n"
          "(turn the speakers on).\r\n"
          "The main line carries about 1.5A.\r\n"
          "\r\n"
          "Try: double-click switch S1 to\r\n"
          "open it: the motor stops and\r\n"
          "the bell falls silent.\r\n"
          "Swap the wires at the source's\r\n"
          "two poles: the motor turns the\r\n"
          "other way."});
}

// The source feeds the blade's post "左∨" of the upper switch, the lamp hangs on the same post of
// the lower one, and two wires join the outer posts, left to left and right to right. The circuit
// is closed when both blades rest on the same wire, so throwing either switch changes the lamp.
void staircase_light(ExampleBuilder& b) {
  const std::size_t source = b.place("电源", 40, kTop - 17);
  // top_parts is not used, since it would add a plain switch. This sets word5 as it does and
  // leaves the cells and the voltage as place gave them.
  b.part(source).word5 = 1;
  const std::size_t upstairs = b.place("双掷", 380, kTop - 67);
  const std::size_t downstairs = in_row(b, "双掷", 320);
  // Equal values put both blades on the same one of the two joining wires, so the board starts
  // with the lamp lit, as the note says.
  b.part(upstairs).word4 = 1;
  b.part(downstairs).word4 = 1;
  const std::size_t lamp = in_row(b, "电灯", 90);
  // Comes to the blade's post from below at y 130, a level lower than the 110 used by the two
  // joining wires.
  b.wire({source, "∧"}, {upstairs, "左∨"}, {{350, kTop}, {350, 130}, {474, 130}});
  b.wire({upstairs, "左∧"}, {downstairs, "左∧"}, {{403, 110}, {290, 110}, {290, kRow}});
  b.wire({upstairs, "右∨"}, {downstairs, "右∨"}, {{562, 110}, {600, 110}, {600, kRow}});
  // Goes round beneath the row at y 470: along kRow it would run over the switch's left post,
  // where the first joining wire ends.
  b.wire({downstairs, "左∨"}, {lamp, "∨"}, {{414, 470}, {218, 470}});
  b.wire({lamp, "∧"}, {source, "∨"}, {{kLeftRail, kRow}, {kLeftRail, kTop}});
  // The right-hand joining wire goes down at x 600, so the note starts at 640 instead of kNoteX.
  b.note(640, kNoteY,
         {"实验：楼梯灯\r\n"
          "\r\n"
          "楼上的开关S1和楼下的开关S2\r\n"
          "都是单刀双掷开关，\r\n"
          "用两根导线把它们连起来。\r\n"
          "现在电灯亮着。\r\n"
          "\r\n"
          "双击任一个开关的另一边，\r\n"
          "把刀拨过去：灯灭；\r\n"
          "再拨动另一个开关：灯又亮。\r\n"
          "\r\n"
          "在楼上、楼下都能控制同一\r\n"
          "盏灯。",
          "Experiment: Staircase Light\r\n"
          "\r\n"
          "Switch S1 upstairs and switch S2\r\n"
          "downstairs are both two-way\r\n"
          "switches, joined by two wires.\r\n"
          "The lamp is on now.\r\n"
          "\r\n"
          "Double-click the other side of\r\n"
          "either switch to throw its\r\n"
          "blade over: the lamp goes out;\r\n"
          "throw the other switch: the\r\n"
          "lamp lights again.\r\n"
          "\r\n"
          "The same lamp is worked from\r\n"
          "upstairs and from downstairs."});
}

// Two branches lie between the source's ends, R1 with R3 above and R2 with Rx below, and the
// galvanometer joins their middles. It reads zero when R1 × Rx = R2 × R3, here 10 × 30 = 20 × 15 =
// 300. Seen as voltages, R3 takes 15 / 25 of the source's and Rx takes 30 / 50, both 0.6, so the
// middles are level. There is no switch in this circuit.
void wheatstone_bridge(ExampleBuilder& b) {
  // The tops are chosen so that the terminals line up: 108 + 22 and, for the box, 82 + 48 give y
  // 130, and 338 + 22 gives 360. This lets the wires from R1 to R3 and from R2 to Rx do without
  // corner points.
  const std::size_t r1 = b.place("电阻", 60, 108);
  const std::size_t r2 = b.place("电阻", 60, 338);
  const std::size_t r3 = b.place("电阻箱", 400, 82);
  const std::size_t rx = b.place("电阻", 400, 338);
  const std::size_t g = b.place("流计单", 230, 160);  // its label below the wire from R1 to R3
  b.part(r1).resistance = 10;
  b.part(r2).resistance = 20;
  b.part(r3).resistance = 15;
  b.part(rx).resistance = 30;
  b.part(rx).resistance_hidden = 1;
  b.part(rx).label = "Rx";
  b.wire({r1, "∨"}, {r3, "∧"});
  b.wire({r2, "∨"}, {rx, "∧"});
  // A wire ends on terminals, so each middle is reached through a post that belongs to it: R3's
  // "∧" stands for the junction of R1 and R3, R2's "∨" for that of R2 and Rx.
  b.wire({g, "∧"}, {r3, "∧"}, {{390, 299}, {390, 145}, {420, 145}});
  b.wire({g, "∨"}, {r2, "∨"}, {{259, 345}, {183, 345}});
  // The bridge's own sides run at x 30 and 580, the source's leads further out at 20 and 600, so
  // that they do not cover each other.
  b.wire({r1, "∧"}, {r2, "∧"}, {{kLeftRail + 10, 130}, {kLeftRail + 10, 360}});
  b.wire({r3, "∨"}, {rx, "∨"}, {{580, 130}, {580, 360}});
  // Low enough that its label is seen as its own, not R2's.
  const std::size_t source = b.place("电源", 150, 463);
  b.part(source).word5 = 1;
  // The positive lead goes to the right-hand junction, so the current crosses the bridge from
  // right to left, as it does along the row in the framed examples.
  b.wire({source, "∧"}, {r3, "∨"}, {{600, 480}, {600, 120}, {554, 120}});
  b.wire({source, "∨"}, {r2, "∧"}, {{kLeftRail, 480}, {kLeftRail, 370}, {86, 370}});
  b.note(640, kNoteY,
         {"实验：惠斯通电桥\r\n"
          "\r\n"
          "R1=10Ω，R2=20Ω，电阻箱R3\r\n"
          "现为15Ω，Rx的阻值未知。\r\n"
          "\r\n"
          "灵敏电流计G的示数为零：\r\n"
          "电桥平衡，这时\r\n"
          "  R1 / R2 = R3 / Rx，\r\n"
          "所以 Rx = R2·R3 / R1 = 30Ω。\r\n"
          "\r\n"
          "在设置面板里改变电阻箱的\r\n"
          "阻值，电流计指针就会偏转。",
          "Experiment: Wheatstone Bridge\r\n"
          "\r\n"
          "R1=10Ω, R2=20Ω, the resistance\r\n"
          "box R3 is at 15Ω now, and the\r\n"
          "resistance of Rx is unknown.\r\n"
          "\r\n"
          "The galvanometer G reads zero:\r\n"
          "the bridge is balanced, so\r\n"
          "  R1 / R2 = R3 / Rx,\r\n"
          "and Rx = R2·R3 / R1 = 30Ω.\r\n"
          "\r\n"
          "Change the resistance box's\r\n"
          "value in the settings panel:\r\n"
          "the galvanometer's needle moves."});
}

// The lamp's loop is that of lamp_and_switch; S2 is then laid across it, from the far post of S1
// to the source's "∨". With both switches closed the current meets only switches and wires. As S2
// starts behind S1, opening either one ends the short.
void short_circuit(ExampleBuilder& b) {
  const Frame f = top_line(b);
  const std::size_t lamp = in_row(b, "电灯", 200);
  close_loop(b, f, {two_post_link(lamp)});
  // A second switch joins the source's posts straight through the wires.
  const std::size_t shorting = b.place("开关", 250, 188);
  // Closed from the start, so the board begins with the short; once S2 is opened, the plain lamp
  // circuit is left.
  b.part(shorting).word4 = 1;
  // Both wires keep 20 px inside the rails, so that the short is seen beside the lamp's loop and
  // not on top of it. They set out at y 250, the height of S2's posts (188 + 62), and turn in at y
  // 107, below the top line.
  b.wire({shorting, "∨"}, {f.closer, "∨"},
         {{kRightRail - 20, 250}, {kRightRail - 20, kTop + 30}, {489, kTop + 30}});
  b.wire({shorting, "∧"}, {f.source, "∨"},
         {{kLeftRail + 20, 250}, {kLeftRail + 20, kTop + 30}, {40, kTop + 30}});
  b.note(kNoteX, kNoteY,
         {"实验：短路和起火\r\n"
          "\r\n"
          "开关S2合上后，电流不经过\r\n"
          "电灯，直接从电源正极流回\r\n"
          "负极：电源被短路了！\r\n"
          "电流极大，电源发热起火，\r\n"
          "电灯反而不亮。\r\n"
          "\r\n"
          "双击开关S2把它断开，\r\n"
          "电灯正常发光。\r\n"
          "\r\n"
          "要看到起火：在“文件”菜单的\r\n"
          "“短路提示设置”中选择\r\n"
          "“文字提示加着火效果”。\r\n"
          "\r\n"
          "千万不要用导线直接连接\r\n"
          "电源的两极！",
          "Experiment: Short Circuit and Fire\r\n"
          "\r\n"
          "With switch S2 closed, the current\r\n"
          "bypasses the lamp and runs from\r\n"
          "the source's positive pole\r\n"
          "straight back to its negative\r\n"
          "pole: the source is shorted!\r\n"
          "The current is huge, the source\r\n"
          "heats up and catches fire, and\r\n"
          "the lamp does not even light.\r\n"
          "\r\n"
          "Double-click switch S2 to open\r\n"
          "it: the lamp glows normally.\r\n"
          "\r\n"
          "To see the fire: in the “File”\r\n"
          "menu, under “Short-Circuit\r\n"
          "Warning”, choose “Text and Fire”.\r\n"
          "\r\n"
          "Never join the two poles of a\r\n"
          "source with a wire alone!"});
}

}  // namespace

// The length comes from kExampleExperiments. One row too many does not compile, but one too few
// would leave a last row with an empty name and a null build, so a new example goes into both at
// once and at the same place.
const std::array<ExampleRecipe, kExampleExperiments.size()>& example_recipes() {
  // Made on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::array<ExampleRecipe, kExampleExperiments.size()> recipes{{
      {"01_lamp_and_switch.aie", lamp_and_switch},
      {"02_series_lamps.aie", series_lamps},
      {"03_parallel_lamps.aie", parallel_lamps},
      {"04_current_and_voltage.aie", current_and_voltage},
      {"05_ohms_law.aie", ohms_law},
      {"06_voltammetric_resistance.aie", voltammetric_resistance},
      {"07_potentiometer.aie", potentiometer},
      {"08_wire_length.aie", wire_length},
      {"09_galvanometer.aie", galvanometer},
      {"10_multimeter_ohms.aie", multimeter_ohms},
      {"11_electric_heating.aie", electric_heating},
      {"12_motor_and_bell.aie", motor_and_bell},
      {"13_staircase_light.aie", staircase_light},
      {"14_wheatstone_bridge.aie", wheatstone_bridge},
      {"15_short_circuit.aie", short_circuit},
  }};
  return recipes;
}

}  // namespace amp::examples
