#include "diagram/diagram_builder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>

#include "compute/bridge_step.h"
#include "compute/dead_ends.h"
#include "compute/nets.h"
#include "compute/parallel_step.h"
#include "compute/reduction.h"
#include "compute/series_step.h"
#include "diagram/arm_absorption.h"
#include "diagram/block_layout.h"
#include "diagram/dangling_arms.h"
#include "diagram/dangling_parts.h"
#include "diagram/diagram_nets.h"
#include "diagram/diagram_registry.h"
#include "diagram/free_circuits.h"
#include "diagram/general_block.h"
#include "diagram/idle_passes.h"
#include "diagram/kept_nets.h"
#include "diagram/pairs/three_terminal_pair_rules.h"
#include "diagram/rules3/three_terminal_part_rules.h"
#include "diagram/three_terminal_cases.h"
#include "diagram/three_terminal_group.h"
#include "model/part_identity.h"
#include "model/terminals.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {
namespace {

constexpr std::string_view kNoSourceMessage =
    AMP_TEXT("Message", "没有元件与电源相连，与电源相连的电路，程序才画出电路图。");
constexpr std::string_view kTooLargeMessage =
    AMP_TEXT("Message", "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。");

// The marks a terminal text may end with, after its component's name.
constexpr std::array<std::string_view, 6> kTerminalSuffixes{"∧", "∨", "左∧", "左∨", "右∧", "右∨"};

struct SourceCopy {
  OneBased<ComponentRecord> components;
  OneBased<WireRecord> wires;
  OneBased<JunctionNodeRecord> junctions;
};

void rename_terminal(std::string& text, const std::string& from, const std::string& to) {
  if (!text.starts_with(from)) return;
  const std::string_view suffix = std::string_view(text).substr(from.size());
  for (std::string_view candidate : kTerminalSuffixes)
    if (suffix == candidate) {
      text = to + std::string(suffix);
      return;
    }
}

// The builder names its pseudo-components "拟组件N" and "拟电源N" and looks
// records up by the number in such names. A component that arrived from a
// file or the parameter dialog with such a name would be taken for a
// registry entry, so in the copy it gets its kind's key in front.
void keep_real_names_apart(SourceCopy& copy) {
  for (ComponentRecord& component : copy.components) {
    if (!component.name.starts_with(kPseudoComponentPrefix) &&
        !component.name.starts_with(kPseudoSourcePrefix))
      continue;
    const std::string from = component.name;
    const std::string key = component.kind == Kind::None ? std::string("元件") : component.type_key;
    component.name = key + from;
    for (WireRecord& wire : copy.wires) {
      rename_terminal(wire.end_a, from, component.name);
      rename_terminal(wire.end_b, from, component.name);
    }
    for (JunctionNodeRecord& junction : copy.junctions)
      for (std::string& text : junction.terminals) rename_terminal(text, from, component.name);
  }
}

void drop_binding_posts(NetList& nets, const OneBased<ComponentRecord>& components) {
  std::unordered_set<std::string_view> posts;
  for (const ComponentRecord& component : components)
    if (component.kind == Kind::BindingPost) posts.insert(component.name);
  const auto is_post = [&posts](const std::string& text) {
    return posts.contains(component_view_of_terminal(text));
  };
  // Most circuits have none, and then no empty node either: the list stays.
  const auto leaves_as_is = [&is_post](const Net& net) {
    return !net.empty() && std::none_of(net.begin(), net.end(), is_post);
  };
  if (std::all_of(nets.begin(), nets.end(), leaves_as_is)) return;
  NetList kept;
  for (const Net& net : nets) {
    Net rebuilt;
    for (const std::string& text : net)
      if (!is_post(text)) rebuilt.push_back(text);
    if (!rebuilt.empty()) kept.push_back(std::move(rebuilt));
  }
  nets = std::move(kept);
}

NetList prepare_nets(SourceCopy& copy, Board source, OneBased<ThreeTerminalCase>& cases) {
  NetList nets;
  if (source == Board::Experiment)
    group_wire_nets(copy.wires, nets);
  else
    build_drawing_node_list(copy.wires, copy.junctions, nets);
  for (Net& net : nets) rename_four_terminal_marks(net);
  merge_nets(nets);
  for (Net& net : nets) drop_repeated_texts(net);
  if (source == Board::Experiment) drop_binding_posts(nets, copy.components);
  const ComponentRecord* power = part_in_role(copy.components, PartRole::Source);
  keep_source_connected_nodes(nets, power != nullptr ? power->name : std::string_view());
  cases.clear();
  classify_three_terminal_parts(nets, cases);
  return nets;
}

// Two nodes around the main circuit, one of them not a plain pair of
// texts: there is no element to draw between the source's ends, and the
// window would show a blank picture.
bool leaves_blank_diagram(const NetList& reduced) {
  if (reduced.size() != 2 || has_lone_pseudo_source_terminal(reduced)) return false;
  return reduced.at(1).size() != 2 || reduced.at(2).size() != 2;
}

using ListPass = int (*)(NetList&, PseudoRegistry&, int&);
using Pass = int (*)(KeptNets&, PseudoRegistry&, int&);
using Idle = bool (*)(IdleTests&, const PseudoRegistry&);

template <bool (IdleTests::*test)(const PseudoRegistry&)>
bool ask(IdleTests& idle, const PseudoRegistry& registry) {
  return (idle.*test)(registry);
}
bool any_time(IdleTests&, const PseudoRegistry&) { return true; }

constexpr std::size_t kAnyTime = static_cast<std::size_t>(-1);

// A pass on the plain list, skipped when `may_act` rules it out on the
// index, or, for a pass that reads only the nodes near three-terminal parts
// and arm records, when it found nothing and no step has changed a node
// near them since (`quiet_slot`: its own place among such passes).
template <ListPass pass, Idle may_act = any_time, std::size_t quiet_slot = kAnyTime>
int on_list(KeptNets& nets, PseudoRegistry& registry, int& counter) {
  const auto idle_test = [&](IdleTests& idle) {
    if constexpr (quiet_slot != kAnyTime)
      if (idle.quiet(quiet_slot, registry)) return false;
    return may_act(idle, registry);
  };
  const auto found_nothing = [&](IdleTests& idle) {
    if constexpr (quiet_slot != kAnyTime) idle.found_nothing(quiet_slot, registry);
  };
  return nets.on_list(
      idle_test, [&](NetList& list) { return pass(list, registry, counter); }, found_nothing);
}

using PartsPass = int (*)(NetList&, PseudoRegistry&, int&, const PartsToTry&);
using PartsSearch = bool (*)(const NetList&, PseudoRegistry&, const PartsToTry&);

// A pass that acts on three-terminal parts two by two, reading only the
// nodes near each and the parts' records: after it found nothing it runs
// only for the parts near the steps' changes since (its own place `slot`
// among the passes near such parts), and not at all when no change came
// near one. For those parts `search` first looks at the nodes around them
// alone, so that the plain list is brought up to date only when the pass
// will act. As it reads records, what it found does not last across other
// list passes' changes.
template <PartsPass pass, PartsSearch search, std::size_t slot>
int on_parts(KeptNets& nets, PseudoRegistry& registry, int& counter) {
  PartsToTry parts;
  const auto found_nothing = [&](IdleTests& idle) { idle.found_nothing(slot, registry); };
  return nets.on_list(
      [&](IdleTests& idle) {
        if (!idle.may_hold_three_terminal_parts(registry)) return false;
        parts = idle.parts_to_try(slot, registry);
        if (!parts) return true;
        if (parts->empty()) return false;
        if (search(idle.nodes_near(*parts), registry, parts)) return true;
        found_nothing(idle);
        return false;
      },
      [&](NetList& list) { return pass(list, registry, counter, parts); }, found_nothing);
}

using PartsFiring = std::optional<TextRewrite> (*)(NetList&, PseudoRegistry&, int&, const PartsToTry&);

// A pass that acts on three-terminal parts one by one or two by two,
// reading nothing but the nodes near each, and changes them by a rewrite of
// texts. After it found nothing it is told the parts near the steps'
// changes since (its own place `slot` among the passes near such parts):
// for those `fire_first` searches the nodes around them alone, fires there,
// and its rewrite is written into the index; the pass goes on with those
// parts and the ones near its firing, as the pass on the whole list goes on
// with every part, of which no other would fire. Untold, `pass` runs on the
// plain list. What it found lasts across other list passes' changes.
template <PartsPass pass, PartsFiring fire_first, std::size_t slot>
int in_index(KeptNets& nets, PseudoRegistry& registry, int& counter) {
  const auto on_whole_list = [&] {
    return nets.on_list([](IdleTests&) { return true; },
                        [&](NetList& list) { return pass(list, registry, counter, std::nullopt); },
                        [&](IdleTests& idle) { idle.found_nothing(slot, registry, true); }, true);
  };
  IdleTests* idle = nets.idle();
  if (!idle) return on_whole_list();
  if (!idle->may_hold_three_terminal_parts(registry)) return 0;
  int result = 0;
  for (PartsToTry parts = idle->parts_to_try(slot, registry); parts;
       parts = idle->parts_to_try(slot, registry)) {
    const std::size_t records = registry.size();
    std::optional<TextRewrite> rewrite;
    if (!parts->empty()) {
      NetList near = idle->nodes_near(*parts);
      rewrite = fire_first(near, registry, counter, parts);
    }
    if (!rewrite) {
      idle->found_nothing(slot, registry, true);
      return result;
    }
    nets.rewrite(*rewrite, registry, records);
    result = 1;
  }
  return on_whole_list() | result;
}

int series_pass(KeptNets& nets, PseudoRegistry& registry, int& counter) {
  return nets.on_index([&](IndexedNets& indexed) { return merge_series(indexed, {}, registry, counter); },
                       IndexChanges::InRecords);
}
int parallel_pass(KeptNets& nets, PseudoRegistry& registry, int& counter) {
  return nets.on_index([&](IndexedNets& indexed) { return merge_parallel(indexed, {}, registry, counter); },
                       IndexChanges::InRecords);
}
int bridge_pass(NetList& nets, PseudoRegistry& registry, int& counter) {
  return merge_bridge(nets, ReductionMode::Diagram, {}, registry, counter);
}

// Every cycle runs all of these, in order, whatever each returns.
constexpr std::array<Pass, 9> kEveryCycle{
    series_pass,
    parallel_pass,
    // The group pass reads the parts' records and settles its groups' lone
    // ends after its last search.
    on_parts<reduce_three_terminal_group, finds_three_terminal_group, 0>,
    in_index<reduce_three_terminal_part, fire_first_part_rule, 1>,
    in_index<reduce_three_terminal_pairs, fire_first_pair_rule, 2>,
    on_list<reduce_self_looped_part, ask<&IdleTests::may_hold_self_loop>>,
    on_list<reduce_dangling_parts, ask<&IdleTests::may_hold_dangling_parts>>,
    in_index<reduce_dangling_arms, fire_first_dangling_arms, 3>,
    on_list<extend_dangling_arm_records, ask<&IdleTests::may_extend_arm_records>, 4>,
};

}  // namespace

