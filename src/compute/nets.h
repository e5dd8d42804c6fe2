#pragma once
// Nets from wires and from the zero-resistance links of components.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "compute/component_links.h"
#include "compute/component_table.h"
#include "compute/memo_list.h"
#include "compute/net_merge.h"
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
class NetsMemo {
 public:
  // No build kept; the room of the links' list and the merges stays.
  void forget() {
    kept_.for_each([](Kept& k) {
      k.wiring.reset();
      k.catalog.reset();
      k.nets.reset();
    });
    terminals_.reset();
    merge_.reset(nullptr, 0, 0);  // lets the table go
  }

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
  // The entry built as asked, or nullptr; `same_words` is then the entry
  // with the words of `table`, if any, whose links links_ took.
  const Kept* find_kept(const std::shared_ptr<const Wiring>& wiring, const ComponentTable& table,
                        int ideal_ammeter_flag, const Kept*& same_words);
  // Numbers the ends of `wiring` (made from `wires`) into ends_, through
  // the terminals of `table`'s catalog.
  void number_ends(const OneBased<WireRecord>& wires, const std::shared_ptr<const Wiring>& wiring,
                   const ComponentTable& table);
  // The terminal table of `table`'s components, made in the spare lists,
  // which it hands back when let go.
  std::shared_ptr<const TerminalTable> terminal_table(const ComponentTable& table);

  // A diode's run builds with and without its link.
  MemoList<Kept, 3> kept_;
  std::vector<ComponentLink> links_;  // room for a build's links, kept for the next
  NetMerge merge_;                    // and for its merges
  // The terminals of the last catalog built with: its names' texts numbered.
  std::shared_ptr<const TerminalTable> terminals_;
  // The lists of the last terminal table let go, wherever it was held last
  // (a build, a reduction's index), for the next one made to write over.
  std::shared_ptr<TerminalTable::Room> spare_terminals_ = std::make_shared<TerminalTable::Room>();
  // The last wiring built with (held) and its ends numbered through them.
  std::shared_ptr<const Wiring> ends_wiring_;
  std::vector<std::size_t> ends_;
};

}  // namespace amp
