#pragma once
// The components a computation reads, with their catalog: kinds, what names
// say and an index from name to position, so that finding an element's
// component does not scan the list. The catalog is made with the table
// unless one is given, and assumes that names and type keys do not change
// while the table is in use (a run changes words only).

#include <cstddef>
#include <memory>
#include <string_view>

#include "compute/component_catalog.h"
#include "compute/element_results.h"
#include "compute/netlist.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

class ComponentTable {
 public:
  // An empty table (the diagram, which computes no resistances).
  ComponentTable();
  // Makes the catalog of `components`. Loops that look up many elements
  // build one table and pass it on.
  explicit ComponentTable(const OneBased<ComponentRecord>& components);
  // With a catalog that describes `components`.
  ComponentTable(const OneBased<ComponentRecord>& components,
                 std::shared_ptr<const ComponentCatalog> catalog);

  const OneBased<ComponentRecord>& components() const { return components_; }
  const ComponentCatalog& catalog() const { return *catalog_; }
  // The catalog, shared: what memos keep to know the names are the same.
  const std::shared_ptr<const ComponentCatalog>& shared_catalog() const { return catalog_; }

  // The kind of the component at 1-based `position` (kind_of its type key).
  Kind kind(std::size_t position) const { return catalog().kind(position); }

  // Calls f with the 1-based position of every component named `name`, in list order.
  template <typename F>
  void for_each_named(std::string_view name, F f) const {
    const ComponentCatalog& c = catalog();
    for (std::size_t i = c.first_named(name); i != 0; i = c.next_same_name(i)) f(i);
  }
  // The same from `found`, the first component so named, when this table's
  // catalog found it; else by the name.
  template <typename F>
  void for_each_named(std::string_view name, FoundComponent found, F f) const {
    const ComponentCatalog& c = catalog();
    const std::size_t first = first_found(c, found);
    if (first == 0) return for_each_named(name, f);
    for (std::size_t i = first; i != 0; i = c.next_same_name(i)) f(i);
  }

  // False when this table's catalog found `found` and no component so
  // named is of one of `kinds` (kind_bit).
  bool may_name_kinds(FoundComponent found, std::uint32_t kinds) const {
    const ComponentCatalog& c = catalog();
    const std::size_t first = first_found(c, found);
    return first == 0 || (c.kinds_named(first) & kinds) != 0;
  }

  // The first component named `name`; 0 when none is.
  std::size_t first_named(std::string_view name) const { return catalog().first_named(name); }

  // The component an element name denotes: the first one named so, or the
  // first whose name followed by "左" or "右" is the element (one half of a
  // rheostat or double-throw switch), whichever comes first in the list.
  struct ElementMatch {
    std::size_t position = 0;  // 0 when none
    std::string_view half;     // "" for the whole component
  };
  ElementMatch component_of_element(std::string_view element_name) const;

 private:
  // The found component when `c` (this table's catalog) found it, else 0.
  static std::size_t first_found(const ComponentCatalog& c, FoundComponent found) {
    return found.catalog == c.serial() && found.component - 1 < c.size() ? found.component : 0;
  }

  const OneBased<ComponentRecord>& components_;
  std::shared_ptr<const ComponentCatalog> catalog_;  // never null
};

}  // namespace amp
