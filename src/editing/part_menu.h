#pragma once
// The menu of a part's actions, as the Menu key or Shift+F10 opens it on the
// focused part: what the right click does (short a lamp, open a meter's
// window...), what the double click does (close a switch...), the
// multimeter's probe chooser, the wire chooser (for a part with terminals),
// the settings panel and deleting, each with its key. Choosing one does what
// its key or gesture does.

#include <string>
#include <vector>

#include "editing/area_keys.h"

namespace amp {

// What an action is called in a part's menu: what it does, and what it does
// to a part already in the state it sets (a closed switch opens).
struct PartMenuCaption {
  const char* does;
  const char* undoes;
};

struct PartMenuItem {
  AreaKeyAction action;
  std::string text;  // in the language shown
  const char* keys;  // the key that does it too (a source text of "AreaKeys"); "" for none
};

std::vector<PartMenuItem> part_menu_items(const AppState& state, std::size_t part);

}  // namespace amp
