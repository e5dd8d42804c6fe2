#pragma once
// Currents of the ideal ammeters and galvanometers and of the multimeter on a
// current range, which the main solve treats as plain links.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "compute/element_results.h"
#include "compute/terminal_table.h"
#include "model/records.h"

namespace amp {

// (element name, current) pairs handed down a tree of meter groups.
using BranchCurrents = OneBased<std::pair<std::string, double>>;

// Reduces the nets in which these meters are still elements (`ammeter_nets`)
// so that only meters merge, finds each remaining meter or meter group's
// current by Kirchhoff's current law at one of its end nets from `results`
// (those that close a loop among themselves share what the loop carries as
// equal small resistances would), and splits a group's current among its
// members. Writes the current (word
// 24) and in-circuit flag of each meter reached. The meters are known by
// the parts' texts in `terminals`, the terminal table of `components`.
// `multimeter_flag` is 1 when the multimeter is on a current range. Does
// nothing without results.
void update_ammeters(const NetList& ammeter_nets, const std::shared_ptr<const TerminalTable>& terminals,
                     OneBased<ComponentRecord>& components, const ElementResults& results,
                     int multimeter_flag);

// A copy of `nets` in which every listed meter other than `meter` is shorted
// out: its two end nets joined and its terminals removed.
NetList ammeter_branch_nets(std::string_view meter, const TextList& meters, const NetList& nets);

// Appends (name, current) for each real element under `name`: a series group
// passes the current on, a parallel group shares it equally (the infinite
// current undivided); a member listed by its "∨" end gets the negative.
void distribute_branch_current(std::string_view name, double current, const PseudoRegistry& registry,
                               BranchCurrents& branch_currents);

}  // namespace amp
