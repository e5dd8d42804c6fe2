#pragma once
// A wire chosen from lists instead of drawn: the focused part's terminals,
// then every other terminal on the board grouped by part, and the wire laid
// between two of them by the wire tool's own presses, so that it is the
// wire the mouse lays with a press on each terminal.

#include <functional>
#include <string>
#include <vector>

#include "editing/terminal_hit_test.h"
#include "platform/app_context.h"

namespace amp {

struct WireChoice {
  std::size_t part = 0;  // its index in experiment_components
  TerminalHit hit;       // the terminal, its anchor and its post
  std::string title;     // "L1，电灯，左接线柱"
};

struct WireChoices {
  std::vector<WireChoice> own;     // the part's terminals
  std::vector<WireChoice> others;  // the other parts' terminals, part by part in reading order
};

WireChoices wire_choices(const AppState& state, std::size_t part);
// The same without the posts that cannot take a wire (a dual-range meter's
// "∧" post while its other one is in use): what the wiring dialog offers.
WireChoices wirable_choices(const AppState& state, std::size_t part);

// The titles of the choices, in their order, as a chooser lists them.
template <typename Choice>
std::vector<std::string> choice_titles(const std::vector<Choice>& choices) {
  std::vector<std::string> titles;
  for (const Choice& choice : choices) titles.push_back(choice.title);
  return titles;
}

// Runs the presses that stand for keys with the settings panel kept on the
// part it shows: they do not show their parts in turn, each a burst of
// events to a screen reader.
void keeping_panel(AppContext& context, const std::function<void()>& presses);

// The wire tool pressed on `from`'s anchor and then on `to`'s.
void lay_wire(AppContext& context, const WireChoice& from, const WireChoice& to);

}  // namespace amp
