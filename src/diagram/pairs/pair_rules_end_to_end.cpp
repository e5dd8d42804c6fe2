// Two parts in series end to end, A's end u on B's end y, joined alone
// (ㄍ ... ㄋ) or through one element lying alone on both (ㄕ ... ㄏ), with
// the remaining terminals crossed: A's other end x reaches B's slider and A's
// slider reaches B's other end v, each link direct (M), through an element at
// A (H), at B (G) or through one element at each (F).
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

using pair_language::kCopiesXY;

// clang-format off
constexpr auto kFamilies = std::to_array<PairFamily>({
    {258, "ㄍ", "E(u,y) & H(x,◎) & M(◎,v)", "Ax, a'(x), Bv",
     "w(a(x)) + w(A) + w(B) + 0.5", "max(max(h(a(x)), h(A)), h(B)) + 0.25",
     "a'(x)→K∧; A◎→K∨; Ax→; Au→; a(x)→; B○→; B◎→; B●→", kCopiesXY},
    {262, "ㄐ", "E(u,y) & M(x,◎) & H(◎,v)", "Ax, a(◎), Bv",
     "w(A) + max(w(a(◎)), w(B)) + 0.5", "max(h(A), h(B)) + h(a(◎)) + 0.125",
     "Ax→K∧; a'(◎)→K∨; Au→; A◎→; a(◎)→; B○→; B◎→; B●→", kCopiesXY},
    {266, "ㄔ", "E(u,y) & H(x,◎) & H(◎,v)", "Ax, a'(x), a(◎), Bv",
     "w(a(x)) + w(A) + max(w(a(◎)), w(B)) + 0.5", "max(h(a(x)), h(A), h(B)) + h(a(◎)) + 0.125",
     "a'(x)→K∧; a'(◎)→K∨; A○→; A◎→; A●→; a(x)→; a(◎)→; B○→; B◎→; B●→", kCopiesXY},
    {270, "ㄗ", "E(u,y) & F(x,◎) & M(◎,v)", "Ax, a'(x), b'(◎), Bv",
     "max(w(a(x)) + w(A), w(b(◎))) + w(B) + 0.5", "max(h(a(x)), h(A), h(B)) + h(b(◎)) + 0.125",
     "a'(x)→K∧; A◎→K∨; Ax→; Au→; a(x)→; B○→; B◎→; B●→; b(◎)→; b'(◎)→", kCopiesXY},
    {274, "ㄧ", "E(u,y) & H(x,◎) & G(◎,v)", "Ax, a'(x), b(v), Bv",
     "w(a(x)) + w(A) + w(B) + w(b(v)) + 0.5", "max(h(a(x)), h(A), h(B), h(b(v))) + 0.25",
     "a'(x)→K∧; b'(v)→K∨; A○→; A◎→; A●→; a(x)→; B○→; B◎→; B●→; b(v)→", kCopiesXY},
    {278, "ㄛ", "E(u,y) & G(x,◎) & H(◎,v)", "Ax, a(◎), b'(◎), Bv",
     "max(w(a(◎)), w(B)) + max(w(b(◎)), w(A)) + 0.5", "max(h(A), h(B)) + h(a(◎)) + h(b(◎))",
     "b'(◎)→K∧; a'(◎)→K∨; A○→; A◎→; A●→; a(◎)→; B○→; B◎→; B●→; b(◎)→", kCopiesXY},
    {282, "ㄣ", "E(u,y) & F(x,◎) & H(◎,v)", "Ax, a'(x), a(◎), b'(◎), Bv",
     "max(w(a(◎)), w(B)) + max(w(b(◎)), w(A) + w(a(x))) + 0.5",
     "max(h(a(x)), h(A), h(B)) + h(a(◎)) + h(b(◎))",
     "b'(◎)→K∧; a'(◎)→K∨; A○→; A◎→; A●→; a(◎)→; B○→; B◎→; B●→; b(◎)→; a(x)→; a'(x)→", kCopiesXY},
    {286, "ㄇ", "E(u,y) & H(x,◎) & F(◎,v)", "Ax, a'(x), a(◎), b(v), Bv",
     "w(a(x)) + w(A) + max(w(a(◎)), w(B) + w(b(v))) + 0.5",
     "max(h(a(x)), h(A), h(B), h(b(v))) + h(a(◎)) + 0.125",
     "a'(x)→K∧; a'(◎)→K∨; A○→; A◎→; A●→; a(x)→; B○→; B◎→; B●→; a(◎)→; b(v)→; b'(v)→", kCopiesXY},
    {290, "ㄋ", "E(u,y) & F(x,◎) & F(◎,v)", "Ax, a'(x), a(◎), b'(◎), b(v), Bv",
     "max(w(a(◎)), w(B) + w(b(v))) + max(w(b(◎)), w(A) + w(a(x))) + 0.5",
     "max(h(a(x)), h(A), h(B), h(b(v))) + h(a(◎)) + h(b(◎))",
     "b'(◎)→K∧; a'(◎)→K∨; A○→; A◎→; A●→; a(◎)→; B○→; B◎→; B●→; b(◎)→; a(x)→; a'(x)→; b(v)→; b'(v)→",
     kCopiesXY},
    // Through one element from A's end u to B's end y.
    {294, "ㄕ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & H(x,◎) & M(◎,v)", "Ax, a(u), a'(x), Bv",
     "w(a(x)) + w(A) + w(a(u)) + w(B) + 0.5", "max(h(a(x)), h(A), h(a(u)), h(B)) + 0.25",
     "a'(x)→K∧; A◎→K∨; A○→; A●→; a(x)→; B○→; B●→; B◎→; a(u)→; a'(u)→", kCopiesXY},
    {298, "ㄘ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & M(x,◎) & H(◎,v)", "Ax, a(u), a(◎), Bv",
     "w(A) + max(w(a(◎)), w(a(u)) + w(B)) + 0.5", "max(h(A), h(a(u)), h(B)) + h(a(◎)) + 0.125",
     "Ax→K∧; a'(◎)→K∨; Au→; A◎→; a(◎)→; B○→; B●→; B◎→; a(u)→; a'(u)→", kCopiesXY},
    {302, "ㄨ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & H(x,◎) & H(◎,v)", "Ax, a(u), a'(x), a(◎), Bv",
     "w(a(x)) + w(A) + max(w(a(◎)), w(a(u)) + w(B)) + 0.5",
     "max(h(a(x)), h(A), h(a(u)), h(B)) + h(a(◎)) + 0.125",
     "a'(x)→K∧; a'(◎)→K∨; A○→; A●→; A◎→; a(x)→; a(◎)→; B○→; B●→; B◎→; a(u)→; a'(u)→", kCopiesXY},
    {306, "ㄜ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & F(x,◎) & M(◎,v)", "Ax, a(u), a'(x), b'(◎), Bv",
     "max(w(a(x)) + w(A), w(b(◎))) + w(a(u)) + w(B) + 0.5",
     "max(h(a(x)), h(A), h(a(u)), h(B)) + h(b(◎)) + 0.125",
     "a'(x)→K∧; A◎→K∨; A○→; A●→; a(x)→; B○→; B●→; B◎→; a(u)→; a'(u)→; b(◎)→; b'(◎)→", kCopiesXY},
    {310, "ㄠ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & H(x,◎) & G(◎,v)", "Ax, a(u), a'(x), b(v), Bv",
     "w(a(x)) + w(A) + w(a(u)) + w(B) + w(b(v)) + 0.5",
     "max(h(a(x)), h(A), h(a(u)), h(B), h(b(v))) + 0.25",
     "a'(x)→K∧; A◎→K∨; A○→; A●→; a(x)→; B○→; B●→; B◎→; b(v)→; b'(v)→; a(u)→; a'(u)→", kCopiesXY},
    {314, "ㄤ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & G(x,◎) & H(◎,v)", "Ax, a(u), a(◎), b'(◎), Bv",
     "max(w(b(◎)), w(A)) + max(w(a(◎)), w(a(u)) + w(B)) + 0.5",
     "max(h(A), h(a(u)), h(B)) + h(a(◎)) + h(b(◎))",
     "b'(◎)→K∧; a'(◎)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; b(◎)→; a(u)→; a'(u)→", kCopiesXY},
    {318, "ㄈ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & F(x,◎) & H(◎,v)", "Ax, a(u), a'(x), a(◎), b'(◎), Bv",
     "max(w(b(◎)), w(A) + w(a(x))) + max(w(a(◎)), w(a(u)) + w(B)) + 0.5",
     "max(h(a(x)), h(A), h(a(u)), h(B)) + h(a(◎)) + h(b(◎))",
     "b'(◎)→K∧; a'(◎)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; b(◎)→; a(u)→; a'(u)→; a(x)→; a'(x)→",
     kCopiesXY},
    {322, "ㄌ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & H(x,◎) & F(◎,v)", "Ax, a(u), a'(x), a(◎), b(v), Bv",
     "w(A) + w(a(x)) + max(w(a(◎)), w(a(u)) + w(B) + w(b(v))) + 0.5",
     "max(h(a(x)), h(A), h(a(u)), h(B), h(b(v))) + h(a(◎)) + 0.125",
     "a'(x)→K∧; a'(◎)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; a(x)→; a(u)→; a'(u)→; b(v)→; b'(v)→",
     kCopiesXY},
    {326, "ㄏ", "a(u) ≠ ∅ & b(y) ≠ ∅ & a(u) = b'(y) & F(x,◎) & F(◎,v)", "Ax, a(u), a'(x), a(◎), b'(◎), b(v), Bv",
     "max(w(b(◎)), w(A) + w(a(x))) + max(w(a(◎)), w(a(u)) + w(B) + w(b(v))) + 0.5",
     "max(h(a(x)), h(A), h(a(u)), h(B), h(b(v))) + h(a(◎)) + h(b(◎))",
     "b'(◎)→K∧; a'(◎)→K∨; A○→; A●→; A◎→; a(◎)→; B○→; B●→; B◎→; b(◎)→; a(u)→; a'(u)→; a(x)→; a'(x)→; "
     "b(v)→; b'(v)→",
     kCopiesXY},
});
// clang-format on
static_assert(pair_language::families_compile<kFamilies>());

}  // namespace

// Starting numbers climb by 4 from 258 to 326, leaving four per family before the rings begin at
// 330. K∨ replaces A◎ when the second link is direct (M), and a'(◎), the far end of A's slider
// element, when that link is H or F. Terminals used up inside the drawing need an entry with an
// empty right side, or their old text stays in the nets. Parts lie side by side, so widths add:
// for ㄔ with w(a(x))=1, w(A)=2, w(a(◎))=3 and w(B)=2, the width is 1 + 2 + max(3, 2) + 0.5 = 6.5.
std::span<const PairFamily> end_to_end_families() { return kFamilies; }

}  // namespace amp
