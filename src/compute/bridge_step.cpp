#include "compute/bridge_step.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compute/net_substitution.h"
#include "compute/reduction.h"

namespace amp {

namespace {

// The terminals a bridge is merged by: a's and b's in the first middle node
// M1 (which holds c's "∧" terminal), d's and e's in the second, M2.
struct BridgeMatch {
  std::string cross;
  std::string a_in_m1;
  std::string b_in_m1;
  std::string d_in_m2;
  std::string e_in_m2;
};

// Where the terminals of each element lie among the nets of exactly three
// terminals, the only nets a bridge is made of.
class ThreeTerminalNets {
 public:
  ThreeTerminalNets(const NetList& nets, ReductionMode mode) : nets_(nets) {
    for (std::size_t i = 1; i <= nets.size(); ++i) {
      const Net& net = nets.at(i);
      if (net.size() != 3) continue;
      for (const std::string& text : net) {
        nets_with_text_[text].push_back(i);
        if (mode == ReductionMode::Diagram && is_junction_terminal(text)) continue;
        std::vector<std::size_t>& holding = nets_with_element_[component_of_terminal(text)];
        if (holding.empty() || holding.back() != i) holding.push_back(i);
      }
    }
  }
  const std::vector<std::size_t>& with_text(const std::string& text) const {
    return lookup(nets_with_text_, text);
  }
  const std::vector<std::size_t>& with_element(const std::string& name) const {
    return lookup(nets_with_element_, name);
  }
  // The first net that holds terminals of both elements (and `text`, when given); 0 when none.
  std::size_t first_common(const std::string& x, const std::string& y,
                           const std::string* text = nullptr) const {
    for (std::size_t i : with_element(x)) {
      const auto& ys = with_element(y);
      if (!std::binary_search(ys.begin(), ys.end(), i)) continue;
      if (text && std::find(nets_.at(i).begin(), nets_.at(i).end(), *text) == nets_.at(i).end()) continue;
      return i;
    }
    return 0;
  }
  // The first terminal of element `name` in net i.
  std::string terminal_of(std::size_t i, const std::string& name, ReductionMode mode) const {
    for (const std::string& text : nets_.at(i))
      if (component_of_terminal(text) == name &&
          !(mode == ReductionMode::Diagram && is_junction_terminal(text)))
        return text;
    return {};
  }

 private:
  using Index = std::unordered_map<std::string, std::vector<std::size_t>>;
  static const std::vector<std::size_t>& lookup(const Index& index, const std::string& key) {
    static const std::vector<std::size_t> kNone;
    const auto found = index.find(key);
    return found == index.end() ? kNone : found->second;
  }
  const NetList& nets_;
  Index nets_with_text_;
  Index nets_with_element_;
};

// The first bridge in the order of an exhaustive search over the element
// names (cross element c outermost, then a, b, d, e, each in list order).
// Only elements that share a net with c's "∧" terminal can be a or b, and
// only those sharing one with its "∨" terminal d or e, so the search tries
// just these, in list order, and finds the same first bridge.
std::optional<BridgeMatch> find_bridge(const NetList& nets, ReductionMode mode) {
  TextList names;
  components_in_nets(nets, names);
  std::unordered_map<std::string_view, std::size_t> order;
  for (std::size_t i = 1; i <= names.size(); ++i) order.emplace(names.at(i), i);
  const std::string_view excluded = mode_own_element(mode);
  const ThreeTerminalNets index(nets, mode);

  // Elements other than c with a counted terminal in the nets holding `text`, in list order.
  const auto neighbours = [&](const std::string& c, const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i : index.with_text(text))
      for (const std::string& terminal : nets.at(i)) {
        if (mode == ReductionMode::Diagram && is_junction_terminal(terminal)) continue;
        std::string element = component_of_terminal(terminal);
        if (element.empty() || element == c || element == excluded) continue;
        if (std::find(found.begin(), found.end(), element) == found.end())
          found.push_back(std::move(element));
      }
    std::sort(found.begin(), found.end(),
              [&](const std::string& x, const std::string& y) { return order.at(x) < order.at(y); });
    return found;
  };

  for (const std::string& c : names) {
    if (c == excluded) continue;
    const std::string c_up = c + "∧";
    const std::string c_down = c + "∨";
    if (index.with_text(c_up).empty() || index.with_text(c_down).empty()) continue;
    const std::vector<std::string> ab = neighbours(c, c_up);
    const std::vector<std::string> de = neighbours(c, c_down);
    for (const std::string& a : ab)
      for (const std::string& b : ab) {
        if (b == a) continue;
        const std::size_t m1 = index.first_common(a, b, &c_up);
        if (m1 == 0) continue;
        for (const std::string& d : de) {
          if (d == a || d == b) continue;
          if (index.first_common(a, d) == 0) continue;  // the outer node H
          for (const std::string& e : de) {
            if (e == a || e == b || e == d) continue;
            const std::size_t m2 = index.first_common(d, e, &c_down);
            if (m2 == 0 || index.first_common(b, e) == 0) continue;  // M2 and the outer node L
            return BridgeMatch{c, index.terminal_of(m1, a, mode), index.terminal_of(m1, b, mode),
                               index.terminal_of(m2, d, mode), index.terminal_of(m2, e, mode)};
          }
        }
      }
  }
  return std::nullopt;
}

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

int merge_bridge(NetList& nets, ReductionMode mode, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter) {
  int result = 0;
  while (nets.size() >= 4) {
    const std::optional<BridgeMatch> match = find_bridge(nets, mode);
    if (!match) break;
    const std::string name = next_pseudo_name(counter);
    const std::string c_up = match->cross + "∧";
    const std::string c_down = match->cross + "∨";
    const std::string a_out = other_terminal(match->a_in_m1);
    const std::string b_out = other_terminal(match->b_in_m1);
    const std::string d_out = other_terminal(match->d_in_m2);
    const std::string e_out = other_terminal(match->e_in_m2);
    // Every member by its end on the side of the outer node H.
    TextList members;
    make_text_list(members, a_out, match->b_in_m1, c_up, d_out, match->e_in_m2);
    double width = 0.0;
    double height = 0.0;
    if (mode_computes_units(mode)) bridge_units(members, registry, width, height);
    append_pseudo_record(registry, name, "#", std::move(members), mode, components, width, height);
    for (Net& net : nets) {
      substitute_in_nets(net, a_out, name + "∧", b_out, name + "∨", match->a_in_m1, "", match->b_in_m1, "",
                         c_up, "");
      substitute_in_nets(net, match->d_in_m2, "", match->e_in_m2, "", d_out, "", e_out, "", c_down, "");
    }
    drop_empty_nets(nets);
    result = 1;
  }
  return result;
}

}  // namespace amp
