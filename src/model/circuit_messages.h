#pragma once
// What a computation says of the circuit, as a code: the computation sets it,
// and the sentence is made only where it is shown (in the language shown).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/ui_text.h"

namespace amp {

enum class CircuitMessage : std::uint8_t {
  None,              // nothing said
  Closed,            // the source's circuit is closed
  OpenSource,        // the source is in no closed circuit
  Shorted,           // the source's poles are joined with no resistance
  TooComplex,        // the main circuit is beyond the computation
  ProbesTooComplex,  // the circuit between the multimeter's probes is beyond it
};

struct CircuitMessageRow {
  CircuitMessage code;
  std::string_view text;  // the source text (context "Hint"); "" for None
  bool tells_state;       // says whether the circuit is closed: hidden with the circuit hints
};
// One row per code, in its order.
inline constexpr std::array<CircuitMessageRow, 6> kCircuitMessages{{
    {CircuitMessage::None, "", false},
    {CircuitMessage::Closed, AMP_TEXT("Hint", "提示：电路畅通。"), true},
    {CircuitMessage::OpenSource, AMP_TEXT("Hint", "提示：电源没有形成回路。"), true},
    {CircuitMessage::Shorted, AMP_TEXT("Hint", "错误：电源正负极短接！"), true},
    {CircuitMessage::TooComplex,
     AMP_TEXT("Hint", "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。"), false},
    {CircuitMessage::ProbesTooComplex,
     AMP_TEXT("Hint", "提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。"),
     false},
}};
static_assert([] {
  for (std::size_t i = 0; i < kCircuitMessages.size(); ++i)
    if (static_cast<std::size_t>(kCircuitMessages[i].code) != i) return false;
  return true;
}());

constexpr const CircuitMessageRow& circuit_message_row(CircuitMessage message) {
  return kCircuitMessages[static_cast<std::size_t>(message)];
}
// The message's source text, which ui_text("Hint", ...) shows translated.
constexpr std::string_view circuit_message_text(CircuitMessage message) {
  return circuit_message_row(message).text;
}

}  // namespace amp
