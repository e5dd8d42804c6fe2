#pragma once
// The data the circuit reduction passes around: net lists, the registry of
// pseudo-components, the results of a solve and the diagram's free circuits,
// with the small list operations every step shares.
//
// A net is an ordered list of terminal texts joined at one electrical node; a
// net list is an ordered list of nets. Order is part of the value: the steps
// scan in this order and act on the first match, so the same input always
// gives the same reduction.

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/reused_list.h"
#include "model/one_based.h"

namespace amp {

using TextList = OneBased<std::string>;
using Net = TextList;
using NetList = OneBased<Net>;

// Names of pseudo-components start so, followed by their registry position.
inline constexpr std::string_view kPseudoComponentPrefix = "拟组件";
inline constexpr std::string_view kPseudoSourcePrefix = "拟电源";
inline constexpr std::array<std::string_view, 2> kPseudoPrefixes = {kPseudoComponentPrefix,
                                                                    kPseudoSourcePrefix};
// The pseudo source the diagram puts in the source's place.
inline constexpr std::string_view kPseudoSourceName = "拟电源1";

// What an element name denotes: a pseudo-component of the registry, else a
// component or a half of one ("左"/"右"), else nothing (0 Ω).
struct ElementRef {
  std::size_t record = 0;     // registry position, 0 for none
  std::size_t component = 0;  // component position when no record, 0 for none
  std::string_view half;      // "左" or "右" for a half, "" for the whole
  // No record, but a pseudo-component's name: a record made later may carry it.
  bool pseudo_named = false;
  bool operator==(const ElementRef&) const = default;
};

// What a record's members denote, in member order.
using MemberElements = std::vector<ElementRef>;

// One pseudo-component made by a reduction step (or the diagram's pseudo
// source "拟电源1"). The record at registry position n is named with n.
struct PseudoComponentRecord {
  std::string name;           // "拟组件" + serial, or "拟电源1"
  std::string operator_code;  // "-" series, "|" parallel, "#" bridge, "*" pseudo source, template symbols
  TextList members;           // one terminal text per member element, facing the record's "∧" end
  TextList sides;             // "左"/"右", only for the diagram's three-terminal templates
  double resistance = 0.0;    // ohms, main solve and resistance measurement
  double width_units = 0.0;   // diagram
  double height_units = 0.0;  // diagram
  // What the members denoted when the record was made, in member order
  // (main solve and resistance measurement; empty otherwise).
  MemberElements member_elements = {};
  bool operator==(const PseudoComponentRecord&) const = default;
  // Kept for a new record: nameless, so that no look-up finds it before its
  // maker names it last; every other field is the maker's to write.
  void reuse() { name.clear(); }
};

// Registry of pseudo-components; it lives with a serial counter (an int) that
// every step increments just before it appends a record. The owner of a
// reduction caps its growth (`ReductionBound`): a record beyond `record_limit`
// is refused, which ends a reduction that has stopped shrinking the network.
//
// Indexed from 1, as OneBased is. Emptied, it keeps its records past its
// size alive, with the room of their texts and lists, for the next records
// to be written over (`add_over`) instead of made and destroyed again.
class PseudoRegistry : public FromOne<PseudoRegistry, PseudoComponentRecord> {
 public:
  using value_type = PseudoComponentRecord;
  using iterator = PseudoComponentRecord*;
  using const_iterator = const PseudoComponentRecord*;

  PseudoRegistry() = default;
  PseudoRegistry(std::initializer_list<PseudoComponentRecord> records) {
    for (const PseudoComponentRecord& record : records) push_back(record);
  }

  std::size_t size() const { return records_.size(); }
  PseudoComponentRecord* data() { return records_.data(); }
  const PseudoComponentRecord* data() const { return records_.data(); }

  iterator begin() { return records_.begin(); }
  iterator end() { return records_.end(); }
  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }
  // The records as one array, position 1 first.
  std::span<const PseudoComponentRecord> vector() const { return {records_.data(), records_.size()}; }

  void push_back(PseudoComponentRecord record) { add_over() = std::move(record); }
  // A record appended as it was kept, when one is: whatever an earlier
  // record there held but its name, with its texts' and lists' room. Its
  // maker writes every other field.
  PseudoComponentRecord& add_over() { return records_.emplace_back(); }
  // Empty, its records kept for add_over.
  void clear() { records_.clear(); }
  void reserve(std::size_t count) { records_.reserve(count); }

  // The same records; the ones kept past the size do not count.
  friend bool operator==(const PseudoRegistry& a, const PseudoRegistry& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  // The records as a plain list, copied.
  OneBased<PseudoComponentRecord> list() const {
    OneBased<PseudoComponentRecord> list;
    list.reserve(size());
    for (const PseudoComponentRecord& record : *this) list.push_back(record);
    return list;
  }

  std::size_t record_limit = std::numeric_limits<std::size_t>::max();

 private:
  ReusedList<PseudoComponentRecord> records_;  // past the size, kept for add_over
};

// The registry position that the number in a pseudo-component's name
// ("拟组件N", "拟电源N"; a trailing mark ignored) denotes, 0 when the name
// has no such prefix or the number is outside the registry. The record there
// is not checked to carry the name.
std::size_t numbered_position(const PseudoRegistry& registry, std::string_view name);

// The 1-based position of the first record named `name`, 0 when none is.
// Records are named with a pseudo prefix and their position, so the number
// in the name is tried first and the list is searched only when that record
// has another name; a name without the prefix (a real element: the file
// reader refuses components so named) is in no record.
std::size_t registry_position(const PseudoRegistry& registry, std::string_view name);

// True when `name` starts with a pseudo-component's prefix.
bool has_pseudo_prefix(std::string_view name);

// Potentials and current of one real element after a solve.
struct ElementResult {
  ElementResult() = default;
  // Made in place in a list of results (emplace_back), its name copied once.
  template <typename Name>
  ElementResult(Name&& element, double up, double down, double amperes, int ohmmeter_flag = 0)
      : name(std::forward<Name>(element)),
        potential_up(up),
        potential_down(down),
        current(amperes),
        ohmmeter(ohmmeter_flag) {}

  std::string name;             // element name: component, or component + "左"/"右"
  double potential_up = 0.0;    // potential of the "∧" terminal, volts
  double potential_down = 0.0;  // potential of the "∨" terminal, volts
  double current = 0.0;         // amperes from "∧" to "∨"
  int ohmmeter = 0;             // 1 for results of the resistance measurement
  bool operator==(const ElementResult&) const = default;
};

// An element that hangs on the diagram's circuit by one terminal only.
struct FreeCircuit {
  std::string terminal;  // element name + the mark of the terminal still connected
  double width_units = 0.0;
  double height_units = 0.0;
  bool operator==(const FreeCircuit&) const = default;
};

// Empties `list`, then appends the texts in order up to, not including, the
// first empty one.
void make_text_list(TextList& list, std::string_view text1, std::string_view text2 = {},
                    std::string_view text3 = {}, std::string_view text4 = {}, std::string_view text5 = {},
                    std::string_view text6 = {}, std::string_view text7 = {});

// 1 when some item equals `text`, else 0.
int list_contains_text(const TextList& list, std::string_view text);

// Replaces `out` by the distinct non-empty element names of the net list, in
// order of first appearance (net by net, text by text).
void components_in_nets(const NetList& nets, TextList& out);

// Removes the empty nets, keeping the order of the others; 1 when any went.
int drop_empty_nets(NetList& nets);

}  // namespace amp
