#pragma once
// Nets from wires and from the zero-resistance links of components.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compute/component_table.h"
#include "compute/memo_list.h"
#include "compute/netlist.h"
#include "compute/numbered_net_list.h"
#include "compute/wiring.h"
#include "model/records.h"

namespace amp {

// Appends one net {end A, end B} per wire whose two ends are both non-empty,
// in wire order. Neither empties nor merges the list.
void group_wire_nets(const OneBased<WireRecord>& wires, NetList& nets);

// Joins nets that share a text until no two do. A merged net keeps the place
// of its earliest part; the later part's new texts are appended in order.
void merge_nets(NetList& nets);

// Rebuilds both lists from the wires and the links of components in their
// present state (closed switches, shorted parts, rheostat sliders, ...).
// The ammeter list is built only when `ideal_ammeter_flag` is 1: it is the
// same but without the links of ideal ammeters and the multimeter's current
// ranges. Otherwise it is left empty.
void build_nets(const OneBased<WireRecord>& wires, const OneBased<ComponentRecord>& components,
                int ideal_ammeter_flag, NetList& ammeter_nets, NetList& main_nets);

// What of the components' words their links, and which of their parts
// conduct nothing, follow from beside their catalog: each one's state
// (word 4), then whether each component linked at no resistance has none.
// The same words of the same catalog give the same links and open parts;
// other words may still give the same (a slider moved along its bar).
class LinkWords {
 public:
  // Takes the words of `table`'s components.
  void take(const ComponentTable& table);
  // True when `table`'s components, with the same catalog, have the words taken.
  bool taken_from(const ComponentTable& table) const;

 private:
  std::uint64_t catalog_ = 0;  // the catalog's serial; 0 before any take
  std::vector<int> words_;
};

// A component with a link: its 0-based position and the row of the links'
// table it matches. Listed in the components' order; most have none.
struct ComponentLink {
  std::size_t position;
  int row;
  bool operator==(const ComponentLink&) const = default;
};

// Both lists of one build. The main list is kept numbered, as the
// reduction reads it; its texts are made when first asked for.
class BuiltNets {
 public:
  NetList ammeter;
  NumberedNetList numbered_main;
  const NetList& main() const {
    if (!main_) main_ = numbered_main.net_list();
    return *main_;
  }

 private:
  mutable std::optional<NetList> main_;
};

// The last few builds with what they were built from: the wiring, the
// components' catalog (their names) and which link each had, and the flag. A recompute after
// a change that leaves all of these as they were takes the lists built then.
// The entry of `kept` that `same` accepts whose link words are `table`'s;
// failing that, once `work_out()` has worked out what the words give, the
// entry that `same` and `same_worked` accept, which then takes the words.
// nullptr when none does.
template <typename Memo, typename Same, typename WorkOut, typename SameWorked>
auto* find_by_link_words(Memo& kept, const ComponentTable& table, Same same, WorkOut work_out,
                         SameWorked same_worked) {
  auto* found = kept.find([&](const auto& k) { return same(k) && k.words.taken_from(table); });
  if (found != nullptr) return found;
  work_out();
  found = kept.find([&](const auto& k) { return same(k) && same_worked(k); });
  if (found != nullptr) found->words.take(table);
  return found;
}

struct NetsBuildRoom;

class NetsMemo {
 public:
  NetsMemo();
  ~NetsMemo();
  NetsMemo(NetsMemo&&) noexcept;
  NetsMemo& operator=(NetsMemo&&) noexcept;

  // The lists build_nets gives for these wires, components and flag.
  // `wiring` describes `wires`.
  std::shared_ptr<const BuiltNets> build(const OneBased<WireRecord>& wires,
                                         const std::shared_ptr<const Wiring>& wiring,
                                         const ComponentTable& components, int ideal_ammeter_flag);

 private:
  struct Kept {
    int ideal_ammeter_flag;
    std::shared_ptr<const Wiring> wiring;             // held: the wires built with
    std::shared_ptr<const ComponentCatalog> catalog;  // held: the names and type keys built with
    std::vector<ComponentLink> links;
    LinkWords words;  // of the last build that took it
    std::shared_ptr<const BuiltNets> nets;
  };
  // A diode's run builds with and without its link.
  MemoList<Kept, 3> kept_;
  std::vector<ComponentLink> links_;     // room for a build's links, kept for the next
  std::unique_ptr<NetsBuildRoom> room_;  // and for what a build works with
  // The terminals of the last catalog built with: its names' texts numbered.
  std::shared_ptr<const TerminalTable> terminals_;
  // The last wiring built with (held) and its ends numbered through them.
  std::shared_ptr<const Wiring> ends_wiring_;
  std::vector<std::size_t> ends_;
};

}  // namespace amp
