#include "model/board_edits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "model/circuit_text.h"
#include "model/component_words.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// Saved words that the program writes and the user never does: what the
// computation decides (a lamp's brightness, a bell ringing, a motor's speed
// and direction, a diode conducting, a warm lamp's resistance), what it
// settles for the drawing (a needle's angle) and what the animation advances
// (a motor's tick count and picture). Each follows from the rest of the
// records and the settings, so records that differ only in them look the
// same once the circuit is computed again: no edit, and nothing to undo. A
// word counts as derived while its value lies in [low, high]; a lamp's
// shorted and burnt states lie outside, as the user sets them.
struct DerivedWord {
  Kind kind;
  Word word;
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
};
constexpr DerivedWord kDerivedWords[] = {
    {Kind::Galvanometer, Word::w16},
    {Kind::Ammeter, Word::w16},
    {Kind::Voltmeter, Word::w16},
    {Kind::TwoRangeAmmeter, Word::w16},
    {Kind::TwoRangeVoltmeter, Word::w16},
    {Kind::Multimeter, Word::w16},
    {Kind::Lamp, Word::w4, 1, 4},
    {Kind::TemperatureLamp, Word::w4, 1, 4},
    {Kind::TemperatureLamp, Word::w10},
    {Kind::Bell, Word::w4},
    {Kind::Diode, Word::w4},
    {Kind::Motor, Word::w4},
    {Kind::Motor, Word::w5},
    {Kind::Motor, Word::w8},
    {Kind::Motor, Word::w19},
};
// The kinds whose every word is the user's or the file's.
static_assert(rows_name_every_kind(kDerivedWords,
                                   {Kind::PowerSource, Kind::Switch, Kind::Resistor, Kind::Rheostat,
                                    Kind::ResistanceBox, Kind::DoubleThrowSwitch, Kind::BindingPost,
                                    Kind::TestBench, Kind::Flask}));

// Calls visit(row) for each derived word that part c holds now.
template <typename Visit>
void for_each_derived_word(const ComponentRecord& c, Visit visit) {
  const Kind kind = c.kind;
  for (const DerivedWord& row : kDerivedWords) {
    const double value = word_value(c, row.word);
    if (row.kind == kind && value >= row.low && value <= row.high) visit(row);
  }
}

// The part with its derived words at 0.
ComponentRecord without_derived_words(const ComponentRecord& c) {
  ComponentRecord part = c;
  for_each_derived_word(c, [&](const DerivedWord& row) { set_word(part, row.word, 0.0); });
  return part;
}

// A part as an edit sees it: without what the computation and the
// animation write into it.
ComponentRecord steady(const ComponentRecord& c) {
  ComponentRecord part = without_derived_words(c);
  part.current = part.voltage = part.multimeter_reading = 0.0;
  part.in_circuit = 0;
  return part;
}

// Whether two records compare equal only where their texts are the same: 0
// and -0 compare equal but are written apart.
bool same_signs(const ComponentRecord& a, const ComponentRecord& b) {
  for (const double ComponentRecord::*real :
       {&ComponentRecord::word8, &ComponentRecord::resistance, &ComponentRecord::word12,
        &ComponentRecord::word14, &ComponentRecord::word16, &ComponentRecord::current,
        &ComponentRecord::voltage, &ComponentRecord::multimeter_reading})
    if (std::signbit(a.*real) != std::signbit(b.*real)) return false;
  return true;
}
template <typename Record>
bool same_signs(const Record&, const Record&) {
  return true;  // no reals
}

template <typename Record>
bool same_record_text(const Record& a, const Record& b) {
  return (a == b && same_signs(a, b)) || record_text(a) == record_text(b);
}

// A part of the experiment as its edit text writes it: without its derived
// words. Most parts after a computation differ only in what it wrote.
bool same_part_text(const ComponentRecord& a, const ComponentRecord& b) {
  if (a == b && same_signs(a, b)) return true;
  const ComponentRecord steady_a = steady(a), steady_b = steady(b);
  return (steady_a == steady_b && same_signs(steady_a, steady_b)) ||
         record_text(without_derived_words(a)) == record_text(without_derived_words(b));
}

