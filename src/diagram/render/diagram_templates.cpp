/*
 * Builds the drawing templates for the codes of circuit groups and finds the parsed program for a
 * code. The templates are text in a small drawing language; the longer ones are put together from
 * shared pieces, with marks in braces replaced by expressions before anything is parsed. The first
 * lookup builds the row list, parses it whole into a map and keeps both for the rest of the run,
 * so later lookups only search the map. Callers get pointers into that map, and a row that does
 * not parse stops the program at that first lookup.
 */
#include "diagram/render/diagram_templates.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "diagram/render/rule_templates.h"

namespace amp {
namespace {

// Replaces every "{key}" of a fragment by its value.
std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  // Keys are handled in list order over the whole text, so a value put in for one key is still
  // searched for the marks of later keys. A mark without a key in the list stays in the text.
  for (const auto& [key, value] : values) {
    // The braces are part of what is searched for, so key "l" cannot hit the end of "{xl}".
    const std::string mark = "{" + key + "}";
    // The search goes on behind the inserted value; a value that held its own mark would otherwise
    // be replaced without end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

// The left lead alone, for the codes drawn without a right one. It must end in a line break,
// because more template lines are joined directly to it.
constexpr std::string_view kStubLeft = "H x, x + u/4, y + H/2\n";

// The staircase of the three-terminal group codes: n one-unit members joined
// in parallel between a left and a right bus, each member's third lead
// running to a third bus. Parameters: the first lines, the offset a, the
// first top b, the lead direction l, the buses xl, xr and yt, the sides of a
// member ending in "○" and in "●".
std::string staircase(std::string first_lines, std::string a, std::string b, std::string l, std::string xl,
                      std::string xr, std::string yt, std::string open_side, std::string closed_side) {
  // With lead direction 0 the third lead starts at the member's top, Y; otherwise it starts at the
  // bottom, int(Y) + v. The {yt} left in this line is filled below, once it has been joined to the
  // rest.
  const std::string third_lead =
      l == "0" ? "V int(X) + u/2, Y, {yt}\n" : "V int(X) + u/2, int(Y) + v, {yt}\n";
  // Values go in as plain text without parentheses, so they must read correctly in a sum. With a =
  // u/4 and b = y + v/4, the third member (k = 3) stands at X = x + u/4 + 2*u, Y = y + v/4 + 2*v.
  // The first lines pass through the same replacement, so a mark in them would be filled too.
  return fill(first_lines +
                  "for k = 1 to n\n"
                  "  let X = x + {a} + (k - 1)*u\n"
                  "  let Y = {b} + (k - 1)*v\n"
                  "  D k: X, Y, u, v lead {l} side stair({so}, {sc})\n" +
                  third_lead +
                  "  H X, {xl}, int(Y) + v/2\n"
                  "  H int(X) + u, {xr}, int(Y) + v/2\n"
                  "end\n",
              {{"a", a},
               {"b", b},
               {"l", l},
               {"xl", xl},
               {"xr", xr},
               {"yt", yt},
               {"so", open_side},
               {"sc", closed_side}});
}

// "≡" with its third lead up (L = 0): the buses of the staircase.
constexpr std::string_view kGroupUpLines =
    "V x + W/2, y, y + v/4\n"
    "H x + 3*u/4, x + W - 3*u/4, y + v/4\n"
    "V x + u/4, y + 3*v/4, y + v*n - v/4\n"
    "V x + W - u/4, y + 3*v/4, y + v*n - v/4\n";
// The counterpart for L = 1: the third bus lies v/4 above the bottom edge, so the members start at
// y itself instead of y + v/4. The side buses therefore begin at y + v/2, the middle of the first
// member. The bus heights here and the staircase arguments used with them must change together.
constexpr std::string_view kGroupDownLines =
    "V x + W/2, y + H, y + H - v/4\n"
    "H x + 3*u/4, x + W - 3*u/4, y + H - v/4\n"
    "V x + u/4, y + v/2, y + H - 3*v/4\n"
    "V x + W - u/4, y + v/2, y + H - 3*v/4\n";
// The left lead climbs to y + v/8, runs across and drops onto the middle of the third bus. With
// members starting at x + u/2, their centres lie from x + u to x + u*n, and the middle is x + u*(n
// + 1)/2: for n = 2 that is x + 1.5*u, halfway between x + u and x + 2*u. The left bus starts at y
// + 7*v/8, which is the first top 3*v/8 plus half a member.
constexpr std::string_view kSlashUpLines =
    "V x + u/4, y + H/2, y + v/8\n"
    "H x + u/4, x + u*(n + 1)/2, y + v/8\n"
    "V x + u*(n + 1)/2, y + v/8, y + 3*v/8\n"
    "H x + u, x + W - 3*u/4, y + 3*v/8\n"
    "V x + u/2, y + 7*v/8, y + v*n - v/8\n"
    "V x + W - u/4, y + 7*v/8, y + v*n - v/8\n";
// Here the right lead feeds the third bus. The members start at x + u/4, so their centres run from
// x + 3*u/4 to x + u*n - u/4 and the drop stands at x + u/4 + u*n/2: for n = 2, x + 1.25*u between
// 0.75*u and 1.75*u.
constexpr std::string_view kSlashDownLines =
    "V x + W - u/4, y + H/2, y + v/8\n"
    "H x + W - u/4, x + u/4 + u*n/2, y + v/8\n"
    "V x + u/4 + u*n/2, y + v/8, y + 3*v/8\n"
    "H x + 3*u/4, x + W - u, y + 3*v/8\n"
    "V x + u/4, y + 7*v/8, y + v*n - v/8\n"
    "V x + W - u/2, y + 7*v/8, y + v*n - v/8\n";

// The first lines must bring the buses that these fixed offsets expect, as kGroupUpLines does;
// only the two sides vary between callers.
std::string group_up(std::string first, std::string open_side, std::string closed_side) {
  // The first top and the third bus are both y + v/4, so the first member touches the bus and its
  // third lead has no length; the second member's lead is v long.
  return staircase(std::move(first), "u/4", "y + v/4", "0", "x + u/4", "x + W - u/4", "y + v/4",
                   std::move(open_side), std::move(closed_side));
}
// Goes with kSlashUpLines. The sides are fixed to s1 and its opposite, unlike group_up, where the
// caller picks them.
std::string slash_up(std::string first) {
  return staircase(std::move(first), "u/2", "y + 3*v/8", "0", "x + u/2", "x + W - u/4", "y + 3*v/8", "s1",
                   "opp(s1)");
}

// The body must end in a line break, or "end" would run on from its last line. If the condition
// fails, the block draws nothing.
std::string block(std::string_view condition, const std::string& body) {
  return "if " + std::string(condition) + "\n" + body + "end\n";
}

// Both parts must end in a line break. The result does so as well, which lets one call serve as
// the else part of another to make a three-way choice.
std::string either(std::string_view condition, const std::string& body, const std::string& otherwise) {
  return "if " + std::string(condition) + "\n" + body + "else\n" + otherwise + "end\n";
}

// Most loops here keep a running offset, so members of unequal size still meet. In the series row
// with w = 1, 2, "up" puts member 1 at x and member 2 at x + u; "down" counts backwards and puts
// member 2 at x and member 1 at x + 2*u.
std::vector<TemplateRow> make_rows() {
  // In the stacked rows F and G are the heights of the first and last member, so that a bus runs
  // from middle to middle. With h = 1, 2, 1 and H = 4*v it goes from y + v/2 to y + 3.5*v.
  std::vector<TemplateRow> rows;
  // The pseudo source: up to three one-unit slots, from the left or, with
  // the power on the right, from the right; the layout joins the row.
  rows.push_back({"*",
                  "if dir == 0\n"
                  "  let j = 0\n"
                  "  for k = 1 to 3\n"
                  "    if present(k)\n"
                  "      D k: x + j*u, y, u, H\n"
                  "      let j = j + 1\n"
                  "    end\n"
                  "  end\n"
                  "end\n"
                  "if dir == 1\n"
                  "  let j = 0\n"
                  "  for k = 3 downto 1\n"
                  "    if present(k)\n"
                  "      D k other: x + j*u, y, u, H\n"
                  "      let j = j + 1\n"
                  "    end\n"
                  "  end\n"
                  "end\n"});
  // Series: members side by side; their leads meet at the cell edges.
  rows.push_back({"-",
                  "let p = 0\n"
                  "if up\n"
                  "  for k = 1 to n\n"
                  "    D k: x + p, y, u*w[k], H\n"
                  "    let p = p + u*w[k]\n"
                  "  end\n"
                  "end\n"
                  "if down\n"
                  "  for k = n downto 1\n"
                  "    D k other: x + p, y, u*w[k], H\n"
                  "    let p = p + u*w[k]\n"
                  "  end\n"
                  "end\n"});
  // Parallel: members stacked between two buses.
  rows.push_back({"|",
                  "let q = 0\n"
                  "let F = v*h1\n"
                  "let G = v*h[n]\n"
                  "for k = 1 to n\n"
                  "  if up\n"
                  "    D k: x + u/4, y + q, W - u/2, v*h[k]\n"
                  "  end\n"
                  "  if down\n"
                  "    D k other: x + u/4, y + q, W - u/2, v*h[k]\n"
                  "  end\n"
                  "  let q = q + v*h[k]\n"
                  "end\n"
                  "H x, x + u/4, y + H/2\n"
                  "H x + W - u/4, x + W + 1, y + H/2\n"
                  "V x + u/4, y + F/2, y + H - G/2\n"
                  "V x + W - u/4, y + F/2, y + H - G/2\n"});
  // Bridge: two columns of two, the bridge element between the rows.
  rows.push_back({"#",
                  "H x, x + u/4, y + H/2\n"
                  "H x + W - u/4, x + W, y + H/2\n"
                  "if other\n"
                  "else\n"
                  "  if up\n"
                  "    let P = u*max(w1, w4)\n"
                  "    let Q = u*max(w2, w5)\n"
                  "    let T = v*max(h1, h2)\n"
                  "    let B = v*max(h4, h5)\n"
                  "    D 1: x + u/4, y, P, T\n"
                  "    D 2: x + u*wu - u/4 - Q, y, Q, T\n"
                  "  else\n"
                  "    let P = u*max(w2, w5)\n"
                  "    let Q = u*max(w1, w4)\n"
                  "    let T = v*max(h2, h1)\n"
                  "    let B = v*max(h5, h4)\n"
                  "    D 2 other: x + u/4, y, P, T\n"
                  "    D 1 other: x + u*wu - u/4 - Q, y, Q, T\n"
                  "  end\n"
                  "  H x + u/4 + P, x + u*wu - u/4 - Q, y + T/2\n"
                  "  D 3: x + u/2 + P, y + T/2 + v/2, u*w3, v*h3\n"
                  "  V x + u/2 + P, y + T/2, int(y + T/2 + v/2) + v*h3/2\n"
                  "  V x + u/2 + P + u*w3, int(y + T/2 + v/2) + v*h3/2, y + v*hu - B/2\n"
                  "  if up\n"
                  "    D 4: x + u/4, y + v*hu - B, P, B\n"
                  "    D 5: x + u*wu - u/4 - Q, y + v*hu - B, Q, B\n"
                  "  else\n"
                  "    D 5 other: x + u/4, y + v*hu - B, P, B\n"
                  "    D 4 other: x + u*wu - u/4 - Q, y + v*hu - B, Q, B\n"
                  "  end\n"
                  "  H x + u/4 + P, x + u*wu - u/4 - Q, int(y + v*hu - B) + B/2\n"
                  "  V x + u/4, y + T/2, y + H - B/2\n"
                  "  V x + W - u/4, y + T/2, y + H - B/2\n"
                  "end\n"});
  // A self-looped element: one stub, a wire below joins its two ends.
  rows.push_back({"@",
                  "D 1: x + u/4, y + v/16, W - u/4, H - v/8\n"
                  "H x, x + u/4, y + H/2\n"
                  "V x + u/4, y + H/2, y + H - v/32\n"
                  "V x + W, y + H/2, y + H - v/32\n"
                  "H x + u/4, x + W, y + H - v/32\n"});
  // Elements hanging from one node: stacked on one bus, right ends open.
  rows.push_back({"&",
                  "let q = 0\n"
                  "let F = v*h1\n"
                  "let G = v*h[n]\n"
                  "if up\n"
                  "  for k = 1 to n\n"
                  "    D k: x + u/4, y + q, W - u/4, v*h[k]\n"
                  "    let q = q + v*h[k]\n"
                  "  end\n"
                  "end\n"
                  "H x, x + u/4, y + H/2\n"
                  "V x + u/4, y + F/2, y + H - G/2\n"});
  // A part with a dangling arm on its common terminal.
  rows.push_back({"$", stubs() + "V x + u/4, y + H/2, y + v*h2 + v*h1/2\n"
                                 "V x + W - u/4, y + H/2, y + v*h2 + v*h1/2\n"
                                 "if up\n"
                                 "  D 1: x + u/4, y + v*h2, u*w1, v*h1 side s1\n"
                                 "end\n"
                                 "if down\n"
                                 "  D 1: x + u/4, y + v*h2, u*w1, v*h1 side opp(s1)\n"
                                 "end\n"
                                 "V int(x + u/4) + u*w1/2, y + v*h2, y + v*h2/2\n"
                                 "H int(x + u/4) + u*w1/2, int(x + u/4) + u*w1, y + v*h2/2\n"
                                 "H int(x + u/4) + u*w1, x + W - u/4, int(y + v*h2) + v*h1/2\n"
                                 "D 2: x + u/4 + u*w1, y, u*w2, v*h2\n"});
  // A part with a dangling arm on one end terminal.
  rows.push_back({"!", stubs() + "let M = u*max(w1, w2)\n"
                                 "if up\n"
                                 "  V x + u/4, y + H/2, y + v/8\n"
                                 "  H x + u/4, x + u/2 + M/2, y + v/8\n"
                                 "  D 1: x + u/2, y + v/8, M, v*h1 side s1\n"
                                 "  H x + u/2 + M, x + W - u/4, y + v/8 + v*h1/2\n"
                                 "  V x + W - u/4, y + v/8 + v*h1/2, y + H/2\n"
                                 "  D 2: x + u/2, y + v/8 + v*h1, M, v*h2\n"
                                 "  V x + u/2, y + v/8 + v*h1/2, y + v/8 + v*h1 + v*h2/2\n"
                                 "end\n"
                                 "if down\n"
                                 "  V x + u/4, y + H/2, y + v/8 + v*h1/2\n"
                                 "  H x + u/4, x + u/2, y + v/8 + v*h1/2\n"
                                 "  D 1: x + u/2, y + v/8, M, v*h1 side opp(s1)\n"
                                 "  H x + u/2 + M/2, x + W - u/4, y + v/8\n"
                                 "  V x + W - u/4, y + v/8, y + H/2\n"
                                 "  D 2: x + u/2, y + v/4 + v*h1, M, v*h2\n"
                                 "  V x + W - u/2, y + v/8 + v*h1/2, y + 3*v/16 + v*h1\n"
                                 "  H x + u/2, x + W - u/2, y + 3*v/16 + v*h1\n"
                                 "  V x + u/2, y + 3*v/16 + v*h1, y + v/4 + v*h1 + v*h2/2\n"
                                 "end\n"});
  // Arms on both end terminals; one end only.
  rows.push_back({"^",
                  "if up\n"
                  "  let R = v*max(h1, h3)\n"
                  "  H x, x + u/4, y + H/2\n"
                  "  V x + u/4, y + H/2, y + v/8\n"
                  "  H x + u/4, x + u/2 + u*w1/2, y + v/8\n"
                  "  D 1: x + u/2, y + v/8, u*w1, R side s1\n"
                  "  D 3: x + u/2 + u*w1, y + v/8, u*w3, R\n"
                  "  V x + u/2, y + v/8 + R/2, y + v/8 + R + v*h2/2\n"
                  "  D 2: x + u/2, y + v/8 + R, max(u*w2, u*w1 + u*w3), v*h2\n"
                  "end\n"});
  // Arms on the common terminal and one end; one end only.
  rows.push_back({"~",
                  "if up\n"
                  "  let R = v*max(h1, h3)\n"
                  "  let C = u*max(w2, w3)\n"
                  "  H x, x + u/4, y + H/2\n"
                  "  V x + u/4, y + H/2, y + v*h2 + R/2\n"
                  "  D 1: x + u/4, y + v*h2, u*w1, R side s1\n"
                  "  V x + u/4 + u*w1/2, y + v*h2/2, y + v*h2\n"
                  "  H x + u/4 + u*w1/2, x + u/4 + u*w1, y + v*h2/2\n"
                  "  D 2: x + u/4 + u*w1, y, C, v*h2\n"
                  "  D 3: x + u/4 + u*w1, y + v*h2, C, R\n"
                  "end\n"});
  // Three-terminal groups: the staircase, its third bus up or down.
  rows.push_back({"≡", stubs() + block("L == 0", group_up(std::string(kGroupUpLines), "S", "opp(S)")) +
                           block("L == 1", staircase(std::string(kGroupDownLines), "u/4", "y", "1", "x + u/4",
                                                     "x + W - u/4", "y + H - v/4", "S", "opp(S)"))});
  // One geometry in three cases that differ only in the sides: going from up to down swaps 左 and
  // 右, and when s1 is not 左 the last branch is used in either direction. There the escaped quotes
  // put an empty literal into the template, so that stair still gets two arguments. The code
  // itself is a single backslash.
  rows.push_back(
      {"\\", stubs() + either("s1 == 左 and up", group_up(std::string(kGroupUpLines), "左", "右"),
                              either("s1 == 左 and down", group_up(std::string(kGroupUpLines), "右", "左"),
                                     group_up(std::string(kGroupUpLines), "\"\"", "\"\"")))});
  // The down case mirrors the drawing and swaps the sides as well, giving opp(s1) first. Its
  // offsets belong to kSlashDownLines: the right bus at x + W - u/2 is where the last member ends.
  rows.push_back({"/", stubs() + block("up", slash_up(std::string(kSlashUpLines))) +
                           block("down", staircase(std::string(kSlashDownLines), "u/4", "y + 3*v/8", "0",
                                                   "x + u/4", "x + W - u/2", "y + 3*v/8", "opp(s1)", "s1"))});
  // The whole drawing stands inside the "up" block, so the template draws nothing otherwise. The
  // staircase still has its right bus, but no lead goes on from it.
  rows.push_back(
      {"∴", block("up", std::string(kStubLeft) + group_up(std::string(kGroupUpLines), "s1", "opp(s1)"))});
  // The same arrangement with the slash geometry, where the left lead also feeds the third bus.
  rows.push_back({"∵", block("up", std::string(kStubLeft) + slash_up(std::string(kSlashUpLines)))});
  // These calls work on the same vector and must come before the return: the finished list is
  // stored once and not extended later.
  add_absorption_templates(rows);
  add_single_part_templates(rows);
  add_pair_greek_templates(rows);
  add_pair_cyrillic_templates(rows);
  add_pair_phonetic_templates(rows);
  add_pair_box_templates(rows);
  return rows;
}

struct ParsedRows {
  // The pair holds the parsed result that owns the program, next to the halves of its row.
  // std::less<> lets find take a string_view without building a std::string, and map nodes do not
  // move, so pointers to the programs stay good.
  std::map<std::string, std::pair<ParsedTemplate, TemplateHalves>, std::less<>> by_code;
};

// Parsed on the first call, and the language lets just one thread run the initialiser while others
// wait. Code that builds or parses the rows must not look up a template, since that would enter
// this initialiser again.
const ParsedRows& parsed_rows() {
  static const ParsedRows parsed = [] {
    ParsedRows rows;
    for (const TemplateRow& row : diagram_template_rows()) {
      ParsedTemplate parsed_row = parse_template(row.text);
      // The templates are built into the program, so a parse failure is a mistake in a row and not
      // bad input. As all rows are parsed together, one broken row stops the program even when a
      // different code was asked for.
      if (!parsed_row.program) {
        std::fprintf(stderr, "internal error: template of \"%s\": %s\n", row.code.c_str(),
                     parsed_row.error.c_str());
        std::abort();
      }
      // emplace leaves an existing key alone: if two rows share a code, the earlier one in the
      // list is used and the later one is silently dropped.
      rows.by_code.emplace(row.code, std::make_pair(std::move(parsed_row), row.halves));
    }
    return rows;
  }();
  return parsed;
}

}  // namespace

// The reference stays valid until the program ends, because the list is a function static.
const std::vector<TemplateRow>& diagram_template_rows() {
  static const std::vector<TemplateRow> rows = make_rows();
  return rows;
}

// The code must match a row exactly; "*" is an ordinary key and no wildcard. The caller must not
// delete the returned program, which belongs to the table.
const TemplateProgram* diagram_template(std::string_view code, TemplateHalves* halves) {
  const ParsedRows& rows = parsed_rows();
  const auto found = rows.by_code.find(code);
  // For an unknown code the result is null and *halves keeps its old value, so check the pointer
  // before reading the halves.
  if (found == rows.by_code.end()) return nullptr;
  // Callers that do not need the halves may pass null.
  if (halves) *halves = found->second.second;
  // Not null here, since parsed_rows stops the program before it would store a row without one.
  return found->second.first.program.get();
}

}  // namespace amp
