#include "compute/wiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/terminals.h"

namespace amp {
namespace {

// A wiring kept from change to change (an end moved, a wire laid or taken
// away) takes the ends of the wires before the change from the last one:
// it must tell the same as a wiring made afresh, ends and terminals
// reached, whichever wire first reached them and wherever the change was,
// and say truly which ends it took.
TEST(Wiring, KeptFromChangeToChangeTellsWhatAFreshOneTells) {
  std::mt19937 random(9);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::vector<std::string> ends = {"",
                                         "电阻1∧",
                                         "电阻1∨",
                                         "开关2∧",
                                         std::string(kSourceUpTerminal),
                                         std::string(kSourceDownTerminal),
                                         std::string(kProbe1Terminal),
                                         std::string(kProbe2Terminal),
                                         "一个很长的名字的电阻∨"};
  OneBased<WireRecord> wires;
  std::shared_ptr<const Wiring> kept;
  for (int round = 0; round < 600; ++round) {
    const std::size_t change = pick(4);
    if ((change == 0 || wires.empty()) && wires.size() < 12) {
      WireRecord wire;
      wire.end_a = ends[pick(ends.size())];
      wire.end_b = ends[pick(ends.size())];
      wires.insert(1 + pick(wires.size() + 1), wire);
    } else if (change == 1) {
      wires.erase(1 + pick(wires.size()));
    } else if (change == 2) {
      WireRecord& wire = wires.at(1 + pick(wires.size()));
      (pick(2) == 0 ? wire.end_a : wire.end_b) = ends[pick(ends.size())];
    }  // else none: the kept wiring stays
    const std::shared_ptr<const Wiring> before = kept;
    const Wiring& wiring = keep_or_make_wiring(kept, wires);
    const Wiring fresh(wires);
    if (change == 3 && before) {
      EXPECT_EQ(kept, before) << "round " << round;
    }
    ASSERT_EQ(wiring.end_count(), fresh.end_count()) << "round " << round;
    ASSERT_EQ(wiring.same_ends(0, fresh, 0), fresh.end_count()) << "round " << round;
    ASSERT_EQ(wiring.same_wires(wires), wires.size()) << "round " << round;
    // The ends it took from the last wiring are those at the same places.
    if (before) {
      ASSERT_LE(wiring.ends_taken_from(before), wiring.same_ends(0, *before, 0)) << "round " << round;
    }
    ASSERT_EQ(wiring.ends_taken_from(std::make_shared<const Wiring>(wires)), 0) << "round " << round;
    EXPECT_EQ(wiring.source_up_wired(), fresh.source_up_wired()) << "round " << round;
    EXPECT_EQ(wiring.source_down_wired(), fresh.source_down_wired()) << "round " << round;
    EXPECT_EQ(wiring.probe_up_placed(), fresh.probe_up_placed()) << "round " << round;
    EXPECT_EQ(wiring.probe_down_placed(), fresh.probe_down_placed()) << "round " << round;
  }
}

}  // namespace
}  // namespace amp
