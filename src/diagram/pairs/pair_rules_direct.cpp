// Two parts joined terminal to terminal, with no element between them: two
// joins in nodes of their own (η, θ, ι, κ), or all three joins in nodes that
// hold more (〓, tried after every other rule; its result is again a
// three-terminal part).
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

// P is the part whose terminal becomes K∧ where the copies exchange roles.
// clang-format off
constexpr auto kFamilies = std::to_array<PairFamily>({
    // Both pairs of ends joined; the sliders lead out.
    {0, "η", "E(○,○) & E(●,●) | E(○,●) & E(●,○)", "A◎, B◎",
     "w(A) + w(B) + 1", "max(h(A), h(B)) + 0.25",
     "A◎→K∧; B◎→K∨; A○→; B○→; A●→; B●→",
     "1: 左,右/左,左"},
    // Sliders joined, and one end of each.
    {0, "θ", "E(◎,◎) & E(Px,Qy)", "Px̄, Qȳ",
     "w(A) + w(B)", "max(h(A), h(B)) + 0.125",
     "Px̄→K∧; Qȳ→K∨; P◎→; Q◎→; Px→; Qy→",
     "2: x=● y=● 左,右; 3: x=○ y=○ 右,左; 4: x=● y=○ 左,左; 5: P=B x=● y=○ 左,左"},
    // Each slider joined to an end of the other part.
    {0, "ι", "E(P◎,Qy) & E(Px,Q◎)", "Px̄, Qȳ",
     "w(A) + w(B) + 0.5", "h(A) + h(B)",
     "Px̄→K∧; Qȳ→K∨; P◎→; Q◎→; Px→; Qy→",
     "6: x=● y=● 左,右; 7: x=○ y=○ 右,左; 8: x=● y=○ 左,左; 9: P=B x=● y=○ 左,左"},
    // Both ends of P joined to Q's slider and to one end of Q, in either order.
    // The template draws P's left end joined to Q's left end and P's right
    // end to Q's slider, so the sides follow which ends meet: rule 10 is
    // rule 12 with the parts' roles exchanged and takes its sides.
    {0, "κ", "E(Px,Q◎) & E(Px̄,Qy) | E(Px̄,Q◎) & E(Px,Qy)", "P◎, Qȳ",
     "w(A) + w(B) + 0.75", "h(B) + h(A) + 0.125",
     "P◎→K∧; Qȳ→K∨; Px→; Q◎→; Px̄→; Qy→",
     "10: x=○ y=● 右,右/左,右; 11: x=○ y=○ 右,左/左,左; "
     "12: P=B x=○ y=● 右,右/左,右; 13: P=B x=○ y=○ 右,左/左,左"},
    // Every terminal of A shares a node that holds more with a different
    // terminal of B: A's terminals become K's, B's go.
    {0, "〓", "M(x,y) & E(x,y)=0 & M(x̄,◎) & E(x̄,◎)=0 & M(◎,ȳ) & E(◎,ȳ)=0", "Ax, Bȳ",
     "max(w(A), w(B)) + 0.75", "h(A) + h(B) + 0.375",
     "Ax→K○; Ax̄→K●; A◎→K◎; B○→; B●→; B◎→",
     "558: x=○ y=○ 左,左; 559: x=○ y=● 左,右; 560: x=● y=○ 右,左; 561: x=● y=● 右,右"},
});
// clang-format on
static_assert(pair_language::families_compile<kFamilies>());

}  // namespace

std::span<const PairFamily> direct_join_families() { return kFamilies; }

}  // namespace amp
