// The indexed net list: its net sets across word boundaries, renames that
// happen at once, nets that keep their order when erased slots are
// compacted away, and the series seeds, parallel pairs and connected nets it
// keeps against plain searches.
#include "compute/indexed_nets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "compute/reduction.h"
#include "compute/text_index.h"
#include "model/terminals.h"

namespace amp {
namespace {

constexpr std::array kModes = {ReductionMode::MainSolve, ReductionMode::Resistance, ReductionMode::Ammeters,
                               ReductionMode::Diagram};

TEST(NetSet, FindsTheFirstMemberFromAnyPositionAcrossWordsAndSummaryWords) {
  constexpr int kSize = 9000;
  NetSet set(kSize);
  std::set<NetId> reference;
  for (NetId n : {0, 1, 62, 63, 64, 65, 127, 128, 4095, 4096, 4097, 8191, 8192, 8999}) {
    set.insert(n);
    reference.insert(n);
  }
  for (NetId n : {1, 64, 4096, 8999}) {  // and some leave again
    set.erase(n);
    reference.erase(n);
  }
  for (NetId from = 0; from < kSize; ++from) {
    const auto expected = reference.lower_bound(from);
    ASSERT_EQ(set.first_from(from), expected == reference.end() ? kNone : *expected) << "from " << from;
  }
  EXPECT_EQ(set.first_from(kSize), kNone);
}

TEST(TextIndex, KeepsEveryNumberAsItGrowsAndFindsEqualTextsWhereverTheyAre) {
  std::vector<std::string> texts;
  for (int k = 0; k < 3000; ++k) texts.push_back("电阻" + std::to_string(k) + (k % 2 ? "∧" : "∨"));
  TextIndex index(10);  // grows many times
  for (std::size_t k = 0; k < texts.size(); ++k) ASSERT_TRUE(index.try_emplace(texts[k], k).second);
  EXPECT_EQ(index.try_emplace(texts[7], 99), (std::pair<std::size_t, bool>(7, false)));
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const std::string copy = texts[k];  // another address, the same text
    ASSERT_EQ(index.find(copy), k);
  }
  EXPECT_EQ(index.find("电阻3000∧"), TextIndex::kAbsent);
  EXPECT_EQ(index.find(""), TextIndex::kAbsent);
}

// Texts that differ in one byte only, at any place and of every size (the
// hash reads the last bytes as words that overlap), keep numbers of their own.
TEST(TextIndex, TellsApartTextsThatDifferInOneByte) {
  std::vector<std::string> texts;
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string same(size, 'a');
    texts.push_back(same);
    for (std::size_t at = 0; at < size; ++at) {
      texts.push_back(same);
      texts.back()[at] = 'b';
    }
  }
  TextIndex index(4);  // grows on the way
  for (std::size_t k = 0; k < texts.size(); ++k) ASSERT_TRUE(index.try_emplace(texts[k], k).second);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_EQ(index.find(texts[k]), k) << texts[k];
    EXPECT_EQ(index.try_emplace(texts[k], TextIndex::hash_of(texts[k]), 0),
              (std::pair<std::size_t, bool>(k, false)))
        << texts[k];
  }
  EXPECT_EQ(index.find(std::string(41, 'a')), TextIndex::kAbsent);
  EXPECT_EQ(index.find("bb"), TextIndex::kAbsent);
}

