#include "compute/nodal_network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "compute/linear_system.h"
#include "compute/text_index.h"
#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {
namespace {

constexpr std::uint32_t kNoNet = std::numeric_limits<std::uint32_t>::max();

std::uint32_t narrow(std::size_t number) { return static_cast<std::uint32_t>(number); }

// Which end of its element a terminal's text names.
NumberedElements::End end_of(std::string_view text) {
  using End = NumberedElements::End;
  return text.ends_with(kMarkUp) ? End::Up : text.ends_with(kMarkDown) ? End::Down : End::Unmarked;
}

// A share of the network's total resistance within which a potential may
// stray beyond its bounds by rounding.
constexpr double kRoundingShare = 1e-9;

}  // namespace

NumberedElements::NumberedElements(const NetList& nets) {
  TextIndex element_of(nets.size() * 2);
  for (const Net& net : nets) {
    for (const std::string& text : net) {
      const std::string_view name = component_view_of_terminal(text);
      const auto [at, fresh] = element_of.try_emplace(name, names.size());
      if (fresh) {
        names.emplace_back(name);
        known.emplace_back();
      }
      terminals.push_back({at, end_of(text)});
    }
    first.push_back(terminals.size());
  }
}

namespace {

using End = NumberedElements::End;

// The element and end of a marked terminal text, by the element's number.
NumberedElements::Terminal numbered_end(const NumberedElements& nets, std::string_view text) {
  const std::string_view name = component_view_of_terminal(text);
  const auto named = std::find(nets.names.begin(), nets.names.end(), name);
  return {static_cast<std::size_t>(named - nets.names.begin()), end_of(text)};
}

bool same_terminal(const NumberedElements::Terminal& t, const NumberedElements::Terminal& end) {
  return t.element == end.element && t.end == end.end;
}

}  // namespace

// The nets of each element's "∧" and "∨" ends (the first that holds each),
// by its number, the elements in the order the nets first name them by a
// marked end, and the nets of the driver's two ends.
struct NodalNetwork::EndNets {
  std::vector<std::uint32_t> up;
  std::vector<std::uint32_t> down;
  std::vector<std::uint32_t> listed;
  std::uint32_t high = kNoNet;
  std::uint32_t low = kNoNet;
};

NodalNetwork::EndNets NodalNetwork::nets_of_ends(const NumberedElements& nets,
                                                 const NumberedElements::Terminal& high_end,
                                                 const NumberedElements::Terminal& low_end) {
  EndNets found;
  found.up.assign(nets.names.size(), kNoNet);
  found.down.assign(nets.names.size(), kNoNet);
  for (std::uint32_t i = 0; i < nets.net_count(); ++i)
    for (std::size_t k = nets.first[i]; k < nets.first[i + 1]; ++k) {
      const NumberedElements::Terminal& t = nets.terminals[k];
      const bool at_high = same_terminal(t, high_end), at_low = same_terminal(t, low_end);
      if (at_high) found.high = i;
      if (at_low) found.low = i;
      if (at_high || at_low || t.end == End::Unmarked) continue;
      const bool by_up = t.end == End::Up;
      std::uint32_t& end = (by_up ? found.up : found.down)[t.element];
      if (end != kNoNet) continue;
      if ((by_up ? found.down : found.up)[t.element] == kNoNet) found.listed.push_back(narrow(t.element));
      end = i;
    }
  return found;
}

// The elements of two ends as edges between their nets, each with its
// element; the driver's two terminals are its own edge, the last one, when
// they lie in two nets.
struct NodalNetwork::Edges {
  std::vector<GraphEdge> edges;
  std::vector<std::uint32_t> element;
  bool driven = false;  // the driver's edge is there
};

NodalNetwork::Edges NodalNetwork::edges_between_nets(const EndNets& ends) {
  Edges found;
  for (const std::uint32_t e : ends.listed)
    if (ends.up[e] != kNoNet && ends.down[e] != kNoNet) {
      found.edges.push_back({ends.up[e], ends.down[e]});
      found.element.push_back(e);
    }
  if (ends.high == kNoNet || ends.low == kNoNet || ends.high == ends.low) return found;
  found.edges.push_back({ends.high, ends.low});
  found.driven = true;
  return found;
}

void NodalNetwork::forget() {
  names_.clear();
  branches_.clear();
  walks_.clear(0);
  nodes_ = 0;
  high_ = kGround;
  reads_.clear();
  potential_.clear();
  system_ = LinearSystem();
}

void NodalNetwork::make(const ComponentTable& components, const PseudoRegistry& registry,
                        const NumberedElements& nets, std::string_view high, std::string_view low) {
  forget();
  const EndNets ends = nets_of_ends(nets, numbered_end(nets, high), numbered_end(nets, low));
  const Edges edges = edges_between_nets(ends);
  if (!edges.driven) return;
  LoopBlock loop;
  const std::vector<std::uint8_t>& in_loop =
      loop.edges_in_block_of(nets.net_count(), edges.edges, edges.edges.size() - 1);
  const std::vector<ElementRef> denoted = number_branches(components, registry, nets, ends, edges, in_loop);
  walk_branches(components, registry, denoted);
}

