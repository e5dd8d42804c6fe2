#include "diagram/kept_nets.h"

#include <algorithm>

namespace amp {

NetList& KeptNets::list() {
  if (!list_current_) {
    list_ = indexed_->net_list();
    list_current_ = true;
  }
  return list_;
}

bool KeptNets::carry_over(const NetList& before) {
  // The list passes rewrite texts where they stand, so a node keeps its
  // place unless a pass drops or adds nodes.
  if (before.size() != list_.size()) return false;
  std::vector<std::string> changed;
  for (std::size_t n = 1; n <= list_.size(); ++n) {
    if (before.at(n) == list_.at(n)) continue;
    for (const Net* net : {&before.at(n), static_cast<const Net*>(&list_.at(n))})
      for (const std::string& text : *net)
        if (!text.empty()) changed.push_back(text);
  }
  indexed_.emplace(list_, ReductionMode::Diagram);
  idle_->rebase(*indexed_, changed, *registry_);
  return true;
}

void KeptNets::rewrite(const TextRewrite& rewrite, const PseudoRegistry& registry,
                       std::size_t records_before) {
  IndexedNets& nets = *indexed_;
  // The texts of the nodes the rewrite reaches, as they were and as they are.
  std::vector<NetId> nodes;
  for (const auto& [from, to] : rewrite)
    if (const TerminalId t = nets.find(from); t != kNone)
      for (const NetPlace& place : nets.places(t)) nodes.push_back(place.net);
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  std::vector<std::string> changed;
  const auto take_texts = [&] {
    for (NetId n : nodes)
      for (TerminalId t : nets.terminals(n))
        if (!nets.text(t).empty()) changed.push_back(nets.text(t));
  };
  take_texts();
  // With no new text an old one, the pairs one after another make the one
  // mapping that the list's rewrite makes (the first pair of an old text
  // wins). Passes name no empty old text.
  for (const auto& [from, to] : rewrite) {
    const TerminalId t = from.empty() ? kNone : nets.find(from);
    if (t == kNone) continue;
    if (to.empty())
      nets.erase_everywhere(t);
    else
      nets.rename_everywhere({{t, nets.intern(to)}});
  }
  take_texts();
  list_current_ = false;
  idle_->rewritten(changed, registry, records_before);
}

}  // namespace amp
