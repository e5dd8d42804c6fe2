#include "lesson/lesson_reach.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>

#include "compute/component_links.h"
#include "compute/compute_circuit.h"
#include "compute/loads.h"
#include "lesson/lesson_checks.h"
#include "lesson/lesson_editing.h"
#include "lesson/lesson_reach_values.h"
#include "lesson/meter_scales.h"
#include "lesson/source_sections.h"
#include "model/component_factory.h"
#include "model/file_values.h"
#include "model/hand_settings.h"
#include "model/lesson_changes.h"
#include "model/meter_kinds.h"
#include "model/multimeter_dial.h"
#include "model/needle_geometry.h"
#include "model/numbers.h"
#include "model/part_families.h"
#include "model/part_identity.h"
#include "model/part_values.h"
#include "model/terminals.h"

namespace amp {
namespace {

// Whether the locks leave open a gesture of the hand (model's kHandRows)
// on a part of `kind` that sets `what`.
bool hand_open(const LessonLocks& locks, Kind kind, HandSets what) {
  if (kind == Kind::None) return false;
  return std::ranges::any_of(kHandRows[kind_index(kind)].gestures, [&](const std::optional<LessonChange>& g) {
    return g && hand_sets(*g) == what && change_open(locks, *g);
  });
}

// One thing done to a copy of the board.
enum class Edit {
  Keep,    // the part as it is
  State,   // word 4 := state
  Join,    // joined at its posts by its link row's test (a short, no resistance, ideal)
  Delete,  // gone with its wires
  Probes,  // the multimeter's probes on the terminals `up` and `down`
  Burn,    // a lamp burnt out
};
struct Option {
  Edit edit = Edit::Keep;
  std::string part = {};
  int state = 0;
  LinkTest test = LinkTest::State;
  std::string up = {};
  std::string down = {};
};
// What one choice on an axis does: one option, or a row of switches thrown together.
using Choice = std::vector<Option>;
using Axis = std::vector<Choice>;

// What a check reads of a board: the named parts' states alone, what the
// computation leaves in them, how the parts are wired, or how many there are.
enum class Reads { State, Computed, Wiring, Count };
Reads reads(CheckKind kind) {
  switch (kind) {
    case CheckKind::Reading:
    case CheckKind::LampLit:
    case CheckKind::LampDark:
    case CheckKind::LampBurnt:
    case CheckKind::MotorTurning:
    case CheckKind::MotorClockwise:
    case CheckKind::MotorAnticlockwise:
    case CheckKind::BellRinging:
      return Reads::Computed;
    case CheckKind::SwitchClosed:
    case CheckKind::SwitchOpen:
      return Reads::State;
    case CheckKind::InSeries:
    case CheckKind::InParallel:
      break;
    case CheckKind::AtLeast:
      return Reads::Count;
  }
  return Reads::Wiring;
}

bool all_read(std::span<const LessonCheck> checks, Reads what) {
  return std::ranges::all_of(checks, [&](const LessonCheck& c) { return reads(c.kind) == what; });
}
bool any_read(std::span<const LessonCheck> checks, Reads what) {
  return std::ranges::any_of(checks, [&](const LessonCheck& c) { return reads(c.kind) == what; });
}

// The range of word 4 of a kind.
std::optional<WordRange> state_range(Kind kind) { return word_range(kind, Word::w4); }

// The states the hand gives a part: one of each link, and besides those
// each state `own` keeps (every state where the computation decides).
template <typename Own>
std::vector<int> hand_states(Kind kind, Own own) {
  const std::optional<WordRange> range = state_range(kind);
  std::vector<int> states;
  std::set<const LinkRow*> links;
  for (int s = static_cast<int>(range->lo); s <= static_cast<int>(range->hi); ++s)
    if (own(s) || links.insert(state_link_row(kind, s)).second) states.push_back(s);
  return states;
}

// The steps along which the hand sets a part's value: a box's or a bench's
// resistance, or a slider's states.
int value_steps(Kind kind) {
  if (const int steps = hand_resistance_steps(kind); steps > 0) return steps;
  const std::optional<WordRange> range = state_range(kind);
  return static_cast<int>(range->hi - range->lo);
}
void set_value_step(ComponentRecord& part, int step) {
  if (hand_resistance_steps(part.kind) > 0)
    set_hand_resistance(part, step);
  else
    part.word4 = static_cast<int>(state_range(part.kind)->lo) + step;
}

// The tests by which a change the locks leave open can join a part of
// `kind` at its posts: a short (its state below zero) by the right button or
// the panel, no resistance by the panel or the hand (where the kind's
// resistance holds 0), an ammeter made ideal by the panel.
std::vector<LinkTest> open_joins(const LessonLocks& locks, Kind kind) {
  std::vector<LinkTest> tests;
  const bool values = change_open(locks, LessonChange::Parameter);
  for (const LinkRow& row : link_rows()) {
    bool open = false;
    switch (row.test) {
      case LinkTest::State:
        open = row.kind == kind && row.first_state < 0 && (values || change_open(locks, LessonChange::Short));
        break;
      case LinkTest::ZeroResistance:
        open = row.kind == kind && holds_zero(kind, Word::w10) &&
               (values || hand_open(locks, kind, HandSets::Resistance));
        break;
      case LinkTest::IdealAmmeter:
        open = values && meter_role(kind) == MeterRole::Ammeter;
        break;
    }
    if (open && std::ranges::find(tests, row.test) == tests.end()) tests.push_back(row.test);
  }
  return tests;
}

// The terminal texts of a part: the ends of its halves for a rheostat or a
// double-throw switch, a binding post's one, two ends for the others.
std::vector<std::string> part_terminals(const ComponentRecord& part) {
  std::span<const std::string_view> marks = terminal_marks(part.kind);
  if (part.kind == Kind::BindingPost) marks = marks.first(1);
  std::vector<std::string> ends;
  for (const std::string_view mark : marks) ends.push_back(part.name + std::string(mark));
  return ends;
}

// Always the smallest value: a part added for the reasoning needs no zero error.
class LowestRandom final : public RandomSource {
 public:
  int uniform(int lo, int) override { return lo; }
};

// Adds a new part of `type_key` lying unwired, as the pupil may add one;
// false when the experiment holds one already of a kind it holds at most one of.
bool add_part(GlobalState& board, const TypeKeyRow* kind) {
  if (kind == nullptr) return false;
  if (kind->one_only && std::ranges::any_of(board.experiment_components,
                                            [&](const ComponentRecord& c) { return c.kind == kind->kind; }))
    return false;
  LowestRandom random;
  const int serial = board.experiment_counters.at(static_cast<std::size_t>(kind->counter_index)) + 1;
  board.experiment_counters.at(static_cast<std::size_t>(kind->counter_index)) = serial;
  board.experiment_components.push_back(
      create_component_record(board, random, kind->key, Board::Experiment, serial, 0, 0));
  if (kind->kind == Kind::Multimeter)
    board.multimeter_index = static_cast<int>(board.experiment_components.size());
  return true;
}

// Drops the wires `drop` accepts.
template <typename Drop>
void drop_wires(OneBased<WireRecord>& wires, Drop drop) {
  OneBased<WireRecord> kept;
  for (WireRecord& w : wires)
    if (!drop(w)) kept.push_back(std::move(w));
  wires = std::move(kept);
}

ComponentRecord* part_named(GlobalState& board, std::string_view name) {
  const std::size_t at = position_named(board.experiment_components, name);
  return at != 0 ? &board.experiment_components.at(at) : nullptr;
}

void apply(GlobalState& board, const Option& option) {
  ComponentRecord* part = part_named(board, option.part);
  switch (option.edit) {
    case Edit::Keep:
      return;
    case Edit::State:
      part->word4 = option.state;
      return;
    case Edit::Join:
      if (option.test == LinkTest::State) part->word4 = kLampShorted;
      if (option.test == LinkTest::ZeroResistance) part->resistance = 0.0;
      if (option.test == LinkTest::IdealAmmeter) part->ideal = Ideal::Yes;
      return;
    case Edit::Burn:
      part->word4 = kLampBurnt;
      return;
    case Edit::Probes: {
      drop_wires(board.experiment_wires, is_probe_wire);
      for (const auto& [probe, at] :
           {std::pair{kProbe1Terminal, option.up}, std::pair{kProbe2Terminal, option.down}}) {
        WireRecord w;
        w.end_a = probe;
        w.end_b = at;
        board.experiment_wires.push_back(w);
      }
      return;
    }
    case Edit::Delete: {
      const std::size_t at = position_named(board.experiment_components, option.part);
      const auto at_part = [&](std::string_view end) {
        const std::string_view element = component_view_of_terminal(end);
        return element == option.part || element == option.part + std::string(kHalfLeft) ||
               element == option.part + std::string(kHalfRight);
      };
      drop_wires(board.experiment_wires,
                 [&](const WireRecord& w) { return at_part(w.end_a) || at_part(w.end_b); });
      board.experiment_components.erase(at);
      if (board.multimeter_index == static_cast<int>(at))
        board.multimeter_index = 0;
      else if (board.multimeter_index > static_cast<int>(at))
        --board.multimeter_index;
      return;
    }
  }
}

// Whether the hand may set a state of `kind` that joins its posts, as it
// stands or by a change the locks leave open.
bool may_link(const ComponentRecord& part, const LessonLocks& locks) {
  if (!open_joins(locks, part.kind).empty()) return true;
  const bool by_hand = hand_open(locks, part.kind, HandSets::State);
  const bool ideal = reads_as_ideal_ammeter(part);
  for (const LinkRow& row : link_rows()) {
    if (row.test == LinkTest::IdealAmmeter ? ideal : row.kind == part.kind && link_matches(row, part, ideal))
      return true;
    if (row.kind == part.kind && row.test == LinkTest::State && by_hand) {
      const std::optional<WordRange> range = state_range(part.kind);
      if (range && row.last_state >= range->lo && row.first_state <= range->hi) return true;
    }
  }
  return false;
}

// The parts whose changes can make a difference to the checks; nothing for
// every part. A state check reads its own parts; the computation's values
// in one section between the source's posts do not follow another's.
std::optional<std::set<std::string>> parts_that_matter(const GlobalState& board, const LessonLocks& locks,
                                                       std::span<const LessonCheck> checks,
                                                       const std::vector<std::string>& named) {
  if (all_read(checks, Reads::State)) return std::set<std::string>(named.begin(), named.end());
  if (any_read(checks, Reads::Wiring) || any_read(checks, Reads::Count)) return std::nullopt;
  const std::optional<std::vector<int>> sections =
      source_sections(board, [&](const ComponentRecord& part) { return may_link(part, locks); });
  if (!sections) return std::nullopt;
  const OneBased<ComponentRecord>& parts = board.experiment_components;
  std::set<int> named_sections;
  for (std::size_t p = 1; p <= parts.size(); ++p)
    if (std::ranges::find(named, parts.at(p).name) != named.end()) named_sections.insert((*sections)[p - 1]);
  std::set<std::string> matter;
  for (std::size_t p = 1; p <= parts.size(); ++p)
    if (named_sections.contains((*sections)[p - 1])) matter.insert(parts.at(p).name);
  return matter;
}

// Whether a check can be searched along a value the hand sets: it reads one
// meter, which follows the value monotonically, or the state of one lamp,
// bell or motor, which the voltage across it sets, which follows the value
// so too (check_side), or states alone.
bool searchable(const LessonCheck& check) {
  return (reads(check.kind) == Reads::Computed && check.more_parts.empty()) ||
         reads(check.kind) == Reads::State;
}

// Whether a lamp, bell or motor check is met only where its part's voltage
// lies between two sizes, or below one: along a value whose voltage turns
// round it is met on a stretch that need not reach either end, which the
// search tells only where the voltage keeps one direction (the lamp lit or
// dark). The others are met where the voltage passes a size one way round
// or either (burnt, ringing, turning), on stretches that reach an end.
bool met_between_sizes(CheckKind kind) { return kind == CheckKind::LampLit || kind == CheckKind::LampDark; }

// The kinds of reading the checks ask of the part named `meter`.
std::set<MultimeterKind> dials_read(std::span<const LessonCheck> checks, const std::string& meter) {
  std::set<MultimeterKind> dials;
  for (const LessonCheck& check : checks)
    if (check.kind == CheckKind::Reading &&
        (check.part == meter || std::ranges::find(check.more_parts, meter) != check.more_parts.end()))
      dials.insert(check.dial);
  return dials;
}

// Whether a slider's coil has an end on no wire: only the half between the
// slider and the other end then carries a current, and a reading follows
// the slider monotonically.
bool one_half_wired(const GlobalState& board, const ComponentRecord& part) {
  const std::vector<std::string> ends = part_terminals(part);
  return std::ranges::any_of(std::array{ends.front(), ends.back()}, [&](const std::string& end) {
    return std::ranges::none_of(board.experiment_wires,
                                [&](const WireRecord& w) { return w.end_a == end || w.end_b == end; });
  });
}

// What a search tells of checks: whether some board meets them all, or why
// it cannot tell.
struct Told {
  std::optional<bool> met;
  ReachUndecided why = ReachUndecided::TooManyBoards;
  static Told cannot(ReachUndecided why) { return {std::nullopt, why}; }
  // Nothing more to try: met, or no telling.
  bool settled() const { return met != false; }
};

// The board and what the locks leave a pupil to try on it.
struct OpenBoard {
  GlobalState board;
  std::vector<Axis> axes;
  std::optional<std::set<std::string>> matter;  // the parts tried; nothing for all
  // The parts whose values the hand sets, each searched by its ends and halving.
  std::vector<std::string> valued;
  // The values the panel sets, free for a task the computation decides, are
  // left as they stand: a board that meets the checks is one the pupil
  // makes, but none meeting them tells nothing of the values not tried.
  bool values_free = false;
  bool matters(const std::string& part) const { return !matter || matter->contains(part); }
};

// What the locks leave open on the board for the checks; nothing where that
// cannot be tried out, with what is told instead in `instead`: with the
// wires free the pupil joins the parts at will, which no search of the
// board's settings follows, and the checks are taken as met.
std::optional<OpenBoard> open_board(const GlobalState& state, const LessonLocks& locks,
                                    std::span<const LessonCheck> checks, Told& instead) {
  const bool states_only = all_read(checks, Reads::State);
  if (change_open(locks, LessonChange::Wire) && !states_only) {
    instead = {true};
    return std::nullopt;
  }
  const bool by_computing = any_read(checks, Reads::Computed);
  OpenBoard open{state, {}, {}, {}};
  open.values_free = by_computing && change_open(locks, LessonChange::Parameter);
  GlobalState& board = open.board;
  const bool adding = change_open(locks, LessonChange::AddPart);
  // A part the pupil adds lies unwired: only the multimeter's probes can join
  // one, to be counted.
  for (const LessonCheck& check : checks)
    if (adding && check.kind == CheckKind::AtLeast)
      add_part(board, find_type_key(current_type_key(check.type_key)));
  if (adding) add_part(board, &kTypeKeys[kind_index(Kind::Multimeter)]);
  ComponentRecord* multimeter =
      board.multimeter_index != 0
          ? &board.experiment_components.at(static_cast<std::size_t>(board.multimeter_index))
          : nullptr;
  const bool probes =
      multimeter != nullptr && !states_only && hand_open(locks, multimeter->kind, HandSets::Probes);
  // The multimeter is read as the pupil reads it, its needle and its
  // ohm-adjust knob on their marks.
  if (multimeter != nullptr && hand_open(locks, multimeter->kind, HandSets::NeedleZero)) {
    multimeter->word8 = kMultimeterRest;
    multimeter->resistance = kOhmKnobAdjusted;
  }
  std::vector<std::string> named;
  for (const LessonCheck& check : checks)
    for (std::string& part : parts_named(check)) named.push_back(std::move(part));
  // Probes that go anywhere join every section's readings to the others'.
  if (!(probes && by_computing)) open.matter = parts_that_matter(board, locks, checks, named);
  const bool counts_only = all_read(checks, Reads::Count);
  const bool wiring_only = all_read(checks, Reads::Wiring);
  // A value searched along its steps for one reading, or for several with no other value searched.
  const bool along_values = by_computing && std::ranges::all_of(checks, searchable);
  const auto may_search = [&] { return along_values && (checks.size() == 1 || open.valued.empty()); };
  const auto is_named = [&](const ComponentRecord& part) {
    return std::ranges::find(named, part.name) != named.end();
  };
  // The states the hand gives a part. The multimeter's ranges of a kind
  // that leave the circuit as it is: one of each kind a check reads stands
  // for all of them (check_side reads it on each); each resistance range
  // drives a current of its own.
  const auto states_of = [&](const ComponentRecord& part) {
    std::set<MultimeterKind> dials = dials_read(checks, part.name);
    return hand_states(part.kind, [&](int s) {
      const MultimeterKind kind = multimeter_selector(s).kind;
      return by_computing &&
             (part.kind != Kind::Multimeter || kind == MultimeterKind::Resistance || dials.erase(kind) > 0);
    });
  };
  // Switches in a row with nothing else between them act as one: all closed, or not.
  const auto in_row = [&](const ComponentRecord& part) {
    return !probes && !counts_only && open.matters(part.name) && !is_named(part) &&
           part_terminals(part).size() == 2 && hand_open(locks, part.kind, HandSets::State) &&
           open_joins(locks, part.kind).empty() && !change_open(locks, LessonChange::DeletePart);
  };
  std::set<std::string> in_rows;
  for (const std::vector<std::size_t>& row : parts_in_rows(board, in_row)) {
    Choice closed, opened;
    for (const std::size_t p : row) {
      const ComponentRecord& part = board.experiment_components.at(p);
      in_rows.insert(part.name);
      const std::vector<int> states = states_of(part);
      const auto first = [&](bool links) {
        return std::ranges::find_if(
            states, [&](int s) { return (state_link_row(part.kind, s) != nullptr) == links; });
      };
      if (const auto s = first(true); s != states.end()) closed.push_back({Edit::State, part.name, *s});
      if (const auto s = first(false); s != states.end()) opened.push_back({Edit::State, part.name, *s});
    }
    Axis axis;
    for (Choice* choice : {&closed, &opened})
      if (choice->size() == row.size()) axis.push_back(std::move(*choice));
    if (!axis.empty()) open.axes.push_back(std::move(axis));
  }
  const bool with_selector = probes && by_computing && hand_open(locks, multimeter->kind, HandSets::State);
  std::vector<std::string> terminals;
  for (const ComponentRecord& part : board.experiment_components) {
    if (part.kind != Kind::Multimeter)
      for (std::string& end : part_terminals(part)) terminals.push_back(std::move(end));
    // A count goes by the wires alone; the named parts count as wired whatever their state.
    // Deleting never joins more parts.
    if (counts_only || (wiring_only && is_named(part)) || !open.matters(part.name) ||
        in_rows.contains(part.name))
      continue;
    if (hand_open(locks, part.kind, HandSets::State) && !(with_selector && &part == multimeter)) {
      if (hand_takes(part.kind, LessonChange::Slider) && !probes && one_half_wired(board, part) &&
          may_search()) {
        open.valued.push_back(part.name);
      } else {
        Axis axis;
        for (const int s : states_of(part)) axis.push_back({{Edit::State, part.name, s}});
        open.axes.push_back(std::move(axis));
      }
    }
    std::vector<LinkTest> joins = open_joins(locks, part.kind);
    if (!joins.empty() && by_computing && !open.values_free) {
      // With the values locked only the hand joins a part's posts, by a
      // value between none and its highest: searched along its steps.
      if (!may_search() || !hand_open(locks, part.kind, HandSets::Resistance)) {
        instead = Told::cannot(ReachUndecided::AlongValue);
        return std::nullopt;
      }
      open.valued.push_back(part.name);
      joins.clear();
    }
    Axis changes{{{Edit::Keep, part.name}}};
    for (const LinkTest test : joins) changes.push_back({{Edit::Join, part.name, 0, test}});
    if (!is_named(part) && change_open(locks, LessonChange::DeletePart))
      changes.push_back({{Edit::Delete, part.name}});
    if (changes.size() > 1) open.axes.push_back(std::move(changes));
  }
  if (probes) {
    const std::set<MultimeterKind> dials = dials_read(checks, multimeter->name);
    const std::vector<std::string> posts = one_terminal_per_net(board, terminals);
    Axis axis;
    // With `at`, the probes as they lie, both on one post, and on any two
    // posts, both ways round for `both_ways`.
    const auto on_posts = [&](const Choice& at, bool both_ways) {
      axis.push_back(at);
      const auto put = [&](const std::string& up, const std::string& down) {
        Choice choice = at;
        choice.push_back({Edit::Probes, {}, 0, LinkTest::State, up, down});
        axis.push_back(std::move(choice));
      };
      if (!posts.empty()) put(posts.front(), posts.front());
      for (std::size_t a = 0; a < posts.size(); ++a)
        for (std::size_t b = a + 1; b < posts.size(); ++b) {
          put(posts[a], posts[b]);
          if (both_ways) put(posts[b], posts[a]);
        }
    };
    if (!with_selector) on_posts({}, !dials.empty() || by_computing);
    // The selector and the probes tried as one: the probes go anywhere only
    // where they change the circuit or are read. A position measuring
    // nothing or a voltage no check reads leaves them out of it; a current
    // range joins them (one way round); a resistance range drives its
    // battery's current through them (both ways round, as a range a check
    // reads is read).
    for (const int s : with_selector ? states_of(*multimeter) : std::vector<int>{}) {
      const MultimeterKind kind = multimeter_selector(s).kind;
      const Choice at{{Edit::State, multimeter->name, s}};
      if (kind == MultimeterKind::None || (kind == MultimeterKind::Voltage && !dials.contains(kind)))
        axis.push_back(at);
      else
        on_posts(at, kind == MultimeterKind::Resistance || dials.contains(kind));
    }
    open.axes.push_back(std::move(axis));
  }
  return open;
}

// How many boards the axes make; past `most`, most + 1.
std::size_t boards(const std::vector<Axis>& axes, std::size_t most) {
  std::size_t count = 1;
  for (const Axis& axis : axes) {
    if (count > most / axis.size()) return most + 1;
    count *= axis.size();
  }
  return count;
}

// Puts the experiment of `from` (its parts, wires and multimeter) on `to`,
// whose other records stay as they are.
void take_experiment(GlobalState& to, const GlobalState& from) {
  to.experiment_components = from.experiment_components;
  to.experiment_wires = from.experiment_wires;
  to.multimeter_index = from.multimeter_index;
}

// Where a lamp, bell or motor check stands where it is not met, by the size
// of its part's voltage: below the sizes that light a lamp, burn it, ring a
// bell or turn a motor (the way asked, its voltage the other way round
// counted as below), or above those that keep a lamp dark or lit.
Side load_side(const GlobalState& board, const LessonCheck& check) {
  switch (check.kind) {
    case CheckKind::LampLit: {
      const ComponentRecord* lamp = find_part(board, check.part);
      return lamp != nullptr && lamp->word4 == kLampBurnt ? Side::Above : Side::Below;
    }
    case CheckKind::LampDark:
      return Side::Above;
    case CheckKind::LampBurnt:
    case CheckKind::MotorTurning:
    case CheckKind::MotorClockwise:
    case CheckKind::MotorAnticlockwise:
    case CheckKind::BellRinging:
      return Side::Below;
    case CheckKind::Reading:
    case CheckKind::SwitchClosed:
    case CheckKind::SwitchOpen:
    case CheckKind::InSeries:
    case CheckKind::InParallel:
    case CheckKind::AtLeast:
      break;
  }
  return Side::None;
}

Side side_as_shown(const GlobalState& board, const LessonCheck& check) {
  if (check_met(board, check)) return Side::Met;
  if (check.kind != CheckKind::Reading) return load_side(board, check);
  const std::optional<double> value =
      check.kind == CheckKind::Reading ? reading_in_order(board, check.part, check.dial) : std::nullopt;
  if (!value) return Side::None;
  const std::optional<ReadingSpan> span = reading_span(board, check.part, check.dial);
  return *value < (span ? std::max(check.low, span->low) : check.low) ? Side::Below : Side::Above;
}

// Whether the multimeter's ranges measuring `kind` all leave the circuit
// as it is, so that one computed board shows what each of them reads: a
// voltage range lies across the probes as an ideal voltmeter, a current
// range joins them; each resistance range drives its own battery's current
// through what the probes touch.
bool ranges_alike(MultimeterKind kind) {
  return kind == MultimeterKind::Voltage || kind == MultimeterKind::Current;
}

// The check's side, the multimeter read on every range of what the check
// reads where its selector stands on one whose ranges are alike: met on any
// of them, or else below where any range shows it below (a range it passes
// the end of shows it above however low it lies on a wider one), or above.
Side check_side(GlobalState& board, const LessonCheck& check) {
  ComponentRecord* meter = check.kind == CheckKind::Reading ? part_named(board, check.part) : nullptr;
  if (meter == nullptr || meter->kind != Kind::Multimeter ||
      multimeter_selector(meter->word4).kind != check.dial || !ranges_alike(check.dial))
    return side_as_shown(board, check);
  const int selector = meter->word4;
  std::set<Side> shown;
  for (int s = 1; s <= static_cast<int>(kMultimeterSelector.size()); ++s)
    if (multimeter_selector(s).kind == check.dial) {
      meter->word4 = s;
      shown.insert(side_as_shown(board, check));
    }
  meter->word4 = selector;
  for (const Side side : {Side::Met, Side::Below, Side::Above})
    if (shown.contains(side)) return side;
  return Side::None;
}

// For each board tried, which of the checks it missed.
using Missed = std::vector<std::vector<bool>>;

// One setting of the axes tried, with the values the hand sets searched
// along their steps (lesson_reach_values.h): each board computed from the
// setting afresh, taken from `budget`, the lamps that burn put in `burnt`.
class SettingSearch {
 public:
  SettingSearch(const OpenBoard& open, std::span<const LessonCheck> checks, std::size_t& budget,
                std::set<std::string>& burnt, Missed* missed)
      : open_(open), checks_(checks), budget_(budget), burnt_(burnt), missed_(missed), board_(open.board) {
    for (const std::string& part : open.valued)
      tops_.push_back(value_steps(find_part(open.board, part)->kind));
  }

