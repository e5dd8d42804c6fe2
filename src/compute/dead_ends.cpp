#include "compute/dead_ends.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compute/net_substitution.h"
#include "compute/reduction.h"

namespace amp {

int remove_shorted_elements(NetList& nets, ReductionMode mode, int& changed) {
  const ModeRules& rules = mode_rules(mode);
  for (Net& net : nets) {
    if (net.size() < 2) continue;
    // Pairs (j < k) of the net as it was, with c[k] the other terminal of
    // c[j]; the texts of every such element are deleted from the net.
    const Net copy = net;
    std::unordered_map<std::string_view, std::vector<std::size_t>> positions;
    for (std::size_t k = 1; k <= copy.size(); ++k) positions[copy.at(k)].push_back(k);
    std::unordered_set<std::string> deleted;
    const auto apply_deletions = [&] {
      if (deleted.empty()) return;
      Net rebuilt;
      for (std::string& text : net)
        if (!deleted.contains(text)) rebuilt.push_back(std::move(text));
      net = std::move(rebuilt);
    };
    for (std::size_t j = 1; j <= copy.size(); ++j) {
      const std::string& terminal = copy.at(j);
      if (terminal.empty()) continue;
      const auto found = positions.find(other_terminal(terminal));
      if (found == positions.end()) continue;
      for (std::size_t k : found->second) {
        if (k <= j) continue;
        if (rules.reports_own_short && component_of_terminal(terminal) == rules.own_element) {
          apply_deletions();
          return 1;
        }
        if (!rules.removes_shorted) continue;
        deleted.insert(terminal);
        deleted.insert(copy.at(k));
        changed = 1;
      }
    }
    apply_deletions();
  }
  return 0;
}

namespace {

// Deletes terminal texts from every net that holds them, looking the nets up
// instead of scanning them all. Texts are only ever removed, so an index
// built once stays a superset of the nets that hold each text.
class TerminalRemover {
 public:
  explicit TerminalRemover(NetList& nets) : nets_(nets) {
    for (std::size_t i = 1; i <= nets.size(); ++i)
      for (const std::string& text : nets.at(i)) {
        std::vector<std::size_t>& holding = nets_holding_[text];
        if (holding.empty() || holding.back() != i) holding.push_back(i);
        ++count_[text];
      }
  }
  bool present(const std::string& text) const {
    const auto found = count_.find(text);
    return found != count_.end() && found->second > 0;
  }
  void remove(const std::string& first, const std::string& second) {
    for (const std::string* text : {&first, &second}) {
      const auto found = nets_holding_.find(*text);
      if (found == nets_holding_.end()) continue;
      for (std::size_t i : found->second) {
        for (const std::string& held : nets_.at(i))
          if (held == first || held == second) --count_[held];
        substitute_in_nets(nets_.at(i), first, "", second, "");
      }
    }
  }

 private:
  NetList& nets_;
  std::unordered_map<std::string, std::vector<std::size_t>> nets_holding_;
  std::unordered_map<std::string, long> count_;
};

}  // namespace

int prune_dead_ends(NetList& nets, ReductionMode mode, const PseudoRegistry& registry,
                    OneBased<FreeCircuit>* free_circuits) {
  const ModeRules& rules = mode_rules(mode);
  int result = 0;
  TerminalRemover remover(nets);

  // Elements hanging by a lone terminal (later nets see earlier removals).
  if (rules.prunes_lone_terminals) {
    for (std::size_t i = 1; i <= nets.size(); ++i) {
      if (nets.at(i).size() != 1) continue;
      const std::string terminal = nets.at(i).at(1);
      if (!rules.lone_terminal_kept.empty() && terminal.starts_with(rules.lone_terminal_kept)) continue;
      remover.remove(terminal, other_terminal(terminal));
      result = 1;
    }
  }

  // Elements of which only one terminal is left in the nets.
  TextList elements;
  components_in_nets(nets, elements);
  for (const std::string& element : elements) {
    if (element == rules.own_element) continue;
    const std::string up = element + "∧";
    const std::string down = element + "∨";
    const bool has_up = remover.present(up);
    if (has_up == remover.present(down)) continue;
    if (mode == ReductionMode::Diagram && free_circuits)
      free_circuits->push_back(FreeCircuit{has_up ? up : down, pseudo_component_width(element, registry),
                                           pseudo_component_height(element, registry)});
    remover.remove(up, down);
    result = 1;
  }

  if (drop_empty_nets(nets)) result = 1;
  return result;
}

}  // namespace amp