int reduce_diagram_nets(NetList& nets, PseudoRegistry& registry, int& counter,
                        OneBased<FreeCircuit>& free_circuits) {
  // Free circuits, arm absorption and bridges only when everything before
  // them in the cycle found nothing, each in turn.
  const std::array<Pass, 2> last_resorts{
      on_list<absorb_arm_into_three_terminal_part, ask<&IdleTests::may_hold_three_terminal_parts>>,
      on_list<bridge_pass>};
  const auto prune = [&](IndexedNets& indexed) { return prune_dead_ends(indexed, registry, &free_circuits); };
  ReductionBound bound(nets, registry);
  KeptNets kept(std::move(nets), &registry);
  const int gave_up = [&] {
    try {
      int changed = 1;
      while (changed) {
        if (!bound.next_pass()) return 1;
        changed = 0;
        for (Pass pass : kEveryCycle)
          if (pass(kept, registry, counter)) changed = 1;
        if (!changed && kept.on_index(prune, IndexChanges::Untold)) changed = 1;
        for (Pass pass : last_resorts)
          if (!changed && pass(kept, registry, counter)) changed = 1;
      }
    } catch (const ReductionBoundReached&) {
      return 1;
    }
    return 0;
  }();
  nets = std::move(kept.list());
  return gave_up;
}

