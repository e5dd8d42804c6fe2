#pragma once
// Room in the side panels for the chosen language's texts. The panels are
// designed for Chinese; a translation's kind names and captions may need
// more. The room comes only from the texts' own widths, so the Chinese
// panels, whose texts fit, stay exactly as designed.

#include <span>

#include "platform/control_rows.h"

class QWidget;

namespace amp {

// How much wider than designed the settings panel must be for the widest
// kind name its type field "类别编辑框" shows to fit; none while the names
// shown need no more than the names as written.
int settings_panel_extra(const QWidget* panel);

// Widens a panel made from its rows among `all_rows` by `extra`: its fields, captions and rules
// that reach its right edge stretch, and the small marks there (the
// hidden-parameter icon) move with it. Then every one-line caption whose
// translation is wider than its room grows to it, and the next control on
// its line gives up what the caption covers of it.
void make_room_in_panel(QWidget* panel, std::span<const ControlRow> all_rows, int extra);

}  // namespace amp
