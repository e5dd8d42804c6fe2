#pragma once
// A window of the program that belongs to another (the diagram window, the
// hand-drawing board and the instrument windows belong to the main window):
// the window manager keeps it above its owner, maximised or full screen too.

class QWidget;

namespace amp {

// `window` is a Qt::Window whose parent widget lies in its owner. Qt tells
// the window system of the owner (QWindow::transientParent); on X11 it writes
// that (WM_TRANSIENT_FOR) for dialogs and tool windows only and takes it
// away each time the window is shown, so this writes it after every show.
void keep_above_owner(QWidget* window);

}  // namespace amp
