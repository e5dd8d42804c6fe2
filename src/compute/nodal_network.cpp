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

constexpr std::size_t kNoNet = std::numeric_limits<std::size_t>::max();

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

void NodalNetwork::make(const ComponentTable& components, const PseudoRegistry& registry,
                        const NumberedElements& nets, std::string_view high, std::string_view low) {
  names_.clear();
  branches_.clear();
  walks_.clear(0);
  nodes_ = 0;
  high_ = kGround;
  reads_.clear();
  resistance_.clear();
  potential_.clear();
  zero_current_.clear();
  system_ = LinearSystem();
  using End = NumberedElements::End;
  // The driver's two ends: their elements' numbers and ends.
  const auto driver_end = [&](std::string_view text) {
    const std::string_view name = component_view_of_terminal(text);
    const auto named = std::find(nets.names.begin(), nets.names.end(), name);
    return NumberedElements::Terminal{static_cast<std::size_t>(named - nets.names.begin()), end_of(text)};
  };
  const NumberedElements::Terminal high_end = driver_end(high), low_end = driver_end(low);
  const auto is = [](const NumberedElements::Terminal& t, const NumberedElements::Terminal& end) {
    return t.element == end.element && t.end == end.end;
  };
  // The elements with the nets of their ends, in the order the nets first
  // name them; the driver's two terminals are its own edge, the last one.
  std::vector<Ends>& elements = room_.elements;
  std::vector<std::size_t>& listed = room_.listed;
  elements.clear();
  listed.assign(nets.names.size(), kNoNet);
  std::size_t high_net = kNoNet, low_net = kNoNet;
  for (std::size_t i = 0; i < nets.net_count(); ++i)
    for (std::size_t k = nets.first[i]; k < nets.first[i + 1]; ++k) {
      const NumberedElements::Terminal& t = nets.terminals[k];
      if (is(t, high_end)) high_net = i;
      if (is(t, low_end)) low_net = i;
      if (is(t, high_end) || is(t, low_end) || t.end == End::Unmarked) continue;
      if (listed[t.element] == kNoNet) {
        listed[t.element] = elements.size();
        elements.push_back({t.element, kNoNet, kNoNet});
      }
      std::size_t& end = t.end == End::Up ? elements[listed[t.element]].up : elements[listed[t.element]].down;
      if (end == kNoNet) end = i;
    }
  std::vector<GraphEdge>& edges = room_.edges;
  std::vector<std::size_t>& edge_element = room_.edge_element;
  edges.clear();
  edge_element.clear();
  for (std::size_t e = 0; e < elements.size(); ++e)
    if (elements[e].up != kNoNet && elements[e].down != kNoNet) {
      edges.emplace_back(elements[e].up, elements[e].down);
      edge_element.push_back(e);
    }
  if (high_net == kNoNet || low_net == kNoNet || high_net == low_net) return;
  edges.emplace_back(high_net, low_net);
  const std::vector<std::uint8_t>& in_loop =
      room_.loop.edges_in_block_of(nets.net_count(), edges, edges.size() - 1);

  // Unknown potentials for the nets the loop's elements join, but the ground.
  std::vector<std::size_t>& unknown = room_.unknown;
  unknown.assign(nets.net_count(), kGround);
  const auto node = [&](std::size_t net) {
    if (net != low_net && unknown[net] == kGround) unknown[net] = nodes_++;
    return unknown[net];
  };
  high_ = node(high_net);
  for (std::size_t k = 0; k + 1 < edges.size(); ++k)
    if (in_loop[k] != 0) {
      const Ends& element = elements[edge_element[k]];
      const std::size_t up = node(element.up);
      branches_.push_back({up, node(element.down)});
    }
  walks_.clear(nodes_ + 1);
  const ResistanceLists lists(components, registry);
  const std::uint64_t catalog = components.catalog().serial();
  for (std::size_t k = 0, b = 0; k + 1 < edges.size(); ++k) {
    if (in_loop[k] == 0) continue;
    const std::size_t element = elements[edge_element[k]].element;
    const std::string_view name = nets.names[element];
    names_.add(name);
    ElementRef denoted;
    resolve_member(lists, components, registry, name, nets.known[element], denoted);
    Branch& branch = branches_[b];
    if (denoted.record == 0) {
      branch.found = found_component(denoted, catalog);
    } else {
      branch.walk = walks_.roots();
      walks_.add_root(components, registry, name, denoted, end_of_walk(branch.up), end_of_walk(branch.down));
    }
    reads_.add(b++, resistance_source(denoted));
  }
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
  zero_current_.assign(branches_.size(), 0.0);
  std::vector<std::size_t>& current_unknown = current_unknown_;
  current_unknown.assign(branches_.size(), kGround);
  double total = 0.0;
  const auto add = [&](std::size_t row, std::size_t column, double value) {
    if (row != kGround && column != kGround) entries.push_back({row, column, value});
  };
  // Branches of no resistance that close a loop among themselves leave its
  // current undecided: the nets they join, the ground as node `nodes_`.
  NetForest& joined = joined_;
  joined.reset(nodes_ + 1);
  const auto root = [&](std::size_t node) {
    return joined.root(static_cast<int>(node == kGround ? nodes_ : node));
  };
  for (std::size_t k = 0; k < branches_.size(); ++k) {
    const Branch& b = branches_[k];
    const double r = resistance_[k];
    total += std::fabs(r);
    if (approx_zero(r)) {
      if (root(b.up) == root(b.down)) return Outcome::Singular;
      joined.join(root(b.up), root(b.down));
      const std::size_t j = current_unknown[k] = size++;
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
  for (std::size_t k = 0; k < branches_.size(); ++k)
    if (current_unknown[k] != kGround) {
      zero_current_[k] = x[current_unknown[k]];
      if (std::fabs(zero_current_[k]) > 1.0 + kRoundingShare) return Outcome::Singular;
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
  for (std::size_t k = 0; k < branches_.size(); ++k) {
    const Branch& b = branches_[k];
    if (b.walk != kReal) {
      walks_.put(b.walk, ohmmeter_flag, results);
      continue;
    }
    const double u = ends[end_of_walk(b.up)];
    const double d = ends[end_of_walk(b.down)];
    const double r = resistance_[k];
    results.put(b.found, names_[k], u, d,
                approx_zero(r) ? zero_current_[k] * current : divide_or_infinite(u - d, r), ohmmeter_flag);
  }
}

}  // namespace amp
