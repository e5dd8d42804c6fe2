/*
 * Builds a new component record step by step: position and key, name, identity, label, then the
 * defaults from the kind's factory row. The order matters, because the label may fall back to the
 * name and some defaults are offsets from the position. The caller's component list is only read,
 * to number the label. A separate function turns the clip positions of the test bench back into a
 * wire length.
 */
#include "model/component_factory.h"

#include <algorithm>
#include <string>

#include "model/part_identity.h"
#include "model/text.h"
#include "model/type_keys.h"

namespace amp {
namespace {

// One more than the largest number that follows `letter` in the labels of
// the board (labels that begin otherwise count as 0, as does "Rx").
std::string numbered_label(std::string_view letter, const OneBased<ComponentRecord>& components) {
  // With the letter "R" and labels "R1", "R3" and "Rx" the largest is 3, so the new label is "R4".
  // Gaps are not refilled.
  int largest = 0;
  for (const ComponentRecord& other : components) {
    if (!other.label.starts_with(letter)) continue;
    largest =
        std::max(largest, saturate_to_int(parse_number(std::string_view(other.label).substr(letter.size()))));
  }
  // A user may have typed a label beyond the int range: count on from there without overflow.
  return std::string(letter) + format_int(static_cast<long long>(largest) + 1);
}

std::string new_label(const TypeKeyRow* kind, const std::string& name,
                      const OneBased<ComponentRecord>& components) {
  // A key without a table row has no label rule, so the component is labelled with its name.
  if (kind == nullptr) return name;
  switch (kind->label_rule) {
    case LabelRule::FixedText:
      return std::string(kind->label_text);
    case LabelRule::Letter:
      return numbered_label(kind->label_text, components);
    case LabelRule::Name:
    case LabelRule::Kept:
      break;
  }
  return name;
}

void apply_defaults(const FactoryRow& row, Board board, int manual_zeroing, RandomSource& random,
                    ComponentRecord& record) {
  for (const WordDefault& entry : row.defaults) {
    if (entry.word == Word::none) continue;
    const bool from_x = entry.word == Word::w20 || entry.word == Word::w22;
    const bool from_y = entry.word == Word::w21 || entry.word == Word::w23;
    // Probe tips are stored as board positions: a default of -1 for word 20 with the component at
    // x = 100 gives 99. This relies on x and y being set beforehand.
    set_word(record, entry.word, entry.value + (from_x ? record.x : from_y ? record.y : 0));
  }
  record.word19 = board == Board::Experiment ? row.picture_experiment : row.picture_drawing;
  switch (row.zero_error) {
    case ZeroError::None:
      break;
    case ZeroError::Meter:
      // Assigns the rest angle outright, since the meter rows give no default for word 8.
      record.word8 = kMeterZeroedRest;
      if (manual_zeroing == 1) record.word8 += drawn_zero_error(kMeterZeroErrors, random);
      break;
    case ZeroError::Multimeter:
      // Adds to the rest angle that the loop above stored from the multimeter's row, so it must
      // run after that loop.
      record.word8 += drawn_zero_error(kMultimeterZeroErrors, random);
      break;
  }
}

}  // namespace

int is_ascii_text(std::string_view text) { return is_ascii(text) ? 1 : 0; }

ComponentRecord create_component_record(std::string_view type_key,
                                        const OneBased<ComponentRecord>& components, Board board, int serial,
                                        int x, int y, int manual_zeroing, RandomSource& random,
                                        int& temperature_lamp_present) {
  ComponentRecord record;
  record.x = x;
  record.y = y;
  record.type_key = std::string(type_key);
  const TypeKeyRow* kind = find_type_key(type_key);
  record.name = std::string(kind != nullptr ? kind->name_prefix : type_key) + format_int(serial);
  identify_part(record);
  record.label = new_label(kind, record.name, components);
  if (kind != nullptr) apply_defaults(factory_row(kind->kind), board, manual_zeroing, random, record);
  // The flag is only ever raised here; creating another kind leaves it as it was.
  if (record.kind == Kind::TemperatureLamp) temperature_lamp_present = 1;
  // Computed last, once the label is final.
  record.label_ascii = is_ascii_text(record.label);
  return record;
}

ComponentRecord create_component_record(GlobalState& state, RandomSource& random, std::string_view type_key,
                                        Board board, int serial, int x, int y) {
  // The lamp flag is passed by reference, so creating such a lamp updates the state itself.
  return create_component_record(
      type_key, board == Board::Experiment ? state.experiment_components : state.drawing_components, board,
      serial, x, y, state.manual_zeroing, random, state.temperature_lamp_present);
}

double test_bench_wire_length(int left, int right) {
  const int gap = right - left - kClipGap;
  double length = round_rule(gap / 5.8625, 1);
  const std::string text = format_real(length);
  // A length ending in .9 moves up to the whole centimetre: a gap of 5 pixels gives 0.853, rounded
  // to 0.9, then 1.0. The formatted text is compared because tenths are not exact in binary, and
  // the size check keeps the start position from wrapping below zero.
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".9") == 0) length += 0.1;
  return length;
}

}  // namespace amp
