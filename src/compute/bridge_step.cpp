#include "compute/bridge_step.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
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

// The net list as the bridge step searches and changes it, with what the
// search looks up kept up to date across merges: the nets holding each text,
// the nets of exactly three terminals (the only nets a bridge is made of)
// holding each text and each element, the order in which the elements first
// appear, and the elements that may be a cross element (both terminals in
// such nets). A merge changes the few nets that hold the bridge's texts, so
// a chain of bridges is merged in about N log N, not N² as when everything
// was indexed again for each bridge.
//
// Nets keep their places while the step runs (emptied ones are dropped at
// the end), and a text that a merge renames keeps its place in its net, so
// the elements' order is that of their first text in list order, as the
// search takes it.
class BridgeNets {
 public:
  BridgeNets(NetList& nets, ReductionMode mode)
      : nets_(nets), mode_(mode), excluded_(mode_own_element(mode)) {
    std::size_t place = 0;
    keys_.resize(nets.size() + 1);
    for (std::size_t i = 1; i <= nets.size(); ++i) {
      for (std::size_t k = 0; k < nets.at(i).size(); ++k) keys_[i].push_back(place++);
      if (!nets.at(i).empty()) ++live_;
      index_net(i, true);
    }
    for (const auto& [element, key] : order_) refresh_candidate(element);
  }

  // Nets that still hold a text; all of them before the first merge.
  std::size_t live_nets() const { return merged_ ? live_ : nets_.size(); }

  // The first bridge in the order of an exhaustive search over the element
  // names (cross element c outermost, then a, b, d, e, each in list order).
  // Only elements that share a net with c's "∧" terminal can be a or b, and
  // only those sharing one with its "∨" terminal d or e, so the search tries
  // just these, in list order, and finds the same first bridge.
  std::optional<BridgeMatch> first_bridge() const {
    for (const auto& [key, c] : candidates_) {
      const std::string c_up = c + "∧";
      const std::string c_down = c + "∨";
      const std::vector<std::string> ab = neighbours(c, c_up);
      const std::vector<std::string> de = neighbours(c, c_down);
      for (const std::string& a : ab)
        for (const std::string& b : ab) {
          if (b == a) continue;
          const std::size_t m1 = first_common(a, b, &c_up);
          if (m1 == 0) continue;
          for (const std::string& d : de) {
            if (d == a || d == b) continue;
            if (first_common(a, d) == 0) continue;  // the outer node H
            for (const std::string& e : de) {
              if (e == a || e == b || e == d) continue;
              const std::size_t m2 = first_common(d, e, &c_down);
              if (m2 == 0 || first_common(b, e) == 0) continue;  // M2 and the outer node L
              return BridgeMatch{c, terminal_of(m1, a), terminal_of(m1, b), terminal_of(m2, d),
                                 terminal_of(m2, e)};
            }
          }
        }
    }
    return std::nullopt;
  }

