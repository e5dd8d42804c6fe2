#include "editing/terminal_words.h"

#include <QCoreApplication>
#include <array>

#include "editing/terminal_hit_test.h"
#include "model/type_keys.h"

namespace amp {

namespace {

// One row per terminal a kind has words for: its mark (after the part's
// name) and, for a dual-range meter's "∧", the post.
struct WordsRow {
  Kind kind;
  std::string_view mark;
  int post;
  const char* words;
};

#define WORDS(text) QT_TRANSLATE_NOOP("TerminalWords", text)
constexpr auto kWords = std::to_array<WordsRow>({
    {Kind::PowerSource, "∧", kPostNone, WORDS("正极")},
    {Kind::PowerSource, "∨", kPostNone, WORDS("负极")},
    {Kind::Diode, "∧", kPostNone, WORDS("正极")},
    {Kind::Diode, "∨", kPostNone, WORDS("负极")},
    {Kind::Ammeter, "∧", kPostNone, WORDS("正接线柱")},
    {Kind::Ammeter, "∨", kPostNone, WORDS("负接线柱")},
    {Kind::Voltmeter, "∧", kPostNone, WORDS("正接线柱")},
    {Kind::Voltmeter, "∨", kPostNone, WORDS("负接线柱")},
    {Kind::Galvanometer, "∧", kPostNone, WORDS("右接线柱")},
    {Kind::Galvanometer, "∨", kPostNone, WORDS("左接线柱")},
    {Kind::TwoRangeAmmeter, "∧", kPostLow, WORDS("0.6A接线柱")},
    {Kind::TwoRangeAmmeter, "∧", kPostHigh, WORDS("3A接线柱")},
    {Kind::TwoRangeAmmeter, "∨", kPostNone, WORDS("负接线柱")},
    {Kind::TwoRangeVoltmeter, "∧", kPostLow, WORDS("3V接线柱")},
    {Kind::TwoRangeVoltmeter, "∧", kPostHigh, WORDS("15V接线柱")},
    {Kind::TwoRangeVoltmeter, "∨", kPostNone, WORDS("负接线柱")},
    {Kind::Motor, "∨", kPostNone, WORDS("左接线柱")},
    {Kind::Motor, "∧", kPostNone, WORDS("右接线柱")},
    {Kind::Rheostat, "左∨", kPostNone, WORDS("左上接线柱")},
    {Kind::Rheostat, "右∧", kPostNone, WORDS("右上接线柱")},
    {Kind::Rheostat, "左∧", kPostNone, WORDS("左下接线柱")},
    {Kind::Rheostat, "右∨", kPostNone, WORDS("右下接线柱")},
    {Kind::DoubleThrowSwitch, "左∧", kPostNone, WORDS("左接线柱")},
    {Kind::DoubleThrowSwitch, "左∨", kPostNone, WORDS("中间接线柱")},
    {Kind::DoubleThrowSwitch, "右∨", kPostNone, WORDS("右接线柱")},
    {Kind::TestBench, "∧", kPostNone, WORDS("左夹子")},
    {Kind::TestBench, "∨", kPostNone, WORDS("右夹子")},
    {Kind::BindingPost, "∧", kPostNone, WORDS("接线柱")},
    {Kind::Multimeter, "∧", kPostNone, WORDS("红表笔")},
    {Kind::Multimeter, "∨", kPostNone, WORDS("黑表笔")},
    // The parts with a left and a right post.
    {Kind::None, "∧", kPostNone, WORDS("左接线柱")},
    {Kind::None, "∨", kPostNone, WORDS("右接线柱")},
});
#undef WORDS

const char* words_of(Kind kind, std::string_view mark, int post) {
  for (const WordsRow& row : kWords) {
    const bool kind_matches = row.kind == kind || (row.kind == Kind::None && kind != Kind::None);
    if (kind_matches && row.mark == mark && (row.post == kPostNone || row.post == post)) return row.words;
  }
  return QT_TRANSLATE_NOOP("TerminalWords", "接线柱");
}

}  // namespace

std::string terminal_words(const ComponentRecord& part, std::string_view terminal, int post) {
  const std::string_view mark =
      terminal.starts_with(part.name) ? terminal.substr(part.name.size()) : std::string_view{};
  const Kind kind = kind_of(part.type_key);
  if (post == kPostNone && is_two_range_meter(kind)) post = part.word4;
  return QCoreApplication::translate("TerminalWords", words_of(kind, mark, post)).toStdString();
}

std::string terminal_title(const ComponentRecord& part, std::string_view terminal, int post,
                           std::string_view gap) {
  const std::string& shown = part.label.empty() ? part.name : part.label;
  const std::string words = terminal_words(part, terminal, post);
  // "A1的0.6A接线柱": two numbers are never run together.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (gap.empty() && !shown.empty() && !words.empty() && digit(shown.back()) && digit(words.front()))
    return shown + QCoreApplication::translate("TerminalWords", "的").toStdString() + words;
  return shown + std::string(gap) + words;
}

}  // namespace amp
