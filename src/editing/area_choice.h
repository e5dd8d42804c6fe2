#pragma once
// The chosen item of the experiment area: the part, wire, note or arrow the
// user last chose (a press of the select tool, a right click that acts on a
// part, a part placed, a press on the settings panel, the keyboard focus
// moved by Tab or a key).
// It is state.area_focus, the one item the area's keys act on and its focus
// ring shows; a chosen part is the one the settings panel shows. Whatever
// else shows a part in the panel (the wire tool, a double click, a wire end
// dropped on a terminal) leaves the choice as it was.

#include "platform/app_context.h"
#include "view/area_items.h"

namespace amp {

// Makes the item the chosen one (none: nothing is chosen, the keys do
// nothing) and shows a part in the settings panel. While the area holds the
// keyboard focus, the ring and a screen reader follow a change of choice.
void choose_area_item(AppContext& context, const AreaItem& item);
// The part the settings panel shows becomes the chosen item (a press on the panel).
void choose_panel_part(AppContext& context);

// The keyboard focus is in the area on the item: it is chosen, its ring
// drawn and assistive technology told.
void focus_area_item(AppContext& context, const AreaItem& item);
// The focus leaves the area: no ring; the item stays chosen, and a part
// placed by keys goes beside it.
void leave_area_focus(AppContext& context);
// The keyboard focus is in the area with nothing chosen, as a board just
// opened starts (area_resting): assistive technology hears the area and no
// item, Tab comes to the first item, and the keys that act, the panel and
// the ring wait for a choice.
void rest_area_focus(AppContext& context);

}  // namespace amp
