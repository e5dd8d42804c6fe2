#pragma once
// The parameter dialog's kinds as data: for each kind its caption, group,
// prompt, choice list or input mode, limits and what it does with a zero; and the one
// validator that turns what the user entered into an accepted value or a
// refusal with its message.

#include <array>
#include <string>
#include <string_view>

#include "model/dialog_kind.h"
#include "model/services.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {

enum class DialogGroup {
  Label,       // a new label for a component or a symbol
  Number,      // a typed number
  IdealMeter,  // a typed number or the ideal meter (two radio buttons)
  Choice,      // an entry of the choice list
};

// Which typed characters the edit box takes (pasted text is not filtered).
enum class InputMode { Integer, Decimal, AnyText };

// What the entries "0" and "≈0" do.
enum class ZeroPolicy {
  Refuse,  // "参数值不能为零，请重新输入。"
  Accept,  // a zero value
  Ideal,   // the ideal meter
  Number,  // no special meaning (the label kinds)
};

struct DialogKindRow {
  DialogKind kind;
  std::string_view caption;  // the dialog's title
  DialogGroup group;
  std::string_view prompt;
  InputMode input;
  ZeroPolicy zero;
  double limit;                             // largest accepted value (model/part_values.h); 0 for none
  std::string_view over_limit;              // the message for a value above the limit
  bool whole;                               // only whole numbers are accepted
  std::string_view ideal_caption;           // caption of the ideal radio button
  std::string_view ideal_text;              // what the panel shows for the ideal meter
  std::array<std::string_view, 5> entries;  // the choice list ("修改元件类别": by type key)
};

// True when the row's ideal meter is the one of infinite resistance (the
// voltmeter's, chosen by typing "∞" or "无穷大"); the other ideal meters are
// those of zero resistance.
constexpr bool ideal_is_infinite(const DialogKindRow& row) {
  return row.group == DialogGroup::IdealMeter && row.zero != ZeroPolicy::Ideal;
}

// The row of a kind.
const DialogKindRow& dialog_kind_row(DialogKind kind);
// The number of kinds (for tests that walk them).
std::size_t dialog_kind_count();
const DialogKindRow& dialog_kind_at(std::size_t k);

// The choice list of the dialog for kind on a component of `part_kind`;
// empty entries end it.
std::array<std::string_view, 5> dialog_choices(const DialogKindRow& row, Kind part_kind);

// What the dialog holds when OK is pressed.
struct DialogInput {
  bool ideal_radio_checked = false;  // "默认参数单选框", shown for the ideal-meter kinds only
  bool input_radio_checked = true;   // "输入参数单选框"
  std::string text;                  // the edit box as typed
  int choice = 0;                    // index of the selected choice
};

enum class Verdict {
  Close,   // nothing to apply: the dialog closes without a change
  Refuse,  // message shown, the edit box emptied, the dialog stays open
  Label,   // `entry` is the new label
  Value,   // `value` (with `entry` as typed) is accepted
  Zero,    // the zero is accepted
  Ideal,   // the meter becomes ideal
  Choice,  // `choice` is accepted
};

struct Validation {
  Verdict verdict = Verdict::Close;
  std::string entry;  // the edit box without its spaces
  double value = 0.0;
  int choice = 0;
  std::string message;  // for Refuse
  MessageTitle title = MessageTitle::Hint;
};

inline constexpr std::string_view kBadEntryMessage = AMP_TEXT("Dialog", "输入内容不正确，请重新输入。");

// The tests that the OK button makes, in their order; nothing is written.
Validation validate_parameter_entry(const DialogKindRow& row, const DialogInput& input);

// The entry: the text without any half-width or full-width space.
std::string strip_spaces(std::string_view text);

}  // namespace amp
