#pragma once
// A window of the program that belongs to another (the diagram window, the
// hand-drawing board and the instrument windows belong to the main window):
// the window manager keeps it above its owner, maximised or full screen too.
// It stays a top-level widget of its own: its keys, menus and children are
// its own, and none of them become the owner's.

#include "platform/window_places.h"

class QWidget;

namespace amp {

// Each time `window` is shown, tells the window system that it belongs to
// `owner` (its QWindow's transient parent). On X11 Qt writes that
// (WM_TRANSIENT_FOR) for dialogs and tool windows only and takes it away
// each time a plain window is shown, so it is written after every show. No
// owner, or one not yet on screen, leaves the window on its own.
void keep_above_owner(QWidget* window, QWidget* owner);

// Where `window` may open beside `owner` (the main window): the free area of
// the screen it is on, the frame the window manager gives it (before it is
// framed, the owner's, with room for the border that a maximised owner goes
// without, and a title bar's height when the owner has no frame at all: full
// screen), and the owner's tool bar and settings panel. No owner, or one not
// on screen, marks nothing.
struct OpeningRoom {
  WindowBox screen;
  FrameMargins frame;
  MainWindowMarks marks;
};
OpeningRoom opening_room(const QWidget* window, const QWidget* owner);

// Esc closes `window` when none of its controls takes the key: the way out
// where no title bar shows one.
void close_on_escape(QWidget* window);

}  // namespace amp
