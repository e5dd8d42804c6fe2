#include "compute/reduction.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/numbers.h"
#include "model/terminals.h"

namespace amp {

namespace {

constexpr std::array<std::string_view, 3> kJunctionMarks = {"○", "●", "◎"};
// The marks are three bytes that differ only in the last: a text holds one
// where their two first bytes are followed by one of the last bytes.
constexpr bool junction_marks_share_two_bytes() {
  for (std::string_view mark : kJunctionMarks)
    if (mark.size() != 3 || mark.substr(0, 2) != kJunctionMarks[0].substr(0, 2)) return false;
  return true;
}
static_assert(junction_marks_share_two_bytes());

// The registry record a pseudo-component name ("拟组件N", "拟电源N", a
// trailing mark ignored) stands for; nullptr for a real element's name. A
// number outside the registry (a name no step made) counts as a real
// element too, rather than stopping the program.
const PseudoComponentRecord* pseudo_record_of(std::string_view element_name, const PseudoRegistry& registry) {
  const std::size_t position = numbered_position(registry, element_name);
  return position != 0 ? &registry.at(position) : nullptr;
}

}  // namespace

int is_junction_terminal(std::string_view text) {
  const char first = kJunctionMarks[0][0];
  const char second = kJunctionMarks[0][1];
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    if (text[at] != first || text[at + 1] != second) continue;
    for (std::string_view mark : kJunctionMarks)
      if (text[at + 2] == mark[2]) return 1;
  }
  return 0;
}

int net_has_junction(const Net& net) {
  for (const std::string& terminal : net)
    if (is_junction_terminal(terminal)) return 1;
  return 0;
}

double pseudo_component_width(std::string_view element_name, const PseudoRegistry& registry) {
  const PseudoComponentRecord* record = pseudo_record_of(element_name, registry);
  return record ? record->width_units : 1.0;
}

double pseudo_component_height(std::string_view element_name, const PseudoRegistry& registry) {
  const PseudoComponentRecord* record = pseudo_record_of(element_name, registry);
  return record ? record->height_units : 1.0;
}

double max_with_tolerance(double a, double b) { return a - b < -kTolerance ? b : a; }

std::size_t terminal_count(const NetList& nets) {
  std::size_t count = 0;
  for (const Net& net : nets) count += net.size();
  return count;
}

ReductionBound::ReductionBound(const NetList& nets, PseudoRegistry& registry)
    : ReductionBound(terminal_count(nets), registry) {}

ReductionBound::ReductionBound(std::size_t terminals, PseudoRegistry& registry) {
  registry.record_limit = registry.size() + 2 * terminals;
  max_passes_ = 4 * terminals + 2;
}

void append_pseudo_record(PseudoRegistry& registry, std::string_view name, std::string_view operator_code,
                          TextList&& members, std::span<const std::string_view> element_names,
                          std::span<const ElementRef> known, ReductionMode mode,
                          const ComponentTable& components, double width_units, double height_units) {
  NewRecord record(registry, operator_code, element_names.size(), mode, components);
  if (record.resolves())
    for (std::size_t i = 0; i < element_names.size(); ++i)
      record.resolve_next(element_names[i], i < known.size() ? known[i] : ElementRef{});
  // After: the element names may view the texts.
  for (std::string& text : members) record.add_text(std::move(text));
  record.finish(name, width_units, height_units);
}

std::string pseudo_name(int number) { return std::string(kPseudoComponentPrefix) + std::to_string(number); }

}  // namespace amp
