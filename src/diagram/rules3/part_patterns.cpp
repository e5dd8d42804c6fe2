/*
 * Holds the rewrite patterns for a three-terminal part as rows of text and proves at compile time
 * that each row can be read. The part rules walk the rows through part_patterns(), resolve the
 * symbols against one part's terminals, arms and scanned branches, and at the first row that holds
 * append a record and rewrite the nets. The checks below use the same symbol lookup, list splitter
 * and formula parser as that run-time code, so both accept the same language. The run-time code
 * leans on this: a symbol it can't resolve becomes an empty member or a skipped rewrite, and a
 * formula that fails to parse counts as 0, with no error raised.
 */
#include "diagram/rules3/part_patterns.h"

namespace amp {
namespace {

// Direct patterns (split "") test net j itself. Scan patterns split the
// three-member net j at their split terminal: net j holds it and two
// branches b1, b2; within each run of eight, the second of a pair is the
// first with b1 and b2 exchanged.
// clang-format off
constexpr PartPattern kPartPatterns[] = {
    {1, "α", "右", "", "a○', N●", "N◎, a○", "N◎", "N●", "N○, a○, a○'",
     "w(a○) + w(N) + 0.75",
     "max(h(a○), h(N)) + 0.25"},
    {2, "α", "左", "", "a●', N○", "N◎, a●", "N◎", "N○", "N●, a●, a●'",
     "w(a●) + w(N) + 0.75",
     "max(h(a●), h(N)) + 0.25"},
    {3, "ε", "左", "", "a◎', N●", "N○, a◎", "N○", "N●", "N◎, a◎, a◎'",
     "w(a◎) + w(N) + 0.5",
     "h(a◎) + h(N)"},
    {4, "ε", "右", "", "a◎', N○", "N●, a◎", "N●", "N○", "N◎, a◎, a◎'",
     "w(a◎) + w(N) + 0.5",
     "h(a◎) + h(N)"},
    {5, "γ", "右", "", "a○', N◎", "N●, a○", "N●", "N◎", "N○, a○, a○'",
     "w(a○) + w(N) + 0.25",
     "max(h(a○), h(N)) + 0.25"},
    {6, "γ", "左", "", "a●', N◎", "N○, a●", "N○", "N◎", "N●, a●, a●'",
     "w(a●) + w(N) + 0.25",
     "max(h(a●), h(N)) + 0.25"},
    {7, "β", "左", "", "a●', a○'", "N◎, a○', a●", "N◎", "a○'", "N○, N●, a○, a●, a●'",
     "w(N) + w(a○) + w(a●) + 0.75",
     "max(h(N), max(h(a○), h(a●))) + 0.25"},
    {8, "ζ", "右", "", "a○', a◎'", "N●, a○, a◎", "N●", "a◎'", "N○, N◎, a◎, a○, a○'",
     "max(w(a○), w(a◎)) + w(N) + 0.5",
     "max(h(a○), h(N)) + h(a◎)"},
    {9, "ζ", "左", "", "a●', a◎'", "N○, a●, a◎", "N○", "a◎'", "N●, N◎, a◎, a●, a●'",
     "max(w(a●), w(a◎)) + w(N) + 0.5",
     "max(h(a●), h(N)) + h(a◎)"},
    {10, "☆", "左", "N◎", "b1'~N○, b2'~N●", "N○, b1', b2", "b1'", "b2'", "",
     "w(b1) + w(b2) + w(N) + 0.5",
     "max(h(b1), h(b2)) + h(N)"},
    {11, "☆", "左", "N◎", "b1'~N●, b2'~N○", "N○, b2', b1", "b2'", "b1'", "",
     "w(b1) + w(b2) + w(N) + 0.5",
     "max(h(b1), h(b2)) + h(N)"},
    {12, "△", "左", "N◎", "b1'~a○', b2'~N●", "N○, a○', b1', b2", "b1'", "b2'", "a○, a○'",
     "max(w(b1), w(a○)) + w(b2) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a○))"},
    {13, "△", "左", "N◎", "b1'~N●, b2'~a○'", "N○, a○', b2', b1", "b2'", "b1'", "a○, a○'",
     "max(w(b2), w(a○)) + w(b1) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a○))"},
    {14, "△", "右", "N◎", "b1'~a●', b2'~N○", "N●, a●', b1', b2", "b1'", "b2'", "a●, a●'",
     "max(w(b1), w(a●)) + w(b2) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a●))"},
    {15, "△", "右", "N◎", "b1'~N○, b2'~a●'", "N●, a●', b2', b1", "b2'", "b1'", "a●, a●'",
     "max(w(b2), w(a●)) + w(b1) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a●))"},
    {16, "◇", "左", "N◎", "b1'~a○', b2'~a●'", "N○, a○', a●, b1', b2", "b1'", "b2'", "a○, a○', a●, a●'",
     "max(w(b1), w(a○)) + max(w(b2), w(a●)) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(max(h(N), h(a○)), h(a●))"},
    {17, "◇", "左", "N◎", "b1'~a●', b2'~a○'", "N○, a○', a●, b2', b1", "b2'", "b1'", "a○, a○', a●, a●'",
     "max(w(b2), w(a○)) + max(w(b1), w(a●)) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(max(h(N), h(a○)), h(a●))"},
    {18, "★", "左", "a◎'", "b1'~N○, b2'~N●", "N○, a◎', b1', b2", "b1'", "b2'", "a◎, a◎'",
     "w(b1) + w(b2) + w(N) + w(a◎) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a◎)"},
    {19, "★", "左", "a◎'", "b1'~N●, b2'~N○", "N○, a◎', b2', b1", "b2'", "b1'", "a◎, a◎'",
     "w(b1) + w(b2) + w(N) + w(a◎) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a◎)"},
    {20, "▲", "左", "a◎'", "b1'~a○', b2'~N●", "N○, a◎', a○', b1', b2", "b1'", "b2'", "a◎, a◎', a○, a○'",
     "max(w(b1), w(a○)) + w(b2) + w(N) + w(a◎) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a○)) + h(a◎)"},
    {21, "▲", "左", "a◎'", "b1'~N●, b2'~a○'", "N○, a◎', a○', b2', b1", "b2'", "b1'", "a◎, a◎', a○, a○'",
     "max(w(b2), w(a○)) + w(b1) + w(N) + w(a◎) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a○)) + h(a◎)"},
    {22, "▲", "右", "a◎'", "b1'~a●', b2'~N○", "N●, a◎', a●', b1', b2", "b1'", "b2'", "a◎, a◎', a●, a●'",
     "max(w(b1), w(a●)) + w(b2) + w(N) + w(a◎) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a●)) + h(a◎)"},
    {23, "▲", "右", "a◎'", "b1'~N○, b2'~a●'", "N●, a◎', a●', b2', b1", "b2'", "b1'", "a◎, a◎', a●, a●'",
     "max(w(b2), w(a●)) + w(b1) + w(N) + w(a◎) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a●)) + h(a◎)"},
    {24, "◆", "左", "a◎'", "b1'~a○', b2'~a●'", "N○, a◎', a○', a●, b1', b2", "b1'", "b2'", "a◎, a◎', a○, a○', a●, a●'",
     "max(w(b1), w(a○)) + max(w(b2), w(a●)) + w(N) + w(a◎) + 0.5",
     "max(h(b1), h(b2)) + max(max(h(N), h(a○)), h(a●)) + h(a◎)"},
    {25, "◆", "左", "a◎'", "b1'~a●', b2'~a○'", "N○, a◎', a○', a●, b2', b1", "b2'", "b1'", "a◎, a◎', a○, a○', a●, a●'",
     "max(w(b2), w(a○)) + max(w(b1), w(a●)) + w(N) + w(a◎) + 0.5",
     "max(h(b2), h(b1)) + max(max(h(N), h(a○)), h(a●)) + h(a◎)"},
    {26, "≮", "右", "N○", "b1'~N◎, b2'~N●", "N●, b2', b1", "b2'", "b1'", "",
     "w(b1) + max(w(b2), w(N)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + 0.125"},
    {27, "≮", "右", "N○", "b1'~N●, b2'~N◎", "N●, b1', b2", "b1'", "b2'", "",
     "w(b2) + max(w(b1), w(N)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + 0.125"},
    {28, "∝", "右", "N○", "b1'~a◎', b2'~N●", "N●, a◎, b2', b1", "b2'", "b1'", "a◎, a◎'",
     "max(w(b1), w(a◎)) + max(w(b2), w(N)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a◎)"},
    {29, "∝", "右", "N○", "b1'~N●, b2'~a◎'", "N●, a◎, b1', b2", "b1'", "b2'", "a◎, a◎'",
     "max(w(b2), w(a◎)) + max(w(b1), w(N)) + 0.5",
     "max(h(b2), h(b1)) + h(N) + h(a◎)"},
    {30, "∪", "右", "N○", "b1'~a●', b2'~N◎", "N●, a●', b1', b2", "b1'", "b2'", "a●, a●'",
     "max(w(b1), w(a●)) + w(b2) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a●)) + 0.125"},
    {31, "∪", "右", "N○", "b1'~N◎, b2'~a●'", "N●, a●', b2', b1", "b2'", "b1'", "a●, a●'",
     "max(w(b2), w(a●)) + w(b1) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a●)) + 0.125"},
    {32, "≌", "右", "N○", "b1'~a◎', b2'~a●'", "N●, a●', a◎, b2', b1", "b2'", "b1'", "a◎, a◎', a●, a●'",
     "max(w(b1), w(a◎)) + max(w(b2), w(a●)) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a●)) + h(a◎)"},
    {33, "≌", "右", "N○", "b1'~a●', b2'~a◎'", "N●, a●', a◎, b1', b2", "b1'", "b2'", "a◎, a◎', a●, a●'",
     "max(w(b2), w(a◎)) + max(w(b1), w(a●)) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a●)) + h(a◎)"},
    {34, "≯", "右", "a○'", "b1'~N◎, b2'~N●", "N●, a○', b2', b1", "b2'", "b1'", "a○, a○'",
     "w(b1) + w(b2) + max(w(N), w(a○)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a○) + 0.125"},
    {35, "≯", "右", "a○'", "b1'~N●, b2'~N◎", "N●, a○', b1', b2", "b1'", "b2'", "a○, a○'",
     "w(b1) + w(b2) + max(w(N), w(a○)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a○) + 0.125"},
    {36, "∞", "右", "a○'", "b1'~a◎', b2'~N●", "N●, a○', a◎, b2', b1", "b2'", "b1'", "a○, a○', a◎, a◎'",
     "max(w(b1), w(a◎)) + w(b2) + max(w(N), w(a○)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a◎) + h(a○)"},
    {37, "∞", "右", "a○'", "b1'~N●, b2'~a◎'", "N●, a○', a◎, b1', b2", "b1'", "b2'", "a○, a○', a◎, a◎'",
     "max(w(b2), w(a◎)) + w(b1) + max(w(N), w(a○)) + 0.5",
     "max(h(b2), h(b1)) + h(N) + h(a◎) + h(a○)"},
    {38, "∩", "右", "a○'", "b1'~a●', b2'~N◎", "N●, a○', a●', b1', b2", "b1'", "b2'", "a○, a○', a●, a●'",
     "max(w(b1), w(a●)) + w(b2) + max(w(N), w(a○)) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a●)) + h(a○) + 0.125"},
    {39, "∩", "右", "a○'", "b1'~N◎, b2'~a●'", "N●, a○', a●', b2', b1", "b2'", "b1'", "a○, a○', a●, a●'",
     "max(w(b2), w(a●)) + w(b1) + max(w(N), w(a○)) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a●)) + h(a○) + 0.125"},
    {40, "∽", "右", "a○'", "b1'~a◎', b2'~a●'", "N●, a○', a●', a◎, b2', b1", "b2'", "b1'", "a○, a○', a●, a●', a◎, a◎'",
     "max(w(b1), w(a◎)) + max(w(b2), w(a●)) + max(w(N), w(a○)) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a●)) + h(a○) + h(a◎)"},
    {41, "∽", "右", "a○'", "b1'~a●', b2'~a◎'", "N●, a○', a●', a◎, b1', b2", "b1'", "b2'", "a○, a○', a●, a●', a◎, a◎'",
     "max(w(b2), w(a◎)) + max(w(b1), w(a●)) + max(w(N), w(a○)) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a●)) + h(a○) + h(a◎)"},
    {42, "≮", "左", "N●", "b1'~N◎, b2'~N○", "N○, b2', b1", "b2'", "b1'", "",
     "w(b1) + max(w(b2), w(N)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + 0.125"},
    {43, "≮", "左", "N●", "b1'~N○, b2'~N◎", "N○, b1', b2", "b1'", "b2'", "",
     "w(b2) + max(w(b1), w(N)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + 0.125"},
    {44, "∝", "左", "N●", "b1'~a◎', b2'~N○", "N○, a◎, b2', b1", "b2'", "b1'", "a◎, a◎'",
     "max(w(b1), w(a◎)) + max(w(b2), w(N)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a◎)"},
    {45, "∝", "左", "N●", "b1'~N○, b2'~a◎'", "N○, a◎, b1', b2", "b1'", "b2'", "a◎, a◎'",
     "max(w(b2), w(a◎)) + max(w(b1), w(N)) + 0.5",
     "max(h(b2), h(b1)) + h(N) + h(a◎)"},
    {46, "∪", "左", "N●", "b1'~a○', b2'~N◎", "N○, a○', b1', b2", "b1'", "b2'", "a○, a○'",
     "max(w(b1), w(a○)) + w(b2) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a○)) + 0.125"},
    {47, "∪", "左", "N●", "b1'~N◎, b2'~a○'", "N○, a○', b2', b1", "b2'", "b1'", "a○, a○'",
     "max(w(b2), w(a○)) + w(b1) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a○)) + 0.125"},
    {48, "≌", "左", "N●", "b1'~a◎', b2'~a○'", "N○, a○', a◎, b2', b1", "b2'", "b1'", "a○, a○', a◎, a◎'",
     "max(w(b1), w(a◎)) + max(w(b2), w(a○)) + w(N) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a○)) + h(a◎)"},
    {49, "≌", "左", "N●", "b1'~a○', b2'~a◎'", "N○, a○', a◎, b1', b2", "b1'", "b2'", "a○, a○', a◎, a◎'",
     "max(w(b2), w(a◎)) + max(w(b1), w(a○)) + w(N) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a○)) + h(a◎)"},
    {50, "≯", "左", "a●'", "b1'~N◎, b2'~N○", "N○, a●', b2', b1", "b2'", "b1'", "a●, a●'",
     "w(b1) + w(b2) + max(w(N), w(a●)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a●) + 0.125"},
    {51, "≯", "左", "a●'", "b1'~N○, b2'~N◎", "N○, a●', b1', b2", "b1'", "b2'", "a●, a●'",
     "w(b1) + w(b2) + max(w(N), w(a●)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a●) + 0.125"},
    {52, "∞", "左", "a●'", "b1'~a◎', b2'~N○", "N○, a●', a◎, b2', b1", "b2'", "b1'", "a●, a●', a◎, a◎'",
     "max(w(b1), w(a◎)) + w(b2) + max(w(N), w(a●)) + 0.5",
     "max(h(b1), h(b2)) + h(N) + h(a◎) + h(a●)"},
    {53, "∞", "左", "a●'", "b1'~N○, b2'~a◎'", "N○, a●', a◎, b1', b2", "b1'", "b2'", "a●, a●', a◎, a◎'",
     "max(w(b2), w(a◎)) + w(b1) + max(w(N), w(a●)) + 0.5",
     "max(h(b2), h(b1)) + h(N) + h(a◎) + h(a●)"},
    {54, "∩", "左", "a●'", "b1'~a○', b2'~N◎", "N○, a●', a○', b1', b2", "b1'", "b2'", "a●, a●', a○, a○'",
     "max(w(b1), w(a○)) + w(b2) + max(w(N), w(a●)) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a○)) + h(a●) + 0.125"},
    {55, "∩", "左", "a●'", "b1'~N◎, b2'~a○'", "N○, a●', a○', b2', b1", "b2'", "b1'", "a●, a●', a○, a○'",
     "max(w(b2), w(a○)) + w(b1) + max(w(N), w(a●)) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a○)) + h(a●) + 0.125"},
    {56, "∽", "左", "a●'", "b1'~a◎', b2'~a○'", "N○, a●', a○', a◎, b2', b1", "b2'", "b1'", "a●, a●', a◎, a◎', a○, a○'",
     "max(w(b1), w(a◎)) + max(w(b2), w(a○)) + max(w(N), w(a●)) + 0.5",
     "max(h(b1), h(b2)) + max(h(N), h(a○)) + h(a●) + h(a◎)"},
    {57, "∽", "左", "a●'", "b1'~a○', b2'~a◎'", "N○, a●', a○', a◎, b1', b2", "b1'", "b2'", "a●, a●', a◎, a◎', a○, a○'",
     "max(w(b2), w(a◎)) + max(w(b1), w(a○)) + max(w(N), w(a●)) + 0.5",
     "max(h(b2), h(b1)) + max(h(N), h(a○)) + h(a●) + h(a◎)"},
};
// clang-format on

constexpr bool symbols_known(std::string_view list, std::size_t min_count, std::size_t max_count) {
  // Counts the items while looking each one up, so one pass checks both spelling and length. An
  // empty list visits nothing and leaves count at 0, which passes only where min_count is 0.
  std::size_t count = 0;
  bool known = true;
  for_each_symbol(list, [&](std::string_view symbol) {
    ++count;
    // N is a valid term in formulas but is refused in lists: it stands for the part's bare name,
    // while lists name terminal texts that nets and records hold. The separator is exactly a comma
    // and a space, so "N◎,a○" arrives here as one item, matches no symbol and fails.
    known = known && pattern_term(symbol) && symbol != "N";
  });
  // Both bounds are inclusive, so passing 1, 1 demands a single symbol.
  return known && count >= min_count && count <= max_count;
}

// Checks the test column of a scan row, where each item has the form x~y. The run-time test splits
// a flag at the first tilde in the same way and asks whether some net joins the two texts.
constexpr bool flags_known(std::string_view flags) {
  std::size_t count = 0;
  bool known = true;
  for_each_symbol(flags, [&](std::string_view flag) {
    ++count;
    const std::size_t tilde = flag.find('~');
    // The npos test must come before the substr calls. With no tilde, tilde + 1 wraps round to 0
    // and both halves become the whole flag, so a plain "N○" would pass as a text joined to
    // itself. A second tilde stays in the right half, which then matches no symbol.
    known = known && tilde != std::string_view::npos && symbols_known(flag.substr(0, tilde), 1, 1) &&
            symbols_known(flag.substr(tilde + 1), 1, 1);
  });
  // A scan has two branches and a row ties down the far end of each, hence two flags. The run-time
  // test requires however many flags it finds, so a dropped one would not fail there; it would
  // make the pattern hold too often.
  return known && count == 2;
}

constexpr bool formula_parses(std::string_view text, char kind) {
  // Every term measures 1, so no registry is needed at compile time. "w(a○) + w(N) + 0.75"
  // evaluates to 1 + 1 + 0.75 = 2.75, and the value is then dropped.
  const auto one = [](char, PatternTerm) { return 1.0; };
  // A plain maximum is enough because the result is discarded; the rules pass max_with_tolerance
  // when the number counts.
  const auto larger = [](double a, double b) { return b > a ? b : a; };
  return UnitFormula(text, kind, one, larger).evaluate().has_value();
}

// Every row is numbered in order and written in the pattern language, so a
// mistyped symbol or formula fails the build rather than a diagram.
constexpr bool table_well_formed() {
  // Starts at 0 and is raised before each comparison, so the first row must be number 1 and a gap,
  // repeat or swap fails at the row where it occurs.
  int number = 0;
  for (const PartPattern& row : kPartPatterns) {
    // An empty split is also what the matching and rewriting code uses to tell the two kinds
    // apart, so it decides how the test column is read.
    const bool direct = row.split.empty();
    if (row.number != ++number || !(row.side == "左" || row.side == "右")) return false;
    // Filling in or clearing split without rewriting test fails here: a joined flag is not a
    // symbol, and a plain symbol has no tilde.
    if (!(direct ? symbols_known(row.test, 2, 2) : symbols_known(row.split, 1, 1) && flags_known(row.test)))
      return false;
    // up and down must each be one symbol because the rewrite looks up the whole column as a
    // single name; a list there would match nothing and the rename would be skipped. Members run
    // from two, as in row 1, to six, as in row 40. deleted may be empty, as in row 10, since a
    // scan row removes the part's terminals and b1, b2 anyway.
    if (!symbols_known(row.members, 2, 6) || !symbols_known(row.up, 1, 1) || !symbols_known(row.down, 1, 1) ||
        !symbols_known(row.deleted, 0, 6))
      return false;
    if (!formula_parses(row.width, 'w') || !formula_parses(row.height, 'h')) return false;
  }
  // The loop alone would accept a table cut short or extended at its end, as the numbering would
  // still run in order. Adding or removing rows means changing this total and the range stated in
  // the header.
  return number == 57;
}
// Only the form is proved. Exchanging b1 and b2 in one column, or naming a text both as up and in
// deleted, still compiles, yet the rewrite relies on no text being both renamed and deleted. Check
// a new row against its mirrored partner by hand.
static_assert(table_well_formed());

}  // namespace

// The span views a constant array with static storage, so a pointer to a row stays valid for the
// whole run. Position is priority: at a given net the rules take the first row that holds, so
// moving a row can change which pattern fires. Nets are the outer loop, though, so a later row at
// an earlier net wins over an earlier row at a later net. A row whose split or first tested symbol
// is a branch makes the search try every net instead of the few holding the starting texts.
std::span<const PartPattern> part_patterns() { return kPartPatterns; }

}  // namespace amp