// Random pushes, erases and clears across the size where the items move
// to the heap and back, against a plain vector: the same items in order,
// by iteration and by index, and equal to a list pushed its items.
template <std::size_t N>
void small_list_against_vector(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> value_of(0, 4);
  SmallList<int, N> list;
  std::vector<int> expected;
  for (int step = 0; step < 4000; ++step) {
    const int value = value_of(random);
    const auto found = std::find(expected.begin(), expected.end(), value);
    if (step % 97 == 0) {
      list.clear();
      expected.clear();
    } else if (found != expected.end() && random() % 2 == 0) {
      list.erase(value);
      expected.erase(found);
    } else if (expected.size() < 6) {
      list.push_back(value);
      expected.push_back(value);
    }
    ASSERT_EQ(std::vector<int>(list.begin(), list.end()), expected) << "step " << step;
    ASSERT_EQ(list.size(), expected.size());
    ASSERT_EQ(list.empty(), expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list[i], expected[i]) << "step " << step;
    SmallList<int, N> same, other;
    for (const int item : expected) same.push_back(item);
    ASSERT_TRUE((list == same)) << "step " << step;
    if (expected.empty()) continue;
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) other.push_back(expected[i]);
    other.push_back(expected.back() + 1);
    ASSERT_FALSE((list == other)) << "step " << step;
  }
}

TEST(SmallList, KeepsOrderAsItMovesToTheHeapAndBack) {
  small_list_against_vector<1>(3);
  small_list_against_vector<2>(5);
}

NetList list_of(std::initializer_list<Net> nets) { return NetList(nets); }

TEST(IndexedNets, RenamesEverywhereAtOnce) {
  // "B∨" becomes "C∧" while "C∧" becomes "D∨": the renamed "C∧" is not renamed again.
  IndexedNets nets(list_of({{"A∧", "B∨"}, {"C∧", "B∨", "E∧"}}), ReductionMode::MainSolve);
  nets.rename_everywhere({{nets.intern("B∨"), nets.intern("C∧")}, {nets.intern("C∧"), nets.intern("D∨")}});
  EXPECT_EQ(nets.net_list(), list_of({{"A∧", "C∧"}, {"D∨", "C∧", "E∧"}}));
}

TEST(IndexedNets, KeepsOrderAndPlacesWhenAManyTimesErasedNetIsCompacted) {
  Net big;
  for (int k = 1; k <= 40; ++k) big.push_back("R" + std::to_string(k) + "∧");
  IndexedNets nets(list_of({big, {"R40∨", "R7∨"}}), ReductionMode::MainSolve);
  for (int k = 1; k <= 36; ++k)
    if (k != 7) nets.erase_everywhere(nets.intern("R" + std::to_string(k) + "∧"));
  ASSERT_NE(nets.first_series_seed(), kNone);  // a search compacts the big net
  nets.rename_everywhere({{nets.intern("R38∧"), nets.intern("X∧")}});
  nets.erase_everywhere(nets.intern("R37∧"));
  EXPECT_EQ(nets.net_list(), list_of({{"R7∧", "X∧", "R39∧", "R40∧"}, {"R40∨", "R7∨"}}));
  EXPECT_EQ(nets.first_series_seed(), 1);
}

// The first parallel pair by a plain search of every pair of nets.
std::pair<NetId, NetId> searched_parallel_pair(const IndexedNets& nets) {
  const auto wide = [&](NetId n) { return nets.alive(n) && nets.size(n) > 2; };
  for (NetId i = 0; i < nets.net_slots(); ++i)
    for (NetId j = i + 1; wide(i) && j < nets.net_slots(); ++j) {
      if (!wide(j)) continue;
      std::set<int> elements;
      for (const TerminalId t : nets.terminals(i))
        if (nets.joins(t) && nets.holds(j, nets.other(t))) elements.insert(nets.element(t));
      if (elements.size() >= 2) return {i, j};
    }
  return {kNone, kNone};
}

// The first net that can start a series chain, by a plain search: in the
// diagram, a net with a junction starts none.
NetId searched_series_seed(const IndexedNets& nets) {
  for (NetId n = 0; n < nets.net_slots(); ++n) {
    if (!nets.alive(n) || nets.size(n) != 2) continue;
    if (nets.mode() == ReductionMode::Diagram && nets.has_junction(n)) continue;
    const std::vector<TerminalId> two = nets.terminals(n);
    if (nets.element(two[0]) != nets.element(two[1]) && nets.may_merge(two[0]) && nets.may_merge(two[1]))
      return n;
  }
  return kNone;
}

