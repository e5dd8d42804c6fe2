#pragma once
// A window's fixed controls as data: where each one lies, what kind it is
// and what it shows. One reader (make_control) turns a row into its widget;
// the window then connects what the controls do and moves the ones that
// follow its size.

class QWidget;

namespace amp {

enum class ControlKind {
  Label,           // left and top aligned; wraps when taller than one line
  ScrollingLabel,  // a wrapping label whose text scrolls when its room is too small for it
  Caption,         // one line, centred vertically
  Separator,
  Edit,
  ReadOnlyEdit,
  Radio,
  Spinner,  // a step-up and a step-down button, each with its "step" property
  HiddenList,
  ColourBar,
  Canvas,
  HiddenCanvas,
  HintBox
};

struct ControlRow {
  const char* parent;  // "" for the window's client area, else a panel of the side tab
  const char* name;
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  const char* text;
};

// The widget of one row, a child of `parent`, named by the row.
QWidget* make_control(const ControlRow& row, QWidget* parent);

}  // namespace amp
