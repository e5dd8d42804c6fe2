#include "compute/nets.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>

#include "compute/indexed_nets.h"
#include "compute/reduction_fixture.h"

namespace amp {
namespace {

using testing::net_list;
using testing::part;

WireRecord wire(std::string a, std::string b) {
  WireRecord w;
  w.end_a = std::move(a);
  w.end_b = std::move(b);
  return w;
}

// The merge rule as written: merge the first pair i < j sharing a text,
// then start again from the first net.
void merge_nets_by_restart(NetList& nets) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 1; i <= nets.size() && !merged; ++i)
      for (std::size_t j = i + 1; j <= nets.size() && !merged; ++j) {
        Net kept;
        bool shared = false;
        for (const std::string& text : nets.at(j)) {
          if (list_contains_text(nets.at(i), text))
            shared = true;
          else
            kept.push_back(text);
        }
        if (!shared) continue;
        for (std::string& text : kept) nets.at(i).push_back(text);
        nets.erase(j);
        merged = true;
      }
  }
}

TEST(GroupWireNets, OneNetPerWireWithBothEndsAppendedAfterExistingNets) {
  OneBased<WireRecord> wires{wire("A∧", "B∨"), wire("", "C∧"), wire("C∨", ""), wire("D∧", "A∧")};
  NetList nets = net_list({{"X∧"}});
  group_wire_nets(wires, nets);
  EXPECT_EQ(nets, net_list({{"X∧"}, {"A∧", "B∨"}, {"D∧", "A∧"}}));
}