// The searches of the index against the plain ones, and the elements it
// lists as joining each pair of nets against those that do.
void expect_plain_searches(IndexedNets& nets, int round) {
  ASSERT_EQ(nets.first_parallel_pair(), searched_parallel_pair(nets)) << "round " << round;
  ASSERT_EQ(nets.first_series_seed(), searched_series_seed(nets)) << "round " << round;
  for (NetId i = 0; i < nets.net_slots(); ++i)
    for (NetId j = i + 1; nets.alive(i) && j < nets.net_slots(); ++j) {
      if (!nets.alive(j)) continue;
      std::set<int> joining;
      for (const TerminalId t : nets.terminals(i))
        if (nets.joins(t) && nets.holds(j, nets.other(t))) joining.insert(nets.element(t));
      const std::span<const int> listed = nets.joining_elements(i, j);
      ASSERT_EQ(std::vector<int>(listed.begin(), listed.end()),
                std::vector<int>(joining.begin(), joining.end()))
          << "round " << round;
    }
  // Every net holding both a text and its other end is reported as one
  // that may hold a shorted element.
  std::set<NetId> reported;
  for (NetId n = nets.next_maybe_shorted(kNone); n != kNone; n = nets.next_maybe_shorted(n))
    reported.insert(n);
  for (NetId n = 0; n < nets.net_slots(); ++n) {
    if (!nets.alive(n)) continue;
    const std::vector<TerminalId> held = nets.terminals(n);
    if (std::any_of(held.begin(), held.end(), [&](TerminalId t) { return nets.holds(n, nets.other(t)); })) {
      ASSERT_TRUE(reported.contains(n)) << "net " << n << " round " << round;
    }
  }
}

TEST(IndexedNets, SearchesAgreeWithPlainSearchesAfterRandomChanges) {
  std::mt19937 rng(7);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // The source never merges, a junction's ends never join, and a few texts
  // carry no end mark.
  const auto name = [](int e) {
    return e == 0 ? std::string("电源1") : "R" + std::to_string(e) + (e == 1 ? "○" : "");
  };
  for (int round = 0; round < 300; ++round) {
    // Terminals of a few elements spread over a few nets, often twice.
    NetList list(static_cast<std::size_t>(3 + pick(5)));
    const int elements = 3 + pick(6);
    for (int e = 0; e < elements; ++e)
      for (const char* mark : {"∧", "∨", ""})
        for (int copies = *mark != 0 ? 1 + pick(2) : pick(5) / 4; copies > 0; --copies)
          list.at(static_cast<std::size_t>(1 + pick(static_cast<int>(list.size()))))
              .push_back(name(e) + mark);
    IndexedNets nets(list, ReductionMode::MainSolve);
    ASSERT_NO_FATAL_FAILURE(expect_plain_searches(nets, round));
    int fresh = 0;
    // A few changes between two searches, as a step makes them.
    for (int batch = 0; batch < 6; ++batch) {
      for (int change = 1 + pick(4); change > 0; --change) {
        const NetId n = pick(nets.net_slots());
        if (!nets.alive(n) || nets.size(n) == 0) continue;
        const std::vector<TerminalId> held = nets.terminals(n);
        const TerminalId t = held[static_cast<std::size_t>(pick(static_cast<int>(held.size())))];
        switch (pick(5)) {
          case 0:
            nets.erase_in_net(n, t);
            break;
          case 3: {
            // Both ends to a new element, as a parallel group takes them, or
            // to one that may already stand somewhere; then, as the group
            // does, the other texts of n whose other ends stand in that net
            // go (t listed first, some listed twice), in two calls or one.
            const PlaceList& ends = nets.places(nets.other(t));
            if (ends.empty() || ends.begin()->net == n) break;
            const NetId m = ends.begin()->net;
            std::vector<TerminalId> group{t};
            for (const TerminalId g : held)
              if (nets.holds(m, nets.other(g))) group.insert(group.end(), 1 + pick(4) / 3, g);
            const std::string name = (pick(3) == 0 ? "P" : "Q") + std::to_string(fresh++);
            const TerminalId to = nets.add_element(pick(4) == 0 ? "P1" : name).first;
            if (pick(2) == 0) {
              nets.replace_group(n, m, group, to);
              break;
            }
            nets.rename_ends(t, n, to, m);
            if (pick(2) == 0) nets.drop_group(n, m, group);
            break;
          }
          case 1:
            nets.rename_everywhere({{t, nets.intern("P" + std::to_string(pick(4)) + (pick(2) ? "∧" : "∨"))}});
            break;
          case 2:
            nets.rename_everywhere({{t, held.front()}});
            break;
          default:
            if (pick(3) == 0) nets.remove_net(n);
        }
      }
      ASSERT_NO_FATAL_FAILURE(expect_plain_searches(nets, round));
    }
  }
}

