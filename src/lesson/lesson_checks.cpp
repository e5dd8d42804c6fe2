#include "lesson/lesson_checks.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "compute/component_links.h"
#include "compute/compute_circuit.h"
#include "compute/loads.h"
#include "lesson/meter_scales.h"
#include "lesson/wired_topology.h"
#include "model/file_values.h"
#include "model/numbers.h"
#include "model/part_families.h"
#include "model/tool_box_kinds.h"

namespace amp {
namespace {

// The part named so when it is of the family; nullptr otherwise.
const ComponentRecord* part_of_family(const GlobalState& state, std::string_view name, PartFamily family) {
  const ComponentRecord* part = find_part(state, name);
  return part != nullptr && part_family(part->kind) == family ? part : nullptr;
}

// The state word (word 4) of the part named so when it is of the family.
std::optional<int> state_word(const GlobalState& state, std::string_view name, PartFamily family) {
  const ComponentRecord* part = part_of_family(state, name, family);
  if (part == nullptr) return std::nullopt;
  return part->word4;
}

// Lamp states (word 4): shorted, 0 dark, 1 to 4 brighter and brighter, burnt.
bool lamp_in(const GlobalState& state, std::string_view name, int lowest, int highest) {
  const std::optional<int> word = state_word(state, name, PartFamily::Lamp);
  return word && *word >= lowest && *word <= highest;
}

// The posts the links' row of `kind` in `state` joins; none where no row matches.
std::vector<std::string_view> state_joins(Kind kind, int state) {
  std::vector<std::string_view> joined;
  if (const LinkRow* row = state_link_row(kind, state))
    std::ranges::copy_if(row->marks, std::back_inserter(joined),
                         [](std::string_view m) { return !m.empty(); });
  return joined;
}

// Whether the switch named so stands closed, as the computation's links
// tell: its state joins a post that another of its states leaves apart. A
// switch joins its two posts; a double-throw switch's blade joins its middle
// posts in every state, and the post of the side it closes on as well.
std::optional<bool> switch_closed(const GlobalState& state, std::string_view name) {
  const ComponentRecord* part = part_of_family(state, name, PartFamily::Switch);
  if (part == nullptr) return std::nullopt;
  const std::optional<WordRange> range = word_range(part->kind, Word::w4);
  if (!range) return std::nullopt;
  const std::vector<std::string_view> joined = state_joins(part->kind, part->word4);
  for (int other = static_cast<int>(range->lo); other <= static_cast<int>(range->hi); ++other) {
    const std::vector<std::string_view> apart = state_joins(part->kind, other);
    if (std::ranges::any_of(
            joined, [&](std::string_view post) { return std::ranges::find(apart, post) == apart.end(); }))
      return true;
  }
  return false;
}

// Whether the part named so, of the family, shows one of `shown` as last computed.
bool shows(const GlobalState& state, std::string_view name, PartFamily family,
           std::initializer_list<PartShows> shown) {
  const ComponentRecord* part = part_of_family(state, name, family);
  return part != nullptr && std::ranges::find(shown, part_shows(*part)) != shown.end();
}

// Whether the check is met for the part named `part` (the first of two for
// InSeries and InParallel).
bool met_for(const GlobalState& state, const LessonCheck& check, std::string_view part) {
  switch (check.kind) {
    case CheckKind::Reading: {
      const std::optional<double> value = shown_reading(state, part, check.dial);
      return value && approx_ge(*value, check.low) && approx_le(*value, check.high);
    }
    case CheckKind::LampLit:
      return lamp_in(state, part, 1, kLampBurnt - 1);
    case CheckKind::LampDark:
      return lamp_in(state, part, kLampShorted, 0);
    case CheckKind::LampBurnt:
      return lamp_in(state, part, kLampBurnt, kLampBurnt);
    case CheckKind::SwitchClosed:
      return switch_closed(state, part) == true;
    case CheckKind::SwitchOpen:
      return switch_closed(state, part) == false;
    case CheckKind::MotorTurning:
      return shows(state, part, PartFamily::Motor,
                   {PartShows::MotorClockwise, PartShows::MotorAnticlockwise});
    case CheckKind::MotorClockwise:
      return shows(state, part, PartFamily::Motor, {PartShows::MotorClockwise});
    case CheckKind::MotorAnticlockwise:
      return shows(state, part, PartFamily::Motor, {PartShows::MotorAnticlockwise});
    case CheckKind::BellRinging:
      return shows(state, part, PartFamily::Bell, {PartShows::BellRinging});
    case CheckKind::InSeries:
      return wired_in_series(state, part, check.other);
    case CheckKind::InParallel:
      return wired_in_parallel(state, part, check.other);
    case CheckKind::AtLeast:
      return count_of_kind(state, check.type_key) >= check.count;
  }
  return false;
}

// Whether the tool box's item that makes the kind of `type_key` made `part`
// (a two-range ammeter switched to one range is still the pupil's ammeter).
bool made_by_item_of(const ComponentRecord& part, std::string_view type_key) {
  const Kind item = tool_box_item(kind_of(current_type_key(type_key)));
  return item != Kind::None && tool_box_item(part.kind) == item;
}

// A computation with no view to draw.
class NoView final : public ComputeObserver {
 public:
  void clear_hint_box() override {}
  void render_experiment(RenderMode) override {}
};

}  // namespace

int count_of_kind(const GlobalState& state, std::string_view type_key) {
  const std::set<std::string> joined = parts_joined_to_source(state);
  return static_cast<int>(std::ranges::count_if(state.experiment_components, [&](const ComponentRecord& c) {
    return made_by_item_of(c, type_key) && joined.contains(c.name);
  }));
}

int count_of_kind_on_board(const GlobalState& state, std::string_view type_key) {
  return static_cast<int>(std::ranges::count_if(
      state.experiment_components, [&](const ComponentRecord& c) { return made_by_item_of(c, type_key); }));
}

void compute_unseen(GlobalState& state) {
  NoView view;
  compute_circuit(state, view);
}

void compute_unseen(GlobalState& state, RecomputeMemo& memo) {
  NoView view;
  compute_circuit(state, view, memo);
}

const ComponentRecord* find_part(const GlobalState& state, std::string_view name) {
  const std::size_t at = position_named(state.experiment_components, name);
  return at != 0 ? &state.experiment_components.at(at) : nullptr;
}

bool check_met(const GlobalState& state, const LessonCheck& check) {
  return met_for(state, check, check.part) &&
         std::ranges::all_of(check.more_parts,
                             [&](const std::string& part) { return met_for(state, check, part); });
}

std::vector<bool> tasks_met(const GlobalState& state, const std::vector<LessonTask>& tasks) {
  std::vector<bool> marks;
  marks.reserve(tasks.size());
  for (const LessonTask& task : tasks) marks.push_back(check_met(state, task.check));
  return marks;
}

const CheckKindRow* find_check_kind(std::string_view key) {
  for (const CheckKindRow& row : kCheckKinds)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace amp