  // Whether the setting meets every check at once, or why it cannot be told.
  Told met(const GlobalState& setting) {
    setting_ = &setting;
    sides_.clear();
    signs_.clear();
    why_.reset();
    const std::optional<bool> met = met_along_values();
    // Where no board was left untold, the order along the values broke.
    return met ? Told{met} : Told::cannot(why_.value_or(ReachUndecided::AlongValue));
  }

 private:
  std::optional<bool> met_along_values() {
    if (tops_.empty()) return met_at_one_of({{}});
    const SidesAt sides = [this](const std::vector<int>& point) { return sides_at(point); };
    if (checks_.size() == 1) return met_between(tops_, sides);
    const std::optional<std::vector<int>> steps =
        steps_standing_for_all(tops_.front(), checks_.size(), sides);
    if (!steps) return std::nullopt;
    std::vector<std::vector<int>> points;
    for (const int step : *steps) points.push_back({step});
    return met_at_one_of(points);
  }

  // Whether one of the points meets every check, the checks each missed
  // put in `missed_`.
  std::optional<bool> met_at_one_of(const std::vector<std::vector<int>>& points) {
    for (const std::vector<int>& point : points) {
      const std::optional<std::vector<Side>> sides = sides_at(point);
      if (!sides) return std::nullopt;
      std::vector<bool> missing;
      for (const Side side : *sides) missing.push_back(side != Side::Met);
      if (std::ranges::none_of(missing, [](bool m) { return m; })) return true;
      if (missed_ != nullptr) missed_->push_back(std::move(missing));
    }
    return false;
  }

