#include "editing/probe_choices.h"

#include <QCoreApplication>
#include <cstdlib>

#include "editing/area_descriptions.h"
#include "editing/experiment_press.h"
#include "editing/experiment_release.h"
#include "editing/probe_put_down.h"
#include "editing/select_press.h"
#include "editing/select_tool.h"
#include "editing/terminal_words.h"
#include "model/terminals.h"
#include "model/ui_text.h"

namespace amp {

namespace {

// How far from a terminal's anchor a press still lands on it, and from the
// probe's resting place an empty spot is sought, in steps of a few pixels.
constexpr int kTerminalReach = 12;
constexpr int kOffReach = 120;
constexpr int kOffStep = 4;

// The point nearest `centre` (on squares growing `step` at a time) where
// `clear` holds; the centre itself when none within `reach` does.
template <typename Clear>
Point nearest_clear_point(Point centre, int reach, int step, Clear clear) {
  for (int r = 0; r <= reach; r += step)
    for (int dy = -r; dy <= r; dy += step)
      for (int dx = -r; dx <= r; dx += step)
        if ((std::abs(dx) == r || std::abs(dy) == r) && clear(centre.x + dx, centre.y + dy))
          return {centre.x + dx, centre.y + dy};
  return centre;
}

// Where a press puts the probe down at the place and on nothing else.
Point put_down_point(const AppState& state, int probe, const ProbePlace& place) {
  const ComponentRecord& meter =
      state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index));
  switch (place.spot) {
    case ProbeSpot::Terminal:
      return nearest_clear_point(place.terminal.anchor, kTerminalReach, 1, [&](int x, int y) {
        return probe_lands_only_on(state, probe, x, y, &place.terminal);
      });
    case ProbeSpot::OtherTip:
      return probe_tip(meter, probe == 1 ? 2 : 1);
    case ProbeSpot::Off:
      break;
  }
  return nearest_clear_point(probe_rest_tip(meter, probe), kOffReach, kOffStep,
                             [&](int x, int y) { return probe_lands_only_on(state, probe, x, y, nullptr); });
}

// A select press at the point, as `press` does it, and its release there.
template <typename Press>
void click_at(AppContext& context, Point at, Press press) {
  start_experiment_press(context, at.x, at.y);
  press();
  handle_experiment_release(context, at.x, at.y);
}

// The probe and what it touches: "红表笔接L1左接线柱", "黑表笔，未接触".
std::string probe_title(const AppState& state, const ComponentRecord& meter, std::string_view terminal) {
  const std::string words = terminal_words(meter, terminal, kPostNone);
  std::string said = terminal_connection(BoardLinks(state), terminal, words);
  //: A probe of the multimeter (%1) that touches nothing, in the probe chooser.
  return said.empty() ? with_args(ui_text("ProbeChooser", "%1，未接触"), {words}) : said;
}

}  // namespace

ProbeChoices probe_choices(const AppState& state) {
  ProbeChoices choices;
  if (!state.experiment_components.contains_index(state.multimeter_index)) return choices;
  const std::size_t meter = static_cast<std::size_t>(state.multimeter_index);
  for (const std::string_view probe : {kProbe1Terminal, kProbe2Terminal})
    choices.probes.push_back(probe_title(state, state.experiment_components.at(meter), probe));
  for (WireChoice& choice : wire_choices(state, meter).others)
    choices.places.push_back({ProbeSpot::Terminal, std::move(choice.hit), std::move(choice.title)});
  choices.places.push_back(
      {ProbeSpot::OtherTip, {}, ui_text("ProbeChooser", "另一支表笔的笔尖（两表笔短接）")});
  choices.places.push_back({ProbeSpot::Off, {}, ui_text("ProbeChooser", "拿开（不接触任何地方）")});
  return choices;
}

void place_probe(AppContext& context, int probe, const ProbePlace& place) {
  AppState& state = context.state;
  if (!state.experiment_components.contains_index(state.multimeter_index)) return;
  take_select_tool(context);
  const Point tip =
      probe_tip(state.experiment_components.at(static_cast<std::size_t>(state.multimeter_index)), probe);
  keeping_panel(context, [&] {
    click_at(context, tip, [&] { select_press_on_probe(context, probe); });
    const Point at = put_down_point(state, probe, place);
    click_at(context, at, [&] { select_press_putting_down_probe(context, at.x, at.y); });
  });
  // Only a press on its own rod leaves it carried; a key leaves nothing in the hand.
  state.probe_state = 0;
}

}  // namespace amp
