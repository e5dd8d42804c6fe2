#pragma once
// What every reduction step shares: the reduction modes and which elements
// each lets merge, junction marks, the width and height units of the
// diagram, and the bookkeeping of a new pseudo-component.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/component_table.h"
#include "compute/netlist.h"
#include "compute/reduction_mode.h"
#include "compute/resistance.h"
#include "model/records.h"
#include "model/terminals.h"  // other_terminal, component_of_terminal

namespace amp {

// What the reduction asks of an element, as bits: of a part, what its
// record's typed fields make of it (the terminal table settles them once);
// of an element the computation made, what the name it gave it says.
enum ElementFact : std::uint8_t {
  kSourceElement = 1,            // the power source (PartRole::Source), whole
  kMultimeterElement = 2,        // the multimeter (PartRole::Multimeter), whole
  kMultimeterKindElement = 4,    // of the multimeter's kind
  kIdealAmmeterElement = 8,      // an ideal ammeter or galvanometer
  kPseudoComponentElement = 16,  // a pseudo-component a step made
  kPseudoSourceElement = 32,     // the pseudo source the diagram made
};

// The bits of an element the computation made, from the text of one of its
// terminals and its element name; 0 for any other.
constexpr std::uint8_t made_element_facts(std::string_view terminal, std::string_view element) {
  if (terminal.starts_with(kPseudoComponentPrefix)) return kPseudoComponentElement;
  return element == kPseudoSourceName ? kPseudoSourceElement : 0;
}

// What a mode protects and which parts of the steps run in it.
struct ModeRules {
  ReductionMode mode;
  std::uint8_t own;            // ElementFact bits of the element never merged or pruned (0 none)
  std::uint8_t kept_alone;     // bits of an element whose lone terminal is not pruned (0 none)
  std::uint8_t merging;        // bits of the only elements that merge (0: all but the own)
  bool prunes_lone_terminals;  // dead-end step removes elements hanging by a lone terminal
  bool removes_shorted;        // shorted-element step removes elements
  bool reports_own_short;      // the own element shorted is reported
  bool computes_resistance;    // records get resistances (main solve, resistance)
  bool computes_units;         // records get diagram units (diagram)
};
// One row per mode, in its order. Kept here, with the shorthands below
// inline, because the steps and the index read it at every step and
// element they make.
inline constexpr std::array<ModeRules, 4> kModeRules{{
    {ReductionMode::MainSolve, kSourceElement, kSourceElement, 0, true, true, true, true, false},
    {ReductionMode::Resistance, kMultimeterElement, kMultimeterKindElement, 0, true, true, true, true, false},
    {ReductionMode::Ammeters, 0, 0, kIdealAmmeterElement | kPseudoComponentElement, true, true, false, false,
     false},
    {ReductionMode::Diagram, kPseudoSourceElement, 0, 0, false, false, false, false, true},
}};

static_assert([] {
  for (std::size_t i = 0; i < kModeRules.size(); ++i)
    if (static_cast<std::size_t>(kModeRules[i].mode) != i + 1) return false;
  return true;
}());

// The rules of `mode`.
constexpr const ModeRules& mode_rules(ReductionMode mode) {
  return kModeRules[static_cast<std::size_t>(mode) - 1];
}

// Shorthands for the rules of `mode`.
inline bool mode_computes_resistance(ReductionMode mode) { return mode_rules(mode).computes_resistance; }
inline bool mode_computes_units(ReductionMode mode) { return mode_rules(mode).computes_units; }

// Whether an element of these ElementFact bits may merge in `mode`; the
// multimeter's flag, read in the ammeter pass only, lets the multimeter
// merge there too.
constexpr bool element_may_merge(std::uint8_t facts, ReductionMode mode, int multimeter_flag = 0) {
  const ModeRules& rules = mode_rules(mode);
  if (rules.merging == 0) return (facts & rules.own) == 0;
  const unsigned merging = rules.merging | (multimeter_flag == 1 ? unsigned{kMultimeterKindElement} : 0U);
  return (facts & merging) != 0;
}

// 1 when the text holds a junction mark "○", "●" or "◎" anywhere, else 0.
int is_junction_terminal(std::string_view text);
// 1 when some terminal of the net is junction-marked, else 0.
int net_has_junction(const Net& net);

// Width / height units of an element in the diagram: 1.0 for a real element;
// for "拟组件N" or "拟电源N" (a trailing mark is ignored) those of registry
// record N; a number outside the registry gives 1.0, as a real element.
double pseudo_component_width(std::string_view element_name, const PseudoRegistry& registry);
double pseudo_component_height(std::string_view element_name, const PseudoRegistry& registry);

// b when b exceeds a by more than 1e-7, otherwise a.
double max_with_tolerance(double a, double b);

// Thrown by the record makers when a registry is at its record limit.
struct ReductionBoundReached {};

// Throws ReductionBoundReached when `registry` may take no further record.
inline void ensure_record_room(const PseudoRegistry& registry) {
  if (registry.size() >= registry.record_limit) throw ReductionBoundReached{};
}

// Number of terminal texts in all nets.
std::size_t terminal_count(const NetList& nets);

// The bound of one reduction loop. Every merge takes at least one terminal
// out of the nets, so a reduction that makes progress needs fewer records than
// there are terminals, and every pass that changes anything either removes a
// terminal or adds a record. Anything beyond twice that is a loop that no
// longer shrinks the network: the registry refuses further records and
// `next_pass` answers false.
class ReductionBound {
 public:
  ReductionBound(const NetList& nets, PseudoRegistry& registry);
  // The same for nets holding `terminals` terminal texts in all.
  ReductionBound(std::size_t terminals, PseudoRegistry& registry);
  // Counts a pass; false once the loop has run more passes than it may.
  bool next_pass() { return ++passes_ <= max_passes_; }