// A parallel group whose members each stand once in its two nets, merged
// as the step merges it, leaves the nets and every search as the general
// merge does; the members come from net lists where most elements are so,
// and the new element's name is at times one the nets hold already. One
// element has junction ends, which the diagram merges in no chain.
// For an element with no texts but its two ends, one standing once in net i
// and the other once in net j: its end in net i. kNone for any other.
TerminalId single_end_in(const IndexedNets& nets, int e, NetId i, NetId j) {
  const TerminalId up = nets.element_up(e);
  const TerminalId down = nets.element_down(e);
  int texts = 0;
  nets.for_each_terminal_of(e, [&](TerminalId) { ++texts; });
  if (texts != 2 || up == kNone || down == kNone) return kNone;
  if (nets.places(up).size() != 1 || nets.places(down).size() != 1) return kNone;
  const NetId at_up = nets.places(up).begin()->net;
  const NetId at_down = nets.places(down).begin()->net;
  if (at_up == i && at_down == j) return up;
  return at_down == i && at_up == j ? down : kNone;
}

TEST(IndexedNets, MergesAGroupOfSingleMembersAsTheGeneralMergeDoes) {
  std::mt19937 rng(11);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int merged = 0;
  for (int round = 0; round < 600; ++round) {
    NetList list(static_cast<std::size_t>(3 + pick(4)));
    const auto place = [&](const std::string& text) {
      list.at(static_cast<std::size_t>(1 + pick(static_cast<int>(list.size())))).push_back(text);
    };
    for (int e = 0, elements = 4 + pick(8); e < elements; ++e) {
      const std::string name = "R" + std::to_string(e) + (e == 1 ? "○" : "");
      place(name + "∧");
      place(name + "∨");
      if (pick(8) == 0) place(name + (pick(2) == 0 ? "∨" : ""));
    }
    // In every mode, whose rules may keep a new element or a junction end
    // from merging.
    const ReductionMode mode = kModes[static_cast<std::size_t>(round) % kModes.size()];
    IndexedNets single(list, mode);
    IndexedNets general(list, mode);
    for (int merge = 0; merge < 6; ++merge) {
      const auto [i, j] = single.first_parallel_pair();
      ASSERT_EQ(std::pair(i, j), general.first_parallel_pair()) << "round " << round;
      if (i == kNone) break;
      std::vector<TerminalId> group;
      for (const int e : single.joining_elements(i, j)) group.push_back(single_end_in(single, e, i, j));
      if (std::count(group.begin(), group.end(), kNone) > 0) {
        single.remove_net(i);
        general.remove_net(i);
        continue;
      }
      std::sort(group.begin(), group.end(), [&single](TerminalId a, TerminalId b) {
        return single.places(a).begin()->slot < single.places(b).begin()->slot;
      });
      // At times the element is made and takes the group's place in one call.
      if (pick(2) == 0) {
        single.replace_group(i, j, group, single.add_pseudo_element(1 + merge).first);
        general.replace_group(i, j, group, general.add_element(pseudo_name(1 + merge)).first);
      } else {
        const std::string name = pick(4) == 0 ? "R0" : "P" + std::to_string(merge);
        single.replace_group(i, j, group, single.add_element(name).first);
        general.replace_group(i, j, group, general.add_element(name).first);
      }
      ASSERT_EQ(single.net_list(), general.net_list()) << "round " << round;
      ASSERT_NO_FATAL_FAILURE(expect_plain_searches(single, round));
      ++merged;
    }
  }
  EXPECT_GT(merged, 200);
}

