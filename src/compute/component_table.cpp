#include "compute/component_table.h"

#include "model/terminals.h"

namespace amp {

namespace {
const OneBased<ComponentRecord> kNoComponents;
const std::vector<std::size_t> kNoPositions;
}  // namespace

ComponentTable::ComponentTable() : components_(kNoComponents) {}

ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components) : components_(components) {}

const std::vector<std::size_t>& ComponentTable::positions_named(std::string_view name) const {
  if (!indexed_) {
    positions_.reserve(components_.size());
    for (std::size_t i = 1; i <= components_.size(); ++i) positions_[components_.at(i).name].push_back(i);
    indexed_ = true;
  }
  const auto found = positions_.find(name);
  return found == positions_.end() ? kNoPositions : found->second;
}

std::size_t ComponentTable::first_named(std::string_view name) const {
  const std::vector<std::size_t>& positions = positions_named(name);
  return positions.empty() ? 0 : positions.front();
}

ComponentTable::ElementMatch ComponentTable::component_of_element(std::string_view element_name) const {
  ElementMatch match{first_named(element_name), {}};
  for (std::string_view half : {kHalfRight, kHalfLeft}) {
    if (!element_name.ends_with(half)) continue;
    const std::size_t position = first_named(element_name.substr(0, element_name.size() - half.size()));
    if (position != 0 && (match.position == 0 || position < match.position)) match = {position, half};
  }
  return match;
}

}  // namespace amp