// Unknown potentials for the nets the loop's elements join, but the ground
// (the net of the driver's low end); a branch for each element of the loop,
// with where its resistance is read. What each branch's element denotes,
// for its walk.
std::vector<ElementRef> NodalNetwork::number_branches(const ComponentTable& components,
                                                      const PseudoRegistry& registry,
                                                      const NumberedElements& nets, const EndNets& ends,
                                                      const Edges& edges,
                                                      const std::vector<std::uint8_t>& in_loop) {
  std::vector<std::uint32_t> unknown(nets.net_count(), kNoNet);
  const auto node = [&](std::uint32_t net) -> std::size_t {
    if (net == ends.low) return kGround;
    if (unknown[net] == kNoNet) unknown[net] = narrow(nodes_++);
    return unknown[net];
  };
  high_ = node(ends.high);
  const ResistanceLists lists(components, registry);
  std::vector<ElementRef> denoted;
  for (std::size_t k = 0; k + 1 < edges.edges.size(); ++k) {
    if (in_loop[k] == 0) continue;
    const std::uint32_t element = edges.element[k];
    const std::string_view name = nets.names[element];
    resolve_member(lists, components, registry, name, nets.known[element], denoted.emplace_back());
    const std::size_t up = node(edges.edges[k].a);
    branches_.push_back({up, node(edges.edges[k].b)});
    names_.push_back(name);
    reads_.add(branches_.size() - 1, resistance_source(denoted.back()));
  }
  return denoted;
}

// The walks from the branches down to their real elements, once the nodes
// are numbered.
void NodalNetwork::walk_branches(const ComponentTable& components, const PseudoRegistry& registry,
                                 const std::vector<ElementRef>& denoted) {
  walks_.clear(nodes_ + 1);
  for (std::size_t b = 0; b < branches_.size(); ++b)
    walks_.add_root(components, registry, names_[b], denoted[b], end_of_walk(branches_[b].up),
                    end_of_walk(branches_[b].down));
  walks_.settle();
}

NodalNetwork::Outcome NodalNetwork::solve(const ComponentTable& components, const PseudoRegistry& registry) {
  potential_.clear();
  if (branches_.empty()) return Outcome::Open;
  resistance_.resize(branches_.size());
  reads_.read(resistance_.data(), components, registry);

  // Kirchhoff's current law at every node but the ground, then for each
  // branch of no resistance: its two ends at one potential.
  std::vector<MatrixEntry>& entries = entries_;
  entries.clear();
  entries.reserve(branches_.size() * 4);
  std::size_t size = nodes_;
  zero_current_.resize(branches_.size());
  std::vector<ZeroBranch>& zero = zero_branches_;
  zero.clear();
  double total = 0.0;
  const auto add = [&](std::size_t row, std::size_t column, double value) {
    if (row != kGround && column != kGround) entries.push_back({row, column, value});
  };
  // Branches of no resistance that close a loop among themselves leave its
  // current undecided: the nets they join, the ground as node `nodes_`.
  NetForest& joined = joined_;
  const auto root = [&](std::size_t node) {
    return joined.root(static_cast<int>(node == kGround ? nodes_ : node));
  };
  for (std::size_t k = 0; k < branches_.size(); ++k) {
    const Branch& b = branches_[k];
    const double r = resistance_[k];
    total += std::fabs(r);
    if (approx_zero(r)) {
      if (zero.empty()) joined.reset(nodes_ + 1);
      if (root(b.up) == root(b.down)) return Outcome::Singular;
      joined.join(root(b.up), root(b.down));
      const std::size_t j = size++;
      zero.push_back({k, j});
      add(b.up, j, 1.0);
      add(b.down, j, -1.0);
      add(j, b.up, 1.0);
      add(j, b.down, -1.0);
      continue;
    }
    add_conductance(entries, b.up, b.down, 1.0 / r);
  }
  rhs_.assign(size, 0.0);
  rhs_[high_] = 1.0;  // one ampere driven in
  std::vector<double>& x = solution_;
  if (!system_.solve(size, entries, rhs_, x)) return Outcome::Singular;

  // In a network of resistances driven at one place, every potential lies
  // between those of the driver's two nets and no current exceeds the one
  // driven in: a solution beyond that is rounding's, not the network's.
  const double resistance = x[high_];
  const double slack = kRoundingShare * (total + kTolerance);
  if (resistance > total + slack) return Outcome::Singular;
  for (std::size_t i = 0; i < nodes_; ++i)
    if (x[i] < -slack || x[i] > resistance + slack) return Outcome::Singular;
  for (const ZeroBranch& z : zero) {
    zero_current_[z.branch] = x[z.current];
    if (std::fabs(zero_current_[z.branch]) > 1.0 + kRoundingShare) return Outcome::Singular;
  }
  x.resize(nodes_);
  potential_.swap(x);
  return Outcome::Solved;
}

void NodalNetwork::distribute(const ComponentTable& components, const PseudoRegistry& registry,
                              double current, int ohmmeter_flag, ResultWriter& results) {
  double* const ends = walks_.ends();
  for (std::size_t i = 0; i < nodes_; ++i) ends[i] = potential_[i] * current;
  ends[nodes_] = 0.0 * current;  // the ground's, scaled as every other
  walks_.walk(components, registry);
  // A branch of no resistance carries the current solved for it.
  for (std::size_t k = 0; k < branches_.size(); ++k)
    walks_.put(k, ohmmeter_flag, results,
               approx_zero(resistance_[k]) ? std::optional<double>(zero_current_[k] * current) : std::nullopt);
}

}  // namespace amp