// Terminals as the plain rules number them: a text new to the index takes
// the next id, its other end (other_terminal) the one after when that is new
// too; elements are numbered as their names (component_of_terminal) are
// first seen.
struct PlainTerminals {
  std::vector<std::string> texts;
  std::vector<int> element_of;
  std::vector<TerminalId> other_of;
  std::vector<std::string> elements;

  TerminalId find(const std::string& text) const {
    const auto at = std::find(texts.begin(), texts.end(), text);
    return at == texts.end() ? kNone : static_cast<TerminalId>(at - texts.begin());
  }
  int element(const std::string& name) {
    const auto at = std::find(elements.begin(), elements.end(), name);
    if (at != elements.end()) return static_cast<int>(at - elements.begin());
    elements.push_back(name);
    return static_cast<int>(elements.size()) - 1;
  }
  TerminalId add(const std::string& text, int element) {
    texts.push_back(text);
    element_of.push_back(element);
    other_of.push_back(kNone);
    return static_cast<TerminalId>(texts.size()) - 1;
  }
  TerminalId intern(const std::string& text) {
    if (const TerminalId known = find(text); known != kNone) return known;
    const int e = element(component_of_terminal(text));
    const TerminalId t = add(text, e);
    const std::string other = other_terminal(text);
    TerminalId o = t;
    if (other != kNoTerminal) {
      o = find(other);
      if (o == kNone) o = add(other, e);
      other_of[static_cast<std::size_t>(o)] = t;
    } else if (text != kNoTerminal) {
      o = intern(std::string(kNoTerminal));
    }
    other_of[static_cast<std::size_t>(t)] = o;
    return t;
  }
};

bool plainly_junction(const std::string& text) {
  for (const char* mark : {"○", "●", "◎"})
    if (text.find(mark) != std::string::npos) return true;
  return false;
}

// Texts made of pieces that share names between marked and unmarked texts,
// junction marks and their lead bytes, and stray or cut UTF-8 bytes.
TEST(IndexedNets, NumbersTerminalsAndElementsAsThePlainRules) {
  const std::vector<std::string> pieces = {
      "R1", "电源1", "拟组件2",  "多用表1",  "左",           "∧",        "∨",    "○",    "●", "◎", "※§",
      "※",  "\xE2",  "\xE2\x97", "\xE2\x88", "\xE2\x97\x88", "\x97\x8B", "\xF0", "\x80", "a"};
  std::mt19937 rng(5);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto random_text = [&] {
    std::string text;
    for (int k = pick(4); k > 0; --k)
      text += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
    if (pick(3) != 0) text += pick(2) ? "∧" : "∨";
    return text;
  };
  for (int round = 0; round < 400; ++round) {
    const ReductionMode mode = round % 2 ? ReductionMode::Ammeters : ReductionMode::MainSolve;
    const int multimeter_flag = pick(2);
    NetList list(static_cast<std::size_t>(1 + pick(6)));
    for (int k = pick(14); k > 0; --k)
      list.at(static_cast<std::size_t>(1 + pick(static_cast<int>(list.size())))).push_back(random_text());
    IndexedNets nets(list, mode, multimeter_flag);
    PlainTerminals plain;
    for (const Net& net : list)
      for (const std::string& text : net) plain.intern(text);
    // Texts and elements added afterwards, as the steps add them.
    for (int k = pick(4); k > 0; --k) {
      const std::string text = random_text();
      if (pick(2)) {
        ASSERT_EQ(nets.intern(text), plain.intern(text)) << text << " round " << round;
      } else {
        const std::string name = text.substr(0, pick(static_cast<int>(text.size()) + 1));
        const TerminalId up = plain.intern(name + "∧");
        ASSERT_EQ(nets.add_element(name), std::make_pair(up, plain.other_of[static_cast<std::size_t>(up)]))
            << name << " round " << round;
      }
    }
    ASSERT_EQ(nets.element_count(), static_cast<int>(plain.elements.size())) << "round " << round;
    for (int e = 0; e < nets.element_count(); ++e)
      ASSERT_EQ(nets.element_name(e), plain.elements[static_cast<std::size_t>(e)]) << "round " << round;
    for (std::size_t t = 0; t < plain.texts.size(); ++t) {
      const auto id = static_cast<TerminalId>(t);
      const std::string& text = plain.texts[t];
      ASSERT_EQ(nets.text(id), text) << "round " << round;
      ASSERT_EQ(nets.find(text), id) << text << " round " << round;
      ASSERT_EQ(nets.element(id), plain.element_of[t]) << text << " round " << round;
      ASSERT_EQ(nets.other(id), plain.other_of[t]) << text << " round " << round;
      const std::string& element = plain.elements[static_cast<std::size_t>(plain.element_of[t])];
      ASSERT_EQ(nets.may_merge(id),
                element_may_merge(made_element_facts(text, element), mode, multimeter_flag))
          << text;
    }
    for (NetId n = 0; n < nets.net_slots(); ++n) {
      const Net& net = list.at(static_cast<std::size_t>(n) + 1);
      ASSERT_EQ(nets.has_junction(n), std::any_of(net.begin(), net.end(), plainly_junction))
          << "round " << round;
    }
  }
}

