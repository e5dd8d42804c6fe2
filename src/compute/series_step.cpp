#include "compute/series_step.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compute/group_record.h"
#include "compute/reduction.h"

namespace amp {

namespace {

// A chain of the series step, grown from a seed net of two terminals: its
// members from the chain's "∧" end to its "∨" end, each by the terminal
// through which the walk enters its element (`front` backwards, then
// `back`), and in the diagram its units: widths add up, the chain is as
// high as its highest member.
class Chain {
 public:
  Chain(IndexedNets& nets, PseudoRegistry& registry)
      : nets_(nets),
        registry_(registry),
        units_(mode_computes_units(nets.mode())),
        front_(nets.step_lists().chain_front),
        back_(nets.step_lists().chain_back) {}

  // A chain of the seed net's two elements; the seed leaves the list.
  void start(NetId seed) {
    const auto [first, second] = nets_.first_two(seed);
    front_.clear();
    back_.clear();
    back_.push_back(nets_.other(first));
    back_.push_back(second);
    add_units(first, true);
    add_units(second, false);
    nets_.remove_net(seed);
  }

  // One pass over the other nets in list order: a net of two terminals that
  // continues either end of the chain, as it stands when the pass reaches
  // that net, becomes inner to it. Only nets holding one of the two ends
  // can continue it, so the pass visits just those.
  void grow() {
    for (NetId passed = next_net(kNone); passed != kNone; passed = next_net(passed)) {
      const TerminalId added = join(passed);
      if (added == kNone) continue;
      add_units(added, false);
      nets_.remove_net(passed);
    }
  }

  // The new element takes the chain's ends' places; what the record reads
  // of the members does not depend on where they stand.
  void merge(const ComponentTable& components, int& counter) {
    const auto [up, down] = nets_.add_pseudo_element(++counter);
    nets_.rename_everywhere({{first(), up}, {last_out(), down}});
    NewRecord record(registry_, "-", front_.size() + back_.size(), nets_.mode(), components);
    const std::uint64_t serial = components.catalog().serial();
    for (auto member = front_.rbegin(); member != front_.rend(); ++member)
      add_group_member(nets_, *member, serial, record);
    for (const TerminalId member : back_) add_group_member(nets_, member, serial, record);
    record.finish(nets_.element_name(nets_.element(up)), width_, height_);
  }

 private:
  TerminalId first() const { return front_.empty() ? back_.front() : front_.back(); }
  TerminalId last_out() const { return nets_.other(back_.back()); }

  // A net that may continue a chain: two terminals (in the diagram, no junction).
  bool may_continue(NetId n) const {
    return nets_.size(n) == 2 && !(nets_.mode() == ReductionMode::Diagram && nets_.has_junction(n));
  }

  // The first net after `passed` that holds an end of the chain and may
  // continue it; kNone when none.
  NetId next_net(NetId passed) const {
    NetId next = kNone;
    for (const TerminalId end : {first(), last_out()})
      for (const IndexedNets::Place& place : nets_.places(end))
        if (place.net > passed && (next == kNone || place.net < next) && may_continue(place.net))
          next = place.net;
    return next;
  }

  // The terminal of net n's other element through which it joins the chain,
  // its member now listed; kNone when it joins none.
  TerminalId join(NetId n) {
    const auto [a, b] = nets_.first_two(n);
    const TerminalId at_front = first();
    const TerminalId at_back = last_out();
    if (at_front == a && nets_.may_merge(b)) return add(front_, nets_.other(b), b);
    if (at_front == b && nets_.may_merge(a)) return add(front_, nets_.other(a), a);
    if (at_back == a && nets_.may_merge(b)) return add(back_, b, b);
    if (at_back == b && nets_.may_merge(a)) return add(back_, a, a);
    return kNone;
  }
  static TerminalId add(std::vector<TerminalId>& side, TerminalId member, TerminalId joining) {
    side.push_back(member);
    return joining;
  }

  void add_units(TerminalId terminal, bool first) {
    if (!units_) return;
    const std::string& element = nets_.element_name(nets_.element(terminal));
    const double width = pseudo_component_width(element, registry_);
    const double height = pseudo_component_height(element, registry_);
    width_ = first ? width : width_ + width;
    height_ = first ? height : max_with_tolerance(height_, height);
  }

  IndexedNets& nets_;
  PseudoRegistry& registry_;
  bool units_;
  std::vector<TerminalId>& front_;
  std::vector<TerminalId>& back_;
  double width_ = 0.0;
  double height_ = 0.0;
};

}  // namespace

int merge_series(IndexedNets& nets, const ComponentTable& components, PseudoRegistry& registry,
                 int& counter) {
  Chain chain(nets, registry);
  int result = 0;
  for (NetId seed = nets.first_series_seed(); seed != kNone; seed = nets.first_series_seed()) {
    chain.start(seed);
    chain.grow();
    chain.merge(components, counter);
    result = 1;
  }
  return result;
}

int merge_series(NetList& nets, ReductionMode mode, int multimeter_flag, const ComponentTable& components,
                 PseudoRegistry& registry, int& counter) {
  return step_on_net_list(nets, mode, multimeter_flag, components, [&](IndexedNets& indexed) {
    return merge_series(indexed, components, registry, counter);
  });
}

}  // namespace amp
