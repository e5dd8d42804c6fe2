// Two parts wired to each other in two places through at most two linking
// elements (an element lying alone on a terminal of A and alone on a
// terminal of B): one direct joint and one link (μ ν π λ ο ξ), or two links
// (σ τ ρ υ).
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

// clang-format off
constexpr auto kFamilies = std::to_array<PairFamily>({
    // Sliders joined alone; an element links the end x of A with the end y of B.
    {0, "μ", "E(◎,◎) & a(x) ≠ ∅ & a(x) = b'(y)", "Ax̄, a(x), Bȳ",
     "w(A) + w(B) + w(a(x))", "max(max(h(A), h(a(x))), h(B)) + 0.125",
     "Ax̄→K∧; Ax→; A◎→; a(x)→; a'(x)→; Bȳ→K∨; By→; B◎→",
     "14: x=○ y=○ 右,左; 15: x=○ y=● 右,右; 16: x=● y=○ 左,左; 17: x=● y=● 左,右"},
    // Ends u and v joined alone, then four ways of linking the rest: the
    // sliders (ν), A's slider with B's other end (π), the other ends (λ), A's
    // other end with B's slider (π).
    {0, "ν", "E(u,v) & a(◎) ≠ ∅ & a(◎) = b'(◎)", "Aū, a(◎), Bv̄",
     "w(A) + w(B) + w(a(◎)) + 0.5", "max(h(A), h(B)) + h(a(◎))",
     "Aū→K∧; Au→; A◎→; a(◎)→; a'(◎)→; Bv̄→K∨; Bv→; B◎→",
     "18: u=○ v=○ 右,左; 22: u=○ v=● 右,右; 26: u=● v=● 左,右; 30: u=● v=○ 左,左"},
    {0, "π", "E(u,v) & a(◎) ≠ ∅ & a(◎) = b'(v̄)", "B◎, b(v̄), Aū",
     "w(A) + w(B) + w(a(◎)) + 0.75", "max(h(B), h(a(◎))) + h(A) + 0.125",
     "Aū→K∨; Au→; A◎→; a(◎)→; a'(◎)→; B◎→K∧; B○→; B●→",
     "19: u=○ v=○ 左,左; 23: u=○ v=● 右,左; 27: u=● v=● 右,右; 31: u=● v=○ 左,右"},
    {0, "λ", "E(u,v) & a(ū) ≠ ∅ & a(ū) = b'(v̄)", "A◎, a(ū), B◎",
     "w(A) + w(B) + w(a(ū)) + 1", "max(h(A), h(B)) + h(a(ū)) + 0.125",
     "A◎→K∧; A○→; A●→; a(ū)→; a'(ū)→; B◎→K∨; B○→; B●→",
     "20: u=○ v=○ 右,左; 24: u=○ v=● 右,右; 28: u=● v=● 左,右; 32: u=● v=○ 左,左"},
    {0, "π", "E(u,v) & a(ū) ≠ ∅ & a(ū) = b'(◎)", "A◎, a(ū), Bv̄",
     "w(A) + w(B) + w(a(ū)) + 0.75", "max(h(A), h(a(ū))) + h(B) + 0.125",
     "A◎→K∧; A○→; A●→; a(ū)→; a'(ū)→; Bv̄→K∨; Bv→; B◎→",
     "21: u=○ v=○ 左,左; 25: u=○ v=● 左,右; 29: u=● v=● 右,右; 33: u=● v=○ 右,左"},
    // A's slider joined alone to B's end v; an element links A's end x with
    // B's other end (ο) or with B's slider (ξ).
    {0, "ο", "E(◎,v) & a(x) ≠ ∅ & a(x) = b'(v̄)", "B◎, b(v̄), Ax̄",
     "w(A) + w(B) + w(a(x)) + 0.75", "max(h(A), h(a(x))) + h(B) + 0.125",
     "Ax̄→K∨; Ax→; A◎→; a(x)→; a'(x)→; B◎→K∧; B○→; B●→",
     "34: v=○ x=○ 右,左; 36: v=○ x=● 右,右; 38: v=● x=○ 左,左; 40: v=● x=● 左,右"},
    {0, "ξ", "E(◎,v) & a(x) ≠ ∅ & a(x) = b'(◎)", "Ax̄, a(x), Bv̄",
     "w(A) + w(B) + w(a(x)) + 0.5", "max(h(A), h(a(x))) + h(B)",
     "Ax̄→K∧; Ax→; A◎→; a(x)→; a'(x)→; Bv̄→K∨; Bv→; B◎→",
     "35: v=○ x=○ 右,左; 37: v=○ x=● 左,左; 39: v=● x=○ 右,右; 41: v=● x=● 左,右"},
    // A's end u joined alone to B's slider; an element links A's other end
    // with B's end y (ο), or A's slider with B's end y (ξ).
    {0, "ο", "E(u,◎) & a(ū) ≠ ∅ & a(ū) = b'(y)", "A◎, a(ū), Bȳ",
     "w(A) + w(B) + w(a(ū)) + 0.75", "max(h(B), h(a(ū))) + h(A) + 0.125",
     "A◎→K∧; A○→; A●→; a(ū)→; a'(ū)→; Bȳ→K∨; By→; B◎→",
     "42: u=○ y=● 右,右; 43: u=○ y=○ 右,左; 46: u=● y=● 左,右; 47: u=● y=○ 左,左"},
    {0, "ξ", "E(u,◎) & a(◎) ≠ ∅ & a(◎) = b'(y)", "Bȳ, b(y), Aū",
     "w(A) + w(B) + w(a(◎)) + 0.5", "max(h(B), h(a(◎))) + h(A)",
     "Aū→K∨; Au→; A◎→; a(◎)→; a'(◎)→; Bȳ→K∧; By→; B◎→",
     "44: u=○ y=● 左,左; 45: u=○ y=○ 右,左; 48: u=● y=● 左,右; 49: u=● y=○ 右,右"},
    // One element links the sliders, another the end x of A with the end y
    // of B.
    {50, "σ", "a(◎) ≠ ∅ & a(x) ≠ ∅ & a'(◎) = b(◎) & a'(x) = b(y)", "Ax̄, a(◎), a(x), Bȳ",
     "w(A) + w(B) + max(w(a(◎)), w(a(x))) + 0.5", "max(max(h(A), h(B)), h(a(x))) + h(a(◎))",
     "Ax̄→K∧; Bȳ→K∨; A◎→; Ax→; a(◎)→; B◎→; By→; a(x)→; b(◎)→; b(y)→",
     "x=○ y=○ 右,左; x=● y=● 左,右; x=○ y=● 右,右; x=● y=○ 左,左"},
    // The two elements crosswise, each from a slider to an end of the other part.
    {54, "τ", "a(◎) ≠ ∅ & a(x) ≠ ∅ & a'(◎) = b(y) & a'(x) = b(◎)", "Ax̄, a(x), a(◎), Bȳ",
     "w(A) + w(B) + max(w(a(◎)), w(a(x))) + 0.5", "max(h(A), h(a(x))) + max(h(B), h(a(◎)))",
     "Ax̄→K∧; Bȳ→K∨; A◎→; Ax→; a(◎)→; B◎→; By→; a(x)→; b(◎)→; b(y)→",
     "x=○ y=○ 右,左; x=● y=○ 左,左; x=○ y=● 右,右; x=● y=● 左,右"},
    // Each end of A linked to an end of B; the sliders lead out.
    {58, "ρ", "a(○) ≠ ∅ & a(●) ≠ ∅ & a'(○) = b(y) & a'(●) = b(ȳ)", "A◎, a(●), a(○), B◎",
     "max(w(A) + w(B) + w(a(●)), w(a(○))) + 1", "max(max(h(A), h(B)), h(a(●))) + h(a(○)) + 0.125",
     "A◎→K∧; B◎→K∨; A○→; A●→; a(○)→; B○→; B●→; a(●)→; b(○)→; b(●)→",
     "y=○ 左,右; y=● 左,左"},
    // Both ends of P linked, the end e to Q's slider and the other to Q's end f.
    {60, "υ", "p(○) ≠ ∅ & p(●) ≠ ∅ & p'(e) = q(◎) & p'(ē) = q(f)", "P◎, p(e), p(ē), Qf̄",
     "max(w(P) + w(p(e)), w(p(ē))) + w(Q) + 0.75", "max(h(P), h(p(e))) + max(h(p(ē)), h(Q)) + 0.125",
     "P◎→K∧; Qf̄→K∨; P○→; P●→; p(○)→; Q◎→; Qf→; p(●)→; q(◎)→; q(f)→",
     "e=○ f=● 右,右; e=○ f=○ 右,左; e=● f=● 左,右; e=● f=○ 左,左; "
     "P=B e=○ f=● 右,右; P=B e=○ f=○ 右,左; P=B e=● f=● 左,右; P=B e=● f=○ 左,左"},
});
// clang-format on
static_assert(pair_language::families_compile<kFamilies>());

}  // namespace

std::span<const PairFamily> link_families() { return kFamilies; }

}  // namespace amp