// The nets that may hold a shorted element, as the index reports them.
std::vector<NetId> reported_shorted(IndexedNets& nets) {
  std::vector<NetId> reported;
  for (NetId n = nets.next_maybe_shorted(kNone); n != kNone; n = nets.next_maybe_shorted(n))
    reported.push_back(n);
  return reported;
}

// A series chain's ends pass to its new element's in one go: against the
// same renames made everywhere at once on a twin index, with ends that
// stand in several nets or nowhere, an end renamed twice, and new elements
// whose ends stand somewhere already.
TEST(IndexedNets, RenamesANewElementsEndsAsRenamingEverywhereDoes) {
  std::mt19937 rng(11);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 300; ++round) {
    NetList list(static_cast<std::size_t>(2 + pick(5)));
    const int elements = 2 + pick(6);
    for (int e = 0; e < elements; ++e)
      for (const char* mark : {"∧", "∨", ""})
        for (int copies = *mark != 0 ? 1 + pick(3) / 2 : pick(5) / 4; copies > 0; --copies)
          list.at(static_cast<std::size_t>(1 + pick(static_cast<int>(list.size()))))
              .push_back("R" + std::to_string(e) + (e == 1 ? "○" : "") + mark);
    IndexedNets fast(list, ReductionMode::MainSolve);
    IndexedNets plain(list, ReductionMode::MainSolve);
    ASSERT_NO_FATAL_FAILURE(expect_plain_searches(fast, round));
    ASSERT_NO_FATAL_FAILURE(expect_plain_searches(plain, round));
    for (int change = 0; change < 4; ++change) {
      const auto any_terminal = [&] {
        const std::string text = "R" + std::to_string(pick(elements)) + (pick(2) ? "∧" : "∨");
        return std::make_pair(fast.intern(text), plain.intern(text));
      };
      const auto [from, plain_from] = any_terminal();
      auto [from_end, plain_from_end] = any_terminal();
      if (pick(3) == 0) std::tie(from_end, plain_from_end) = std::make_pair(from, plain_from);
      const bool named = pick(4) == 0;
      const std::string name = named ? "R" + std::to_string(pick(elements)) : pseudo_name(1 + change);
      // A step's new element is at times made and renamed to in one call.
      if (!named && pick(2) == 0) {
        const auto [up, down] = fast.add_pseudo_element(1 + change);
        fast.rename_everywhere({{from, up}, {from_end, down}});
      } else {
        const auto [up, down] = fast.add_element(name);
        fast.rename_everywhere({{from, up}, {from_end, down}});
      }
      const auto [plain_up, plain_down] = plain.add_element(name);
      plain.rename_everywhere({{plain_from, plain_up}, {plain_from_end, plain_down}});
      ASSERT_EQ(fast.net_list(), plain.net_list()) << "round " << round;
      ASSERT_NO_FATAL_FAILURE(expect_plain_searches(fast, round));
      ASSERT_EQ(reported_shorted(fast), reported_shorted(plain)) << "round " << round;
    }
  }
}

