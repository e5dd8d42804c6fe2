#include "model/board_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/circuit_text.h"
#include "model/type_keys.h"

namespace amp {
namespace {

// Kinds with words the program derives (a lamp's brightness, a meter's
// needle, a motor's turning, a warm lamp's resistance) and kinds without.
constexpr Kind kKinds[] = {Kind::Lamp,     Kind::Ammeter, Kind::Motor, Kind::TemperatureLamp,
                           Kind::Resistor, Kind::Switch};

struct Records {
  OneBased<ComponentRecord> parts;
  OneBased<WireRecord> wires;
  OneBased<JunctionNodeRecord> nodes;  // the drawing's only
  OneBased<AnnotationRecord> notes;
  OneBased<ArrowRecord> arrows;
};

class RandomBoards {
 public:
  explicit RandomBoards(unsigned seed) : random_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double real() {
    const double values[] = {0.0, -0.0, 1.0, 2.5, 1e-5, 3.0};
    return values[below(6)];
  }

  ComponentRecord part(int serial) {
    ComponentRecord c;
    c.kind = kKinds[below(std::size(kKinds))];
    c.type_key = std::string(type_key_of(c.kind));
    c.name = std::string(name_prefix_of(c.kind)) + std::to_string(serial);
    c.label = "L" + std::to_string(serial);
    c.word4 = below(7) - 1;
    c.word5 = below(3);
    c.x = below(5) * 10;
    c.word8 = real();
    c.resistance = real();
    c.word16 = real();
    c.word19 = below(3);
    return c;
  }
  WireRecord wire(const OneBased<ComponentRecord>& parts) {
    WireRecord w;
    for (int k = below(3) + 1; k > 0; --k) w.points.push_back({below(4), below(4)});
    if (!parts.empty())
      w.end_a = parts.at(static_cast<std::size_t>(below(parts.size()) + 1)).name + "左接线柱";
    w.colour = below(2);
    w.id = below(3);
    return w;
  }
  Records board() {
    Records r;
    for (int k = below(4); k > 0; --k) r.parts.push_back(part(k));
    for (int k = below(3); k > 0; --k) r.wires.push_back(wire(r.parts));
    for (int k = below(2); k > 0; --k)
      r.nodes.push_back(JunctionNodeRecord{{below(3), 1}, below(2), {}, {}, {}});
    for (int k = below(2); k > 0; --k)
      r.notes.push_back(AnnotationRecord{1, 2, 30, 20, 0, 12, {}, 0, "注释"});
    for (int k = below(2); k > 0; --k) r.arrows.push_back(ArrowRecord{below(2), 0, 15, 3, 100, 500, 80, 0});
    return r;
  }

  // One change of the kind an action or a computation makes: to a word a
  // file holds, to one it does not, to one the program derives, to a value
  // beyond the digits written, or a record more or fewer.
  void change(Records& r) {
    const std::function<void()> changes[] = {
        [&] { r.parts.push_back(part(9)); },
        [&] { r.wires.push_back(wire(r.parts)); },
        [&] { r.arrows.push_back({}); },
        [&] {
          if (!r.parts.empty()) r.parts.erase(static_cast<std::size_t>(below(r.parts.size()) + 1));
        },
        [&] { on_part(r, [&](ComponentRecord& c) { c.x += 1; }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.word4 = below(7) - 1; }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.word5 = below(3); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.word8 = real(); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.resistance = real(); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.resistance = std::nextafter(c.resistance, 10.0); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.word16 = real(); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.word19 = below(3); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.current = real(); }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.voltage = -c.voltage; }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.in_circuit = 1; }); },
        [&] { on_part(r, [&](ComponentRecord& c) { c.label_ascii = 1; }); },
        // The writer makes both "?".
        [&] { on_part(r, [&](ComponentRecord& c) { c.label = below(2) ? "R■" : "R?"; }); },
        [&] { on_wire(r, [&](WireRecord& w) { w.id += 1; }); },
        [&] { on_wire(r, [&](WireRecord& w) { w.points.at(1).x += 1; }); },
        [&] { on_wire(r, [&](WireRecord& w) { w.end_b = below(2) ? "" : "开关1左接线柱"; }); },
        [&] {
          if (!r.nodes.empty()) r.nodes.at(1).dot = 1 - r.nodes.at(1).dot;
        },
        [&] {
          if (!r.notes.empty()) r.notes.at(1).font.angle += 10;  // never saved
        },
        [&] {
          if (!r.notes.empty()) r.notes.at(1).text += "!";
        },
        [&] {
          if (!r.arrows.empty()) r.arrows.at(1).type = 1 - r.arrows.at(1).type;  // never saved
        },
        [&] {
          if (!r.arrows.empty()) r.arrows.at(1).dx += 1;
        },
    };
    changes[below(std::size(changes))]();
  }

 private:
  template <typename Change>
  void on_part(Records& r, Change change) {
    if (!r.parts.empty()) change(r.parts.at(static_cast<std::size_t>(below(r.parts.size()) + 1)));
  }
  template <typename Change>
  void on_wire(Records& r, Change change) {
    if (!r.wires.empty()) change(r.wires.at(static_cast<std::size_t>(below(r.wires.size()) + 1)));
  }

  std::mt19937 random_;
};

