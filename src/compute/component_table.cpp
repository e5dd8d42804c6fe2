#include "compute/component_table.h"

#include "model/terminals.h"

namespace amp {

namespace {
const OneBased<ComponentRecord> kNoComponents;
}  // namespace

ComponentTable::ComponentTable() : components_(kNoComponents) {}

ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components) : components_(components) {}

void ComponentTable::index() const {
  first_ = TextIndex(components_.size());
  next_same_name_.assign(components_.size() + 1, 0);
  std::vector<std::size_t> last(components_.size() + 1, 0);  // by the first position: the latest so named
  for (std::size_t i = 1; i <= components_.size(); ++i) {
    const auto [first, fresh] = first_.try_emplace(components_.at(i).name, i);
    if (!fresh) next_same_name_[last[first]] = i;
    last[first] = i;
  }
  indexed_ = true;
}

void ComponentTable::resolve_kinds() const {
  kinds_.reserve(components_.size());
  for (const ComponentRecord& component : components_) kinds_.push_back(kind_of(component.type_key));
}

std::size_t ComponentTable::first_named(std::string_view name) const {
  if (!indexed_) index();
  const std::size_t found = first_.find(name);
  return found == TextIndex::kAbsent ? 0 : found;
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
