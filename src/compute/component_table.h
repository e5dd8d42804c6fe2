#pragma once
// The components a computation reads, with their catalog: kinds, what names
// say and an index from name to position, so that finding an element's
// component does not scan the list. The catalog is made with the table
// unless one is given, and assumes that names and type keys do not change
// while the table is in use (a run changes words only).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "compute/component_catalog.h"
#include "compute/element_results.h"
#include "compute/netlist.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

// Every kind as a set of kinds (kind_bit).
inline constexpr std::uint32_t kAnyKind = ~std::uint32_t{0};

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
  // Calls f(result, position) for every result in order and, for each, the
  // 1-based position of every component named as its element, in list
  // order. `found` lies beside `results` (entry for entry, or shorter: the
  // rest not known); a result whose first component this table's catalog
  // found is walked from there, and skipped when no component so named is
  // of one of `kinds` (kind_bit, kAnyKind for all); any other is looked up by its name.
  template <std::uint32_t kinds, typename Results, typename F>
  void for_each_result_component(const Results& results, const FoundComponents& found, F f) const {
    const ComponentCatalog& c = catalog();
    // Held locally: f writes to components, which the compiler cannot tell
    // apart from the catalog's lists.
    const std::uint64_t serial = c.serial();
    const std::size_t size = c.size();
    const std::size_t* const next = c.next_same_names().data();
    const std::uint32_t* const kinds_named = c.kinds_named().data();
    const FoundComponent* first = found.data();
    const FoundComponent* const known_end = first + std::min(found.size(), results.size());
    auto result = results.begin();
    // Where a result's components start: found, or looked up by name (a
    // call that f's state never goes into, so that it stays at hand). With
    // every name the only one so named (most lists), a found component is
    // the only one.
    const auto each_found = [&](auto names_unique) {
      for (; first != known_end; ++first, ++result) {
        std::size_t i = first->component;
        if (first->catalog != serial || i - 1 >= size)
          i = c.first_named(result->name);
        else if (kinds != kAnyKind && (kinds_named[i] & kinds) == 0)
          continue;
        else if constexpr (decltype(names_unique)::value) {
          f(*result, i);
          continue;
        }
        for (; i != 0; i = next[i]) f(*result, i);
      }
    };
    if (c.names_unique())
      each_found(std::true_type{});
    else
      each_found(std::false_type{});
    for (; result != results.end(); ++result)
      for (std::size_t i = c.first_named(result->name); i != 0; i = next[i]) f(*result, i);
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
  ElementMatch component_of_element(std::string_view element_name) const {
    return component_of_element(catalog(), element_name);
  }
  // The same among the components `catalog` lists.
  static ElementMatch component_of_element(const ComponentCatalog& catalog, std::string_view element_name) {
    return component_of_element(catalog, element_name, catalog.first_named(element_name));
  }
  // The same, with the first component named `element_name` known to be at
  // `whole` (0 for none).
  static ElementMatch component_of_element(const ComponentCatalog& catalog, std::string_view element_name,
                                           std::size_t whole);

 private:
  const OneBased<ComponentRecord>& components_;
  std::shared_ptr<const ComponentCatalog> catalog_;  // never null
};

}  // namespace amp