 private:
  std::size_t passes_ = 0;
  std::size_t max_passes_;
};

// "拟组件" + number.
std::string pseudo_name(int number);

// Increments the serial counter and returns the new record's name, "拟组件" + counter.
inline std::string next_pseudo_name(int& counter) { return pseudo_name(++counter); }

// The record of a pseudo-component a step has just found, written in
// place: added to the registry at once, nameless, then each member as the
// step hands it over (its text, and in the main solve and the resistance
// measurement what it denotes and its resistance, resolved while the
// registry holds the record without a name, which no look-up finds), and
// named last by `finish`, with its resistance from its members', its
// diagram units in the diagram and zeros otherwise. In line: the steps make
// one at every merge.
class NewRecord {
 public:
  // A record of `count` members with operator `operator_code`, whose
  // texts come with add_text. Throws ReductionBoundReached when the
  // registry may take no further record.
  NewRecord(PseudoRegistry& registry, std::string_view operator_code, std::size_t count, ReductionMode mode,
            const ComponentTable& components)
      : registry_((ensure_record_room(registry), registry)),
        components_(components),
        record_(registry.add_over()),
        lists_(components, registry),
        rules_(mode_rules(mode)),
        op_(operator_char(operator_code)),
        count_(count),
        values_(count) {
    record_.operator_code = operator_code;
    // A kept record's texts go, their list's room stays.
    record_.members.clear();
    record_.members.reserve(count);
    record_.sides.clear();
    record_.member_elements.clear();
    if (rules_.computes_resistance) record_.member_elements.reserve(count);
  }
  NewRecord(const NewRecord&) = delete;
  NewRecord& operator=(const NewRecord&) = delete;

  // The next member's text.
  void add_text(const std::string& text) { record_.members.push_back(text); }
  void add_text(std::string&& text) { record_.members.push_back(std::move(text)); }
  // Whether the members' elements are resolved (resolve_next).
  bool resolves() const { return rules_.computes_resistance; }
  // Settles what the next member, whose element is named `element_name`,
  // denotes, from what the caller knows it to denote (`known`: component 0
  // and record 0 when it knows nothing; resolve_member). Asked only when
  // the record resolves its members.
  void resolve_next(std::string_view element_name, const ElementRef& known) {
    ElementRef element;
    values_.data()[added_] = resolve_member(lists_, components_, registry_, element_name, known, element);
    record_.member_elements.push_back(element);
    ++added_;
  }
  // Writes the record's resistance, from its `count` members', and its
  // units, and names it.
  void finish(std::string_view name, double width_units, double height_units) {
    record_.resistance = rules_.computes_resistance ? combine_values(op_, count_, values_.data()) : 0.0;
    record_.width_units = rules_.computes_units ? width_units : 0.0;
    record_.height_units = rules_.computes_units ? height_units : 0.0;
    record_.name = name;
  }

 private:
  const PseudoRegistry& registry_;
  const ComponentTable& components_;
  PseudoComponentRecord& record_;
  const ResistanceLists lists_;
  const ModeRules& rules_;
  char op_;  // operator_char of the code
  std::size_t count_;
  std::size_t added_ = 0;
  MemberValues values_;             // the members' resistances as they are resolved
};

// Appends the record of a pseudo-component (NewRecord) whose member texts
// are `members`: `element_names` are the members' element names (each
// member text without its last character), in member order; `known`,
// empty or beside them, what the step already knows some to denote.
void append_pseudo_record(PseudoRegistry& registry, std::string_view name, std::string_view operator_code,
                          TextList&& members, std::span<const std::string_view> element_names,
                          std::span<const ElementRef> known, ReductionMode mode,
                          const ComponentTable& components, double width_units, double height_units);

}  // namespace amp