// A step names its new element as the next pseudo-component, which nearly
// always is new; names the nets already hold (an end, an unmarked text of
// the element, which makes elements looked up by name), names with a
// leading zero, none or a large number after the prefix, and names asked
// for twice must still come out as the plain rules number them.
TEST(IndexedNets, MakesAStepsNewElementsAsThePlainRules) {
  const std::vector<std::string> names = {"拟组件1", "拟组件2", "拟组件12",        "拟组件012",
                                          "拟组件",  "拟组件0", "拟组件999999999", "R1"};
  const std::vector<std::string> marks = {"∧", "∨", "X", ""};
  std::mt19937 rng(3);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const auto random_text = [&] { return names[pick(names.size())] + marks[pick(marks.size())]; };
  for (int round = 0; round < 400; ++round) {
    NetList list(1 + pick(3));
    for (std::size_t k = pick(4); k > 0; --k) list.at(1 + pick(list.size())).push_back(random_text());
    IndexedNets nets(list, ReductionMode::MainSolve);
    PlainTerminals plain;
    for (const Net& net : list)
      for (const std::string& text : net) plain.intern(text);
    for (std::size_t k = 1 + pick(6); k > 0; --k) {
      const std::string text = random_text();
      ASSERT_EQ(nets.find(text), plain.find(text)) << text << " round " << round;
      if (pick(3) == 0) {
        ASSERT_EQ(nets.intern(text), plain.intern(text)) << text << " round " << round;
      } else {
        const std::string& name = names[pick(names.size())];
        const TerminalId up = plain.intern(name + "∧");
        ASSERT_EQ(nets.add_element(name), std::make_pair(up, plain.other_of[static_cast<std::size_t>(up)]))
            << name << " round " << round;
      }
    }
    ASSERT_EQ(nets.element_count(), static_cast<int>(plain.elements.size())) << "round " << round;
    for (std::size_t t = 0; t < plain.texts.size(); ++t) {
      const auto id = static_cast<TerminalId>(t);
      ASSERT_EQ(nets.text(id), plain.texts[t]) << "round " << round;
      ASSERT_EQ(nets.find(plain.texts[t]), id) << plain.texts[t] << " round " << round;
      ASSERT_EQ(nets.element(id), plain.element_of[t]) << plain.texts[t] << " round " << round;
      ASSERT_EQ(nets.other(id), plain.other_of[t]) << plain.texts[t] << " round " << round;
    }
  }
}

// A step's new element numbered by the counter that named it, beside the
// same element numbered by its name: counters whose names carry no number
// the index reads (none, a sign, ten digits) and numbers past those it
// keeps by number.
TEST(IndexedNets, NumbersAStepsNewElementByItsCounterAsByItsName) {
  for (const int start : {-3, 0, 5, 99'999, 999'999'997, 2'147'483'640}) {
    IndexedNets by_counter(list_of({{"拟组件7∧", "R1∨"}}), ReductionMode::MainSolve);
    IndexedNets by_name(list_of({{"拟组件7∧", "R1∨"}}), ReductionMode::MainSolve);
    for (int counter = start, k = 0; k < 6; ++k) {
      const std::string name = next_pseudo_name(counter);
      ASSERT_EQ(by_counter.add_pseudo_element(counter), by_name.add_element(name)) << name;
      ASSERT_EQ(by_counter.find(name + "∨"), by_name.find(name + "∨")) << name;
    }
  }
}

