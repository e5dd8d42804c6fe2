// Two parts wired to each other at all three terminals: two terminals of A
// each share a node (that may hold more) with a terminal of B, and the third
// terminals are joined alone (м ㄊ) or through one linking element (ё ь ㄑ ω).
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

// P's ends e and ē share nodes with Q's slider and Q's end f.
constexpr std::string_view kCopiesEF =
    "e=○ f=● 左,左; e=○ f=○ 左,右; e=● f=○ 右,右; e=● f=● 右,左; "
    "P=B e=○ f=● 左,左; P=B e=○ f=○ 左,右; P=B e=● f=○ 右,右; P=B e=● f=● 右,左";

// clang-format off
constexpr auto kFamilies = std::to_array<PairFamily>({
    // P's slider joined alone to Q's other end.
    {68, "м", "M(Pe,Q◎) & M(Pē,Qf) & E(P◎,Qf̄)", "Pe, Qf",
     "w(P) + w(Q) + 0.5", "h(P) + h(Q) + 0.125",
     "Pe→K∧; Pē→K∨; P◎→; Q○→; Q●→; Q◎→",
     kCopiesEF},
    // Each slider on an end of the other part; the other ends joined alone.
    {76, "ㄊ", "M(e,◎) & M(◎,f) & E(ē,f̄)", "Ae, Bf",
     "w(A) + w(B) + 0.5", "max(h(A), h(B)) + 0.25",
     "Ae→K∧; Aē→; A◎→K∨; B○→; B●→; B◎→",
     "e=○ f=● 左,左; e=○ f=○ 左,右; e=● f=● 右,左; e=● f=○ 右,右"},
    // Ends on ends; an element links the sliders.
    {80, "ё", "a(◎) ≠ ∅ & M(○,y) & M(●,ȳ) & a'(◎) = b(◎)", "A○, a(◎), Bȳ",
     "w(A) + w(a(◎)) + w(B) + 0.5", "h(A) + h(a(◎)) + h(B)",
     "A○→K∧; A●→K∨; A◎→; a(◎)→; b(◎)→; B○→; B●→; B◎→",
     "y=○ 左,左; y=● 左,右"},
    // As м, with an element from P's slider to Q's other end.
    {82, "ь", "p(◎) ≠ ∅ & M(Pe,Q◎) & M(Pē,Qf) & p'(◎) = q(f̄)", "Pe, p(◎), Qf",
     "w(P) + w(p(◎)) + w(Q) + 0.5", "h(P) + max(h(p(◎)), h(Q)) + 0.125",
     "Pe→K∧; Pē→K∨; P◎→; p(◎)→; q(f̄)→; Q○→; Q●→; Q◎→",
     "e=○ f=● 左,左; e=○ f=○ 左,右; e=● f=● 右,左; e=● f=○ 右,右; "
     "P=B e=○ f=● 左,左; P=B e=○ f=○ 左,右; P=B e=● f=● 右,左; P=B e=● f=○ 右,右"},
    // As ㄊ, with an element between the other ends.
    {90, "ㄑ", "a(ē) ≠ ∅ & M(◎,f) & M(e,◎) & a'(ē) = b(f̄)", "A◎, a'(ē), B◎",
     "w(A) + w(a(ē)) + w(B) + 0.5", "max(h(A), max(h(a(ē)), h(B))) + 0.25",
     "A◎→K∧; Ae→K∨; Aē→; a(ē)→; b(f̄)→; B○→; B●→; B◎→",
     "e=● f=○ 左,左; e=● f=● 左,右; e=○ f=○ 右,左; e=○ f=● 右,右"},
    // Sliders together, one end of each together, an element between the others.
    {94, "ω", "a(ē) ≠ ∅ & M(◎,◎) & M(e,f) & a'(ē) = b(f̄)", "A◎, a(ē), Bf",
     "max(w(A), w(a(ē))) + w(B) + 0.75", "h(A) + max(h(a(ē)), h(B)) + 0.25",
     "A◎→K∧; Ae→K∨; Aē→; a(ē)→; b(f̄)→; B○→; B●→; B◎→",
     "e=● f=● 左,左; e=○ f=○ 右,右; e=● f=○ 左,右; e=○ f=● 右,左"},
});
// clang-format on
static_assert(pair_language::families_compile<kFamilies>());

}  // namespace

std::span<const PairFamily> shared_node_families() { return kFamilies; }

}  // namespace amp
