// Two parts whose sliders are joined, alone (а б в г д е) or through one
// element S lying alone on each slider (ж з и й к л), with A's end x linked
// to B's end y and A's other end u to B's other end v. A link is direct (M),
// through an element at A (H), at B (G) or through one element at each (F).
#include "diagram/pairs/pair_rules.h"

namespace amp {
namespace {

using pair_language::kCopiesXY;
using pair_language::kCopiesXYHalf;

// clang-format off
constexpr auto kFamilies = std::to_array<PairFamily>({
    {98, "а", "E(◎,◎) & H(x,y) & M(u,v)", "Ax, a'(x), Bv",
     "w(a(x)) + max(w(A), w(B)) + 0.5", "max(h(a(x)), h(A)) + h(B)",
     "Ax→; Au→K∨; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→",
     kCopiesXY},
    {102, "б", "E(◎,◎) & H(x,y) & H(u,v)", "Ax, a'(x), a(u), Bv",
     "w(a(x)) + max(w(A), w(B)) + w(a(u)) + 0.5", "max(max(h(a(x)), h(a(u))), h(A)) + h(B)",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨",
     kCopiesXYHalf},
    {104, "в", "E(◎,◎) & F(x,y) & M(u,v)", "Ax, a'(x), b'(y), Bv",
     "max(w(a(x)), w(b(y))) + max(w(A), w(B)) + 0.5", "max(h(a(x)), h(A)) + max(h(b(y)), h(B))",
     "Ax→; Au→K∨; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; b(y)→; b'(y)→",
     kCopiesXY},
    {108, "г", "E(◎,◎) & H(x,y) & G(u,v)", "Ax, a'(x), b(v), Bv",
     "w(a(x)) + max(w(A), w(B)) + w(b(v)) + 0.5", "max(h(a(x)), h(A)) + max(h(B), h(b(v)))",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; b(v)→; b'(v)→K∨",
     kCopiesXY},
    // Its copies stand in their own order.
    {112, "д", "E(◎,◎) & F(x,y) & H(u,v)", "Ax, a'(x), a(u), b'(y), Bv",
     "max(w(a(x)), w(b(y))) + max(w(A), w(B)) + w(a(u)) + 0.5",
     "max(max(h(a(○)), h(a(●))), h(A)) + max(h(B), h(b(y)))",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(y)→; b'(y)→",
     "x=○ u=● y=○ v=● 左,左; x=● u=○ y=● v=○ 右,右; x=○ u=● y=● v=○ 左,右; x=● u=○ y=○ v=● 右,左"},
    {116, "е", "E(◎,◎) & F(x,y) & F(u,v)", "Ax, a'(x), a(u), b'(y), b(v), Bv",
     "max(w(a(x)), w(b(y))) + max(w(A), w(B)) + max(w(a(u)), w(b(v))) + 0.5",
     "max(max(h(a(x)), h(a(u))), h(A)) + max(max(h(b(○)), h(b(●))), h(B))",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(y)→; b'(y)→; b(v)→; b'(v)→",
     kCopiesXYHalf},
    {118, "ж", "a(◎) ≠ ∅ & a'(◎) = b(◎) & H(x,y) & M(u,v)", "Ax, a(◎), a'(x), Bv",
     "w(a(x)) + w(A) + w(B) + w(a(◎)) + 0.5", "max(h(a(x)), h(A)) + h(B) + h(a(◎))",
     "Ax→; Au→K∨; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(◎)→; b(◎)→",
     kCopiesXY},
    {122, "з", "a(◎) ≠ ∅ & a'(◎) = b(◎) & H(x,y) & H(u,v)", "Ax, a(◎), a'(x), a(u), Bv",
     "w(a(x)) + w(A) + max(w(a(u)), w(a(◎)) + w(B)) + 0.5",
     "max(max(h(a(x)), h(a(u))), h(A)) + h(B) + h(a(◎))",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; a(◎)→; b(◎)→",
     kCopiesXYHalf},
    {124, "и", "a(◎) ≠ ∅ & a'(◎) = b(◎) & F(x,y) & M(u,v)", "Ax, a(◎), a'(x), b'(y), Bv",
     "max(w(a(x)) + w(A), w(b(y))) + w(a(◎)) + w(B) + 0.5",
     "max(h(a(x)), h(A)) + h(a(◎)) + max(h(b(y)), h(B))",
     "Ax→; Au→K∨; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(◎)→; b(◎)→; b(y)→; b'(y)→",
     kCopiesXY},
    {128, "й", "a(◎) ≠ ∅ & a'(◎) = b(◎) & H(x,y) & G(u,v)", "Ax, a(◎), a'(x), b(v), Bv",
     "w(a(x)) + w(A) + w(B) + w(a(◎)) + w(b(v)) + 0.5",
     "max(h(a(x)), h(A)) + h(a(◎)) + max(h(B), h(b(v)))",
     "Ax→; Au→K∨; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(◎)→; b(◎)→; b(v)→; b'(v)→",
     kCopiesXY},
    {132, "к", "a(◎) ≠ ∅ & a'(◎) = b(◎) & F(x,y) & H(u,v)", "Ax, a(◎), a'(x), a(u), b'(y), Bv",
     "max(w(a(x)) + w(A), w(b(y))) + max(w(B) + w(a(◎)), w(a(u))) + 0.5",
     "max(max(h(a(x)), h(a(u))), h(A)) + max(h(B), h(b(y))) + h(a(◎))",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(y)→; b'(y)→; a(◎)→; b(◎)→",
     kCopiesXY},
    {136, "л", "a(◎) ≠ ∅ & a'(◎) = b(◎) & F(x,y) & F(u,v)", "Ax, a(◎), a'(x), a(u), b'(y), b(v), Bv",
     "max(w(a(x)) + w(A), w(b(y))) + max(w(a(u)), w(a(◎)) + w(B) + w(b(v))) + 0.5",
     "max(max(h(a(x)), h(a(u))), h(A)) + h(a(◎)) + max(max(h(b(○)), h(b(●))), h(B))",
     "Ax→; Au→; A◎→; a(x)→; a'(x)→K∧; By→; Bv→; B◎→; a(u)→; a'(u)→K∨; b(y)→; b'(y)→; b(v)→; b'(v)→; "
     "a(◎)→; b(◎)→",
     kCopiesXYHalf},
});
// clang-format on
static_assert(pair_language::families_compile<kFamilies>());

}  // namespace

std::span<const PairFamily> slider_join_families() { return kFamilies; }

}  // namespace amp
