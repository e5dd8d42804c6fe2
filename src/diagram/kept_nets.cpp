#include "diagram/kept_nets.h"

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

}  // namespace amp
