#pragma once
// The box a note is typed in on either board's canvas.

class QTextEdit;
class QWidget;

namespace amp {

// A hidden box named `name` on `canvas` that just holds its text: no frame,
// margin, scroll bars or wrapping, so its text lies where the note will be drawn.
QTextEdit* make_annotation_box(QWidget* canvas, const char* name);

}  // namespace amp