// A step's new element may merge in every mode as the mode's rule says of
// the name the step gave it, whether the index decides that once for all of them or
// name by name (the ammeter pass, with and without the multimeter).
TEST(IndexedNets, LetsAStepsNewElementMergeAsItsModeSays) {
  for (const ReductionMode mode : kModes)
    for (const int flag : {0, 1}) {
      IndexedNets nets(list_of({{"R1∧", "R2∨"}}), mode, flag);
      for (const int counter : {1, 2, 40}) {
        const auto [up, down] = nets.add_pseudo_element(counter);
        for (const TerminalId end : {up, down})
          EXPECT_EQ(nets.may_merge(end),
                    element_may_merge(
                        made_element_facts(nets.text(end), nets.element_name(nets.element(end))), mode, flag))
              << nets.text(end) << " mode " << static_cast<int>(mode) << " flag " << flag;
      }
    }
}

// Which nets the plain rule keeps: a net is kept when it is joined to the
// first net holding a seed, one element's "∧" and "∨" ends joining the
// nets that hold them.
NetList plainly_connected(const NetList& nets, const std::vector<std::string>& seeds) {
  const auto element_of = [](const std::string& text) -> std::string {
    for (const char* mark : {"∧", "∨"})
      if (text.ends_with(mark)) return text.substr(0, text.size() - std::string(mark).size());
    return {};  // unmarked: joins nothing
  };
  const std::size_t count = nets.size();
  std::vector<bool> kept(count, false);
  std::vector<std::size_t> todo;
  for (const std::string& seed : seeds)
    for (std::size_t i = 0; i < count; ++i)
      if (list_contains_text(nets.at(i + 1), seed) == 1) {
        if (!kept[i]) todo.push_back(i);
        kept[i] = true;
        break;
      }
  while (!todo.empty()) {
    const std::size_t i = todo.back();
    todo.pop_back();
    for (const std::string& text : nets.at(i + 1)) {
      const std::string element = element_of(text);
      if (element.empty()) continue;
      for (std::size_t j = 0; j < count; ++j) {
        if (kept[j]) continue;
        for (const std::string& other : nets.at(j + 1))
          if (element_of(other) == element) {
            kept[j] = true;
            todo.push_back(j);
            break;
          }
      }
    }
  }
  NetList result;
  for (std::size_t i = 0; i < count; ++i)
    if (kept[i]) result.push_back(nets.at(i + 1));
  return result;
}

TEST(IndexedNets, KeepsTheNetsJoinedToASeedAsThePlainRuleDoes) {
  std::mt19937 rng(11);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 300; ++round) {
    // Ends of a few elements, a few unmarked texts and empty nets, spread
    // over the nets, some twice.
    NetList list(static_cast<std::size_t>(2 + pick(8)));
    const auto place = [&](const std::string& text) {
      list.at(static_cast<std::size_t>(1 + pick(static_cast<int>(list.size())))).push_back(text);
    };
    for (int e = 0, elements = 1 + pick(7); e < elements; ++e)
      for (const char* mark : {"∧", "∨"})
        for (int copies = pick(6) == 0 ? 0 : 1 + (pick(4) == 0); copies > 0; --copies)
          place("R" + std::to_string(e) + mark);
    for (int u = pick(3); u > 0; --u) place("U" + std::to_string(pick(3)) + "左");
    const std::vector<std::string> seeds = {"R" + std::to_string(pick(4)) + "∧",
                                            "R" + std::to_string(pick(4)) + "∨"};
    IndexedNets nets(list, ReductionMode::MainSolve);
    nets.keep_connected({seeds[0], seeds[1]});
    ASSERT_EQ(nets.net_list(), plainly_connected(list, seeds)) << "round " << round;
    std::size_t terminals = 0;
    for (const Net& net : nets.net_list()) terminals += net.size();
    ASSERT_EQ(nets.terminal_count(), terminals) << "round " << round;
  }
}

}  // namespace
}  // namespace amp
