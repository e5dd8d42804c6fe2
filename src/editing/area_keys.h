#pragma once
// The experiment area by keyboard: one table of the keys and the gestures
// they stand for, and the handlers that do them to the focused item through
// the same code the mouse gestures run (the select tool's drag, double click
// and right click, the delete tool), so that every lesson lock and every
// rule holds alike.

#include <span>
#include <string_view>

#include "editing/area_choice.h"
#include "platform/app_context.h"
#include "view/area_items.h"

namespace amp {

enum class AreaKeyAction {
  Next,          // the next item in reading order; past the last the focus leaves the area
  Previous,      // the one before
  Move,          // the select tool's drag by (dx, dy)
  Act,           // the select tool's double click
  ActRightHalf,  // the same on a double-throw switch's right half
  ContextMenu,   // the menu of the part's actions (part_menu.h)
  RightClick,    // the right click (from that menu)
  Delete,        // the delete tool's press
  Settings,      // the settings panel of the part
  Wire,          // the chooser of a wire from one of its terminals
  Probes,        // the chooser of where the multimeter's probes touch
  Walk,          // the part joined to this one by wires in the direction (dx, dy)
  Slide,         // the select tool's drag of a slider or clip one step in the direction dx
  SlideToEnd,    // the same drag as far as it goes in the direction dx
  Help,          // the keys in one dialog
};

struct AreaKeyRow {
  int key;        // Qt::Key
  int modifiers;  // Qt::KeyboardModifiers, keypad aside
  AreaKeyAction action;
  int dx = 0, dy = 0;  // for Slide and SlideToEnd, dy is which control of the part: 0 its first, 1 its second, 2 its third
  const char* keys = "";  // as the help shows them; "" for a second key of the row above
  const char* what = "";  // what they do (source texts of the context "AreaKeys")
  // What a screen reader hears when the key does nothing to the item, %1 its
  // title ("AreaKeys"); "" for a key that always acts or says so itself.
  const char* idle = "";
};

// Every key of the area, as the help lists them.
std::span<const AreaKeyRow> area_key_rows();
// The modifiers a key's row is written with: the keypad's left out, and the
// Shift that types "?".
int key_modifiers(int key, int modifiers);
// The row of a key press; null for a key the area leaves to the window.
const AreaKeyRow* area_key_row(int key, int modifiers);

// The keyboard focus comes to the area: on its first item (or its last,
// from behind), as Tab brings it.
void enter_area_focus(AppContext& context, bool from_behind);

// True, and a listening screen reader told why, when the action acts on the
// chosen item while nothing is chosen and the keyboard focus only rests in
// the area (a board just opened): it waits for Tab or a click to choose.
bool waits_for_choice(AppContext& context, AreaKeyAction action);

// Carries out a row that needs no window of its own (all but ContextMenu,
// Settings, Wire and Help; Probes only on a part that has none, to say so). False when the key is not the
// area's to take: Tab past the last item, so that the window moves the focus on.
bool run_area_key(AppContext& context, const AreaKeyRow& row);

// The part joined by a wire to the part `from` whose picture lies most
// nearly in the direction (dx, dy); none when no joined part lies that way.
AreaItem joined_part_towards(const AppState& state, std::size_t from, int dx, int dy);

}  // namespace amp
