#pragma once
// The components a computation reads, with an index from name to position,
// so that finding an element's component does not scan the list, and their
// kinds. Each is worked out on first use and assumes that names and type
// keys do not change while the table is in use (a run changes words only).

#include <cstddef>
#include <string_view>
#include <vector>

#include "compute/netlist.h"
#include "compute/text_index.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

class ComponentTable {
 public:
  // An empty table (the diagram, which computes no resistances).
  ComponentTable();
  // Not explicit: a step called with a plain component list builds its own
  // table. Loops that look up many elements build one and pass it on.
  ComponentTable(const OneBased<ComponentRecord>& components);  // NOLINT(google-explicit-constructor)

  const OneBased<ComponentRecord>& components() const { return components_; }

  // The kind of the component at 1-based `position` (kind_of its type key).
  Kind kind(std::size_t position) const {
    if (kinds_.empty()) resolve_kinds();
    return kinds_.at(position - 1);
  }

  // Calls f with the 1-based position of every component named `name`, in list order.
  template <typename F>
  void for_each_named(std::string_view name, F f) const {
    for (std::size_t i = first_named(name); i != 0; i = next_same_name_[i]) f(i);
  }
  // The same for the element of a result, which may know its first
  // component (a hint that does not name a component so named is ignored).
  template <typename F>
  void for_each_named(const ElementResult& result, F f) const {
    const std::size_t hint = result.component;
    if (!components_.contains_index(static_cast<long long>(hint)) || components_.at(hint).name != result.name)
      return for_each_named(result.name, f);
    if (!indexed_) index();
    for (std::size_t i = hint; i != 0; i = next_same_name_[i]) f(i);
  }

  // The first component named `name`; 0 when none is.
  std::size_t first_named(std::string_view name) const;

  // The component an element name denotes: the first one named so, or the
  // first whose name followed by "左" or "右" is the element (one half of a
  // rheostat or double-throw switch), whichever comes first in the list.
  struct ElementMatch {
    std::size_t position = 0;  // 0 when none
    std::string_view half;     // "" for the whole component
  };
  ElementMatch component_of_element(std::string_view element_name) const;

 private:
  const OneBased<ComponentRecord>& components_;
  void index() const;
  void resolve_kinds() const;

  mutable bool indexed_ = false;
  mutable TextIndex first_;                          // name -> first position
  mutable std::vector<std::size_t> next_same_name_;  // position -> next one so named, 0 at the end
  mutable std::vector<Kind> kinds_;                  // by 0-based position, once asked for
};

}  // namespace amp