  // In every net that holds one of them: each `renamed` text becomes its
  // new text (the first pair that matches) or else a `dropped` text goes;
  // then a text of `then_dropped` goes. The indexes follow.
  void rewrite(const std::array<std::pair<std::string, std::string>, 2>& renamed,
               const std::array<std::string, 3>& dropped, const std::array<std::string, 5>& then_dropped) {
    std::vector<std::size_t> touched;
    const auto touch = [&](const std::string& text) {
      const std::vector<std::size_t>& held = lookup(holding_, text);
      touched.insert(touched.end(), held.begin(), held.end());
    };
    for (const auto& [from, to] : renamed) touch(from);
    for (const std::string& text : dropped) touch(text);
    for (const std::string& text : then_dropped) touch(text);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::vector<std::string> affected;
    for (const std::size_t i : touched) {
      for (const std::string& text : nets_.at(i)) affected.push_back(component_of_terminal(text));
      index_net(i, false);
      Net rebuilt;
      std::vector<std::size_t> keys;
      for (std::size_t k = 0; k < nets_.at(i).size(); ++k) {
        std::string& text = nets_.at(i).at(k + 1);
        const auto contains = [&](const auto& texts) {
          return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        const auto rename =
            std::find_if(renamed.begin(), renamed.end(), [&](const auto& r) { return r.first == text; });
        if (rename != renamed.end())
          text = rename->second;
        else if (contains(dropped))
          continue;
        if (contains(then_dropped)) continue;
        rebuilt.push_back(std::move(text));
        keys.push_back(keys_[i][k]);
      }
      if (!nets_.at(i).empty() && rebuilt.empty()) --live_;
      nets_.at(i) = std::move(rebuilt);
      keys_[i] = std::move(keys);
      index_net(i, true);
      for (const std::string& text : nets_.at(i)) affected.push_back(component_of_terminal(text));
    }
    merged_ = true;
    for (const std::string& element : affected) refresh_candidate(element);
  }

 private:
  using Index = std::unordered_map<std::string, std::vector<std::size_t>>;
  static const std::vector<std::size_t>& lookup(const Index& index, const std::string& key) {
    static const std::vector<std::size_t> kNone;
    const auto found = index.find(key);
    return found == index.end() ? kNone : found->second;
  }
  // Puts `i` into a list of ascending nets once, or takes it out.
  static void file(std::vector<std::size_t>& nets, std::size_t i, bool in) {
    const auto at = std::lower_bound(nets.begin(), nets.end(), i);
    if (in && (at == nets.end() || *at != i)) nets.insert(at, i);
    if (!in && at != nets.end() && *at == i) nets.erase(at);
  }
  bool counted(const std::string& text) const {
    return !(mode_ == ReductionMode::Diagram && is_junction_terminal(text));
  }

  // Adds net i's texts to the indexes, or takes them out.
  void index_net(std::size_t i, bool in) {
    const Net& net = nets_.at(i);
    for (std::size_t k = 0; k < net.size(); ++k) {
      const std::string& text = net.at(k + 1);
      file(holding_[text], i, in);
      std::string element = component_of_terminal(text);
      if (in && !element.empty()) {
        const auto [known, fresh] = order_.try_emplace(element, keys_[i][k]);
        if (!fresh) known->second = std::min(known->second, keys_[i][k]);
      }
      if (net.size() != 3) continue;
      file(with_text_[text], i, in);
      if (counted(text)) file(with_element_[element], i, in);
    }
  }

  // Whether `element` may be a cross element: both its terminals in nets of three.
  void refresh_candidate(const std::string& element) {
    const auto known = order_.find(element);
    if (known == order_.end()) return;
    // Taken out under the place it was listed by: a renamed text may have
    // brought the element an earlier first place since.
    if (const auto listed = listed_.find(element); listed != listed_.end()) {
      candidates_.erase({listed->second, element});
      listed_.erase(listed);
    }
    if (!element.empty() && element != excluded_ && !lookup(with_text_, element + "∧").empty() &&
        !lookup(with_text_, element + "∨").empty()) {
      candidates_.insert({known->second, element});
      listed_.emplace(element, known->second);
    }
  }

  // Elements other than c with a counted terminal in the nets holding `text`, in list order.
  std::vector<std::string> neighbours(const std::string& c, const std::string& text) const {
    std::vector<std::string> found;
    for (const std::size_t i : lookup(with_text_, text))
      for (const std::string& terminal : nets_.at(i)) {
        if (!counted(terminal)) continue;
        std::string element = component_of_terminal(terminal);
        if (element.empty() || element == c || element == excluded_) continue;
        if (std::find(found.begin(), found.end(), element) == found.end())
          found.push_back(std::move(element));
      }
    std::sort(found.begin(), found.end(),
              [&](const std::string& x, const std::string& y) { return order_.at(x) < order_.at(y); });
    return found;
  }

  // The first net of three that holds terminals of both elements (and `text`, when given); 0 when none.
  std::size_t first_common(const std::string& x, const std::string& y,
                           const std::string* text = nullptr) const {
    const std::vector<std::size_t>& ys = lookup(with_element_, y);
    for (const std::size_t i : lookup(with_element_, x)) {
      if (!std::binary_search(ys.begin(), ys.end(), i)) continue;
      if (text && std::find(nets_.at(i).begin(), nets_.at(i).end(), *text) == nets_.at(i).end()) continue;
      return i;
    }
    return 0;
  }

  // The first counted terminal of element `name` in net i.
  std::string terminal_of(std::size_t i, const std::string& name) const {
    for (const std::string& text : nets_.at(i))
      if (component_of_terminal(text) == name && counted(text)) return text;
    return {};
  }

  NetList& nets_;
  ReductionMode mode_;
  std::string_view excluded_;
  std::vector<std::vector<std::size_t>> keys_;  // by net: each text's place in the list as first built
  std::size_t live_ = 0;
  bool merged_ = false;
  Index holding_;
  Index with_text_;
  Index with_element_;
  std::unordered_map<std::string, std::size_t> order_;        // element: the place of its first text
  std::set<std::pair<std::size_t, std::string>> candidates_;  // cross elements in list order
  std::unordered_map<std::string, std::size_t> listed_;       // each candidate's place in candidates_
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

int merge_bridge(NetList& nets, ReductionMode mode, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter) {
  // A bridge's four nodes are four distinct nets of three terminals.
  if (std::count_if(nets.begin(), nets.end(), [](const Net& net) { return net.size() == 3; }) < 4) return 0;
  int result = 0;
  BridgeNets bridges(nets, mode);
  while (bridges.live_nets() >= 4) {
    const std::optional<BridgeMatch> match = bridges.first_bridge();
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
    // a's outer end becomes the record's "∧" and b's its "∨"; the rest goes.
    bridges.rewrite({{{a_out, name + "∧"}, {b_out, name + "∨"}}}, {match->a_in_m1, match->b_in_m1, c_up},
                    {match->d_in_m2, match->e_in_m2, d_out, e_out, c_down});
    result = 1;
  }
  if (result == 1) drop_empty_nets(nets);
  return result;
}

}  // namespace amp
