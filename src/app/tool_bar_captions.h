#pragma once
// Captions under a tool bar's icons, drawn whole.

class QToolBar;

namespace amp {

// The style centres a caption under an icon in the strip its button has
// left below the icon, and clips it to that strip. The main tool bar is as
// tall as the window's layout gives it (the experiment area starts right
// under it), which leaves its buttons shorter than an icon and a line of
// text ask: the strip is shorter than the line, and the clip took the tops
// of the letters and the descenders ("Diagram", "Drawing Board"; a row of
// the Chinese ones too). The buttons `bar` holds now draw their captions
// where the style centres them, unclipped: the whole line lies within its
// button, the icons and the captions stay where they were.
void draw_captions_whole(QToolBar* bar);

}  // namespace amp
