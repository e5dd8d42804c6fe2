#include "compute/bridge_step.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/reduction.h"
#include "model/terminals.h"

namespace amp {

namespace {

// A bridge as the search finds it: the cross element c, and the terminals
// it is merged by, a's and b's in the first middle node M1 (which holds c's
// "∧" terminal), d's and e's in the second, M2.
struct BridgeMatch {
  int cross;
  TerminalId a_in_m1;
  TerminalId b_in_m1;
  TerminalId d_in_m2;
  TerminalId e_in_m2;
};

// The first bridge in the order of an exhaustive search over the element
// names (cross element c outermost, then a, b, d, e, each in the order the
// elements first stand in the list), searched on the index's numbers. Only
// elements that share a net of three with c's "∧" terminal can be a or b,
// and only those sharing one with its "∨" terminal d or e, so the search
// tries just these, in list order, and finds the same first bridge. A
// terminal counts for the element it belongs to unless it is a junction in
// the diagram.
class BridgeSearch {
 public:
  explicit BridgeSearch(IndexedNets& nets)
      : nets_(nets),
        diagram_(nets.mode() == ReductionMode::Diagram),
        stamps_(static_cast<std::size_t>(nets.net_slots()), 0) {}

  std::optional<BridgeMatch> first_bridge() {
    std::optional<BridgeMatch> found;
    // Each element is tried where it first stands.
    std::vector<bool> tried(static_cast<std::size_t>(nets_.element_count()), false);
    for (NetId n = 0; n < nets_.net_slots(); ++n) {
      nets_.for_each_terminal_in(n, [&](TerminalId t) {
        const auto c = static_cast<std::size_t>(nets_.element(t));
        if (found || tried[c]) return;
        tried[c] = true;
        found = bridge_across(static_cast<int>(c));
      });
      if (found) return found;
    }
    return std::nullopt;
  }

  // Merges the bridge into the element whose ends are `up` and `down`: a's
  // outer end becomes `up` and b's `down`; the rest of the bridge goes.
  void merge(const BridgeMatch& bridge, TerminalId up, TerminalId down) {
    const TerminalId c_up = nets_.element_up(bridge.cross);
    const TerminalId c_down = nets_.element_down(bridge.cross);
    const TerminalId a_out = nets_.other(bridge.a_in_m1);
    const TerminalId b_out = nets_.other(bridge.b_in_m1);
    const std::array<TerminalId, 8> dropped{bridge.a_in_m1,
                                            bridge.b_in_m1,
                                            c_up,
                                            bridge.d_in_m2,
                                            bridge.e_in_m2,
                                            nets_.other(bridge.d_in_m2),
                                            nets_.other(bridge.e_in_m2),
                                            c_down};
    nets_.rename_everywhere({{a_out, up}, {b_out, down}});
    for (const TerminalId t : dropped) nets_.erase_everywhere(t);
  }

 private:
  // An element beside an end of c, and where it first stands in the list.
  struct Beside {
    int element;
    std::pair<NetId, int> first;
  };

  std::optional<BridgeMatch> bridge_across(int c) {
    const TerminalId c_up = nets_.element_up(c);
    const TerminalId c_down = nets_.element_down(c);
    if (c_up == kNone || c_down == kNone || !eligible(c)) return std::nullopt;
    // Speed: nearly always no a shares a net of three with any d (the
    // outer node H), which is told from the nets they stand in before any
    // list is made.
    if (!sides_meet(c, c_up, c_down)) return std::nullopt;
    if (!list_beside(c, c_up, ab_) || !list_beside(c, c_down, de_)) return std::nullopt;
    put_in_list_order(ab_);
    put_in_list_order(de_);
    for (const Beside& a : ab_)
      for (const Beside& b : ab_) {
        if (b.element == a.element) continue;
        const NetId m1 = first_common(a.element, b.element, c_up);
        if (m1 == kNone) continue;
        for (const Beside& d : de_) {
          if (d.element == a.element || d.element == b.element) continue;
          if (first_common(a.element, d.element) == kNone) continue;  // the outer node H
          for (const Beside& e : de_) {
            if (e.element == a.element || e.element == b.element || e.element == d.element) continue;
            const NetId m2 = first_common(d.element, e.element, c_down);
            if (m2 == kNone || first_common(b.element, e.element) == kNone)
              continue;  // M2 and the outer node L
            return BridgeMatch{c, terminal_of(m1, a.element), terminal_of(m1, b.element),
                               terminal_of(m2, d.element), terminal_of(m2, e.element)};
          }
        }
      }
    return std::nullopt;
  }

  bool counted(TerminalId t) const { return !(diagram_ && nets_.junction(t)); }
  // Named, and not the mode's own element.
  bool eligible(int e) const { return !nets_.element_name(e).empty() && !nets_.own(e); }