TEST(MergeNets, SwitchCircuitMergesIntoTwoNetsInOrder) {
  OneBased<WireRecord> wires{wire("电源1∧", "开关1∨"), wire("开关1∧", "电灯1∧"), wire("电灯1∨", "电源1∨")};
  OneBased<ComponentRecord> parts{part("电源1", "电源"), part("开关1", "开关", 1), part("电灯1", "电灯")};
  NetList ammeter, nets;
  build_nets(wires, parts, 0, ammeter, nets);
  EXPECT_EQ(nets, net_list({{"电源1∧", "开关1∨", "开关1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}}));
  EXPECT_TRUE(ammeter.empty());
}

TEST(MergeNets, SameResultAsRestartingAfterEveryMerge) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> text_of(1, 14);
  std::uniform_int_distribution<int> size_of(0, 3);
  for (int round = 0; round < 400; ++round) {
    NetList nets;
    const int count = 1 + round % 12;
    for (int n = 0; n < count; ++n) {
      Net net;
      // Small alphabet: shared texts, repeated texts within a net, empty nets.
      for (int k = size_of(random); k > 0; --k) net.push_back(std::to_string(text_of(random)) + "∧");
      nets.push_back(net);
    }
    NetList expected = nets;
    merge_nets_by_restart(expected);
    merge_nets(nets);
    ASSERT_EQ(nets, expected) << "round " << round;
  }
}

// Over a hundred nets, in long chains that join nets far apart: the nets
// waiting to be merged lie in different words of the merge's bit marks.
TEST(MergeNets, SameResultAsRestartingAcrossManyNets) {
  std::mt19937 random(3);
  for (int round = 0; round < 6; ++round) {
    const int count = 130 + 20 * round;
    std::uniform_int_distribution<int> text_of(1, count);
    NetList nets;
    for (int n = 0; n < count; ++n)
      nets.push_back(Net{std::to_string(text_of(random)) + "∧", std::to_string(text_of(random)) + "∧"});
    NetList expected = nets;
    merge_nets_by_restart(expected);
    merge_nets(nets);
    ASSERT_EQ(nets, expected) << "round " << round;
  }
}

// Every word a build's links follow from is compared, whatever its place
// among lists of several lengths: each component's state word and a
// resistance box's having no resistance.
TEST(LinkWords, TellEveryChangedWord) {
  for (std::size_t count = 1; count <= 9; ++count) {
    OneBased<ComponentRecord> parts;
    for (std::size_t k = 1; k < count; ++k)
      parts.push_back(part("电阻" + std::to_string(k), "电阻", 0, 10.0));
    parts.push_back(part("电阻箱1", "电阻箱", 0, 5.0));
    const ComponentTable table(parts);
    LinkWords words;
    words.take(table);
    EXPECT_TRUE(words.taken_from(table)) << count;
    for (std::size_t k = 1; k <= count; ++k) {
      parts.at(k).word4 = 1;
      EXPECT_FALSE(words.taken_from(table)) << count << " components, word of " << k;
      parts.at(k).word4 = 0;
    }
    parts.at(count).resistance = 0.0;
    EXPECT_FALSE(words.taken_from(table)) << count << " components, no resistance";
    parts.at(count).resistance = 7.0;
    EXPECT_TRUE(words.taken_from(table)) << count << " components, another resistance";
  }
}

TEST(BuildNets, LinksOfComponentsInTheirState) {
  struct Case {
    ComponentRecord component;
    NetList expected;
  };
  const Case cases[] = {
      {part("开关1", "开关", 1), net_list({{"开关1∨", "开关1∧"}})},
      {part("开关1", "开关", 0), {}},
      {part("变阻器1", "变阻器", 0), net_list({{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧"}})},
      {part("变阻器1", "变阻器", 100), net_list({{"变阻器1左∨", "变阻器1右∧", "变阻器1右∨"}})},
      {part("变阻器1", "变阻器", 101), {}},
      {part("双掷开关1", "双掷", 1), net_list({{"双掷开关1左∧", "双掷开关1左∨", "双掷开关1右∧"}})},
      {part("双掷开关1", "双掷", 2), net_list({{"双掷开关1左∨", "双掷开关1右∧"}})},
      {part("电灯1", "电灯", -1), net_list({{"电灯1∨", "电灯1∧"}})},
      {part("电阻箱1", "电阻箱", 0, 0.0), net_list({{"电阻箱1∨", "电阻箱1∧"}})},
      {part("电阻箱1", "电阻箱", 0, 5.0), {}},
      {part("二极管1", "二极管", 1), net_list({{"二极管1∨", "二极管1∧"}})},
  };
  for (const Case& c : cases) {
    NetList ammeter, nets;
    build_nets({}, OneBased<ComponentRecord>{c.component}, 1, ammeter, nets);
    EXPECT_EQ(nets, c.expected) << c.component.name << " " << c.component.word4;
    EXPECT_EQ(ammeter, c.expected) << c.component.name;
  }
}

TEST(BuildNets, RheostatInTheMiddleJoinsOnlyItsSliderBar) {
  OneBased<WireRecord> wires{wire("电源1∧", "变阻器1左∧"), wire("变阻器1右∨", "电源1∨")};
  NetList ammeter, nets;
  build_nets(wires, {part("变阻器1", "变阻器", 50, 50.0)}, 0, ammeter, nets);
  EXPECT_EQ(nets,
            net_list({{"电源1∧", "变阻器1左∧"}, {"变阻器1右∨", "电源1∨"}, {"变阻器1左∨", "变阻器1右∧"}}));
}

TEST(BuildNets, IdealAmmetersJoinTheMainNetsButNotTheAmmeterNets) {
  OneBased<WireRecord> wires{wire("电阻1∨", "理想电流表1∧"), wire("理想电流表1∨", "电阻2∧")};
  OneBased<ComponentRecord> parts{part("电阻1", "电阻"), part("理想电流表1", "流表双"),
                                  part("多用表1", "多用表", 18), part("电阻2", "电阻")};
  NetList ammeter, nets;
  build_nets(wires, parts, 1, ammeter, nets);
  EXPECT_EQ(nets, net_list({{"电阻1∨", "理想电流表1∧", "理想电流表1∨", "电阻2∧"}, {"多用表1∨", "多用表1∧"}}));
  EXPECT_EQ(ammeter, net_list({{"电阻1∨", "理想电流表1∧"}, {"理想电流表1∨", "电阻2∧"}}));
  build_nets(wires, parts, 0, ammeter, nets);
  EXPECT_TRUE(ammeter.empty());
}

// Wires between the components' terminals, laid in any order (a wire may
// join two groups of wires laid apart, or a terminal to itself), and the
// closed switches' links after them: built as the plain rule merges them.
TEST(BuildNets, SameResultAsRestartingForAnyOrderOfWires) {
  std::mt19937 random(5);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  OneBased<ComponentRecord> parts;
  for (int c = 1; c <= 6; ++c) parts.push_back(part("开关" + std::to_string(c), "开关", c % 2));
  const auto end = [&] { return parts.at(1 + pick(parts.size())).name + (pick(2) == 0 ? "∧" : "∨"); };
  NetsMemo memo;
  for (int round = 0; round < 300; ++round) {
    OneBased<WireRecord> wires;
    for (std::size_t w = 1 + pick(12); w > 0; --w) wires.push_back(wire(end(), end()));
    NetList expected;
    group_wire_nets(wires, expected);
    for (const ComponentRecord& c : parts)
      if (c.word4 == 1) expected.push_back(Net{c.name + "∨", c.name + "∧"});
    merge_nets_by_restart(expected);
    NetList ammeter, nets;
    build_nets(wires, parts, 0, ammeter, nets);
    ASSERT_EQ(nets, expected) << "round " << round;
    ASSERT_EQ(memo.build(wires, std::make_shared<Wiring>(wires), ComponentTable(parts), 0)->main(), expected)
        << "round " << round;
  }
}

// Wires laid node by node are merged as they come; a wire or a closed
// switch's link that returns to a node laid before the last (or joins two
// nodes) must still give what the plain rule gives, whichever net it is.
TEST(BuildNets, NodesLaidInTurnThenJoinedAsThePlainRuleMerges) {
  OneBased<ComponentRecord> parts;
  for (int c = 1; c <= 4; ++c) parts.push_back(part("开关" + std::to_string(c), "开关", c == 4 ? 1 : 0));
  const OneBased<WireRecord> in_turn{wire("开关1∨", "开关2∧"), wire("开关2∧", "开关3∧"),
                                     wire("开关1∨", "开关1∨"), wire("开关2∨", "开关3∨"),
                                     wire("开关3∨", "开关4∧")};
  const WireRecord last[] = {wire("开关4∨", "开关2∧"), wire("开关3∧", "开关1∧"), wire("开关2∨", "开关1∨"),
                             wire("开关1∧", "开关1∧"), wire("开关3∧", "开关4∧")};
  for (const WireRecord& added : last) {
    OneBased<WireRecord> wires = in_turn;
    wires.push_back(added);
    NetList expected;
    group_wire_nets(wires, expected);
    expected.push_back(Net{"开关4∨", "开关4∧"});
    merge_nets_by_restart(expected);
    NetList ammeter, nets;
    build_nets(wires, parts, 0, ammeter, nets);
    EXPECT_EQ(nets, expected) << added.end_a << " " << added.end_b;
  }
}

// A memo that builds wiring after wiring, each made from the last as a
// recompute makes it (one wire turned round, moved, laid or taken away),
// with and without the ammeter list and with switches flipped between,
// builds what a build from nothing gives: the nets the first wires gave
// last time are taken again only as far as they are the same.
TEST(BuildNets, WiringChangedWireByWireBuildsAsFromNothing) {
  std::mt19937 random(11);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  OneBased<ComponentRecord> parts;
  for (int c = 1; c <= 5; ++c) parts.push_back(part("开关" + std::to_string(c), "开关", c % 2));
  parts.push_back(part("理想电流表1", "流表双"));
  const auto end = [&] { return parts.at(1 + pick(parts.size())).name + (pick(2) == 0 ? "∧" : "∨"); };
  // Laid node by node: a node's ends, one wire to the next.
  OneBased<WireRecord> wires;
  for (int node = 0; node < 4; ++node) {
    const std::string first = end();
    for (std::size_t k = 1 + pick(3); k > 0; --k) wires.push_back(wire(first, end()));
  }
  NetsMemo memo;
  std::shared_ptr<const Wiring> wiring;
  // Switches flipped change words only: the catalog stays.
  const auto catalog = std::make_shared<const ComponentCatalog>(parts);
  for (int round = 0; round < 400; ++round) {
    WireRecord& changed = wires.at(1 + pick(wires.size()));
    switch (pick(5)) {
      case 0:
        std::swap(changed.end_a, changed.end_b);
        break;
      case 1:
        changed.end_b = end();
        break;
      case 2:
        wires.push_back(wire(end(), end()));
        break;
      case 3:
        if (wires.size() > 1) wires.erase(1 + pick(wires.size()));
        break;
      default:
        parts.at(1 + pick(5)).word4 ^= 1;
        break;
    }
    const int ammeter_flag = static_cast<int>(pick(2));
    NetList ammeter, nets;
    build_nets(wires, parts, ammeter_flag, ammeter, nets);
    keep_or_make_wiring(wiring, wires);
    const std::shared_ptr<const BuiltNets> built =
        memo.build(wires, wiring, ComponentTable(parts, catalog), ammeter_flag);
    ASSERT_EQ(built->main(), nets) << "round " << round;
    ASSERT_EQ(built->ammeter, ammeter) << "round " << round;
  }
}

// The reduction indexes the numbered list: every terminal and element must
// get the id and the facts it gets from the plain list, or the steps would
// meet them in another order; so too in tables kept from the last round's
// build and index. The components' texts are numbered through a table made
// per catalog: names that share texts (a part named as another's half),
// names like a pseudo-component's, junction marks and cut UTF-8 bytes, and
// wire ends the table lacks check that it gives what the texts do.
TEST(BuiltNets, NumberedListIndexesAsThePlainList) {
  std::mt19937 random(11);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::vector<ComponentRecord> pool = {
      part("电阻1", "电阻"),         part("开关1", "开关", 1),      part("电源1", "电源"),
      part("变阻器1", "变阻器", 40), part("变阻器1左", "电阻"),     part("双掷1", "双掷", 2),
      part("拟组件2", "电阻"),       part("多用表1", "多用表", 18), part("●3", "电灯", -1),
      part("电阻\xE2", "电阻", -1),  part("电阻1", "开关", 1),      part("", "电阻")};
  const std::vector<std::string> marks = {"∧", "∨", "左∧", "左∨", "右∧", "右∨", "", "左"};
  const std::vector<std::string> others = {"", "电阻9∧", "电阻1", "■电阻2∧", "拟组件1∨", "\x88∧"};
  const std::vector<std::pair<ReductionMode, int>> modes = {
      {ReductionMode::MainSolve, 0}, {ReductionMode::Ammeters, 1}, {ReductionMode::Ammeters, 0}};
  NetsMemo memo;
  IndexedNets::Room room;
  OneBased<ComponentRecord> parts;
  std::shared_ptr<const ComponentCatalog> catalog;
  for (int round = 0; round < 600; ++round) {
    if (round % 4 == 0) {  // a new catalog now and then, kept in between
      parts.clear();
      for (std::size_t c = 1 + pick(6); c > 0; --c) parts.push_back(pool[pick(pool.size())]);
      catalog = std::make_shared<const ComponentCatalog>(parts);
    }
    const auto end = [&] {
      return pick(4) == 0 ? others[pick(others.size())]
                          : parts.at(1 + pick(parts.size())).name + marks[pick(marks.size())];
    };
    OneBased<WireRecord> wires;
    for (int w = round % 9; w > 0; --w) wires.push_back(wire(end(), end()));
    const int ammeter_flag = static_cast<int>(pick(2));
    const auto built =
        memo.build(wires, std::make_shared<Wiring>(wires), ComponentTable(parts, catalog), ammeter_flag);
    NetList ammeter, afresh;
    build_nets(wires, parts, ammeter_flag, ammeter, afresh);
    ASSERT_EQ(built->main(), afresh) << "round " << round;
    ASSERT_EQ(built->ammeter, ammeter) << "round " << round;
    const auto [mode, multimeter_flag] = modes[pick(modes.size())];
    IndexedNets numbered(built->numbered_main, mode, multimeter_flag, &room);
    IndexedNets plain(built->main(), mode, multimeter_flag, built->numbered_main.terminal_table());
    // Texts and elements added afterwards, as the steps add them.
    for (int k = static_cast<int>(pick(3)); k > 0; --k) {
      const std::string text = end();
      ASSERT_EQ(numbered.intern(text), plain.intern(text)) << text << " round " << round;
      // A step's names, whose texts the room keeps from round to round.
      const std::string name =
          pick(3) == 0 ? "拟组件" + std::to_string(1 + pick(3)) : parts.at(1 + pick(parts.size())).name;
      ASSERT_EQ(numbered.add_element(name), plain.add_element(name)) << name << " round " << round;
    }
    ASSERT_EQ(numbered.net_list(), plain.net_list()) << "round " << round;
    ASSERT_EQ(numbered.element_count(), plain.element_count()) << "round " << round;
    for (NetId n = 0; n < plain.net_slots(); ++n)
      ASSERT_EQ(numbered.has_junction(n), plain.has_junction(n)) << "round " << round;
    // Every terminal is one of an element's.
    for (int e = 0; e < plain.element_count(); ++e) {
      ASSERT_EQ(numbered.element_name(e), plain.element_name(e)) << "round " << round;
      std::vector<TerminalId> ends, plain_ends;
      numbered.for_each_terminal_of(e, [&](TerminalId t) { ends.push_back(t); });
      plain.for_each_terminal_of(e, [&](TerminalId t) { plain_ends.push_back(t); });
      ASSERT_EQ(ends, plain_ends) << plain.element_name(e) << " round " << round;
      for (const TerminalId t : plain_ends) {
        const std::string& text = plain.text(t);
        ASSERT_EQ(numbered.text(t), text) << "round " << round;
        ASSERT_EQ(numbered.find(text), t) << text << " round " << round;
        ASSERT_EQ(numbered.element(t), plain.element(t)) << text << " round " << round;
        ASSERT_EQ(numbered.other(t), plain.other(t)) << text << " round " << round;
        ASSERT_EQ(numbered.may_merge(t), plain.may_merge(t)) << text << " round " << round;
        ASSERT_EQ(numbered.joins(t), plain.joins(t)) << text << " round " << round;
        ASSERT_EQ(numbered.places(t), plain.places(t)) << text << " round " << round;
      }
    }
    for (const std::string& text : others) ASSERT_EQ(numbered.find(text), plain.find(text)) << text;
    // The nets that may hold a shorted element, found as the nets were
    // filled, against those found when first asked for.
    for (NetId n = kNone, m = kNone;;) {
      n = numbered.next_maybe_shorted(n);
      m = plain.next_maybe_shorted(m);
      ASSERT_EQ(n, m) << "round " << round;
      if (n == kNone) break;
    }
    // The pairs of nets joined, listed in tables the room kept from the
    // last round.
    ASSERT_EQ(numbered.first_parallel_pair(), plain.first_parallel_pair()) << "round " << round;
    for (NetId i = 0; i < plain.net_slots(); ++i)
      for (NetId j = i + 1; j < plain.net_slots(); ++j) {
        const std::span<const int> listed = numbered.joining_elements(i, j);
        const std::span<const int> plainly_listed = plain.joining_elements(i, j);
        ASSERT_EQ(std::vector<int>(listed.begin(), listed.end()),
                  std::vector<int>(plainly_listed.begin(), plainly_listed.end()))
            << "round " << round;
      }
    // The nets kept for two seeds, by the groups found as the nets were
    // filled and by a walk over the elements.
    const std::string seed = end(), other_seed = end();
    IndexedNets as_built(built->numbered_main, mode, multimeter_flag);
    IndexedNets walked(built->main(), mode, multimeter_flag, built->numbered_main.terminal_table());
    as_built.keep_connected({seed, other_seed});
    walked.keep_connected({seed, other_seed});
    ASSERT_EQ(as_built.net_list(), walked.net_list()) << seed << " " << other_seed << " round " << round;
    // The nets that can start a series chain, found as the nets were
    // filled, against those found when first asked for: each net found
    // is taken out, which leaves the others as they were.
    for (NetId first = numbered.first_series_seed();; first = numbered.first_series_seed()) {
      ASSERT_EQ(first, plain.first_series_seed()) << "round " << round;
      if (first == kNone) break;
      numbered.remove_net(first);
      plain.remove_net(first);
    }
  }
}

// The numbered list's index finds the nets that may hold a shorted element
// as it fills them: a text and its other end, or the no-terminal text,
// which is its own other end and every unmarked text's, in either order.
TEST(BuiltNets, NumberedListFindsTheNetsThatMayHoldAShort) {
  OneBased<ComponentRecord> parts;
  parts.push_back(part("电阻1", "电阻"));
  parts.push_back(part("电阻2", "电阻"));
  const std::string none(kNoTerminal);
  struct Case {
    std::vector<std::pair<std::string, std::string>> wires;
    bool shorted;
  };
  const std::vector<Case> cases = {
      {{{"电阻1∧", "电阻2∧"}, {"电阻2∨", "电阻1∨"}}, false},
      {{{"电阻1∧", "电阻2∧"}, {"电阻2∧", "电阻1∨"}}, true},
      {{{"电阻2∨", "电阻1∧"}, {"电阻1∨", "电阻2∨"}}, true},
      {{{"电阻1∧", "电阻2∧"}, {"电阻1", none}}, true},
      {{{none, "电阻1"}, {"电阻2∧", "电阻1∨"}}, true},
      {{{none, "电阻2∧"}}, true},
      {{{"电阻1", "电阻2"}}, false},
  };
  NetsMemo memo;
  for (std::size_t c = 0; c < cases.size(); ++c) {
    OneBased<WireRecord> wires;
    for (const auto& [a, b] : cases[c].wires) wires.push_back(wire(a, b));
    const auto built = memo.build(wires, std::make_shared<Wiring>(wires), ComponentTable(parts), 0);
    IndexedNets numbered(built->numbered_main, ReductionMode::MainSolve);
    IndexedNets plain(built->main(), ReductionMode::MainSolve, 0, built->numbered_main.terminal_table());
    EXPECT_EQ(numbered.next_maybe_shorted(kNone) != kNone, cases[c].shorted) << "case " << c;
    for (NetId n = kNone, m = kNone;;) {
      n = numbered.next_maybe_shorted(n);
      m = plain.next_maybe_shorted(m);
      ASSERT_EQ(n, m) << "case " << c;
      if (n == kNone) break;
    }
  }
}

}  // namespace
}  // namespace amp