// The records on one board of a fresh state; the drawing's also hold junction nodes.
GlobalState on_board(const Records& r, Board board) {
  GlobalState state;
  const bool experiment = board == Board::Experiment;
  (experiment ? state.experiment_components : state.drawing_components) = r.parts;
  (experiment ? state.experiment_wires : state.drawing_wires) = r.wires;
  (experiment ? state.experiment_annotations : state.drawing_annotations) = r.notes;
  (experiment ? state.experiment_arrows : state.drawing_arrows) = r.arrows;
  if (!experiment) state.drawing_junction_nodes = r.nodes;
  return state;
}

// The comparison record by record against writing both boards' edit texts
// out whole, on both boards (the experiment's without what the program
// derives, the drawing's with every word).
TEST(SameEditText, AgreesWithComparingTheWholeTexts) {
  RandomBoards random(20261218);
  int same = 0, differ = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const Records before = random.board();
    Records after = before;
    for (int k = random.below(3) + 1; k > 0; --k) random.change(after);
    const GlobalState a = on_board(before, Board::Experiment), b = on_board(after, Board::Experiment);
    const bool texts_same = edit_text(a, Board::Experiment) == edit_text(b, Board::Experiment);
    ASSERT_EQ(same_edit_text(a.experiment_records(), b.experiment_records()), texts_same)
        << edit_text(a, Board::Experiment) << "\n"
        << edit_text(b, Board::Experiment);
    (texts_same ? same : differ) += 1;
    const GlobalState c = on_board(before, Board::Drawing), d = on_board(after, Board::Drawing);
    ASSERT_EQ(same_edit_text(c.drawing_records(), d.drawing_records()),
              edit_text(c, Board::Drawing) == edit_text(d, Board::Drawing))
        << edit_text(c, Board::Drawing) << "\n"
        << edit_text(d, Board::Drawing);
  }
  // Both answers were put to the test many times.
  EXPECT_GT(same, 500);
  EXPECT_GT(differ, 500);
}

}  // namespace
}  // namespace amp

namespace amp {
namespace {

// A computation that leaves a needle at -0 where it stood at 0 is no edit:
// the derived words are left out of the edit text however they stand.
TEST(EditText, LeavesOutADerivedWordAtMinusZero) {
  GlobalState a;
  ComponentRecord meter;
  meter.kind = Kind::Ammeter;
  meter.type_key = std::string(type_key_of(Kind::Ammeter));
  meter.name = "电流表1";
  a.experiment_components.push_back(meter);
  GlobalState b = a;
  b.experiment_components.at(1).word16 = -0.0;
  EXPECT_EQ(edit_text(a, Board::Experiment), edit_text(b, Board::Experiment));
  EXPECT_TRUE(same_edit_text(a.experiment_records(), b.experiment_records()));
}

}  // namespace
}  // namespace amp
