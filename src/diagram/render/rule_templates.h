#pragma once
// The templates of the pseudo-components made by the three-terminal passes
// (the absorption codes, the single-part rule codes and the pair-rule
// codes), one group per file, and the pieces of text they share.

#include <string>
#include <vector>

#include "diagram/render/diagram_templates.h"

namespace amp {

void add_absorption_templates(std::vector<TemplateRow>& rows);
void add_single_part_templates(std::vector<TemplateRow>& rows);
void add_pair_greek_templates(std::vector<TemplateRow>& rows);
void add_pair_cyrillic_templates(std::vector<TemplateRow>& rows);
void add_pair_phonetic_templates(std::vector<TemplateRow>& rows);
void add_pair_box_templates(std::vector<TemplateRow>& rows);

// The names every rule template uses: a1 … an and b1 … bn (the members'
// natural widths u·wk and heights v·hk), the buses xl = x + u/4 and
// xr = x + W − u/4 and the stub height ym = y + H/2.
std::string member_sizes(int members);

// The two stubs from the cell's edges to the buses at x + u/4 and
// x + W − u/4, at mid-height, which most two-lead templates begin with. They
// name no variable, so a row without member_sizes draws them too.
std::string stubs();

// The vertical bus at `x` that joins the stub at mid-height with the row
// ends at heights a < b: it runs from the highest to the lowest of the three
// points (a point within 1e-7 of the stub counts as the stub). `indent` spaces lead each line.
std::string bus(int indent, const std::string& x, const std::string& a, const std::string& b);

// The bus at `x` that joins a row end at height y + `row` (written as an
// offset, e.g. "b4 + r2/2") with the stub and runs down to `bottom`: from
// the row end when it lies above the stub (or level with it), otherwise from
// the stub.
std::string hanging_bus(int indent, const std::string& x, const std::string& row, const std::string& bottom);

// Two buses on either side of a row at height y + `row` (an offset): the one
// at `first` comes down from `top`, the one at `second` comes up from
// `bottom`. When the row lies above the stub, the first runs down to the stub
// and the second up to the row, otherwise the other way round.
std::string split_buses(int indent, const std::string& first, const std::string& top,
                        const std::string& second, const std::string& bottom, const std::string& row);

// The end of a row of members that the longer code of a pair extends by
// one: the last member takes the side s2, and in the longer code the member
// before it stands beside it, after it in the "∧" half and before it in the
// "∨" half. Its texts keep the members in index order, as the rows write them.
struct RowEnd {
  int last = 0;
  bool longer = false;

  std::string s2() const;       // the last member's number: "7"
  std::string width() const;    // its width: "a7"
  std::string widths() const;   // the widths of the row end: "a6 + a7" (longer) or "a7"
  std::string heights() const;  // their heights: "b6, b7" or "b7"
  // `x` moved past the longer code's extra member: "xl + a6", or "xl".
  std::string past(const std::string& x) const;
  // The longer code's extra member drawn in the cell (x, y, its width, height); nothing otherwise.
  std::string extra(bool other, const std::string& x, const std::string& y, const std::string& height) const;
};

}  // namespace amp
