/*
 * Ties a component list to its catalog, made here or passed in, and resolves an element name to a
 * whole component or to one half of it.
 */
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

// Only a reference to the list is kept, so the list must outlive the table; the catalog is shared.
ComponentTable::ComponentTable(const OneBased<ComponentRecord>& components,
                               std::shared_ptr<const ComponentCatalog> catalog)
    : components_(components), catalog_(std::move(catalog)) {}

ComponentTable::ElementMatch ComponentTable::component_of_element(const ComponentCatalog& c,
                                                                  std::string_view element_name,
                                                                  std::size_t whole) {
  // Both halves' marks are one three-byte character: only a name ending in
  // one of them is looked up a second time, without it.
  static_assert(kHalfRight.size() == 3 && kHalfLeft.size() == 3);
  // A shorter name cannot end in a half mark, and the subtraction below would wrap around.
  if (element_name.size() < 3) return {whole, {}};
  const std::string_view tail = element_name.substr(element_name.size() - 3);
  const std::string_view half = tail == kHalfRight  ? kHalfRight
                                : tail == kHalfLeft ? kHalfLeft
                                                    : std::string_view();
  if (half.empty()) return {whole, {}};
  const std::size_t position = c.first_named(element_name.substr(0, element_name.size() - 3));
  // The earlier position wins: for "R左", a component "R" at 2 beats one named "R左" at 5, but loses
  // to it at 1.
  if (position != 0 && (whole == 0 || position < whole)) return {position, half};
  return {whole, {}};
}

}  // namespace amp