  // The checks' sides on the setting with the values at `point`, each point
  // computed once; nothing where the boards ran out or, along a value, a
  // lamp whole in the setting burns (it breaks the circuit there, and with
  // it the order the search goes by, but for the one lamp a check alone
  // asks after, whose voltage still orders it), or the voltage of a part
  // a check asks to lie between two sizes turns round.
  std::optional<std::vector<Side>> sides_at(const std::vector<int>& point) {
    if (const auto known = sides_.find(point); known != sides_.end()) return known->second;
    std::optional<std::vector<Side>> sides;
    if (budget_ == 0) why_ = why_.value_or(ReachUndecided::TooManyBoards);
    if (budget_ > 0) {
      --budget_;
      take_experiment(board_, *setting_);
      // A part deleted in the setting has no value to set.
      for (std::size_t v = 0; v < point.size(); ++v)
        if (ComponentRecord* part = part_named(board_, open_.valued[v]); part != nullptr)
          set_value_step(*part, point[v]);
      if (any_read(checks_, Reads::Computed)) compute_unseen(board_, memo_);
      if (burns() && !point.empty()) {
        why_ = why_.value_or(ReachUndecided::LampBurnsAlongValue);
      } else if (!point.empty() && turns_round()) {
        why_ = why_.value_or(ReachUndecided::AlongValue);
      } else {
        sides.emplace();
        for (const LessonCheck& check : checks_) sides->push_back(check_side(board_, check));
      }
    }
    sides_.emplace(point, sides);
    return sides;
  }

