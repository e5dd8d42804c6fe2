#include "editing/wire_choices.h"

#include "editing/experiment_press.h"
#include "editing/experiment_tools.h"
#include "editing/terminal_words.h"
#include "editing/wire_tool.h"
#include "model/component_factory.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "view/area_items.h"

namespace amp {

namespace {

// The letter a kind goes by in circuit diagrams, put before a part whose
// label has no letter a Latin keyboard types, so that type-ahead reaches it
// without an input method.
struct LatinAlias {
  Kind kind;
  const char* alias;
};
constexpr LatinAlias kLatinAliases[] = {{Kind::PowerSource, "E"}};
// A kind labelled by a letter has it already; one labelled by a fixed text needs one.
static_assert(rows_name_kinds_that(kLatinAliases, [](Kind kind) {
  return kTypeKeys[kind_index(kind)].label_rule == LabelRule::FixedText;
}));

// The part as its terminals' titles begin: "L1（电灯1）", "E 电源（电源1）".
std::string typed_title(const ComponentRecord& c) {
  const std::string shown = shown_label_and_name(c);
  if (is_ascii_text(shown_part_label(c)) != 0) return shown;
  for (const LatinAlias& row : kLatinAliases)
    if (row.kind == c.kind) return with_args(ui_text("WireChooser", "%1 %2"), {row.alias, shown});
  return shown;
}

void add_terminals(const AppState& state, std::size_t part, std::vector<WireChoice>& choices) {
  const ComponentRecord& c = state.experiment_components.at(part);
  for (TerminalHit& hit : terminals_of(c)) {
    //: A terminal in the wire chooser's lists: the part (its label, then its name
    //: where it differs) and the terminal: "L1（电灯1） 左接线柱". Typing the label finds it.
    std::string title = with_args(ui_text("WireChooser", "%1 %2"),
                                  {typed_title(c), terminal_words(c, hit.terminal, hit.post)});
    choices.push_back({part, std::move(hit), std::move(title)});
  }
}

void press_on(AppContext& context, const WireChoice& choice) {
  const Point at = choice.hit.anchor;
  start_experiment_press(context, at.x, at.y);
  wire_tool_press_on_terminal(context, {choice.part, choice.hit}, at.x, at.y);
}

}  // namespace

WireChoices wire_choices(const AppState& state, std::size_t part) {
  WireChoices choices;
  add_terminals(state, part, choices.own);
  for (const AreaItem& item : items_in_reading_order(state))
    if (item.kind == AreaItemKind::Part && item.index != part)
      add_terminals(state, item.index, choices.others);
  return choices;
}

void lay_wire(AppContext& context, const WireChoice& from, const WireChoice& to) {
  if (context.state.wire_in_progress) cancel_wire_in_progress(context);
  press_on(context, from);
  if (context.state.wire_in_progress) press_on(context, to);
}

}  // namespace amp
