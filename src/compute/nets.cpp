#include "compute/nets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "compute/text_index.h"
#include "model/numbers.h"
#include "model/text.h"
#include "model/type_keys.h"

namespace amp {

void group_wire_nets(const OneBased<WireRecord>& wires, NetList& nets) {
  for (const WireRecord& wire : wires)
    if (!wire.end_a.empty() && !wire.end_b.empty()) nets.push_back(Net{wire.end_a, wire.end_b});
}

// The result is that of the plain rule "merge the first pair of nets i < j
// that share a text, then start again from i = 1": the first net of each
// group of connected nets (in list order) takes in, one at a time, the
// earliest later net that shares a text with what it holds so far. A queue
// of candidate nets ordered by position finds that net without rescanning.
void merge_nets(NetList& nets) {
  const std::size_t count = nets.size();
  constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
  // Every distinct text gets a number; the nets holding it (one entry per
  // occurrence, in net order) are linked through `next_place`.
  std::vector<std::size_t> start(count + 2, 0);  // net i's texts are numbered[start[i] .. start[i + 1])
  std::vector<std::size_t> numbered;
  std::vector<std::size_t> first_place, last_place;  // by text number
  std::vector<std::size_t> place_net, next_place;    // by place
  {
    TextIndex numbers(nets.size() * 2);  // views of the texts, used before any moves
    for (std::size_t i = 1; i <= count; ++i) {
      start[i] = numbered.size();
      for (const std::string& text : nets.at(i)) {
        const auto [number, fresh] = numbers.try_emplace(text, first_place.size());
        if (fresh) {
          first_place.push_back(kEnd);
          last_place.push_back(kEnd);
        }
        const std::size_t place = place_net.size();
        place_net.push_back(i);
        next_place.push_back(kEnd);
        (last_place[number] == kEnd ? first_place[number] : next_place[last_place[number]]) = place;
        last_place[number] = place;
        numbered.push_back(number);
      }
    }
    start[count + 1] = numbered.size();
  }

  std::vector<std::size_t> held_by(first_place.size(), 0);  // the group (its first net) holding the text
  std::vector<bool> absorbed(count + 1, false);
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> candidates;
  std::vector<std::size_t> added;
  NetList merged;
  for (std::size_t first = 1; first <= count; ++first) {
    if (absorbed[first]) continue;
    absorbed[first] = true;
    const auto add_candidates = [&](std::size_t number) {
      for (std::size_t place = first_place[number]; place != kEnd; place = next_place[place])
        if (!absorbed[place_net[place]]) candidates.push(place_net[place]);
    };
    for (std::size_t k = start[first]; k < start[first + 1]; ++k) held_by[numbered[k]] = first;
    for (std::size_t k = start[first]; k < start[first + 1]; ++k) add_candidates(numbered[k]);
    Net net = std::move(nets.at(first));
    while (!candidates.empty()) {
      const std::size_t j = candidates.top();
      candidates.pop();
      if (absorbed[j]) continue;
      absorbed[j] = true;
      // Texts of net j that the merged net lacks are appended in net j's
      // order (a text twice in net j comes twice).
      added.clear();
      for (std::size_t k = start[j]; k < start[j + 1]; ++k)
        if (held_by[numbered[k]] != first) added.push_back(k);
      for (std::size_t k : added) {
        net.push_back(std::move(nets.at(j).at(k - start[j] + 1)));
        if (held_by[numbered[k]] != first) {
          held_by[numbered[k]] = first;
          add_candidates(numbered[k]);
        }
      }
    }
    merged.push_back(std::move(net));
  }
  nets = std::move(merged);
}

namespace {

// Zero-resistance links of components in their present state, tried from the
// top; the first row that matches adds one net of the name + each mark. Ideal
// ammeters are known by their name whatever their kind, so this stays a list
// of rules in order rather than a row per kind.
enum class LinkTest { State, ZeroResistance, IdealAmmeterName };

struct LinkRow {
  Kind kind;  // for LinkTest::State and LinkTest::ZeroResistance
  LinkTest test;
  int first_state;
  int last_state;
  std::array<std::string_view, 3> marks;
  bool in_ammeter_list;  // ideal ammeters stay out of the ammeter pass's nets
};

constexpr LinkRow kLinks[] = {
    {Kind::Rheostat, LinkTest::State, 0, 0, {"左∧", "左∨", "右∧"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 1, 1, {"左∧", "左∨", "右∧"}, true},
    {Kind::Rheostat, LinkTest::State, 100, 100, {"左∨", "右∧", "右∨"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 3, 3, {"左∨", "右∧", "右∨"}, true},
    {Kind::Rheostat, LinkTest::State, 1, 99, {"左∨", "右∧"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 0, 0, {"左∨", "右∧"}, true},
    {Kind::DoubleThrowSwitch, LinkTest::State, 2, 2, {"左∨", "右∧"}, true},
    {Kind::Lamp, LinkTest::State, -1, -1, {"∨", "∧"}, true},
    {Kind::TemperatureLamp, LinkTest::State, -1, -1, {"∨", "∧"}, true},
    {Kind::Resistor, LinkTest::State, -1, -1, {"∨", "∧"}, true},
    {Kind::Switch, LinkTest::State, 1, 1, {"∨", "∧"}, true},
    {Kind::ResistanceBox, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
    {Kind::None, LinkTest::IdealAmmeterName, 0, 0, {"∨", "∧"}, false},
    {Kind::Multimeter, LinkTest::State, 17, 20, {"∨", "∧"}, false},
    {Kind::Diode, LinkTest::State, 1, 1, {"∨", "∧"}, true},
    {Kind::TestBench, LinkTest::ZeroResistance, 0, 0, {"∨", "∧"}, true},
};

// Whether a component of the row's kind passes its test.
bool link_matches(const LinkRow& row, const ComponentRecord& component, bool ideal_ammeter_named) {
  switch (row.test) {
    case LinkTest::State:
      return component.word4 >= row.first_state && component.word4 <= row.last_state;
    case LinkTest::ZeroResistance:
      return approx_zero(component.resistance);
    case LinkTest::IdealAmmeterName:
      return ideal_ammeter_named;
  }
  return false;
}

constexpr int kNoLink = -1;

// For each kind (Kind::None last) and whether the name says ideal ammeter,
// the rows of kLinks such a component can match, in table order: those of
// its kind, and for a named one the name row, which always matches and so
// ends the list.
struct KindLinks {
  std::array<std::uint8_t, std::size(kLinks)> rows{};
  std::size_t count = 0;
};
constexpr std::array<std::array<KindLinks, 2>, kKindCount + 1> kLinksByKind = [] {
  std::array<std::array<KindLinks, 2>, kKindCount + 1> by_kind{};
  for (std::size_t k = 0; k <= kKindCount; ++k)
    for (std::size_t named = 0; named < 2; ++named) {
      KindLinks& links = by_kind[k][named];
      for (std::size_t r = 0; r < std::size(kLinks); ++r) {
        const bool by_name = kLinks[r].test == LinkTest::IdealAmmeterName;
        if (by_name && named == 0) continue;
        if (by_name || kind_index(kLinks[r].kind) == k)
          links.rows[links.count++] = static_cast<std::uint8_t>(r);
        if (by_name) break;
      }
    }
  return by_kind;
}();

// Sets `links` to the row of kLinks that each component matches first,
// kNoLink for none.
void component_links(const ComponentTable& table, std::vector<int>& links) {
  const OneBased<ComponentRecord>& components = table.components();
  const ComponentCatalog& catalog = table.catalog();
  links.assign(components.size(), kNoLink);
  std::size_t i = 0;  // 1-based position of the component
  for (const ComponentRecord& component : components) {
    ++i;
    const bool ideal_ammeter_named = catalog.named(i, kIdealAmmeterNamed);
    const KindLinks& candidates = kLinksByKind[kind_index(catalog.kind(i))][ideal_ammeter_named ? 1 : 0];
    for (std::size_t c = 0; c < candidates.count; ++c)
      if (link_matches(kLinks[candidates.rows[c]], component, ideal_ammeter_named)) {
        links[i - 1] = candidates.rows[c];
        break;
      }
  }
}

void build_nets(const OneBased<WireRecord>& wires, const OneBased<ComponentRecord>& components,
                const std::vector<int>& links, int ideal_ammeter_flag, NetList& ammeter_nets,
                NetList& main_nets) {
  ammeter_nets.clear();
  main_nets.clear();
  group_wire_nets(wires, main_nets);
  const bool with_ammeters = ideal_ammeter_flag == 1;
  if (with_ammeters) ammeter_nets = main_nets;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (links[i] == kNoLink) continue;
    const LinkRow& row = kLinks[links[i]];
    const std::string& name = components.at(i + 1).name;
    Net link;
    for (std::string_view mark : row.marks)
      if (!mark.empty()) link.push_back(name + std::string(mark));
    if (with_ammeters && row.in_ammeter_list) ammeter_nets.push_back(link);
    main_nets.push_back(std::move(link));
  }
  merge_nets(main_nets);
  if (with_ammeters) merge_nets(ammeter_nets);
}

}  // namespace

void build_nets(const OneBased<WireRecord>& wires, const OneBased<ComponentRecord>& components,
                int ideal_ammeter_flag, NetList& ammeter_nets, NetList& main_nets) {
  std::vector<int> links;
  component_links(ComponentTable(components), links);
  build_nets(wires, components, links, ideal_ammeter_flag, ammeter_nets, main_nets);
}

std::shared_ptr<const BuiltNets> NetsMemo::build(const OneBased<WireRecord>& wires,
                                                 const std::shared_ptr<const Wiring>& wiring,
                                                 const ComponentTable& table, int ideal_ammeter_flag) {
  const std::shared_ptr<const ComponentCatalog>& catalog = table.shared_catalog();
  component_links(table, links_);
  const auto same_input = [&](const Kept& k) {
    return k.ideal_ammeter_flag == ideal_ammeter_flag && k.wiring == wiring && k.catalog == catalog &&
           k.links == links_;
  };
  if (const Kept* found = kept_.find(same_input)) return found->nets;
  auto nets = std::make_shared<BuiltNets>();
  build_nets(wires, table.components(), links_, ideal_ammeter_flag, nets->ammeter, nets->main);
  return kept_.add(Kept{ideal_ammeter_flag, wiring, catalog, links_, nets}).nets;
}

}  // namespace amp