// Lists of as many records each written alike; `same_part` compares parts.
// Every record of a text ends with its kind's separator and "‖", which no
// field holds: texts with as many records of each kind are the same only
// when record after record is.
template <typename Records, typename SamePart>
bool same_lists(const Records& a, const Records& b, SamePart same_part) {
  const auto same_list = [&](const auto& list_a, const auto& list_b) {
    if (list_a.size() != list_b.size()) return false;
    for (std::size_t i = 1; i <= list_a.size(); ++i) {
      if constexpr (std::is_same_v<std::decay_t<decltype(list_a.at(i))>, ComponentRecord>) {
        if (!same_part(list_a.at(i), list_b.at(i))) return false;
      } else if (!same_record_text(list_a.at(i), list_b.at(i))) {
        return false;
      }
    }
    return true;
  };
  return std::apply([&](auto... list) { return (same_list(a.*list, b.*list) && ...); },
                    SharedRecordLists<Records>::lists);
}

// A board's parts by name, the first of each name.
class PartsByName {
 public:
  explicit PartsByName(const OneBased<ComponentRecord>& parts) {
    for (const ComponentRecord& part : parts) named_.emplace(part.name, &part);
  }
  const ComponentRecord* find(const std::string& name) const {
    const auto found = named_.find(name);
    return found != named_.end() ? found->second : nullptr;
  }

 private:
  std::unordered_map<std::string_view, const ComponentRecord*> named_;
};

// The records of a board that an action changes, as describe_edit compares them.
struct RecordLists {
  const OneBased<ComponentRecord>& components;
  const OneBased<WireRecord>& wires;
  const OneBased<AnnotationRecord>& annotations;
  const OneBased<ArrowRecord>& arrows;
  int selected;  // the selected part, 0 none
  PartsByName parts;
};

// How the other kinds of record are named when a list grew, shrank or changed.
struct ListNames {
  const char* added;
  const char* removed;
  const char* changed;
};
constexpr std::array<ListNames, 3> kListNames = {{
    {AMP_TEXT("Edit", "连接导线"), AMP_TEXT("Edit", "删除导线"), AMP_TEXT("Edit", "修改导线")},
    {AMP_TEXT("Edit", "添加注释"), AMP_TEXT("Edit", "删除注释"), AMP_TEXT("Edit", "修改注释")},
    {AMP_TEXT("Edit", "画箭头"), AMP_TEXT("Edit", "删除箭头"), AMP_TEXT("Edit", "修改箭头")},
}};

template <typename Record>
const char* list_change(const OneBased<Record>& before, const OneBased<Record>& after,
                        const ListNames& names) {
  if (after.size() > before.size()) return names.added;
  if (after.size() < before.size()) return names.removed;
  return before == after ? nullptr : names.changed;
}

// An action on a part, in the language shown: %1 is the part's name or title.
std::string named_action(const char* action, const ComponentRecord& part, PartNaming naming) {
  return with_args(
      ui_text("Edit", action),
      {naming == PartNaming::Title ? shown_part_title(part) : shown_part_name(part.name, part.kind)});
}

// The first part placed or deleted; "" when none.
std::string part_placed_or_deleted(const RecordLists& before, const RecordLists& after, PartNaming naming) {
  for (const ComponentRecord& part : after.components)
    if (before.parts.find(part.name) == nullptr)
      return named_action(AMP_TEXT("Edit", "放置%1"), part, naming);
  for (const ComponentRecord& part : before.components)
    if (after.parts.find(part.name) == nullptr) return named_action(AMP_TEXT("Edit", "删除%1"), part, naming);
  return "";
}

// "移动" or "修改" with the part's name when it changed, "" otherwise.
std::string part_edit(const ComponentRecord& before, const ComponentRecord& after, PartNaming naming) {
  ComponentRecord moved = steady(before);
  if (moved == steady(after)) return "";
  moved.x = after.x;
  moved.y = after.y;
  return named_action(moved == steady(after) ? AMP_TEXT("Edit", "移动%1") : AMP_TEXT("Edit", "修改%1"), after,
                      naming);
}

// The part moved or changed: the selected one first (the one the user acted
// on; a switch also changes what lamps show), else the first.
std::string part_changed(const RecordLists& before, const RecordLists& after, PartNaming naming) {
  if (after.components.contains_index(after.selected)) {
    const ComponentRecord& now = after.components.at(static_cast<std::size_t>(after.selected));
    if (const ComponentRecord* was = before.parts.find(now.name))
      if (std::string edit = part_edit(*was, now, naming); !edit.empty()) return edit;
  }
  for (const ComponentRecord& part : before.components)
    if (std::string edit = part_edit(part, *after.parts.find(part.name), naming); !edit.empty()) return edit;
  return "";
}

