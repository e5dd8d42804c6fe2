// Two parts in a ring: A's end x on B's end y, joined alone (ㄒ ... ψ) or
// through one element lying alone on both (└ ... ┘); the sliders linked, and
// A's other end u linked to B's other end v, each link direct (M), through an
// element at A (H), at B (G) or through one element at each (F).
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

using pair_language::kCopiesXY;

// clang-format off
constexpr auto kFamilies = std::to_array<PairFamily>({
    {330, "ㄒ", "E(x,y) & M(u,v) & H(◎,◎)", "Ax, a'(◎), Bv",
     "w(a(◎)) + max(w(A), w(B)) + 0.5", "h(a(◎)) + h(A) + h(B) + 0.125",
     "a'(◎)→K∧; Au→K∨; Ax→; A◎→; a(◎)→; B○→; B●→; B◎→", kCopiesXY},
    {334, "ㄖ", "E(x,y) & M(◎,◎) & H(u,v)", "Ax, a(u), Bv",
     "w(a(u)) + max(w(A), w(B)) + 0.75", "max(h(a(u)), h(A)) + h(B) + 0.25",
     "A◎→K∧; a'(u)→K∨; A○→; A●→; a(u)→; B○→; B●→; B◎→", kCopiesXY},
    {338, "ㄙ", "E(x,y) & H(◎,◎) & H(u,v)", "Ax, a'(◎), a(u), Bv",
     "w(a(◎)) + max(w(A), w(B)) + w(a(u)) + 0.5", "h(a(◎)) + max(h(A), h(a(u))) + h(B) + 0.125",
     "a'(◎)→K∧; a'(u)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; a(u)→", kCopiesXY},
    {342, "ㄩ", "E(x,y) & M(u,v) & F(◎,◎)", "Ax, a'(◎), b'(◎), Bv",
     "max(w(a(◎)), w(b(◎))) + max(w(A), w(B)) + 0.5", "h(a(◎)) + h(A) + h(B) + h(b(◎))",
     "a'(◎)→K∧; Au→K∨; Ax→; A◎→; a(◎)→; B○→; B●→; B◎→; b(◎)→; b'(◎)→", kCopiesXY},
    {346, "ㄝ", "E(x,y) & H(◎,◎) & G(u,v)", "Ax, a'(◎), b(v), Bv",
     "w(a(◎)) + max(w(A), w(B)) + w(b(v)) + 0.5", "h(a(◎)) + h(A) + max(h(B), h(b(v))) + 0.125",
     "a'(◎)→K∧; Au→K∨; Ax→; A◎→; a(◎)→; B○→; B●→; B◎→; b(v)→; b'(v)→", kCopiesXY},
    {350, "ㄡ", "E(x,y) & M(◎,◎) & F(u,v)", "Ax, a(u), b(v), Bv",
     "max(w(a(u)), w(b(v))) + max(w(A), w(B)) + 0.75", "max(h(a(u)), h(A)) + max(h(b(v)), h(B)) + 0.25",
     "A◎→K∧; a'(u)→K∨; A○→; A●→; a(u)→; B○→; B●→; B◎→; b(v)→; b'(v)→", kCopiesXY},
    {354, "ㄥ", "E(x,y) & F(◎,◎) & H(u,v)", "Ax, a'(◎), a(u), b'(◎), Bv",
     "max(w(a(◎)), w(b(◎))) + max(w(A), w(B)) + w(a(u)) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + h(B) + h(b(◎))",
     "a'(◎)→K∧; a'(u)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; a(u)→; b(◎)→; b'(◎)→", kCopiesXY},
    {358, "φ", "E(x,y) & H(◎,◎) & F(u,v)", "Ax, a'(◎), a(u), b(v), Bv",
     "w(a(◎)) + max(w(A), w(B)) + max(w(a(u)), w(b(v))) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + max(h(B), h(b(v))) + 0.125",
     "a'(◎)→K∧; a'(u)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; a(u)→; b(v)→; b'(v)→", kCopiesXY},
    {362, "ψ", "E(x,y) & F(◎,◎) & F(u,v)", "Ax, a'(◎), a(u), b'(◎), b(v), Bv",
     "max(w(a(◎)), w(b(◎))) + max(w(A), w(B)) + max(w(a(u)), w(b(v))) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + max(h(B), h(b(v))) + h(b(◎))",
     "a'(◎)→K∧; a'(u)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; a(u)→; b(◎)→; b'(◎)→; b(v)→; b'(v)→",
     kCopiesXY},
    // Through one element from A's end x to B's end y.
    {366, "└", "a(x) ≠ ∅ & a(x) = b'(y) & M(u,v) & H(◎,◎)", "Ax, a(x), a'(◎), Bv",
     "w(a(◎)) + w(a(x)) + max(w(A), w(B)) + 0.5", "h(a(◎)) + h(A) + max(h(a(x)), h(B)) + 0.125",
     "Ax→; Au→K∨; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; a(x)→; a'(x)→", kCopiesXY},
    {370, "┌", "a(x) ≠ ∅ & a(x) = b'(y) & M(◎,◎) & H(u,v)", "Ax, a(x), a(u), Bv",
     "w(a(u)) + w(a(x)) + max(w(A), w(B)) + 0.75", "max(h(a(u)), h(A)) + max(h(a(x)), h(B)) + 0.25",
     "Ax→; Au→; A◎→K∧; a(u)→; a'(u)→K∨; By→; Bv→; B◎→; a(x)→; a'(x)→", kCopiesXY},
    {374, "┕", "a(x) ≠ ∅ & a(x) = b'(y) & H(◎,◎) & H(u,v)", "Ax, a(x), a'(◎), a(u), Bv",
     "w(a(◎)) + w(a(x)) + max(w(A), w(B)) + w(a(u)) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + max(h(B), h(a(x))) + 0.125",
     "Ax→; Au→; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; a(x)→; a'(x)→", kCopiesXY},
    {378, "┍", "a(x) ≠ ∅ & a(x) = b'(y) & M(u,v) & F(◎,◎)", "Ax, a(x), a'(◎), b'(◎), Bv",
     "max(w(a(◎)), w(b(◎))) + w(a(x)) + max(w(A), w(B)) + 0.5",
     "h(a(◎)) + h(A) + max(h(B), h(a(x))) + h(b(◎))",
     "Ax→; Au→K∨; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; b(◎)→; b'(◎)→; a(x)→; a'(x)→", kCopiesXY},
    {382, "┖", "a(x) ≠ ∅ & a(x) = b'(y) & H(◎,◎) & G(u,v)", "Ax, a(x), a'(◎), b(v), Bv",
     "w(a(◎)) + w(a(x)) + max(w(A), w(B)) + w(b(v)) + 0.5",
     "h(a(◎)) + h(A) + max(h(B), h(b(v)), h(a(x))) + 0.125",
     "Ax→; Au→K∨; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; b(v)→; b'(v)→; a(x)→; a'(x)→", kCopiesXY},
    {386, "┎", "a(x) ≠ ∅ & a(x) = b'(y) & M(◎,◎) & F(u,v)", "Ax, a(x), a(u), b(v), Bv",
     "w(a(x)) + max(w(a(u)), w(b(v))) + max(w(A), w(B)) + 0.75",
     "max(h(a(u)), h(A)) + max(h(a(x)), h(b(v)), h(B)) + 0.25",
     "Ax→; Au→; A◎→K∧; a(u)→; a'(u)→K∨; By→; Bv→; B◎→; b(v)→; b'(v)→; a(x)→; a'(x)→", kCopiesXY},
    {390, "┗", "a(x) ≠ ∅ & a(x) = b'(y) & F(◎,◎) & H(u,v)", "Ax, a(x), a'(◎), a(u), b'(◎), Bv",
     "max(w(a(◎)), w(b(◎))) + max(w(A), w(B)) + w(a(u)) + w(a(x)) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + max(h(B), h(a(x))) + h(b(◎))",
     "Ax→; Au→; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(◎)→; b'(◎)→; a(x)→; a'(x)→",
     kCopiesXY},
    {394, "┏", "a(x) ≠ ∅ & a(x) = b'(y) & H(◎,◎) & F(u,v)", "Ax, a(x), a'(◎), a(u), b(v), Bv",
     "w(a(◎)) + max(w(A), w(B)) + max(w(a(u)), w(b(v))) + w(a(x)) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + max(h(B), h(b(v)), h(a(x))) + 0.125",
     "Ax→; Au→; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(v)→; b'(v)→; a(x)→; a'(x)→",
     kCopiesXY},
    {398, "┘", "a(x) ≠ ∅ & a(x) = b'(y) & F(◎,◎) & F(u,v)", "Ax, a(x), a'(◎), a(u), b'(◎), b(v), Bv",
     "max(w(a(◎)), w(b(◎))) + max(w(A), w(B)) + max(w(a(u)), w(b(v))) + w(a(x)) + 0.5",
     "h(a(◎)) + max(h(A), h(a(u))) + max(h(B), h(b(v)), h(a(x))) + h(b(◎))",
     "Ax→; Au→; A◎→; a(◎)→; a'(◎)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(◎)→; b'(◎)→; b(v)→; b'(v)→; "
     "a(x)→; a'(x)→",
     kCopiesXY},
});
// clang-format on
static_assert(pair_language::families_compile<kFamilies>());

}  // namespace

// The new ends follow from the two links. K∧ replaces A◎ when the sliders are joined directly (M)
// and a'(◎) otherwise; K∨ replaces Au when the link from u to v is M or G, and a'(u) when it is H
// or F. A changed condition therefore needs its rewrite changed too. Unlike the end-to-end rules,
// A and B are stacked, so widths take max(w(A), w(B)) and heights add. For ㄒ with widths a(◎)=1,
// A=2, B=3 and heights 1, 2, 2, the size is 1 + 3 + 0.5 = 4.5 by 1 + 2 + 2 + 0.125 = 5.125.
std::span<const PairFamily> ring_families() { return kFamilies; }

}  // namespace amp
