#include "model/file_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/circuit_text.h"
#include "model/component_factory.h"
#include "model/numbers.h"
#include "model/part_values.h"
#include "model/type_keys.h"

namespace amp {

double FileFields::number(std::string_view field) {
  const std::optional<double> whole = read_whole_number(field);
  note_damage(!whole);
  return whole ? *whole : parse_number(field);
}

// A number beyond the bounds, or no number at all ("1e999" gives infinity),
// is none a writer writes: it reads clamped (as 0 when not finite) and marks
// the record damaged.
int FileFields::integer(std::string_view field) {
  const double value = number(field);
  note_damage(!(std::fabs(value) <= kFileIntLimit));
  return std::clamp(saturate_to_int(value), -kFileIntLimit, kFileIntLimit);
}

double FileFields::real(std::string_view field) {
  const double value = number(field);
  note_damage(!(std::fabs(value) <= kFileRealLimit));
  if (!std::isfinite(value)) return 0.0;
  return std::clamp(value, -kFileRealLimit, kFileRealLimit);
}

int FileFields::colour(std::string_view field) {
  const int colour = saturate_to_int(number(field));
  note_damage(colour < 0 || colour > kMaxColour);
  return std::clamp(colour, 0, kMaxColour);
}

int FileFields::truth(std::string_view field) {
  note_damage(field != "真" && field != "假");
  return field == "真" ? 1 : 0;
}

std::string FileFields::text(std::string_view field) {
  note_damage(std::any_of(field.begin(), field.end(), is_unwritten_control));
  return file_safe_text(field);
}

namespace {

// The orientation codes each kind of symbol may carry on the hand drawing
// (the rheostat also 51 to 58, one coil end hidden).
struct CodeFamily {
  Kind kind;
  int first, last;
  int hidden_first, hidden_last;
};
constexpr CodeFamily kCodeFamilies[] = {
    {Kind::PowerSource, 1, 4, 0, 0},         {Kind::Switch, 5, 8, 0, 0},
    {Kind::DoubleThrowSwitch, 9, 20, 0, 0},  {Kind::Lamp, 21, 22, 0, 0},
    {Kind::TemperatureLamp, 21, 22, 0, 0},   {Kind::Bell, 23, 24, 0, 0},
    {Kind::Resistor, 25, 26, 0, 0},          {Kind::ResistanceBox, 27, 28, 0, 0},
    {Kind::Rheostat, 29, 32, 51, 58},        {Kind::Motor, 33, 34, 0, 0},
    {Kind::Galvanometer, 35, 38, 0, 0},      {Kind::TwoRangeAmmeter, 39, 42, 0, 0},
    {Kind::TwoRangeVoltmeter, 43, 46, 0, 0}, {Kind::Diode, 47, 50, 0, 0},
};
// The kinds the hand drawing has no symbol for: any code is left as read.
static_assert(rows_name_every_kind(kCodeFamilies, {Kind::Ammeter, Kind::Voltmeter, Kind::Multimeter,
                                                   Kind::BindingPost, Kind::TestBench, Kind::Flask}));

bool code_fits_kind(Kind kind, int code) {
  for (const CodeFamily& f : kCodeFamilies) {
    if (f.kind == kind)
      return (code >= f.first && code <= f.last) ||
             (f.hidden_first != 0 && code >= f.hidden_first && code <= f.hidden_last);
  }
  return code >= 1 && code <= 64;
}

// The words a new part is given that hold no quantity: the picture, the
// resistance's hidden flag (a truth value), the probe tips' places and the
// multimeter's reading, which is never saved.
constexpr bool holds_no_quantity(Word word) {
  return word == Word::w18 || word == Word::w19 || word == Word::w20 || word == Word::w21 ||
         word == Word::w22 || word == Word::w23 || word == Word::w28;
}
// Every other word the factory gives a kind has a row: the values it may hold
// (kValueRanges) or the states and selectors it picks from (kWordRanges).
constexpr bool factory_words_have_rows() {
  for (const FactoryRow& row : kFactoryRows)
    for (const WordDefault& entry : row.defaults)
      if (entry.word != Word::none && !holds_no_quantity(entry.word) && !value_range(row.kind, entry.word) &&
          !word_range(row.kind, entry.word))
        return false;
  return true;
}
static_assert(factory_words_have_rows());

}  // namespace

bool repair_component_words(ComponentRecord& record, Board board) {
  const Kind kind = kind_of(record.type_key);
  bool written = board != Board::Experiment || holds_part_values(record);
  for (const WordRange& range : kWordRanges) {
    if (range.kind != kind || (range.experiment_only && board != Board::Experiment)) continue;
    const double value = word_value(record, range.word);
    if (value >= range.lo && value <= range.hi) continue;
    set_word(record, range.word, range.repair);
    written = written && range.old_writers;
  }
  // A code of another kind's family would give the symbol another kind's terminals.
  if (board == Board::Drawing && !code_fits_kind(kind, record.word19)) {
    record.word19 = kind != Kind::None ? factory_row(kind).picture_drawing : 1;
    if (kind == Kind::Switch || kind == Kind::DoubleThrowSwitch)
      record.word4 = 0;  // the first code's contact
  }
  return written;
}

}  // namespace amp
