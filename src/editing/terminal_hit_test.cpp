/*
 * Finds which terminal of a component lies under a canvas point, and where the terminal with a
 * given mark is anchored, from constexpr tables of regions. A query takes the rows of the
 * component's kind, drops those that do not fit its present words 4 and 5, tests the offset or the
 * mark, and turns the row into a TerminalHit. The first fitting row is taken, so the order within
 * a table decides where two regions overlap. Nothing is kept between calls, so a changed state or
 * polarity shows in the next answer.
 */
#include "editing/terminal_hit_test.h"

#include <array>
#include <climits>
#include <span>
#include <string_view>

#include "model/terminals.h"
#include "model/type_keys.h"

namespace amp {

namespace {

constexpr std::string_view kUp = kMarkUp;
constexpr std::string_view kDown = kMarkDown;
// Serves as a bound to compare with. contains() tests the bounds before it subtracts the cut's
// offset, so dx is by then within about a quarter of the int range and the subtraction cannot
// overflow.
constexpr int kFar = INT_MAX / 4;  // an open side of a region
constexpr int kAnyPolarity = -1;

// What a row's x offsets are measured from: the picture's corner, or one of
// the clips of the resistance test bench (words 4 and 5 added to it).
enum class XBase { Picture, LeftClip, RightClip };

// A diagonal cut of a rectangle, for the posts of the two-cell storage source.
enum class Cut { None, DyAtLeastDxMinus, DyBelowDxMinus };

// The defaults describe a row that exists in every state and polarity, so the builders below set
// just what differs. The anchor is measured from the same base as the region.
struct TerminalRow {
  int state_lo = INT_MIN;  // word 4 range for which the row exists (power source)
  int state_hi = INT_MAX;
  int polarity = kAnyPolarity;  // word 5 for which the row exists
  std::string_view mark;
  bool marks_follow_polarity = false;  // "∧" and "∨" exchanged when word 5 is not 0
  XBase base = XBase::Picture;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // inclusive bounds of dx and dy
  Cut cut = Cut::None;
  int cut_offset = 0;
  int anchor_x = 0, anchor_y = 0;
  int post = kPostNone;
};

// Takes the dx range, the dy range, then the anchor. The switch's first row, 3 to 43 by 42 to 82,
// is a square of 41 pixels a side with its anchor (23, 62) in the centre; the diode's anchors lie
// off centre.
constexpr TerminalRow at(std::string_view mark, int x0, int x1, int y0, int y1, int ax, int ay,
                         int post = kPostNone) {
  TerminalRow row;
  row.mark = mark;
  row.x0 = x0;
  row.x1 = x1;
  row.y0 = y0;
  row.y1 = y1;
  row.anchor_x = ax;
  row.anchor_y = ay;
  row.post = post;
  return row;
}

// Like the builders after it, takes the row by value and returns the changed copy, so the calls
// can nest in a constexpr table. Each sets fields the others leave alone, so their nesting order
// does not matter.
constexpr TerminalRow when(int state_lo, int state_hi, int polarity, TerminalRow row) {
  row.state_lo = state_lo;
  row.state_hi = state_hi;
  row.polarity = polarity;
  return row;
}

constexpr TerminalRow swapped_by_polarity(TerminalRow row) {
  row.marks_follow_polarity = true;
  return row;
}

constexpr TerminalRow cut(Cut kind, int offset, TerminalRow row) {
  row.cut = kind;
  row.cut_offset = offset;
  return row;
}

constexpr TerminalRow from(XBase base, TerminalRow row) {
  row.base = base;
  return row;
}

// Word 4 selects the rows: 0 the battery, 1 to 4 the number of dry cells, 5 to 7 one to three
// storage cells. Three dry cells put the right anchor at 3 * 72 = 216. The storage rows ask for
// word 5 to be exactly 0 or 1. For two storage cells at polarity 0, offset (120, 40) is "∧"
// because 40 >= 120 - 80, while (120, 39) is "∨". For three, the regions overlap in a corner,
// which goes to "∧" as the earlier row.
constexpr auto kPowerSource = std::to_array<TerminalRow>({
    // High-energy battery: two posts 33 px apart, their squares cut at dx 37/38.
    when(0, 0, kAnyPolarity, swapped_by_polarity(at(kUp, 1, 37, -15, 25, 21, 5))),
    when(0, 0, kAnyPolarity, swapped_by_polarity(at(kDown, 38, 74, -15, 25, 54, 5))),
    // Dry cells: the left post is shared, the right one lies 72 px per cell further.
    when(1, 4, kAnyPolarity, swapped_by_polarity(at(kUp, -20, 20, -3, 37, 0, 17))),
    when(1, 1, kAnyPolarity, swapped_by_polarity(at(kDown, 52, 92, -3, 37, 72, 17))),
    when(2, 2, kAnyPolarity, swapped_by_polarity(at(kDown, 124, 164, -3, 37, 144, 17))),
    when(3, 3, kAnyPolarity, swapped_by_polarity(at(kDown, 196, 236, -3, 37, 216, 17))),
    when(4, 4, kAnyPolarity, swapped_by_polarity(at(kDown, 268, 308, -3, 37, 288, 17))),
    // One storage cell.
    when(5, 5, 0, at(kUp, 95, 135, 40, 80, 115, 60)),
    when(5, 5, 0, at(kDown, 18, 58, 28, 68, 38, 48)),
    when(5, 5, 1, at(kUp, 19, 59, 31, 71, 39, 51)),
    when(5, 5, 1, at(kDown, 96, 136, 43, 83, 116, 63)),
    // Two storage cells: the posts' regions are triangles split along a diagonal.
    when(6, 6, 0, cut(Cut::DyAtLeastDxMinus, 80, at(kUp, 96, kFar, -kFar, 80, 116, 60))),
    when(6, 6, 0, cut(Cut::DyBelowDxMinus, 80, at(kDown, -kFar, 158, 27, kFar, 138, 47))),
    when(6, 6, 1, cut(Cut::DyBelowDxMinus, 77, at(kUp, -kFar, 157, 29, kFar, 137, 49))),
    when(6, 6, 1, cut(Cut::DyAtLeastDxMinus, 77, at(kDown, 98, kFar, -kFar, 84, 116, 64))),
    // Three storage cells.
    when(7, 7, 0, at(kUp, 95, 135, 40, 80, 115, 60)),
    when(7, 7, 0, at(kDown, 64, 104, 1, 41, 84, 21)),
    when(7, 7, 1, at(kUp, 65, 105, 3, 43, 85, 23)),
    when(7, 7, 1, at(kDown, 95, 135, 43, 83, 115, 63)),
});

// The diode's posts depend on its polarity only: word 4 is its conducting
// state, which every computation rewrites.
constexpr auto kDiode = std::to_array<TerminalRow>({
    when(INT_MIN, INT_MAX, 0, at(kUp, 22, 50, 138, 178, 42, 158)),
    when(INT_MIN, INT_MAX, 0, at(kDown, 51, 78, 123, 163, 58, 143)),
    when(INT_MIN, INT_MAX, 1, at(kDown, 23, 51, 123, 163, 43, 143)),
    when(INT_MIN, INT_MAX, 1, at(kUp, 52, 80, 138, 178, 60, 158)),
});

constexpr auto kSwitch = std::to_array<TerminalRow>({
    at(kUp, 3, 43, 42, 82, 23, 62),
    at(kDown, 109, 149, 42, 82, 129, 62),
});

// The middle contact carries "左∨", and there is no "右∧".
constexpr auto kDoubleThrow = std::to_array<TerminalRow>({
    at("左∧", 3, 43, 42, 82, 23, 62),
    at("左∨", 74, 114, 47, 87, 94, 67),
    at("右∨", 162, 202, 42, 82, 182, 62),
});

constexpr auto kLamp = std::to_array<TerminalRow>({
    at(kUp, 2, 42, 76, 116, 22, 96),
    at(kDown, 108, 148, 76, 116, 128, 96),
});

constexpr auto kBell = std::to_array<TerminalRow>({
    at(kUp, 42, 75, 85, 125, 62, 105),
    at(kDown, 76, 109, 85, 125, 89, 105),
});

constexpr auto kResistor = std::to_array<TerminalRow>({
    at(kUp, 6, 46, 2, 42, 26, 22),
    at(kDown, 103, 143, 2, 42, 123, 22),
});

constexpr auto kResistanceBox = std::to_array<TerminalRow>({
    at(kUp, 0, 40, 28, 68, 20, 48),
    at(kDown, 134, 174, 28, 68, 154, 48),
});

// The marks do not tell the height: on the left "∧" is the lower post and "∨" the upper, on the
// right it is the other way round.
constexpr auto kRheostat = std::to_array<TerminalRow>({
    at("左∧", 28, 68, 36, 76, 48, 56),
    at("左∨", -11, 29, -8, 32, 9, 12),
    at("右∧", 180, 220, -8, 32, 200, 12),
    at("右∨", 140, 180, 36, 76, 160, 56),
});

constexpr auto kMotor = std::to_array<TerminalRow>({
    at(kDown, 8, 48, 69, 109, 28, 89),
    at(kUp, 84, 124, 83, 123, 104, 103),
});

constexpr auto kSingleRangeMeter = std::to_array<TerminalRow>({
    at(kDown, 9, 49, 119, 159, 29, 139),
    at(kUp, 101, 141, 119, 159, 121, 139),
});

// Two rows share the mark "∧", so the post number tells them apart. The low-range row stands
// first, which makes it the answer to a lookup of "∧" without a post.
constexpr auto kDualRangeMeter = std::to_array<TerminalRow>({
    at(kDown, 9, 49, 119, 159, 29, 139, kPostMinus),
    at(kUp, 54, 94, 119, 159, 74, 139, kPostLow),
    at(kUp, 101, 141, 119, 159, 121, 139, kPostHigh),
});

constexpr auto kBindingPost = std::to_array<TerminalRow>({
    at(kUp, 29, 69, 3, 43, 49, 23),
});

// The offsets count from the clips, so the terminals move with them: with word 4 at 100 the left
// region spans 97 to 137 from the picture's corner, its anchor at 117. Where the clips' regions
// overlap, the left one wins.
constexpr auto kTestBench = std::to_array<TerminalRow>({
    from(XBase::LeftClip, at(kUp, -3, 37, -3, 37, 17, 17)),
    from(XBase::RightClip, at(kDown, 6, 46, -3, 37, 26, 17)),
});

// Both regions include dx 60; that column belongs to "∧", the earlier row.
constexpr auto kHeatingFlask = std::to_array<TerminalRow>({
    at(kUp, 20, 60, 205, 245, 40, 225),
    at(kDown, 60, 100, 205, 245, 80, 225),
});

// The span only views a table above, so several kinds can share one, as the single-range meters
// do.
struct KindTable {
  Kind kind;
  std::span<const TerminalRow> rows;
};

// One row per kind, in the order of Kind; the multimeter's probes are no terminals.
constexpr std::array<KindTable, kKindCount> kKindTables{{
    {Kind::PowerSource, kPowerSource},
    {Kind::Switch, kSwitch},
    {Kind::Lamp, kLamp},
    {Kind::Resistor, kResistor},
    {Kind::Rheostat, kRheostat},
    {Kind::Motor, kMotor},
    {Kind::TwoRangeAmmeter, kDualRangeMeter},
    {Kind::Ammeter, kSingleRangeMeter},
    {Kind::TwoRangeVoltmeter, kDualRangeMeter},
    {Kind::Voltmeter, kSingleRangeMeter},
    {Kind::Galvanometer, kSingleRangeMeter},
    {Kind::ResistanceBox, kResistanceBox},
    {Kind::Multimeter, {}},
    {Kind::DoubleThrowSwitch, kDoubleThrow},
    {Kind::Bell, kBell},
    {Kind::Diode, kDiode},
    {Kind::BindingPost, kBindingPost},
    {Kind::TemperatureLamp, kLamp},
    {Kind::TestBench, kTestBench},
    {Kind::Flask, kHeatingFlask},
}};
// rows_of() indexes by kind, so a row out of place would give a kind another's terminals; this
// stops the build instead.
static_assert(rows_in_kind_order(kKindTables));

// Kind::None has no row in the tables, so it gets an empty span and the queries find nothing.
std::span<const TerminalRow> rows_of(Kind kind) {
  return kind == Kind::None ? std::span<const TerminalRow>() : kKindTables[kind_index(kind)].rows;
}

bool applies(const TerminalRow& row, const ComponentRecord& c) {
  if (c.word4 < row.state_lo || c.word4 > row.state_hi) return false;
  return row.polarity == kAnyPolarity || row.polarity == c.word5;
}

int x_base(const TerminalRow& row, const ComponentRecord& c) {
  switch (row.base) {
    case XBase::LeftClip:
      return c.word4;
    case XBase::RightClip:
      return c.word5;
    case XBase::Picture:
      break;
  }
  return 0;
}

bool contains(const TerminalRow& row, int dx, int dy) {
  if (dx < row.x0 || dx > row.x1 || dy < row.y0 || dy > row.y1) return false;
  switch (row.cut) {
    case Cut::DyAtLeastDxMinus:
      return dy >= dx - row.cut_offset;
    case Cut::DyBelowDxMinus:
      return dy < dx - row.cut_offset;
    case Cut::None:
      break;
  }
  return true;
}

// Just the mark is exchanged; region and anchor stay with the post. On a battery with word 5 at 1,
// the post at dx 1 to 37 reads "∨" and is still anchored at (21, 5).
std::string_view mark_of(const TerminalRow& row, const ComponentRecord& c) {
  if (!row.marks_follow_polarity || c.word5 == 0) return row.mark;
  return row.mark == kUp ? kDown : kUp;
}

// Adds the row's base again, since the anchor is relative to it: a test bench at x 200 with word 4
// at 100 has its left anchor at 200 + 100 + 17 = 317.
TerminalHit hit_of(const TerminalRow& row, const ComponentRecord& component) {
  TerminalHit hit;
  hit.terminal = component.name + std::string(mark_of(row, component));
  hit.anchor = Point{static_cast<int>(component.x + x_base(row, component) + row.anchor_x),
                     component.y + row.anchor_y};
  hit.post = row.post;
  return hit;
}

}  // namespace

std::optional<TerminalHit> terminal_at(const ComponentRecord& component, int x, int y) {
  for (const TerminalRow& row : rows_of(component.kind)) {
    if (!applies(row, component)) continue;
    // Offsets are whole pixels; the sums stay far from overflow for canvas points.
    const long long base = x_base(row, component);
    const long long dx = static_cast<long long>(x) - component.x - base;
    const long long dy = static_cast<long long>(y) - component.y;
    // An offset beyond int is a miss for this row; without the check the casts below could fold a
    // distant point into a region.
    if (dx < INT_MIN || dx > INT_MAX || dy < INT_MIN || dy > INT_MAX) continue;
    if (!contains(row, static_cast<int>(dx), static_cast<int>(dy))) continue;
    return hit_of(row, component);
  }
  return std::nullopt;
}

// Compares the mark as polarity leaves it, not as the table holds it. A post asked of a kind
// without numbered posts finds nothing, because its rows carry kPostNone.
std::optional<TerminalHit> terminal_with_mark(const ComponentRecord& component, std::string_view mark,
                                              int post) {
  for (const TerminalRow& row : rows_of(component.kind)) {
    if (!applies(row, component) || mark_of(row, component) != mark) continue;
    if (post != kPostNone && row.post != post) continue;
    return hit_of(row, component);
  }
  return std::nullopt;
}

std::vector<TerminalHit> terminals_of(const ComponentRecord& component) {
  std::vector<TerminalHit> hits;
  for (const TerminalRow& row : rows_of(component.kind))
    if (applies(row, component)) hits.push_back(hit_of(row, component));
  return hits;
}

// Indices start at 1. Where terminals of two components overlap, the lower index wins, as the
// search stops at the first hit.
std::optional<IndexedTerminalHit> first_terminal_at(const OneBased<ComponentRecord>& components, int x,
                                                    int y) {
  for (std::size_t i = 1; i <= components.size(); ++i) {
    if (auto hit = terminal_at(components.at(i), x, y)) return IndexedTerminalHit{i, std::move(*hit)};
  }
  return std::nullopt;
}

}  // namespace amp