  // Whether a lamp whole in the setting, other than the one lamp a check
  // alone asks after, burnt on the board computed; each lamp burnt that
  // matters is put in `burnt_`.
  bool burns() {
    const bool alone =
        checks_.size() == 1 && part_family(kind_named(checks_.front().part)) == PartFamily::Lamp;
    bool burns = false;
    for (std::size_t p = 1; p <= board_.experiment_components.size(); ++p) {
      const ComponentRecord& part = board_.experiment_components.at(p);
      if (part_family(part.kind) != PartFamily::Lamp || part.word4 != kLampBurnt) continue;
      burns = burns || (setting_->experiment_components.at(p).word4 != kLampBurnt &&
                        !(alone && part.name == checks_.front().part));
      if (open_.matters(part.name)) burnt_.insert(part.name);
    }
    return burns;
  }

  Kind kind_named(const std::string& name) const {
    const ComponentRecord* part = find_part(board_, name);
    return part != nullptr ? part->kind : Kind::None;
  }

  // Whether the voltage across the part of a check met between two sizes
  // has turned round since a board before it of the setting.
  bool turns_round() {
    bool turns = false;
    for (const LessonCheck& check : checks_) {
      if (!met_between_sizes(check.kind)) continue;
      const auto result = std::ranges::find(memo_.results, check.part, &ElementResult::name);
      if (result == memo_.results.end()) continue;
      const double volts = result->potential_up - result->potential_down;
      if (approx_zero(volts)) continue;
      const int way = volts > 0 ? 1 : -1;
      turns = turns || signs_.try_emplace(check.part, way).first->second != way;
    }
    return turns;
  }

