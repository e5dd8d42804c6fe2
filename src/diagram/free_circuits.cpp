#include "diagram/free_circuits.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "diagram/diagram_nets.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {
namespace {

// How the member a rule names becomes the text that is traced further.
enum class Take {
  Member,          // as it is
  Other,           // its other end ("∧" and "∨" exchanged)
  AllToMiddle,     // every "○" and "●" becomes "◎"
  OpenToClosed,    // every "○" becomes "●"
  SwapEnd,         // a final "○"/"●" exchanged
  MiddleToClosed,  // every "◎" becomes "●"
  MiddleToOpen,    // every "◎" becomes "○"
  NameOpen,        // the member's element name + "○"
  NameClosed,      // ... + "●"
  NameMiddle,      // ... + "◎"
};

constexpr std::size_t kLast = 0;

struct TraceRule {
  std::string_view end;    // last character of the terminal being traced
  std::size_t member;      // 1-based, kLast for the last member
  Take left;               // the take, or the take when side 1 is "左"
  Take right;              // the take when side 1 is "右" (sided rules only)
  bool sided;              // other sides give no rule
  std::string_view codes;  // the operator codes the rule serves, space separated
};

using enum Take;

constexpr TraceRule kRules[] = {
    {"∧", 1, Member, Member, false,
     "- | # & @ α γ ε β ζ η ι θ κ μ ν λ ο π ξ τ σ ρ υ ! $ ^ ~ ё м о п р х ц ъ ь ю я ㄅ ˊ ㄦ ㄊ ㄐ ㄑ ㄘ ω ┴ "
     "┬ ┵ "
     "┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽"},
    {"∧", 1, AllToMiddle, AllToMiddle, false, "∵ ㄖ ㄡ ┌ ┎ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣"},
    {"∧", 2, Member, Member, false,
     "а б в г д е н с т у ч ш щ ы ㄍ ㄔ ㄗ ㄧ ㄣ ㄇ ㄋ ㄒ ㄙ ㄩ ㄝ ㄥ φ ψ ☆ △ ◇ ≮ ∪ ≌"},
    {"∧", 3, Member, Member, false,
     "ж з и й к л ф э ㄉ ˇ ˋ ˙ ㄚ ㄞ ㄢ ㄆ ㄛ ㄕ ㄨ ㄜ ㄠ ㄈ ㄌ ㄏ └ ┕ ┍ ┖ ┗ ┏ ┘ ★ ▲ ◆ ∝ ≯ ∩ ∽"},
    {"∧", 4, Member, Member, false, "ㄓ ㄤ ∞"},
    {"∧", 1, Member, SwapEnd, true, "∴"},
    {"∨", kLast, Other, Other, false, "- | #"},
    {"∨", 2, Member, Member, false, "η ι κ θ м ㄊ"},
    {"∨", 3, Member, Member, false, "μ ν λ ο π ξ а ё н о п ь ㄍ ㄐ ㄑ ㄒ ω ┤ ┴ ┹"},
    {"∨", 4, Member, Member, false, "τ σ ρ υ в ж т э ю я ㄔ ㄗ ㄛ ㄕ ㄘ ㄩ └ ├ ┥ ┝ ┦ ┬ ┵ ┱ ┺"},
    {"∨", 5, Member, Member, false, "и ˇ ㄣ ㄨ ㄜ ㄤ ┍ ┞ ┧ ┟ ┨ ┠ ┩ ┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄"},
    {"∨", 6, Member, Member, false, "ㄈ ┡ ┪ ┢ ┫ ┯ ┸ ┼ ╅"},
    {"∨", 7, Member, Member, false, "┣ ┰ ┽"},
    {"∨", 2, Other, Other, false, "β ζ р ф х ъ ㄖ ㄡ"},
    {"∨", 3, Other, Other, false, "б г д е с у ц ч ш ы ㄅ ㄓ ˊ ㄦ ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ ┌ ┎ ☆ ≮"},
    {"∨", 4, Other, Other, false, "з й к л щ ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘ △ ★ ◆ ∪ ∝ ≯"},
    {"∨", 5, Other, Other, false, "ㄢ ◇ ▲ ≌ ∩ ∞"},
    {"∨", 6, Other, Other, false, "∽"},
    {"∨", 3, AllToMiddle, AllToMiddle, false, "┐"},
    {"∨", 4, AllToMiddle, AllToMiddle, false, "┙"},
    {"∨", 5, AllToMiddle, AllToMiddle, false, "┑"},
    {"∨", 6, AllToMiddle, AllToMiddle, false, "┛"},
    {"∨", 7, AllToMiddle, AllToMiddle, false, "┓"},
    {"∨", 1, OpenToClosed, OpenToClosed, false, "$"},
    {"∨", 1, MiddleToClosed, MiddleToOpen, true, "!"},
    {"∨", 1, NameOpen, NameClosed, true, "α"},
    {"∨", 1, NameClosed, NameOpen, true, "ε"},
    {"∨", 1, NameMiddle, NameMiddle, false, "γ"},
    {"◎", 1, AllToMiddle, AllToMiddle, false, "≡ ┾ ╆ ┿ ╁ ╉ ╀ ╂ 〓"},
    {"○", 1, Member, Member, false, "≡ ┾ ╆ ┿ ╀ ╁ ╉ ╂ 〓"},
    {"●", 1, SwapEnd, SwapEnd, false, "≡ 〓"},
    {"●", 1, OpenToClosed, OpenToClosed, false, "┾ ╆ ┿ ╀ ╁ ╉ ╂"},
};

bool serves(std::string_view codes, std::string_view code) {
  std::size_t start = 0;
  while (start <= codes.size()) {
    const std::size_t space = codes.find(' ', start);
    const std::size_t end = space == std::string_view::npos ? codes.size() : space;
    if (codes.substr(start, end - start) == code) return true;
    start = end + 1;
  }
  return false;
}

std::string apply(Take take, const std::string& member) {
  switch (take) {
    case Member:
      return member;
    case Other:
      return other_terminal(member);
    case AllToMiddle:
      return replace_all(replace_all(member, kMarkOpen, kMarkMiddle), kMarkClosed, kMarkMiddle);
    case OpenToClosed:
      return replace_all(member, kMarkOpen, kMarkClosed);
    case SwapEnd:
      return swap_end_mark(member);
    case MiddleToClosed:
      return replace_all(member, kMarkMiddle, kMarkClosed);
    case MiddleToOpen:
      return replace_all(member, kMarkMiddle, kMarkOpen);
    case NameOpen:
      return component_of_terminal(member) + std::string(kMarkOpen);
    case NameClosed:
      return component_of_terminal(member) + std::string(kMarkClosed);
    case NameMiddle:
      return component_of_terminal(member) + std::string(kMarkMiddle);
  }
  return {};
}

// The record named `name`. The builder names each record for its own place
// ("拟组件N" is entry N, each name once), so that place is looked at first; a
// registry made otherwise is searched from its start.
const PseudoComponentRecord* record_named(const std::string& name, const PseudoRegistry& registry) {
  if (const std::size_t at = numbered_position(registry, name); at != 0 && registry.at(at).name == name)
    return &registry.at(at);
  for (const PseudoComponentRecord& record : registry)
    if (record.name == name) return &record;
  return nullptr;
}

// The terminal that `terminal`, an end of a pseudo-component, leads to one
// record down; nothing when no rule follows it.
std::optional<std::string> one_record_down(const std::string& terminal, const PseudoRegistry& registry) {
  const PseudoComponentRecord* entry = record_named(component_of_terminal(terminal), registry);
  if (!entry) return std::nullopt;
  const std::string end = last_char(terminal);
  const std::string side = entry->sides.empty() ? "" : entry->sides.at(1);
  for (const TraceRule& rule : kRules) {
    if (rule.end != end || !serves(rule.codes, entry->operator_code)) continue;
    const std::size_t member = rule.member == kLast ? entry->members.size() : rule.member;
    if (!entry->members.contains_index(static_cast<long long>(member))) return std::nullopt;
    Take take = rule.left;
    if (rule.sided) {
      if (side == "右")
        take = rule.right;
      else if (side != "左")
        return std::nullopt;
    }
    return apply(take, entry->members.at(member));
  }
  return std::nullopt;
}

}  // namespace

