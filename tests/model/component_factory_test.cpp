/*
 * Tests the records create_component_record makes for each kind (names, labels, pictures, default
 * values and needle angles) and the formulas of the test wire. A small local Board holds what the
 * factory takes from its surroundings: the parts already placed, the random source and the two
 * flags. Tests set these first, then make a part and look at the record, at the draws made or at
 * the flag the factory changed.
 */
#include "model/component_factory.h"

#include <gtest/gtest.h>

#include <string>

#include "model/type_keys.h"
#include "support/fake_services.h"

namespace amp {
namespace {

using test_support::FixedRandom;

// Stands in for the state around the factory. Inside this unnamed namespace the plain name Board
// means this struct, so the model's own type is written amp::Board.
struct Board {
  OneBased<ComponentRecord> components;
  FixedRandom random;
  int manual_zeroing = 0;
  int temperature_lamp_present = 0;

  // Makes a record without storing it, so it does not affect the label numbers of later parts. The
  // lamp flag is passed on for the factory to set.
  ComponentRecord make(const char* key, int serial, int mode = 1, int x = 0, int y = 0) {
    return create_component_record(key, components, mode == 1 ? amp::Board::Experiment : amp::Board::Drawing,
                                   serial, x, y, manual_zeroing, random, temperature_lamp_present);
  }
  // Stores the part, so that its label counts for the next one. The result is a copy: to change
  // the stored part, go through `components`.
  ComponentRecord place(const char* key, int serial) {
    components.push_back(make(key, serial));
    return components.back();
  }
};

// The name and label of the first component of each kind follow its label
// rule; the pictures are the ones its kind draws on each board.
TEST(ComponentFactory, NamesLabelsAndPicturesOfEachKind) {
  struct Case {
    const char* key;
    int picture_experiment;
    int picture_drawing;
  };
  const Case cases[] = {
      {"电源", 26, 1},    {"开关", 3, 5},      {"电灯", 5, 21},     {"温变电灯", 57, 21}, {"电阻", 11, 25},
      {"变阻器", 12, 29}, {"电动机", 14, 33},  {"流表双", 21, 39},  {"压表双", 22, 43},   {"流计单", 18, 35},
      {"电阻箱", 31, 27}, {"多用表", 0, 0},    {"双掷", 33, 9},     {"电铃", 37, 23},     {"二极管", 38, 47},
      {"接线柱", 0, 0},   {"电阻测试", 63, 0}, {"电热烧瓶", 66, 0},
  };
  for (const Case& c : cases) {
    const TypeKeyRow& row = *find_type_key(c.key);
    const std::string name = std::string(row.name_prefix) + "1";
    // A fixed text stands alone, a letter takes the number 1 on an empty board, and other kinds
    // use their name: 电阻 gives R1, while 电源 is labelled 电源 though its name is 电源1.
    const std::string label = row.label_rule == LabelRule::FixedText ? std::string(row.label_text)
                              : row.label_rule == LabelRule::Letter  ? std::string(row.label_text) + "1"
                                                                     : name;
    // A new board for each kind, since kinds that share a letter would otherwise count on from
    // each other.
    Board board;
    const ComponentRecord e = board.make(c.key, 1, 1, 30, 40);
    EXPECT_EQ(e.name, name);
    EXPECT_EQ(e.label, label);
    EXPECT_EQ(e.type_key, c.key);
    EXPECT_EQ(e.label_ascii, is_ascii_text(label)) << c.key;
    EXPECT_EQ(e.word19, c.picture_experiment) << c.key;
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 40);
    const ComponentRecord d = board.make(c.key, 1, 0);
    EXPECT_EQ(d.word19, c.picture_drawing) << c.key;
  }
}

TEST(ComponentFactory, DefaultsOfTheKinds) {
  Board board;
  const ComponentRecord source = board.make("电源", 1);
  EXPECT_EQ(source.word4, 4);
  EXPECT_EQ(source.word8, 6.0);

  const ComponentRecord bench = board.make("电阻测试", 2);
  EXPECT_EQ(bench.word4, 106);
  EXPECT_EQ(bench.word5, 428);
  EXPECT_EQ(bench.word8, 1.0);
  // Equals wire_resistance(1, 50.0, 0.1), that is, the formula applied to this record's own word8,
  // word14 and word12.
  EXPECT_NEAR(bench.resistance, 63.66197723858, 1e-9);
  EXPECT_EQ(bench.word12, 0.1);
  EXPECT_EQ(bench.word14, 50.0);
  EXPECT_EQ(bench.resistance_hidden, 1);

  board.random.push(1);
  const ComponentRecord meter = board.make("多用表", 1, 1, 100, 200);
  EXPECT_EQ(meter.word4, 1);
  EXPECT_EQ(meter.word5, 1);
  EXPECT_EQ(meter.resistance, 90.0);
  // The probes start at fixed offsets from the part: x 100 gives 99 for red and 177 for black, and
  // y 200 gives 548 for both.
  EXPECT_EQ(meter.red_probe_x, 99);
  EXPECT_EQ(meter.red_probe_y, 548);
  EXPECT_EQ(meter.black_probe_x, 177);
  EXPECT_EQ(meter.black_probe_y, 548);
  EXPECT_EQ(meter.multimeter_reading, kInfiniteValue);

  EXPECT_EQ(board.temperature_lamp_present, 0);
  const ComponentRecord lamp = board.make("温变电灯", 1);
  // The factory set the flag through the reference it was given; it was still 0 after the other
  // kinds.
  EXPECT_EQ(board.temperature_lamp_present, 1);
  EXPECT_EQ(lamp.word16, 10.0);
  EXPECT_EQ(lamp.resistance, 10.0);
  EXPECT_EQ(lamp.word14, 6.0);
}

TEST(ComponentFactory, NeedleRestAnglesAndZeroErrors) {
  Board board;
  EXPECT_EQ(board.make("流表双", 1).word8, 230.8);  // zeroed: no draw at all
  EXPECT_TRUE(board.random.draws.empty());

  board.manual_zeroing = 1;
  // Indexed by the number drawn, from 1 to 8. None of the angles is the zeroed 230.8, so each draw
  // leaves an error to correct.
  const double meter_angles[] = {226.6, 228.4, 227.8, 233.2, 229.6, 232.6, 233.8, 234.4};
  for (int k = 1; k <= 8; ++k) {
    board.random.push(k);
    EXPECT_NEAR(board.make("压表双", 1).word8, meter_angles[k - 1], 1e-9) << k;
    EXPECT_EQ(board.random.draws.back().hi, 8);
  }
  const double multimeter_angles[] = {222.6, 222.0, 227.4, 223.8, 226.8};
  // Unlike the other meter, the multimeter draws one of its five angles whether manual zeroing is
  // on or off.
  for (int zeroing : {0, 1}) {
    board.manual_zeroing = zeroing;
    for (int k = 1; k <= 5; ++k) {
      board.random.push(k);
      EXPECT_NEAR(board.make("多用表", 1).word8, multimeter_angles[k - 1], 1e-9) << k;
      EXPECT_EQ(board.random.draws.back().hi, 5);
    }
  }
}

TEST(ComponentFactory, LabelNumbersFollowTheLargestOfTheSameLetter) {
  Board board;
  EXPECT_EQ(board.place("电阻", 1).label, "R1");
  EXPECT_EQ(board.place("电阻箱", 1).label, "R2");
  EXPECT_EQ(board.place("变阻器", 1).label, "R3");
  EXPECT_EQ(board.place("电灯", 1).label, "L1");
  board.components.at(1).label = "R7";
  board.components.at(2).label = "Rx";  // counts as 0
  // The stored R labels are now R7, Rx and R3. The largest number decides, not how many there are,
  // so the next is R8.
  EXPECT_EQ(board.make("电阻测试", 1).label, "R8");
  EXPECT_EQ(board.make("温变电灯", 1).label, "L2");
  // A label typed beyond the int range does not overflow the next number.
  board.components.at(3).label = "R99999999999999";
  // The typed number counts as 2147483647, the largest int, and the next is one more, so the sum
  // must be made in a wider type.
  EXPECT_EQ(board.make("电阻", 5).label, "R2147483648");
}

TEST(ComponentFactory, IsAsciiText) {
  EXPECT_EQ(is_ascii_text("R12"), 1);
  EXPECT_EQ(is_ascii_text("电源"), 0);
  EXPECT_EQ(is_ascii_text(""), 1);
}

TEST(ComponentFactory, TestWireFormulas) {
  EXPECT_EQ(wire_resistance(6, 50.0, 0.1), 0.0);
  EXPECT_EQ(wire_resistance(0, 50.0, 0.1), 0.0);
  EXPECT_NEAR(wire_resistance(5, 50.0, 0.1), 1.114084601675, 1e-11);
  EXPECT_NEAR(wire_resistance(1, 50.0, 0.1), 63.66197723858, 1e-10);
  struct Scale {
    int length;
    int pixels;
  };
  // Lengths scale by 5.8625 and are rounded: 50 gives 293.125 and so 293, 12 gives 70.35 and so
  // 70.
  const Scale scales[] = {{50, 293},
                          {4, 23},
                          {12, 70},
                          {-4, -23},
                          {0, 0},
                          // 234.5 and -234.5: halves go away from zero
                          {40, 235},
                          {-40, -235}};
  for (const Scale& s : scales) {
    EXPECT_EQ(scale_wire_length(s.length), s.pixels) << s.length;
    EXPECT_EQ(scale_wire_length(s.length), static_cast<int>(round_rule(s.length * 5.8625))) << s.length;
  }
  // These are the bench's defaults: length 50 and word4 106 give the 428 that a new 电阻测试 has in
  // word5.
  EXPECT_EQ(test_bench_right_clip(50, 106), 428);
  EXPECT_EQ(test_bench_right_clip(2147483647, 2147483647), 2147483647);  // saturates
}

}  // namespace
}  // namespace amp
