/*
 * Turns a terminal's text, the part's name followed by a mark, into words for the user.
 * terminal_rank() finds the row of kWords for the part's kind, mark and post; terminal_words()
 * translates that row's words, and terminal_title() joins them to the part's shown name. The row's
 * index doubles as the terminal's rank, so the table's order is part of the result and not just a
 * matter of layout.
 */
#include "editing/terminal_words.h"

#include <QCoreApplication>
#include <array>

#include "editing/terminal_hit_test.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

namespace {

// One row per terminal a kind has words for: its mark (after the part's
// name) and, for a dual-range meter's "∧", the post.
struct WordsRow {
  // Kind::None in a row stands for any kind but None itself.
  Kind kind;
  std::string_view mark;
  // kPostNone accepts whatever post is asked for; a number must match exactly.
  int post;
  const char* words;
};

// The first matching row wins, so the rows for any kind must stay last: placed earlier, they would
// hide a kind's own "∧" and "∨". Within a kind the order sets the rank, positive before negative
// and left before right. QT_TRANSLATE_NOOP just marks the text for translation; the lookup happens
// in terminal_words(), in the language of that moment.
constexpr auto kWords = std::to_array<WordsRow>({
    {Kind::PowerSource, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "正极")},
    {Kind::PowerSource, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "负极")},
    {Kind::Diode, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "正极")},
    {Kind::Diode, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "负极")},
    {Kind::Ammeter, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "正接线柱")},
    {Kind::Ammeter, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "负接线柱")},
    {Kind::Voltmeter, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "正接线柱")},
    {Kind::Voltmeter, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "负接线柱")},
    {Kind::Galvanometer, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右接线柱")},
    {Kind::Galvanometer, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左接线柱")},
    {Kind::TwoRangeAmmeter, "∧", kPostLow, QT_TRANSLATE_NOOP("TerminalWords", "0.6A接线柱")},
    {Kind::TwoRangeAmmeter, "∧", kPostHigh, QT_TRANSLATE_NOOP("TerminalWords", "3A接线柱")},
    {Kind::TwoRangeAmmeter, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "负接线柱")},
    {Kind::TwoRangeVoltmeter, "∧", kPostLow, QT_TRANSLATE_NOOP("TerminalWords", "3V接线柱")},
    {Kind::TwoRangeVoltmeter, "∧", kPostHigh, QT_TRANSLATE_NOOP("TerminalWords", "15V接线柱")},
    {Kind::TwoRangeVoltmeter, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "负接线柱")},
    {Kind::Motor, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左接线柱")},
    {Kind::Motor, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右接线柱")},
    {Kind::Rheostat, "左∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左上接线柱")},
    {Kind::Rheostat, "右∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右上接线柱")},
    {Kind::Rheostat, "左∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左下接线柱")},
    {Kind::Rheostat, "右∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右下接线柱")},
    {Kind::DoubleThrowSwitch, "左∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左接线柱")},
    {Kind::DoubleThrowSwitch, "左∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "中间接线柱")},
    {Kind::DoubleThrowSwitch, "右∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右接线柱")},
    {Kind::TestBench, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左夹子")},
    {Kind::TestBench, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右夹子")},
    {Kind::BindingPost, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "接线柱")},
    {Kind::Multimeter, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "红表笔")},
    {Kind::Multimeter, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "黑表笔")},
    // The parts with a left and a right post.
    {Kind::None, "∧", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "左接线柱")},
    {Kind::None, "∨", kPostNone, QT_TRANSLATE_NOOP("TerminalWords", "右接线柱")},
});
// The kinds whose terminals take the words of the rows for any kind.
static_assert(rows_name_every_kind(kWords, {Kind::Switch, Kind::Lamp, Kind::Resistor, Kind::ResistanceBox,
                                            Kind::Bell, Kind::TemperatureLamp, Kind::Flask}));

}  // namespace

// The row of kWords; kWords.size() for a mark the kind has no words for.
std::size_t terminal_rank(const ComponentRecord& part, std::string_view terminal, int post) {
  // Strips the part's name, so "A1∧" of part "A1" leaves "∧". A text that does not start with the
  // name leaves an empty mark, which no row has.
  const std::string_view mark =
      terminal.starts_with(part.name) ? terminal.substr(part.name.size()) : std::string_view{};
  const Kind kind = part.kind;
  // Without a post, a dual-range meter's word 4 says which one it has taken: a two-range ammeter
  // with word 4 at 2 gets the "3A接线柱" row for "∧", which is rank 11.
  if (post == kPostNone && is_two_range_meter(kind)) post = part.word4;
  for (std::size_t k = 0; k < kWords.size(); ++k) {
    const WordsRow& row = kWords[k];
    const bool kind_matches = row.kind == kind || (row.kind == Kind::None && kind != Kind::None);
    if (kind_matches && row.mark == mark && (row.post == kPostNone || row.post == post)) return k;
  }
  return kWords.size();
}

// The rank can equal kWords.size(), so it is checked before it is used as an index.
std::string terminal_words(const ComponentRecord& part, std::string_view terminal, int post) {
  const std::size_t row = terminal_rank(part, terminal, post);
  return ui_text("TerminalWords",
                 row < kWords.size() ? kWords[row].words : QT_TRANSLATE_NOOP("TerminalWords", "接线柱"));
}

std::string terminal_title(const ComponentRecord& part, std::string_view terminal, int post) {
  const std::string shown = shown_part_title(part);
  const std::string words = terminal_words(part, terminal, post);
  // "A1的0.6A接线柱": two numbers are never run together.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // Looks at the translated texts, as these are what meet on screen: "A1" and "0.6A接线柱" put 1 next
  // to 0 and take the form with "的", while "电源1" and "正极" are simply joined. The empty checks come
  // first because back() and front() need a character.
  const bool numbers_meet = !shown.empty() && !words.empty() && digit(shown.back()) && digit(words.front());
  //: A part (%1) and one of its terminals (%2): "电源1正极".
  const std::string plain = ui_text("TerminalWords", "%1%2");
  //: A part (%1) whose name ends in a figure and a terminal (%2) whose words begin with one:
  //: "A1的0.6A接线柱".
  const std::string apart = ui_text("TerminalWords", "%1的%2");
  // Name and words go in as numbered arguments, so a translation can put them in another order.
  return with_args(numbers_meet ? apart : plain, {shown, words});
}

}  // namespace amp