void reverse_list(const OneBased<FreeCircuit>& in, OneBased<FreeCircuit>& out) {
  for (std::size_t i = in.size(); i >= 1; --i) out.push_back(in.at(i));
}

std::string resolve_pseudo_terminal(std::string_view terminal, const PseudoRegistry& registry) {
  std::string at(terminal);
  // Down one record a step, at most as many steps as there are records, so
  // that a registry whose entries name each other in a circle ends.
  for (std::size_t steps = 0; at.starts_with(kPseudoComponentPrefix); ++steps) {
    std::optional<std::string> down;
    if (steps == registry.size() || !(down = one_record_down(at, registry))) return {};
    at = std::move(*down);
  }
  return at;
}

void resolve_free_circuits(const OneBased<FreeCircuit>& free_list, const NetList& prepared,
                           const PseudoRegistry& registry, NetList& markers) {
  if (free_list.empty()) return;
  const NodesOfText nodes(prepared);
  for (const FreeCircuit& circuit : free_list) {
    const std::string real = resolve_pseudo_terminal(circuit.terminal, registry);
    const std::vector<std::size_t>& holding = nodes.nodes(real);
    markers.push_back(real.empty() || holding.empty() ? Net{} : prepared.at(holding.front()));
  }
}

}  // namespace amp
