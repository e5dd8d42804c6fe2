// The reach's search held to the reference that tries every setting
// (reach_reference.h), on seeded random small boards of each family: a
// task the reach warns of must be met on no setting, a task it takes as
// within reach on some, unless it says it could not tell.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "compute/experiment_fixture.h"
#include "lesson/lesson_checks.h"
#include "lesson/lesson_reach.h"
#include "lesson/meter_scales.h"
#include "model/multimeter_dial.h"
#include "model/part_families.h"
#include "reach_reference.h"

namespace amp::test {
namespace {

const LessonLocks kAllLocked{true, true, true, true};
// The settings the reference tries on one board at most; a board with more
// is held to it only by tasks met on a setting chosen at random.
constexpr std::size_t kMostSettings = 3000;
// Every step of a resistance box is tried on a few boards alone.
constexpr std::size_t kEveryStepOfABox = 200000;

struct Family {
  const char* name;
  std::vector<std::string_view> always;  // type keys on every board of the family
  std::vector<std::string_view> some;    // type keys one to three more parts are drawn from
  bool multimeter_wired = false;         // its probes on two terminals, else apart
  int boards = 150;
  std::size_t most = kMostSettings;  // settings tried on one board at most
};

const std::vector<Family>& families() {
  static const std::vector<Family> rows{
      {"switches", {"开关"}, {"开关", "电灯", "电阻"}},
      {"rheostats", {"变阻器"}, {"电阻", "电灯", "流表双", "压表双"}},
      {"boxes", {"电阻箱"}, {"电阻", "电灯", "流表双", "压表双"}},
      {"boxes, every step", {"电阻箱"}, {"电阻", "电灯", "流表双", "压表双"}, false, 8, kEveryStepOfABox},
      {"benches", {"电阻测试"}, {"电阻", "电灯", "流表双"}},
      {"multimeter apart", {"多用表"}, {"电阻", "电灯", "开关", "电动机"}},
      {"multimeter wired", {"多用表"}, {"电阻", "电灯", "开关"}, true},
      {"box and multimeter", {"电阻箱", "多用表"}, {"电阻", "电灯"}},
      {"lamps, bells and motors", {"开关"}, {"电灯", "电铃", "电动机", "电阻"}},
  };
  return rows;
}

// A source and the family's parts, each end on one of a few nets at random
// (now and then on none); a rheostat by its slider and one or both ends of
// its coil.
Experiment random_board(const Family& family, std::mt19937& random) {
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  Experiment e;
  e.add("电源");
  e.named("电源1").resistance = pick(2) == 0 ? 0.0 : 1.0;
  std::vector<std::string_view> keys = family.always;
  for (std::size_t n = 1 + pick(3); n-- > 0;) keys.push_back(family.some[pick(family.some.size())]);
  const std::size_t nets = 2 + pick(3);
  std::vector<std::vector<std::string>> on(nets);
  on[0].push_back("电源1∧");
  on[1].push_back("电源1∨");
  const auto put = [&](const std::string& terminal) {
    if (pick(8) != 0) on[pick(nets)].push_back(terminal);
  };
  for (const std::string_view key : keys) {
    ComponentRecord& part = e.at(e.add(key));
    const std::string name = part.name;
    if (part.kind == Kind::Resistor) part.resistance = std::array{5.0, 10.0, 50.0, 200.0}[pick(4)];
    if (part.kind == Kind::Lamp) part.word14 = std::array{1.5, 3.0, 6.0}[pick(3)];
    if (part.kind == Kind::Multimeter) {
      part.word4 = 1 + static_cast<int>(pick(20));
    } else if (part.kind == Kind::Rheostat) {
      part.word4 = static_cast<int>(pick(101));
      put(name + "左∨");
      const std::size_t ends = 1 + pick(3);  // 1: the left end, 2: the right, 3: both
      if (ends != 2) put(name + "左∧");
      if (ends != 1) put(name + "右∨");
    } else {
      put(name + "∧");
      put(name + "∨");
    }
  }
  for (const std::vector<std::string>& net : on)
    for (std::size_t t = 1; t < net.size(); ++t) e.wire(net[t - 1], net[t]);
  // The probes on a terminal each, or the second on the first, as the hand puts them.
  if (family.multimeter_wired) {
    std::vector<std::string> terminals{std::string(kProbe1Terminal)};
    for (const std::vector<std::string>& net : on) terminals.insert(terminals.end(), net.begin(), net.end());
    for (const std::string_view probe : {kProbe1Terminal, kProbe2Terminal}) {
      WireRecord w;
      w.end_a = std::string(probe);
      w.end_b = terminals[pick(terminals.size() - 1) + (probe == kProbe2Terminal ? 0 : 1)];
      e.state.experiment_wires.push_back(w);
    }
  }
  return e;
}

// The checks a task can make of the board's parts, each reading over `low`
// to `high` of its span; with `met_on`, only those met on that computed board,
// a reading's range about what it shows there.
std::vector<LessonCheck> checks_of(const GlobalState& board, std::mt19937& random,
                                   const GlobalState* met_on) {
  std::vector<LessonCheck> checks;
  const auto share = [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); };
  for (const ComponentRecord& part : board.experiment_components) {
    const auto add = [&](CheckKind kind) { checks.push_back({kind, part.name, "", 0.0, 0.0, "", 0}); };
    switch (part_family(part.kind)) {
      case PartFamily::Lamp:
        for (const CheckKind kind : {CheckKind::LampLit, CheckKind::LampDark, CheckKind::LampBurnt})
          add(kind);
        break;
      case PartFamily::Switch:
        for (const CheckKind kind : {CheckKind::SwitchClosed, CheckKind::SwitchOpen}) add(kind);
        break;
      case PartFamily::Motor:
        for (const CheckKind kind :
             {CheckKind::MotorTurning, CheckKind::MotorClockwise, CheckKind::MotorAnticlockwise})
          add(kind);
        break;
      case PartFamily::Bell:
        add(CheckKind::BellRinging);
        break;
      case PartFamily::Meter:
        for (const MultimeterKind dial :
             part.kind == Kind::Multimeter
                 ? std::vector{MultimeterKind::Resistance, MultimeterKind::Voltage, MultimeterKind::Current}
                 : std::vector{MultimeterKind::None}) {
          LessonCheck check{CheckKind::Reading, part.name, "", 0.0, 0.0, "", 0, {}, dial};
          if (met_on != nullptr) {
            const std::optional<double> shown = shown_reading(*met_on, part.name, dial);
            if (!shown || !std::isfinite(*shown)) continue;
            const double slack = std::abs(*shown) * 0.02 * share() + 1e-6;
            check.low = *shown - slack;
            check.high = *shown + slack;
          } else {
            const ReadingSpan span = *reading_span(board, part.name, dial);
            const double wide = span.high - span.low;
            // Most ranges narrow and low on the scale, where the readings mostly lie.
            check.low = span.low + wide * std::pow(share(), 4.0);
            check.high = std::min(span.high, check.low + wide * std::pow(share(), 3.0));
          }
          checks.push_back(check);
        }
        break;
      case PartFamily::Other:
        break;
    }
  }
  if (met_on != nullptr) std::erase_if(checks, [&](const LessonCheck& c) { return !check_met(*met_on, c); });
  return checks;
}

struct Tally {
  int tasks = 0, decided_by_reference = 0, undecided = 0, false_warnings = 0, missed = 0;
  int pairs = 0, undecided_pairs = 0, false_never_together = 0, missed_never_together = 0;
};

TEST(LessonReachReference, TheSearchSaysWhatTryingEverySettingSays) {
  std::mt19937 random(109);
  Tally all;
  for (const Family& family : families()) {
    Tally tally;
    for (int b = 0; b < family.boards; ++b) {
      const Experiment e = random_board(family, random);
      const GlobalState& board = e.state;
      const EverySetting settings(board);
      GlobalState witness = board;
      settings.set_at_random(witness, random);
      compute_unseen(witness);
      std::vector<LessonCheck> met = checks_of(board, random, &witness);
      std::vector<LessonCheck> any = checks_of(board, random, nullptr);
      std::vector<std::pair<LessonCheck, bool>> tasks;  // each with whether it was met on the witness
      for (const auto* list : {&met, &any})
        if (!list->empty())
          tasks.push_back({(*list)[std::uniform_int_distribution<std::size_t>(0, list->size() - 1)(random)],
                           list == &met});
      const auto describe = [&](const LessonCheck& c) {
        return std::string(family.name) + " board " + std::to_string(b) + ", check " +
               std::to_string(static_cast<int>(c.kind)) + " of " + c.part + " " + std::to_string(c.low) +
               ".." + std::to_string(c.high) + " dial " + std::to_string(static_cast<int>(c.dial));
      };
      std::vector<LessonCheck> within;
      for (const auto& [check, witnessed] : tasks) {
        ++tally.tasks;
        const TasksReach reach = tasks_reach(board, kAllLocked, {{"t", check}});
        const bool warned = !reach.out_of_reach.empty(), undecided = !reach.undecided.empty();
        tally.undecided += undecided;
        std::optional<bool> reference = witnessed ? std::optional(true) : std::nullopt;
        if (!reference && (warned || !undecided))
          reference = met_on_some_setting(board, std::span(&check, 1), family.most);
        tally.decided_by_reference += reference.has_value();
        if (warned && reference == true) {
          ++tally.false_warnings;
          ADD_FAILURE() << "warned, met on some setting: " << describe(check);
          if (getenv("REACH_DEBUG")) {
            for (const auto& w : board.experiment_wires)
              std::cout << "  wire " << w.end_a << " - " << w.end_b << "\n";
            for (const auto& p : board.experiment_components)
              std::cout << "  part " << p.name << " w4=" << p.word4 << " r=" << p.resistance
                        << " w14=" << p.word14 << "\n";
            for (const auto& p : witness.experiment_components)
              std::cout << "  witness " << p.name << " w4=" << p.word4 << " r=" << p.resistance
                        << " w8=" << p.word8 << "\n";
            for (const auto& w : witness.experiment_wires)
              std::cout << "  wwire " << w.end_a << " - " << w.end_b << "\n";
          }
        }
        if (!warned && !undecided && reference == false) {
          ++tally.missed;
          ADD_FAILURE() << "not warned, met on no setting: " << describe(check);
        }
        if (!warned && !undecided) within.push_back(check);
      }
      if (within.size() < 2) continue;
      ++tally.pairs;
      const TasksReach reach = tasks_reach(board, kAllLocked, {{"a", within[0]}, {"b", within[1]}});
      tally.undecided_pairs += !reach.undecided.empty();
      const std::optional<bool> together = met_on_some_setting(board, within, family.most);
      if (!reach.never_together.empty() && together == true) {
        ++tally.false_never_together;
        ADD_FAILURE() << "warned never together, met together: " << describe(within[0]) << " and "
                      << describe(within[1]);
      }
      if (reach.never_together.empty() && reach.undecided.empty() && together == false) {
        ++tally.missed_never_together;
        ADD_FAILURE() << "not warned, never together: " << describe(within[0]) << " and "
                      << describe(within[1]);
      }
    }
    std::cout << family.name << ": " << tally.tasks << " tasks (" << tally.decided_by_reference
              << " held to the reference), " << tally.undecided << " undecided, " << tally.false_warnings
              << " false warnings, " << tally.missed << " missed; " << tally.pairs << " pairs, "
              << tally.undecided_pairs << " undecided, " << tally.false_never_together << " false, "
              << tally.missed_never_together << " missed\n";
  }
}

}  // namespace
}  // namespace amp::test