  const OpenBoard& open_;
  std::span<const LessonCheck> checks_;
  std::size_t& budget_;
  std::set<std::string>& burnt_;
  Missed* missed_;
  std::vector<int> tops_;  // the last step of each valued part
  GlobalState board_;
  const GlobalState* setting_ = nullptr;
  std::map<std::vector<int>, std::optional<std::vector<Side>>> sides_;
  std::map<std::string, int> signs_;   // the way round the voltage of a part checked between two sizes lies
  RecomputeMemo memo_;                 // kept from one board to the next, which differ mostly in values
  std::optional<ReachUndecided> why_;  // why a board's sides went untold, the first reason
};

// The setting numbered `number` of the axes put on `setting`, each axis a
// digit, the first the lowest; parts deleted last.
void put_setting(GlobalState& setting, const OpenBoard& open, std::size_t number) {
  take_experiment(setting, open.board);
  std::vector<const Option*> deletes;
  for (const Axis& axis : open.axes) {
    for (const Option& option : axis[number % axis.size()])
      if (option.edit == Edit::Delete)
        deletes.push_back(&option);
      else
        apply(setting, option);
    number /= axis.size();
  }
  for (const Option* option : deletes) apply(setting, *option);
}

// Whether some board the axes make meets every check; untold when the
// boards tried, taken from `budget`, run past it before one does. Lamps that burn on a board are put in
// `burnt`, and the checks each board missed in `missed` where it is given.
Told met_on_some_board(const OpenBoard& open, std::span<const LessonCheck> checks, std::size_t& budget,
                       std::set<std::string>& burnt, Missed* missed) {
  // More settings than the budget are tried the first few only, for a board
  // that meets the checks, which is one the pupil makes.
  const std::size_t count = boards(open.axes, budget);
  if (count > budget) {
    std::size_t few = std::min(budget, kMostBoardsTriedPastTheBudget);
    SettingSearch search(open, checks, few, burnt, nullptr);
    GlobalState setting = open.board;
    for (std::size_t number = 0; number < count; ++number) {
      put_setting(setting, open, number);
      const Told met = search.met(setting);
      if (met.met == true) return met;
      if (!met.met) break;
    }
    return Told::cannot(ReachUndecided::TooManyBoards);
  }
  SettingSearch search(open, checks, budget, burnt, missed);
  GlobalState setting = open.board;
  for (std::size_t number = 0; number < count; ++number) {
    put_setting(setting, open, number);
    const Told met = search.met(setting);
    if (met.settled()) return met;
  }
  return {false};
}

// Whether some board the locks leave meets every check at once, or why
// that cannot be told within `most` boards. The checks each board missed
// are put in `missed` where it is given.
Told met_on_some_board(const GlobalState& state, const LessonLocks& locks,
                       std::span<const LessonCheck> checks, Missed* missed = nullptr,
                       std::size_t most = kMostBoardsTried) {
  Told instead;
  std::optional<OpenBoard> open = open_board(state, locks, checks, instead);
  if (!open) return instead;
  std::size_t budget = most;
  // A lamp that burns in one setting stays burnt in every later one: try
  // again with it burnt or not until no other lamp burns.
  std::set<std::string> tried;
  for (;;) {
    std::set<std::string> burnt;
    const Told met = met_on_some_board(*open, checks, budget, burnt, missed);
    if (met.settled()) return met;
    bool more = false;
    for (const std::string& lamp : burnt)
      if (tried.insert(lamp).second) {
        more = true;
        open->axes.push_back({{{Edit::Keep, lamp}}, {{Edit::Burn, lamp}}});
      }
    if (!more) return open->values_free ? Told::cannot(ReachUndecided::ParametersFree) : Told{false};
  }
}

// Whether the check names a part no longer there: the reach says nothing of
// it, which is told of apart.
bool names_a_part_gone(const GlobalState& state, const LessonCheck& check) {
  const std::vector<std::string> named = parts_named(check);
  return std::ranges::any_of(
      named, [&](const std::string& name) { return !name.empty() && !find_part(state, name); });
}

// Whether some board the locks leave meets the check, or why that cannot be told.
Told met_somewhere(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check) {
  // With the wires free the pupil joins what the board holds, and only adds more where parts are free.
  if (check.kind == CheckKind::AtLeast && change_open(locks, LessonChange::Wire))
    return {change_open(locks, LessonChange::AddPart) ||
            count_of_kind_on_board(state, check.type_key) >= check.count};
  return met_on_some_board(state, locks, std::span(&check, 1));
}

}  // namespace

bool task_out_of_reach(const GlobalState& state, const LessonLocks& locks, const LessonCheck& check) {
  return !names_a_part_gone(state, check) && met_somewhere(state, locks, check).met == false;
}

namespace {

// The columns of `columns` narrowed, the later dropped first, to those each
// of which every board recorded in `missed` needs to miss one of them: no
// board meets them all, and the others can all be met without each.
std::vector<std::size_t> narrowed(const Missed& missed, std::vector<std::size_t> columns) {
  for (std::size_t i = columns.size(); i-- > 0;) {
    std::vector<std::size_t> without = columns;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
    if (std::ranges::all_of(missed, [&](const std::vector<bool>& missing) {
          return std::ranges::any_of(without, [&](std::size_t c) { return missing[c]; });
        }))
      columns = std::move(without);
  }
  return columns;
}

// Whether some board recorded in `missed` meets every check of `columns`.
bool met_together(const Missed& missed, const std::vector<std::size_t>& columns) {
  return std::ranges::any_of(missed, [&](const std::vector<bool>& missing) {
    return std::ranges::none_of(columns, [&](std::size_t c) { return missing[c]; });
  });
}

}  // namespace

TasksReach tasks_reach(const GlobalState& state, const LessonLocks& locks,
                       const std::vector<LessonTask>& tasks) {
  TasksReach reach;
  std::vector<const LessonTask*> searched;
  std::vector<LessonCheck> checks;
  for (const LessonTask& task : tasks)
    if (!names_a_part_gone(state, task.check)) {
      searched.push_back(&task);
      checks.push_back(task.check);
    }
  // All the tasks searched at once first: the boards each task's own search
  // would try are among theirs, so that where all are tried, what each board
  // missed tells of every task alone and of them together, in one search.
  // (With the wires free a count is told apart from the others.)
  Missed missed;
  const Told all = checks.size() > 1 && !change_open(locks, LessonChange::Wire)
                       ? met_on_some_board(state, locks, checks, &missed)
                       : Told::cannot(ReachUndecided::TooManyBoards);
  if (all.met == true) return reach;
  std::vector<std::size_t> apart;  // the tasks each met on some board, by their place in `checks`
  if (all.met == false) {
    for (std::size_t c = 0; c < checks.size(); ++c)
      if (met_together(missed, {c}))
        apart.push_back(c);
      else
        reach.out_of_reach.push_back(searched[c]->text);
  } else {
    // Each task alone, and those each met on some board together.
    for (std::size_t c = 0; c < checks.size(); ++c) {
      const Told told = met_somewhere(state, locks, checks[c]);
      if (told.met == false) reach.out_of_reach.push_back(searched[c]->text);
      if (told.met == true) apart.push_back(c);
      if (!told.met) reach.undecided.push_back({searched[c]->text, told.why});
    }
    if (apart.size() < 2) return reach;
    std::vector<LessonCheck> met_alone;
    for (const std::size_t c : apart) met_alone.push_back(checks[c]);
    Missed together_missed;
    const Told together =
        met_on_some_board(state, locks, met_alone, &together_missed, kMostBoardsTriedTogether);
    if (!together.met)
      for (const std::size_t c : apart)
        reach.undecided.push_back({searched[c]->text, ReachUndecided::Together});
    if (together.met != false) return reach;
    // Each board's record put in the places of `checks`.
    missed.clear();
    for (const std::vector<bool>& missing : together_missed) {
      std::vector<bool>& record = missed.emplace_back(checks.size(), true);
      for (std::size_t i = 0; i < apart.size(); ++i) record[apart[i]] = missing[i];
    }
  }
  if (apart.size() < 2 || met_together(missed, apart)) return reach;
  for (const std::size_t c : narrowed(missed, apart)) reach.never_together.push_back(searched[c]->text);
  return reach;
}

}  // namespace amp
