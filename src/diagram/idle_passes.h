#pragma once
// Quick tests, on the indexed node list, that tell a pass of the diagram's
// cycle has nothing to do. Each answers false only when the pass would find
// nothing on the same nodes; true means "run it", and the pass then runs on
// the plain list as usual. They let a cycle in which only the series and
// parallel steps change anything skip rebuilding the plain list.
//
// The tests keep what they found across the steps that change the index, so
// that a cycle asks them without looking at every node again:
// - three-terminal marks: the nodes holding one, dropped as they lose them
//   (no step on the index ever adds such a text to a node);
// - dangling ends: for every node, how many of its texts dangle, brought up
//   to date from the records the series and parallel steps append (a record
//   names every element such a step touched);
// - arm records: the registry read only as far as it has grown;
// - passes that read only the nodes near three-terminal parts: quiet after
//   they found nothing, until a step changes a node near such a part, and
//   then told which parts are near the changes.

#include <cstddef>
#include <string>
#include <vector>

#include "compute/indexed_nets.h"
#include "compute/netlist.h"
#include "diagram/diagram_nets.h"

namespace amp {

class IdleTests {
 public:
  // On the index as it stands; its later changes are followed through the
  // records the steps append, or told with `forget`.
  explicit IdleTests(IndexedNets& nets);

  // A step changed the index in a way its records do not tell (dead ends
  // pruned): the dangling ends are counted again at the next question, and
  // no pass is quiet.
  void forget() {
    recount_ = true;
    since_.clear();
  }

  // The list passes that read only the nodes within kNearHops of a
  // three-terminal part or a "!" or "$" record (the three-terminal group,
  // part, pair and arm passes) are told by their place in the cycle when
  // they found nothing, and are quiet until a step changes a node near one.
  static constexpr int kNearHops = 4;
  // A pass told with `across_list_changes` reads nothing but the nodes near
  // the parts (no record), so what it found stays across a list pass's
  // change, and is kept by `rebase`.
  void found_nothing(std::size_t slot, const PseudoRegistry& registry, bool across_list_changes = false);
  bool quiet(std::size_t slot, const PseudoRegistry& registry);
  // For a pass that acts on three-terminal parts one by one or two by two
  // (group, part and pair passes), reading only the nodes within kNearHops
  // of each: after it found nothing, the parts near a node a step has
  // changed since (none: the pass is quiet); every part (nullopt) before.
  PartsToTry parts_to_try(std::size_t slot, const PseudoRegistry& registry);

  // The group, part and pair passes, searching from a part, read no node
  // more than kSearchHops out (the pair pass the farthest: a partner stands
  // in a node three rings out, and the far ends of the texts beside its
  // terminals two rings further).
  static constexpr int kSearchHops = 5;
  // The nodes within kSearchHops of the parts' terminals, in order: on them
  // a search from those parts finds what it finds on the whole list.
  NetList nodes_near(const std::vector<std::string>& parts) const;

  // A list pass changed the nodes of the texts `changed` (as they were and
  // as they are) and the index was made afresh as `nets`: the tests start
  // over on it, but the passes that found nothing across list changes keep
  // it, with the parts near those texts to try.
  void rebase(IndexedNets& nets, const std::vector<std::string>& changed, const PseudoRegistry& registry);

  // A group, part or pair firing was written into the index: the nodes of
  // the texts `changed` (as they were and as they are) changed, and the
  // registry gained the records from `records_before` on, which touch
  // nothing else. Every test follows, and every pass that found nothing
  // stays so but for the parts near those texts.
  void rewritten(const std::vector<std::string>& changed, const PseudoRegistry& registry,
                 std::size_t records_before);

  // Some node holds a text of a three-terminal part (a "○", "◎" or "●" mark):
  // the three-terminal group, part and pair rules, the arms and arm absorption.
  bool may_hold_three_terminal_parts(const PseudoRegistry& registry);

  // Some node holds both ends of one element other than the pseudo source.
  bool may_hold_self_loop(const PseudoRegistry& registry);

  // Some node of more than two texts holds two or more whose far end dangles.
  bool may_hold_dangling_parts(const PseudoRegistry& registry);

  // The registry holds a "!" or "$" record whose arms may extend.
  bool may_extend_arm_records(const PseudoRegistry& registry);

 private:
  void recount_dangling(const PseudoRegistry& registry);
  void catch_up(const PseudoRegistry& registry);
  // Takes back what t counted and counts it as it stands now.
  void recount_terminal(TerminalId t);
  // Appends every terminal of the elements that the records after the
  // first `seen` touched; false when they touched what no record tells.
  bool touched_since(std::size_t seen, const PseudoRegistry& registry,
                     std::vector<TerminalId>& touched) const {
    return touched_between(seen, registry.size(), registry, touched);
  }
  // The same for the records after the first `seen` up to the first `end`.
  bool touched_between(std::size_t seen, std::size_t end, const PseudoRegistry& registry,
                       std::vector<TerminalId>& touched) const;
  // Every end, still known to the index, of the elements of `texts`, sorted, each once.
  std::vector<TerminalId> ends_of(const std::vector<std::string>& texts) const;
  // What the nodes within kNearHops of some changed terminals hold.
  struct Nearby {
    std::vector<std::string> parts;  // three-terminal parts, sorted, each once
    bool arm_record = false;         // an end of a "!" or "$" record
  };
  void check_quiet(const PseudoRegistry& registry);
  // The nodes within `hops` rings of the nodes holding `from`, in the order reached.
  std::vector<NetId> within(const std::vector<TerminalId>& from, int hops) const;
  Nearby nearby(const std::vector<TerminalId>& touched, const PseudoRegistry& registry);
  void add_near(const Nearby& near);

  IndexedNets* nets_;
  std::vector<NetId> marked_nets_;  // nodes that held a three-terminal mark, some no longer

  bool recount_ = true;
  std::size_t records_seen_ = 0;                // registry records taken into the counts
  std::vector<int> dangling_;                   // per node: its places of dangling texts
  std::vector<std::vector<NetId>> counted_in_;  // per terminal: the nodes it was counted in
  std::vector<NetId> crowded_;                  // nodes that reached two dangling texts, some no longer

  std::size_t arm_records_read_ = 0;
  bool arm_record_found_ = false;

  // By slot: what changed near the parts and arm records since the pass
  // found nothing.
  struct Since {
    bool found_nothing = false;
    bool anything = false;           // a change no record tells
    std::vector<std::string> parts;  // the parts near the changes, sorted, each once
    bool arm_record = false;         // a change near an arm record
    bool across_list_changes = false;
  };
  std::vector<Since> since_;
  std::size_t quiet_checked_ = 0;          // registry records the quiet passes were checked against
  std::vector<TerminalId> arm_terminals_;  // kNone first, then the ends of "!" and "$" records
};

}  // namespace amp