  // Each element other than c with a counted terminal in the nets of three
  // holding terminal t, handed to f (once for each such terminal).
  template <typename F>
  void for_each_beside(int c, TerminalId t, F f) const {
    for (const NetPlace& place : nets_.places(t)) {
      if (nets_.size(place.net) != 3) continue;
      nets_.for_each_terminal_in(place.net, [&](TerminalId g) {
        const int x = nets_.element(g);
        if (counted(g) && x != c && eligible(x)) f(x);
      });
    }
  }
  // The elements beside t (for_each_beside), each once, into `found`;
  // false when fewer than the two a bridge takes beside each end of c.
  bool list_beside(int c, TerminalId t, std::vector<Beside>& found) const {
    found.clear();
    for_each_beside(c, t, [&](int x) {
      if (std::none_of(found.begin(), found.end(), [&](const Beside& b) { return b.element == x; }))
        found.push_back({x, {}});
    });
    return found.size() >= 2;
  }
  // Each net of three holding a counted terminal of element e, handed to f.
  template <typename F>
  void for_each_net_of_three(int e, F f) const {
    nets_.for_each_terminal_of(e, [&](TerminalId g) {
      if (!counted(g)) return;
      for (const NetPlace& place : nets_.places(g))
        if (nets_.size(place.net) == 3) f(place.net);
    });
  }
  // Whether a net of three holds counted terminals of an element beside
  // each end of c: the nets of the first side are stamped, and those of
  // the second looked up.
  bool sides_meet(int c, TerminalId c_up, TerminalId c_down) {
    ++stamp_;
    for_each_beside(c, c_up, [&](int x) {
      for_each_net_of_three(x, [&](NetId n) { stamps_[static_cast<std::size_t>(n)] = stamp_; });
    });
    bool met = false;
    for_each_beside(c, c_down, [&](int y) {
      for_each_net_of_three(y, [&](NetId n) { met = met || stamps_[static_cast<std::size_t>(n)] == stamp_; });
    });
    return met;
  }
  // The elements in the order they first stand in the list.
  void put_in_list_order(std::vector<Beside>& elements) const {
    for (Beside& b : elements) {
      b.first = {std::numeric_limits<NetId>::max(), 0};
      nets_.for_each_terminal_of(b.element, [&](TerminalId g) {
        for (const NetPlace& place : nets_.places(g))
          b.first = std::min(b.first, std::pair{place.net, place.slot});
      });
    }
    std::sort(elements.begin(), elements.end(),
              [](const Beside& x, const Beside& y) { return x.first < y.first; });
  }

  // The first net of three that holds counted terminals of both elements
  // (and terminal t, when given); kNone when none.
  NetId first_common(int x, int y, TerminalId t = kNone) const {
    NetId first = kNone;
    for_each_net_of_three(x, [&](NetId i) {
      if ((first == kNone || i < first) && (t == kNone || nets_.holds(i, t)) && terminal_of(i, y) != kNone)
        first = i;
    });
    return first;
  }

  // The first counted terminal of element e in net i; kNone when none.
  TerminalId terminal_of(NetId i, int e) const {
    TerminalId found = kNone;
    nets_.for_each_terminal_in(i, [&](TerminalId g) {
      if (found == kNone && nets_.element(g) == e && counted(g)) found = g;
    });
    return found;
  }

  IndexedNets& nets_;
  bool diagram_;
  std::vector<Beside> ab_;      // the elements beside c's "∧" terminal
  std::vector<Beside> de_;      // the elements beside its "∨" terminal
  // By net: the stamp of the last cross element whose "∧" side stands in it.
  std::vector<unsigned> stamps_;
  unsigned stamp_ = 0;
};

// Diagram units: the two arms side by side with the cross element between
// them, one unit of margin; the arms stacked, or spread round the cross
// element when it is the taller part.
void bridge_units(const TextList& members, const PseudoRegistry& registry, double& width, double& height) {
  double w[6] = {};
  double h[6] = {};
  for (std::size_t k = 1; k <= 5; ++k) {
    const std::string element = component_of_terminal(members.at(k));
    w[k] = pseudo_component_width(element, registry);
    h[k] = pseudo_component_height(element, registry);
  }
  width = max_with_tolerance(w[1], w[4]) + w[3] + max_with_tolerance(w[2], w[5]) + 1;
  const double h1 = max_with_tolerance(h[1], h[2]);
  const double h2 = max_with_tolerance(h[4], h[5]);
  if ((h1 + h2) / 2 - (h[3] + 1) >= -1e-7)
    height = h1 + h2;
  else
    height = h1 / 2 + h[3] + h2 / 2 + 1;
}

}  // namespace

int merge_bridge(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                 int& counter) {
  // A bridge's four nodes are four distinct nets of three terminals.
  int nodes = 0;
  for (NetId n = 0; n < nets.net_slots() && nodes < 4; ++n) nodes += nets.size(n) == 3 ? 1 : 0;
  if (nodes < 4) return 0;
  const ReductionMode mode = nets.mode();
  BridgeSearch search(nets);
  int result = 0;
  while (const std::optional<BridgeMatch> match = search.first_bridge()) {
    const TerminalId a_out = nets.other(match->a_in_m1);
    const TerminalId d_out = nets.other(match->d_in_m2);
    // Every member by its end on the side of the outer node H.
    TextList members;
    make_text_list(members, nets.text(a_out), nets.text(match->b_in_m1),
                   nets.text(nets.element_up(match->cross)), nets.text(d_out), nets.text(match->e_in_m2));
    double width = 0.0;
    double height = 0.0;
    if (mode_computes_units(mode)) bridge_units(members, registry, width, height);
    std::array<std::string_view, 5> names;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::string_view member = members.at(k + 1);
      names[k] = component_view_of_terminal(member);
    }
    const std::string name = next_pseudo_name(counter);
    append_pseudo_record(registry, name, "#", std::move(members), names, {}, mode, components, width, height);
    const auto [up, down] = nets.add_pseudo_element(counter);
    search.merge(*match, up, down);
    result = 1;
  }
  if (result == 1) nets.drop_empty_nets();
  return result;
}

int merge_bridge(NetList& nets, ReductionMode mode, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter) {
  // Without four nets of three, no index is made.
  if (std::count_if(nets.begin(), nets.end(), [](const Net& net) { return net.size() == 3; }) < 4) return 0;
  return step_on_net_list(nets, mode, 0, components, [&](IndexedNets& indexed) {
    return merge_bridge(indexed, components, registry, counter);
  });
}

}  // namespace amp
