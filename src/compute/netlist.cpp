/*
 * Basic list operations on nets and the look-up of pseudo-component records by name. Both look-ups
 * return positions counted from 1, so 0 is free to mean that nothing was found. The exact look-up
 * builds on the numeric one and falls back to a scan.
 */
#include "compute/netlist.h"

#include <algorithm>
#include <unordered_set>

#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {

void make_text_list(TextList& list, std::string_view text1, std::string_view text2, std::string_view text3,
                    std::string_view text4, std::string_view text5, std::string_view text6,
                    std::string_view text7) {
  // Runs before any text is read, so the texts must not be views into `list` itself.
  list.clear();
  for (std::string_view text : {text1, text2, text3, text4, text5, text6, text7}) {
    if (text.empty()) return;
    list.push_back(std::string(text));
  }
}

int list_contains_text(const TextList& list, std::string_view text) {
  for (const std::string& item : list)
    if (item == text) return 1;
  return 0;
}

void components_in_nets(const NetList& nets, TextList& out) {
  out.clear();
  std::unordered_set<std::string> seen;
  for (const Net& net : nets) {
    for (const std::string& terminal : net) {
      std::string element = component_of_terminal(terminal);
      // The set takes its own copy, so the name can still be moved into `out` afterwards.
      if (!element.empty() && seen.insert(element).second) out.push_back(std::move(element));
    }
  }
}

std::size_t numbered_position(const PseudoRegistry& registry, std::string_view name) {
  for (std::string_view prefix : kPseudoPrefixes) {
    if (!name.starts_with(prefix)) continue;
    const int number = saturate_to_int(parse_number(name.substr(prefix.size())));
    // With 3 records, "拟组件7" gives 0, while "拟电源2" gives 2 even if record 2 is named "拟组件2".
    return registry.contains_index(number) ? static_cast<std::size_t>(number) : 0;
  }
  return 0;
}

std::size_t registry_position(const PseudoRegistry& registry, std::string_view name) {
  if (const std::size_t numbered = numbered_position(registry, name);
      numbered != 0 && registry.at(numbered).name == name)
    return numbered;
  if (!has_pseudo_prefix(name)) return 0;
  for (std::size_t i = 1; i <= registry.size(); ++i)
    if (registry.at(i).name == name) return i;
  return 0;
}

bool has_pseudo_prefix(std::string_view name) {
  return std::any_of(kPseudoPrefixes.begin(), kPseudoPrefixes.end(),
                     [&](std::string_view prefix) { return name.starts_with(prefix); });
}

int drop_empty_nets(NetList& nets) {
  NetList kept;
  for (Net& net : nets)
    if (!net.empty()) kept.push_back(std::move(net));
  // Compared before `nets` is replaced; moving the nets out emptied them but left their count
  // unchanged.
  const int dropped = kept.size() < nets.size() ? 1 : 0;
  nets = std::move(kept);
  return dropped;
}

}  // namespace amp
