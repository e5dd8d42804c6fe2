#include "editing/wire_choices.h"

#include <algorithm>
#include <utility>

#include "editing/area_descriptions.h"
#include "editing/experiment_press.h"
#include "editing/experiment_tools.h"
#include "editing/settings_panel.h"
#include "editing/terminal_words.h"
#include "editing/wire_tool.h"
#include "model/component_factory.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "model/ui_text.h"
#include "view/area_items.h"

namespace amp {

namespace {

// A terminal as the reader names its part elsewhere: the part's label as
// shown, its kind (once where they are one word, "电源") and the terminal's
// words: "L1，电灯，左接线柱". Typing the label finds it.
std::string choice_title(const ComponentRecord& c, const TerminalHit& hit) {
  std::vector<std::string> said = {shown_part_title(c)};
  if (std::string kind = reader_kind_words(c.kind); !kind.empty() && kind != said.front())
    said.push_back(std::move(kind));
  said.push_back(terminal_words(c, hit.terminal, hit.post));
  //: Between the part's label, its kind and the terminal in the wire chooser's lists.
  return joined_texts(said, ui_text("WireChooser", "，"));
}

// The part's terminals, positive before negative and left before right
// whatever its polarity.
void add_terminals(const AppState& state, std::size_t part, std::vector<WireChoice>& choices) {
  const ComponentRecord& c = state.experiment_components.at(part);
  std::vector<TerminalHit> hits = terminals_of(c);
  std::ranges::stable_sort(hits, {},
                           [&c](const TerminalHit& hit) { return terminal_rank(c, hit.terminal, hit.post); });
  for (TerminalHit& hit : hits) {
    std::string title = choice_title(c, hit);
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

WireChoices wirable_choices(const AppState& state, std::size_t part) {
  WireChoices choices = wire_choices(state, part);
  const auto refused = [&state](const WireChoice& choice) {
    return meter_post_refused(state.experiment_components.at(choice.part), choice.hit.post);
  };
  std::erase_if(choices.own, refused);
  std::erase_if(choices.others, refused);
  return choices;
}

void keeping_panel(AppContext& context, const std::function<void()>& presses) {
  const int shown = context.state.selected_component;
  SettingsPanel* panel = std::exchange(context.widgets.settings_panel, nullptr);
  presses();
  context.widgets.settings_panel = panel;
  if (context.state.experiment_components.contains_index(shown))
    show_component_panel(context, Board::Experiment, shown);
}

void lay_wire(AppContext& context, const WireChoice& from, const WireChoice& to) {
  if (context.state.wire_in_progress) cancel_wire_in_progress(context);
  keeping_panel(context, [&] {
    press_on(context, from);
    if (context.state.wire_in_progress) press_on(context, to);
  });
}

}  // namespace amp
