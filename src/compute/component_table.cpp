#include "compute/component_table.h"

#include <utility>

#include "model/terminals.h"

namespace amp {

namespace {
const OneBased<ComponentRecord> kNoComponents;
}  // namespace

ComponentTable::ComponentTable() : ComponentTable(kNoComponents) {}

ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components)
    : ComponentTable(components, std::make_shared<const ComponentCatalog>(components)) {}

ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components,
                               std::shared_ptr<const ComponentCatalog> catalog)
    : components_(components), catalog_(std::move(catalog)) {}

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
