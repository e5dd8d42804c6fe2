#pragma once
// The hint box's text: one sentence per meter after a computation, joined
// behind the circuit's own message, and the notice shown while circuit hints
// are hidden.

#include <string>

#include "model/circuit_messages.h"
#include "model/one_based.h"
#include "model/records.h"
#include "model/ui_text.h"
#include "view/meter_kinds.h"

namespace amp {

inline constexpr std::string_view kHiddenHintsNotice = AMP_TEXT("Hint", "已隐藏电路提示，双击提示栏恢复显示。");
// What the hint box explains in place of placing parts in a lesson that lets
// no part be added: placing would only be refused.
inline constexpr std::string_view kLockedPartsHelpText =
    AMP_TEXT("Help", "本课堂任务不能添加或删除元件，请用实验区中已有的元件完成任务。");
// The line that follows the readings of a circuit solved by nodal analysis.
inline constexpr std::string_view kNodalAnalysisNote =
    AMP_TEXT("Hint", "（本电路含复杂结构，已用节点电压法求解。）");

// The reading texts gathered while the meters are drawn, one list per group.
struct MeterTexts {
  std::string voltmeter_texts;
  std::string galvanometer_texts;
  std::string ammeter_texts;
  std::string multimeter_text;
};

// How the sentences write their values (format_reading): the significant
// figures of the setting, 0 for every digit.
struct ReadingStyle {
  int figures = 0;
};

// The sentence of a needle meter labelled `label` ("" when it has nothing to
// say), in the language shown; with no label, the sentence said of a meter
// already named (what a screen reader reads after the meter's name).
// `wired` tells whether some wire ends on the meter; it matters only
// outside the circuit.
std::string meter_sentence(const ComponentRecord& meter, const MeterKind& kind, bool wired,
                           const ReadingStyle& style = {}, const std::string& label = "");
// The multimeter's sentence by its selector; `wired` and `label` as above.
std::string multimeter_sentence(const ComponentRecord& multimeter, bool wired, const ReadingStyle& style = {},
                                const std::string& label = "");
// Whether both ends of a meter outside the circuit have wires: then no
// current flows through it, which is what a screen reader says of it.
enum class MeterEnds { NotBothWired, BothWired };
// What a screen reader says after a needle meter's name: the sentence said of
// a meter already named, as a clause (without its closing mark, which the
// sentence it is put in gives), except that a meter wired at both ends
// outside the circuit has no current through it (or no voltage across it),
// and a dual-range meter over its low range is told to use the larger one.
// `wired` as for meter_sentence.
std::string spoken_meter_sentence(const ComponentRecord& meter, const MeterKind& kind, bool wired,
                                  MeterEnds ends, const ReadingStyle& style = {});
// "   " + sentence, or "" for an empty sentence.
std::string hint_entry(const std::string& sentence);
// Appends the meter's entry to the list of its group.
void add_meter_text(MeterTexts& texts, MeterGroup group, const std::string& entry);

// The circuit message (shown in the language of the user interface) followed
// by the voltmeter, galvanometer, ammeter and multimeter texts; readings
// without a message have "提示：" put in front. When the circuit needed nodal
// analysis (`nodal_analysis_used` 1), the note follows on a line of its own.
std::string assemble_hint_text(CircuitMessage circuit_message, const MeterTexts& texts,
                               int nodal_analysis_used = 0);

// The hint assembled after a computation that said `circuit_message`: with
// hidden = 1 and a message that tells the circuit's state, the hidden-hints
// notice; otherwise the hint itself.
std::string compose_hint_text(int hidden, CircuitMessage circuit_message, const std::string& hint_text);

// What the hint box shows: the composed hint once the experiment has a wire,
// the help text before.
std::string hint_box_text(int hints_hidden, CircuitMessage circuit_message, const std::string& hint_text,
                          const std::string& help_text, const OneBased<WireRecord>& wires);

}  // namespace amp