int build_diagram_tree(GlobalState& state, Services& services, Board source, DiagramBuild& build) {
  SourceCopy copy;
  if (source == Board::Experiment) {
    copy.components = state.experiment_components;
    copy.wires = state.experiment_wires;
  } else {
    copy.components = state.drawing_components;
    copy.wires = state.drawing_wires;
    copy.junctions = state.drawing_junction_nodes;
  }
  const bool has_source =
      std::any_of(copy.components.begin(), copy.components.end(),
                  [](const ComponentRecord& c) { return c.kind == Kind::PowerSource; });
  if (!has_source) {
    services.message_box(ui_text("Message", kNoSourceMessage), MessageTitle::HintWithColon,
                         MessageButtons::Ok, MessageIcon::Information);
    return 1;
  }
  keep_real_names_apart(copy);
  build = DiagramBuild{};
  build.prepared = prepare_nets(copy, source, state.three_terminal_cases);
  NetList working = build.prepared;
  int counter = 0;
  make_pseudo_source(working, ComponentTable(copy.components), build.registry, counter);
  OneBased<FreeCircuit> found;
  const int gave_up = reduce_diagram_nets(working, build.registry, counter, found);
  const bool block = gave_up == 0 && working.size() > 2 && read_general_block(working, build.block);
  if (block) {
    double widest_free_circuit = 0.0;
    for (const FreeCircuit& circuit : found)
      widest_free_circuit = max_with_tolerance(widest_free_circuit, circuit.width_units);
    build.block_plan = plan_general_block(build.block, build.registry, widest_free_circuit);
    build.registry.record_limit = std::numeric_limits<std::size_t>::max();  // the cycle's bound is past
    append_general_block(working, build.registry, counter, build.block, build.block_plan.width_units(),
                         build.block_plan.height_units());
  }
  if (gave_up == 1 || working.size() > 2 || leaves_blank_diagram(working)) {
    services.message_box(ui_text("Message", kTooLargeMessage), MessageTitle::Hint, MessageButtons::Ok,
                         MessageIcon::Information);
    return 1;
  }
  build.reduced = std::move(working);
  build.components = std::move(copy.components);
  reverse_list(found, build.free_list);
  resolve_free_circuits(build.free_list, build.prepared, build.registry, build.markers);
  return 0;
}

}  // namespace amp