// The names of the record lists that changed in the way `grown_or_shrunk`
// asks for, with "等" when more than one did; "" when none.
std::string list_changes(const RecordLists& before, const RecordLists& after, bool grown_or_shrunk) {
  const std::array<const char*, 3> changes = {
      list_change(before.wires, after.wires, kListNames[0]),
      list_change(before.annotations, after.annotations, kListNames[1]),
      list_change(before.arrows, after.arrows, kListNames[2]),
  };
  std::string label;
  for (std::size_t k = 0; k < changes.size(); ++k) {
    if (changes[k] == nullptr || (changes[k] == kListNames[k].changed) == grown_or_shrunk) continue;
    if (!label.empty()) return with_args(ui_text("Edit", "%1等"), {label});
    label = ui_text("Edit", changes[k]);
  }
  return label;
}

// Parts placed or deleted name the action first, then records added or
// removed (a deleted wire also changes what the lamps show), then a changed
// part (a dragged part drags its wires), then changed records.
std::string describe(const RecordLists& before, const RecordLists& after, PartNaming naming) {
  if (std::string label = part_placed_or_deleted(before, after, naming); !label.empty()) return label;
  if (std::string label = list_changes(before, after, true); !label.empty()) return label;
  if (std::string label = part_changed(before, after, naming); !label.empty()) return label;
  if (std::string label = list_changes(before, after, false); !label.empty()) return label;
  return ui_text("Edit", "修改");
}

RecordLists lists(const ExperimentRecords& r) {
  return {r.experiment_components, r.experiment_wires,   r.experiment_annotations,
          r.experiment_arrows,     r.selected_component, PartsByName(r.experiment_components)};
}
RecordLists lists(const DrawingRecords& r) {
  return {r.drawing_components, r.drawing_wires,   r.drawing_annotations,
          r.drawing_arrows,     r.selected_symbol, PartsByName(r.drawing_components)};
}

struct UnsavedQuestion {
  Board board;
  const char* text;
};
constexpr UnsavedQuestion kUnsavedQuestions[] = {
    {Board::Experiment, AMP_TEXT("Message", "当前实验已修改，是否保存？")},
    {Board::Drawing, AMP_TEXT("Message", "当前手绘图已修改，是否保存？")},
};

}  // namespace

std::string edit_text(const GlobalState& state, Board board) {
  if (board == Board::Drawing) return build_circuit_text(state, board);
  GlobalState settled;
  settled.experiment_records() = state.experiment_records();
  for (std::size_t i = 1; i <= settled.experiment_components.size(); ++i)
    settled.experiment_components.at(i) = without_derived_words(settled.experiment_components.at(i));
  return build_circuit_text(settled, board);
}

bool same_edit_text(const ExperimentRecords& a, const ExperimentRecords& b) {
  return same_lists(a, b, same_part_text);
}

bool same_edit_text(const DrawingRecords& a, const DrawingRecords& b) {
  return same_lists(a, b, same_record_text<ComponentRecord>);
}

std::string describe_edit(const ExperimentRecords& before, const ExperimentRecords& after,
                          PartNaming naming) {
  return describe(lists(before), lists(after), naming);
}

std::string describe_edit(const DrawingRecords& before, const DrawingRecords& after, PartNaming naming) {
  return describe(lists(before), lists(after), naming);
}

bool has_unsaved_changes(const GlobalState& state, Board board) {
  return board == Board::Experiment ? !same_edit_text(state.experiment_records(), state.experiment_saved)
                                    : !same_edit_text(state.drawing_records(), state.drawing_saved);
}

void mark_saved(GlobalState& state, Board board) {
  if (board == Board::Experiment)
    state.experiment_saved = state.experiment_records();
  else
    state.drawing_saved = state.drawing_records();
}

bool ask_to_save(Services& services, const std::string& question, const std::function<int()>& save,
                 Settling settling) {
  switch (services.message_box(question, MessageTitle::Hint, MessageButtons::YesNoCancel,
                               MessageIcon::Question)) {
    case MessageAnswer::Yes:
      return save() == 1;
    case MessageAnswer::No:
      return true;
    case MessageAnswer::None:
      return settling == Settling::Close;
    default:
      return false;
  }
}

bool settle_unsaved_changes(GlobalState& state, Services& services, Board board,
                            const std::function<int()>& save, Settling settling) {
  if (!has_unsaved_changes(state, board)) return true;
  const auto* question = std::find_if(std::begin(kUnsavedQuestions), std::end(kUnsavedQuestions),
                                      [board](const UnsavedQuestion& row) { return row.board == board; });
  return ask_to_save(services, ui_text("Message", question->text), save, settling);
}

}  // namespace amp
