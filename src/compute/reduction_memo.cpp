#include "compute/reduction_memo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "compute/indexed_nets.h"
#include "compute/net_substitution.h"
#include "compute/network_reduction.h"
#include "compute/reduction.h"
#include "compute/resistance.h"

namespace amp {

namespace {

constexpr std::size_t kNoElement = static_cast<std::size_t>(-1);

// The nets of `nets` by number, in the order of its net list, each element
// known as the index knows it (the terminal table's component, else the
// record its pseudo-component's number names), written over `into`.
void number_elements(const IndexedNets& nets, std::uint64_t catalog_serial, NumberedElements& into) {
  using End = NumberedElements::End;
  into.clear();
  std::vector<std::size_t> numbered(static_cast<std::size_t>(nets.element_count()), kNoElement);
  for (NetId n = 0; n < nets.net_slots(); ++n) {
    if (!nets.alive(n)) continue;
    nets.for_each_terminal_in(n, [&](TerminalId t) {
      const int e = nets.element(t);
      std::size_t& number = numbered[static_cast<std::size_t>(e)];
      if (number == kNoElement) {
        number = into.names.size();
        into.names.push_back(nets.element_name(e));
        into.known.push_back(nets.known_element(e, catalog_serial));
      }
      const End end = t == nets.element_up(e)     ? End::Up
                      : t == nets.element_down(e) ? End::Down
                                                  : End::Unmarked;
      into.terminals.push_back({number, end});
    });
    into.first.push_back(into.terminals.size());
  }
}

}  // namespace

void SolveReduction::distribute_from(const ComponentTable& components, std::string_view element, double up,
                                     double down, int ohmmeter_flag, ResultWriter& results) {
  if (!distribution_made_ || distribution_.element_name() != element) {
    distribution_.make(components, registry, element);
    distribution_made_ = true;
  }
  distribution_.distribute(components, registry, up, down, ohmmeter_flag, results);
}

double SolveReduction::resistance_of(const ComponentTable& components, std::string_view element) const {
  if (distribution_made_ && distribution_.element_name() == element)
    return amp::resistance_of(distribution_.element(), components, registry);
  return element_resistance(components, registry, element).resistance;
}

void SolveReduction::begin_anew() {
  seeds_held = false;
  outcome = ReductionOutcome::Reduced;
  // Its records are kept, for the new ones to be written over.
  registry.clear();
  registry.record_limit = std::numeric_limits<std::size_t>::max();
  distribution_made_ = false;
  nodal_made_ = false;
}

NodalNetwork& SolveReduction::nodal_network(const ComponentTable& components, std::string_view high,
                                            std::string_view low) {
  if (!nodal_made_) {
    nodal_.make(components, registry, elements, high, low);
    nodal_made_ = true;
  }
  return nodal_;
}

SolveReduction& ReductionMemo::reduce(const std::shared_ptr<const BuiltNets>& built, ReductionMode mode,
                                      const ComponentTable& components,
                                      std::initializer_list<std::string_view> seeds) {
  const auto same_nets = [&](const Kept& k) {
    return k.built == built && k.mode == mode &&
           std::equal(k.seeds.begin(), k.seeds.end(), seeds.begin(), seeds.end());
  };
  // The same link words give the same open parts, which are then not
  // worked out; other words may still give them. A reduction of another
  // build in this mode with these words (after a wire laid) had them too.
  std::vector<std::uint8_t>& open = open_;
  const Kept* same_words = nullptr;
  const auto work_out = [&] {
    same_words = kept_.peek([&](const Kept& k) { return k.mode == mode && k.words.taken_from(components); });
    if (same_words != nullptr)
      open = same_words->open;
    else
      open_parts(mode, components, open);
  };
  if (Kept* found = find_by_link_words(kept_, components, same_nets, work_out,
                                       [&](const Kept& k) { return k.open == open; })) {
    // Record k's members are real elements or records before it, whose
    // resistances are already new.
    if (mode_computes_resistance(mode)) {
      if (!found->replay) found->replay.emplace(found->reduction.registry);
      found->replay->replay(found->reduction.registry, components);
    }
    return found->reduction;
  }
  // The new reduction takes the place of the oldest, whose lists keep their
  // room. It matches no build until it is whole.
  Kept& kept = kept_.front_slot();
  kept.built.reset();
  kept.mode = mode;
  kept.seeds.assign(seeds.begin(), seeds.end());
  kept.open = open;
  kept.replay.reset();
  SolveReduction& reduction = kept.reduction;
  reduction.begin_anew();
  IndexedNets nets(built->numbered_main, mode, 0, &room_);
  prepare_nets(nets, open, components.components(), seeds);
  reduction.seeds_held = std::all_of(seeds.begin(), seeds.end(),
                                     [&](std::string_view seed) { return nets.present(nets.find(seed)); });
  int counter = 0;
  reduction.outcome = reduce_network(nets, components, reduction.registry, counter);
  nets.net_list(reduction.nets);
  number_elements(nets, components.catalog().serial(), reduction.elements);
  // Entries stay in place as the list turns, so the one with these words
  // is still there (and is this one when it was the oldest).
  if (same_words != nullptr)
    kept.words = same_words->words;
  else
    kept.words.take(components);
  kept.built = built;
  return kept.reduction;
}

}  // namespace amp
