#include "compute/bridge_step.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "compute/net_substitution.h"
#include "compute/reduction.h"
#include "compute/small_list.h"
#include "compute/text_index.h"
#include "model/terminals.h"
#include "model/text.h"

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
// was indexed again for each bridge. Texts and elements are numbered as they
// are first met, so that the indexes are vectors by number, and the search
// compares numbers, not texts.
//
// Nets keep their places while the step runs (emptied ones are dropped at
// the end), and a text that a merge renames keeps its place in its net, so
// the elements' order is that of their first text in list order, as the
// search takes it.
class BridgeNets {
 public:
  BridgeNets(NetList& nets, ReductionMode mode)
      : nets_(nets),
        mode_(mode),
        excluded_(mode_own_element(mode)),
        text_ids_(terminal_count(nets)),
        element_ids_(terminal_count(nets) / 2) {
    // Every text the nets hold, and at most two more for each bridge of
    // five elements: the tables grow for them only in odd lists.
    texts_.reserve(terminal_count(nets));
    elements_.reserve(terminal_count(nets) / 2);
    std::size_t place = 0;
    keys_.resize(nets.size() + 1);
    ids_.resize(nets.size() + 1);
    for (std::size_t i = 1; i <= nets.size(); ++i) {
      for (const std::string& text : nets.at(i)) {
        keys_[i].push_back(place++);
        ids_[i].push_back(intern(text));
      }
      if (!nets.at(i).empty()) ++live_;
      index_net(i, true);
    }
    for (std::size_t e = 0; e < elements_.size(); ++e) refresh_candidate(e);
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
      const std::size_t c_up = elements_[c].up;
      const std::size_t c_down = elements_[c].down;
      const Neighbours ab = neighbours(c, c_up);
      const Neighbours de = neighbours(c, c_down);
      for (const std::size_t a : ab)
        for (const std::size_t b : ab) {
          if (b == a) continue;
          const std::size_t m1 = first_common(a, b, c_up);
          if (m1 == 0) continue;
          for (const std::size_t d : de) {
            if (d == a || d == b) continue;
            if (first_common(a, d) == 0) continue;  // the outer node H
            for (const std::size_t e : de) {
              if (e == a || e == b || e == d) continue;
              const std::size_t m2 = first_common(d, e, c_down);
              if (m2 == 0 || first_common(b, e) == 0) continue;  // M2 and the outer node L
              return BridgeMatch{std::string(elements_[c].name), terminal_of(m1, a), terminal_of(m1, b),
                                 terminal_of(m2, d), terminal_of(m2, e)};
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
    std::array<std::pair<std::size_t, std::size_t>, 2> renamed_ids;
    for (std::size_t r = 0; r < renamed.size(); ++r)
      renamed_ids[r] = {text_ids_.find(renamed[r].first), intern(renamed[r].second)};
    const auto ids_of = [&](const auto& texts) {
      std::vector<std::size_t> ids;
      for (const std::string& text : texts) ids.push_back(text_ids_.find(text));
      return ids;
    };
    const std::vector<std::size_t> dropped_ids = ids_of(dropped);
    const std::vector<std::size_t> then_dropped_ids = ids_of(then_dropped);
    std::vector<std::size_t> touched;
    const auto touch = [&](std::size_t t) {
      if (t == TextIndex::kAbsent) return;
      touched.insert(touched.end(), texts_[t].holding.begin(), texts_[t].holding.end());
    };
    for (const auto& [from, to] : renamed_ids) touch(from);
    for (const std::size_t t : dropped_ids) touch(t);
    for (const std::size_t t : then_dropped_ids) touch(t);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::vector<std::size_t> affected;
    for (const std::size_t i : touched) {
      for (const std::size_t t : ids_[i]) affected.push_back(texts_[t].element);
      index_net(i, false);
      Net rebuilt;
      Numbers keys, ids;
      for (std::size_t k = 0; k < ids_[i].size(); ++k) {
        std::size_t t = ids_[i][k];
        const auto contains = [&](const auto& set) {
          return std::find(set.begin(), set.end(), t) != set.end();
        };
        const auto rename =
            std::find_if(renamed_ids.begin(), renamed_ids.end(), [&](const auto& r) { return r.first == t; });
        if (rename != renamed_ids.end())
          t = rename->second;
        else if (contains(dropped_ids))
          continue;
        if (contains(then_dropped_ids)) continue;
        rebuilt.push_back(t == ids_[i][k] ? std::move(nets_.at(i).at(k + 1)) : std::string(texts_[t].text));
        keys.push_back(keys_[i][k]);
        ids.push_back(t);
      }
      if (!nets_.at(i).empty() && rebuilt.empty()) --live_;
      nets_.at(i) = std::move(rebuilt);
      keys_[i] = std::move(keys);
      ids_[i] = std::move(ids);
      index_net(i, true);
      for (const std::size_t t : ids_[i]) affected.push_back(texts_[t].element);
    }
    merged_ = true;
    for (const std::size_t element : affected) refresh_candidate(element);
  }

 private:
  static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);
  // Lists of numbers in place up to N, as nearly all of them are: a net's
  // texts (N = 3), the nets holding a text (1) or an element (2), an
  // element's neighbours (4); so that indexing a net list allocates little.
  template <std::size_t N>
  using List = SmallList<std::size_t, N>;
  using Numbers = List<3>;
  using Neighbours = List<4>;
  struct Text {
    std::string_view text;
    std::size_t element;
    bool counted;       // not a junction in the diagram
    List<1> holding;    // nets holding it, ascending
    List<1> with_text;  // nets of three holding it, ascending
  };
  struct Element {
    std::string_view name;
    bool eligible = false;                  // named, and not the mode's own element
    std::size_t up = TextIndex::kAbsent;    // its "∧" text, once met
    std::size_t down = TextIndex::kAbsent;  // its "∨" text, once met
    std::size_t order = kNoPlace;           // the place of its first text
    std::size_t listed = kNoPlace;          // its place in candidates_, when listed
    List<2> with_element;                   // nets of three holding a counted text of it, ascending
  };

  // Each text and name is hashed once: looked up, and stored by that hash
  // when new.
  std::size_t intern(std::string_view text) {
    const std::uint64_t hash = TextIndex::hash_of(text);
    if (const std::size_t known = text_ids_.find(text, hash); known != TextIndex::kAbsent) return known;
    const std::string& kept = kept_.emplace_back(text);
    const std::size_t t = texts_.size();
    text_ids_.insert(kept, hash, t);
    const std::string_view view = kept;
    const std::size_t split = last_char_start(view);
    const std::size_t e = element_id(view.substr(0, split));
    const std::string_view mark = view.substr(split);
    if (mark == kMarkUp) elements_[e].up = t;
    if (mark == kMarkDown) elements_[e].down = t;
    texts_.push_back({kept, e, !(mode_ == ReductionMode::Diagram && is_junction_terminal(kept)), {}, {}});
    return t;
  }
  std::size_t element_id(std::string_view name) {
    const std::uint64_t hash = TextIndex::hash_of(name);
    if (const std::size_t known = element_ids_.find(name, hash); known != TextIndex::kAbsent) return known;
    const std::string& kept = kept_.emplace_back(name);
    element_ids_.insert(kept, hash, elements_.size());
    Element& element = elements_.emplace_back();
    element.name = kept;
    element.eligible = !kept.empty() && kept != excluded_;
    return elements_.size() - 1;
  }

  // Puts `i` into a list of ascending nets once, or takes it out.
  template <std::size_t N>
  static void file(List<N>& nets, std::size_t i, bool in) {
    const std::size_t* at = std::lower_bound(nets.begin(), nets.end(), i);
    const bool there = at != nets.end() && *at == i;
    if (in && !there) {
      const std::ptrdiff_t place = at - nets.begin();
      nets.push_back(i);
      std::rotate(nets.begin() + place, nets.end() - 1, nets.end());
    }
    if (!in && there) nets.erase(i);
  }
  static const List<1>& with_text(const std::vector<Text>& texts, std::size_t t) {
    static const List<1> kNone;
    return t == TextIndex::kAbsent ? kNone : texts[t].with_text;
  }

  // Adds net i's texts to the indexes, or takes them out.
  void index_net(std::size_t i, bool in) {
    const Numbers& net = ids_[i];
    for (std::size_t k = 0; k < net.size(); ++k) {
      Text& text = texts_[net[k]];
      file(text.holding, i, in);
      Element& element = elements_[text.element];
      if (in && !element.name.empty()) element.order = std::min(element.order, keys_[i][k]);
      if (net.size() != 3) continue;
      file(text.with_text, i, in);
      if (text.counted) file(element.with_element, i, in);
    }
  }

  // Whether element e may be a cross element: both its terminals in nets of three.
  void refresh_candidate(std::size_t e) {
    Element& element = elements_[e];
    if (element.order == kNoPlace) return;
    // Taken out under the place it was listed by: a renamed text may have
    // brought the element an earlier first place since.
    if (element.listed != kNoPlace) {
      candidates_.erase({element.listed, e});
      element.listed = kNoPlace;
    }
    if (element.eligible && !with_text(texts_, element.up).empty() &&
        !with_text(texts_, element.down).empty()) {
      candidates_.insert({element.order, e});
      element.listed = element.order;
    }
  }

  // Elements other than c with a counted terminal in the nets holding text t, in list order.
  Neighbours neighbours(std::size_t c, std::size_t t) const {
    Neighbours found;
    for (const std::size_t i : with_text(texts_, t))
      for (const std::size_t terminal : ids_[i]) {
        const Text& text = texts_[terminal];
        if (!text.counted || text.element == c || !elements_[text.element].eligible) continue;
        if (std::find(found.begin(), found.end(), text.element) == found.end()) found.push_back(text.element);
      }
    std::sort(found.begin(), found.end(),
              [&](std::size_t x, std::size_t y) { return elements_[x].order < elements_[y].order; });
    return found;
  }

  // The first net of three that holds terminals of both elements (and text
  // t, when given); 0 when none.
  std::size_t first_common(std::size_t x, std::size_t y, std::size_t t = TextIndex::kAbsent) const {
    const List<2>& ys = elements_[y].with_element;
    for (const std::size_t i : elements_[x].with_element) {
      if (!std::binary_search(ys.begin(), ys.end(), i)) continue;
      if (t != TextIndex::kAbsent && std::find(ids_[i].begin(), ids_[i].end(), t) == ids_[i].end()) continue;
      return i;
    }
    return 0;
  }

  // The first counted terminal of element e in net i.
  std::string terminal_of(std::size_t i, std::size_t e) const {
    for (const std::size_t t : ids_[i])
      if (texts_[t].element == e && texts_[t].counted) return std::string(texts_[t].text);
    return {};
  }

  NetList& nets_;
  ReductionMode mode_;
  std::string_view excluded_;
  std::vector<Numbers> keys_;  // by net: each text's place in the list as first built
  std::vector<Numbers> ids_;   // by net: each text's number
  std::size_t live_ = 0;
  bool merged_ = false;
  std::deque<std::string> kept_;  // the texts and element names the indexes view
  TextIndex text_ids_;
  TextIndex element_ids_;
  std::vector<Text> texts_;
  std::vector<Element> elements_;
  std::set<std::pair<std::size_t, std::size_t>>
      candidates_;  // (first place, element): cross elements in list order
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
    std::array<std::string_view, 5> names;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::string_view member = members.at(k + 1);
      names[k] = component_view_of_terminal(member);
    }
    append_pseudo_record(registry, name, "#", std::move(members), names, {}, mode, components, width, height);
    // a's outer end becomes the record's "∧" and b's its "∨"; the rest goes.
    bridges.rewrite({{{a_out, name + "∧"}, {b_out, name + "∨"}}}, {match->a_in_m1, match->b_in_m1, c_up},
                    {match->d_in_m2, match->e_in_m2, d_out, e_out, c_down});
    result = 1;
  }
  if (result == 1) drop_empty_nets(nets);
  return result;
}

}  // namespace amp
