#include "diagram/idle_passes.h"

#include <algorithm>
#include <iterator>

#include "compute/reduction.h"
#include "diagram/diagram_nets.h"
#include "model/terminals.h"

namespace amp {
namespace {

bool is_pseudo_source(const IndexedNets& nets, TerminalId t) {
  return nets.element_name(nets.element(t)) == kPseudoSourceName;
}

// The far end of t dangles: no node holds it, or the first node that does
// holds nothing else.
bool far_end_dangles(const IndexedNets& nets, TerminalId t) {
  const TerminalId far = nets.other(t);
  if (!nets.present(far)) return true;
  NetId first = nets.net_slots();
  for (const NetPlace& place : nets.places(far)) first = std::min(first, place.net);
  return nets.size(first) < 2;
}

// A text the dangling-parts pass would fold where it stands.
bool dangles(const IndexedNets& nets, TerminalId t) {
  return !nets.text(t).empty() && !is_junction_terminal(nets.text(t)) && !is_pseudo_source(nets, t) &&
         far_end_dangles(nets, t);
}

// A "!" or "$" record, whose arms may extend.
bool is_arm_record(const PseudoComponentRecord& record) {
  return record.operator_code == "!" || record.operator_code == "$";
}

}  // namespace

IdleTests::IdleTests(IndexedNets& nets) : nets_(&nets) {
  for (NetId n = nets.net_slots() - 1; n >= 0; --n)
    if (nets.alive(n) && nets.has_junction(n)) marked_nets_.push_back(n);
}

bool IdleTests::may_hold_three_terminal_parts(const PseudoRegistry&) {
  while (!marked_nets_.empty() &&
         !(nets_->alive(marked_nets_.back()) && nets_->has_junction(marked_nets_.back())))
    marked_nets_.pop_back();
  return !marked_nets_.empty();
}

bool IdleTests::may_hold_self_loop(const PseudoRegistry&) {
  for (NetId n = nets_->next_maybe_shorted(kNone); n != kNone; n = nets_->next_maybe_shorted(n)) {
    for (TerminalId t : nets_->terminals(n)) {
      const int element = nets_->element(t);
      if (t == nets_->element_up(element) && !nets_->element_name(element).empty() &&
          !is_pseudo_source(*nets_, t) && nets_->holds(n, nets_->element_down(element)))
        return true;
    }
    // Nothing here for this pass; the node is looked at again when it changes.
    nets_->mark_clean(n);
  }
  return false;
}

bool IdleTests::may_hold_dangling_parts(const PseudoRegistry& registry) {
  if (recount_)
    recount_dangling(registry);
  else
    catch_up(registry);
  // Nodes only shrink and never come back: one that is gone or holds two
  // texts or fewer is dropped for good; one whose count falls is pushed
  // again when it rises.
  while (!crowded_.empty()) {
    const NetId n = crowded_.back();
    if (nets_->alive(n) && nets_->size(n) > 2 && dangling_[static_cast<std::size_t>(n)] >= 2) return true;
    crowded_.pop_back();
  }
  return false;
}

void IdleTests::recount_dangling(const PseudoRegistry& registry) {
  recount_ = false;
  records_seen_ = registry.size();
  dangling_.assign(static_cast<std::size_t>(nets_->net_slots()), 0);
  counted_in_.clear();
  crowded_.clear();
  for (NetId n = 0; n < nets_->net_slots(); ++n) {
    if (!nets_->alive(n)) continue;
    for (TerminalId t : nets_->terminals(n))
      if (dangles(*nets_, t)) {
        if (counted_in_.size() <= static_cast<std::size_t>(t))
          counted_in_.resize(static_cast<std::size_t>(t) + 1);
        counted_in_[static_cast<std::size_t>(t)].push_back(n);
        if (++dangling_[static_cast<std::size_t>(n)] == 2) crowded_.push_back(n);
      }
  }
}

// A series or parallel step renames the outer ends of the elements it
// merges to the new record's ends, erases the rest of them and drops the
// nodes that held only them; no other text changes its nodes, and no node
// another text's far end stands in first loses so much that it dangles. So
// what may have changed is the new element's ends and every end of the
// elements its members name. A member without end marks would have renamed
// the no-terminal text, which many texts point at: then everything is counted
// again.
void IdleTests::catch_up(const PseudoRegistry& registry) {
  std::vector<TerminalId> touched;
  if (!touched_since(records_seen_, registry, touched)) return recount_dangling(registry);
  for (TerminalId t : touched) recount_terminal(t);
  records_seen_ = registry.size();
}

bool IdleTests::touched_between(std::size_t seen, std::size_t end, const PseudoRegistry& registry,
                                std::vector<TerminalId>& touched) const {
  if (end < seen) return false;
  for (std::size_t i = seen + 1; i <= end; ++i) {
    const PseudoComponentRecord& record = registry.at(i);
    std::vector<TerminalId> named{nets_->find(record.name + "∧")};
    for (const std::string& member : record.members) named.push_back(nets_->find(member));
    for (TerminalId t : named) {
      if (t == kNone) continue;
      const TerminalId other = nets_->other(t);
      if (other == t || nets_->element(other) != nets_->element(t)) return false;
      nets_->for_each_terminal_of(nets_->element(t), [&](TerminalId g) { touched.push_back(g); });
    }
  }
  return true;
}

void IdleTests::recount_terminal(TerminalId t) {
  const auto slot = static_cast<std::size_t>(t);
  if (counted_in_.size() <= slot) counted_in_.resize(slot + 1);
  for (NetId n : counted_in_[slot]) --dangling_[static_cast<std::size_t>(n)];
  counted_in_[slot].clear();
  if (!nets_->present(t) || !dangles(*nets_, t)) return;
  for (const NetPlace& place : nets_->places(t)) {
    counted_in_[slot].push_back(place.net);
    if (++dangling_[static_cast<std::size_t>(place.net)] == 2) crowded_.push_back(place.net);
  }
}

bool IdleTests::may_extend_arm_records(const PseudoRegistry& registry) {
  // Records change in place only in list passes, after which the index and
  // these tests are made afresh; here the registry only grows.
  if (registry.size() < arm_records_read_) {
    arm_records_read_ = 0;
    arm_record_found_ = false;
  }
  for (; !arm_record_found_ && arm_records_read_ < registry.size(); ++arm_records_read_)
    arm_record_found_ = is_arm_record(registry.at(arm_records_read_ + 1));
  return arm_record_found_;
}

bool IdleTests::quiet(std::size_t slot, const PseudoRegistry& registry) {
  check_quiet(registry);
  if (slot >= since_.size()) return false;
  const Since& since = since_[slot];
  return since.found_nothing && !since.anything && since.parts.empty() && !since.arm_record;
}

PartsToTry IdleTests::parts_to_try(std::size_t slot, const PseudoRegistry& registry) {
  check_quiet(registry);
  if (slot >= since_.size() || !since_[slot].found_nothing || since_[slot].anything) return std::nullopt;
  return since_[slot].parts;
}

void IdleTests::found_nothing(std::size_t slot, const PseudoRegistry& registry, bool across_list_changes) {
  check_quiet(registry);
  if (since_.size() <= slot) since_.resize(slot + 1);
  since_[slot] = Since{};
  since_[slot].found_nothing = true;
  since_[slot].across_list_changes = across_list_changes;
}

void IdleTests::rebase(IndexedNets& nets, const std::vector<std::string>& changed,
                       const PseudoRegistry& registry) {
  std::vector<Since> since = std::move(since_);
  *this = IdleTests(nets);
  quiet_checked_ = registry.size();
  for (Since& s : since)
    if (!s.across_list_changes) s = Since{};
  since_ = std::move(since);
  // Every end of the changed texts' elements that is still there, as a step
  // on the index names every end of the elements it touched.
  add_near(nearby(ends_of(changed), registry));
}

std::vector<TerminalId> IdleTests::ends_of(const std::vector<std::string>& texts) const {
  std::vector<TerminalId> ends;
  for (const std::string& text : texts) {
    const std::string name = component_of_terminal(text);
    for (const char* mark : {"∧", "∨", "○", "◎", "●"})
      if (const TerminalId t = nets_->find(name + mark); t != kNone) ends.push_back(t);
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

void IdleTests::rewritten(const std::vector<std::string>& changed, const PseudoRegistry& registry,
                          std::size_t records_before) {
  const std::vector<TerminalId> ends = ends_of(changed);
  // An arm record the firing made, once the arm records are read.
  if (!arm_terminals_.empty()) {
    for (std::size_t i = records_before + 1; i <= registry.size(); ++i)
      if (is_arm_record(registry.at(i)))
        for (const char* mark : {"∧", "∨"}) arm_terminals_.push_back(nets_->find(registry.at(i).name + mark));
    std::sort(arm_terminals_.begin(), arm_terminals_.end());
  }
  // The quiet passes: brought up to the firing, then told the parts near it.
  if (!since_.empty()) {
    std::vector<TerminalId> touched;
    if (quiet_checked_ > records_before ||
        !touched_between(quiet_checked_, records_before, registry, touched))
      for (Since& since : since_) since.anything = true;
    else
      add_near(nearby(touched, registry));
    add_near(nearby(ends, registry));
  }
  quiet_checked_ = registry.size();
  // Dangling ends: what the records before the firing touched, and every
  // end of the elements in the changed nodes (a text whose far end stands
  // first in a node that lost a text is among them). A change to the
  // no-terminal text, which every unmarked text points at, counts all again.
  if (!recount_) {
    std::vector<TerminalId> touched;
    const bool no_terminal = std::find(changed.begin(), changed.end(), kNoTerminal) != changed.end();
    if (no_terminal || records_seen_ > records_before ||
        !touched_between(records_seen_, records_before, registry, touched)) {
      recount_ = true;
    } else {
      for (TerminalId t : touched) recount_terminal(t);
      for (TerminalId t : ends) recount_terminal(t);
      records_seen_ = registry.size();
    }
  }
  // A renamed text may bring a three-terminal mark to a node.
  for (TerminalId t : ends)
    for (const NetPlace& place : nets_->places(t))
      if (nets_->has_junction(place.net)) marked_nets_.push_back(place.net);
}

void IdleTests::add_near(const Nearby& near) {
  for (Since& since : since_) {
    if (!since.found_nothing) continue;
    since.arm_record = since.arm_record || near.arm_record;
    std::vector<std::string> parts;
    std::set_union(since.parts.begin(), since.parts.end(), near.parts.begin(), near.parts.end(),
                   std::back_inserter(parts));
    since.parts = std::move(parts);
  }
}

// The passes that found nothing stay so while the steps since changed no
// node within kNearHops of a three-terminal part or an arm record, and
// otherwise act at most on the parts near the changes. A step that shortens
// a path to such a node changes a node on it, so the nodes the passes read
// never come nearer unseen.
void IdleTests::check_quiet(const PseudoRegistry& registry) {
  if (since_.empty()) quiet_checked_ = registry.size();
  if (quiet_checked_ == registry.size()) return;
  std::vector<TerminalId> touched;
  if (touched_since(quiet_checked_, registry, touched))
    add_near(nearby(touched, registry));
  else
    for (Since& since : since_) since.anything = true;
  quiet_checked_ = registry.size();
}

IdleTests::Nearby IdleTests::nearby(const std::vector<TerminalId>& touched, const PseudoRegistry& registry) {
  // Read once: a list pass that makes an arm record has these tests made
  // afresh, and a firing written into the index tells its records.
  if (arm_terminals_.empty()) {
    arm_terminals_.assign(1, kNone);
    for (const PseudoComponentRecord& record : registry)
      if (is_arm_record(record))
        for (const char* mark : {"∧", "∨"}) arm_terminals_.push_back(nets_->find(record.name + mark));
    std::sort(arm_terminals_.begin(), arm_terminals_.end());
  }
  Nearby near;
  for (NetId n : within(touched, kNearHops))
    for (TerminalId t : nets_->terminals(n)) {
      if (std::binary_search(arm_terminals_.begin(), arm_terminals_.end(), t)) near.arm_record = true;
      if (nets_->has_junction(n) && is_junction_terminal(nets_->text(t)))
        near.parts.push_back(component_of_terminal(nets_->text(t)));
    }
  std::sort(near.parts.begin(), near.parts.end());
  near.parts.erase(std::unique(near.parts.begin(), near.parts.end()), near.parts.end());
  return near;
}

// Rings of nodes outward from the nodes holding `from`: each next ring the
// nodes holding a terminal of an element with a text in the ring before.
std::vector<NetId> IdleTests::within(const std::vector<TerminalId>& from, int hops) const {
  std::vector<NetId> reached, frontier;
  const auto reach = [&](TerminalId t) {
    for (const NetPlace& place : nets_->places(t))
      if (std::find(reached.begin(), reached.end(), place.net) == reached.end()) {
        reached.push_back(place.net);
        frontier.push_back(place.net);
      }
  };
  for (TerminalId t : from) reach(t);
  for (int hop = 0; hop < hops && !frontier.empty(); ++hop) {
    std::vector<NetId> ring;
    ring.swap(frontier);
    for (NetId n : ring)
      for (TerminalId t : nets_->terminals(n)) {
        if (nets_->text(t).empty()) continue;
        const TerminalId other = nets_->other(t);
        if (other != t && nets_->element(other) == nets_->element(t))
          reach(other);
        else
          nets_->for_each_terminal_of(nets_->element(t), reach);
      }
  }
  return reached;
}

NetList IdleTests::nodes_near(const std::vector<std::string>& parts) const {
  std::vector<TerminalId> ends;
  for (const std::string& part : parts)
    for (std::string_view mark : {kMarkOpen, kMarkMiddle, kMarkClosed})
      if (const TerminalId t = nets_->find(part + std::string(mark)); t != kNone) ends.push_back(t);
  std::vector<NetId> nodes = within(ends, kSearchHops);
  std::sort(nodes.begin(), nodes.end());
  NetList list;
  for (NetId n : nodes) {
    Net net;
    for (TerminalId t : nets_->terminals(n)) net.push_back(nets_->text(t));
    list.push_back(std::move(net));
  }
  return list;
}

}  // namespace amp
