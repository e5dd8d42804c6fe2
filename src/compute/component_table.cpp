#include "compute/component_table.h"

#include <utility>

#include "model/terminals.h"

namespace amp {

namespace {
const OneBased<ComponentRecord> kNoComponents;
}  // namespace

ComponentTable::ComponentTable() : components_(kNoComponents) {}

ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components) : components_(components) {}

ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components,
                               std::shared_ptr<const ComponentCatalog> catalog)
    : components_(components), catalog_(std::move(catalog)) {}

const std::shared_ptr<const ComponentCatalog>& ComponentTable::shared_catalog() const {
  if (!catalog_) catalog_ = std::make_shared<const ComponentCatalog>(components_);
  return catalog_;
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
