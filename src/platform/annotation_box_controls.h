#pragma once
// The annotation edit box of a board, as the shared note handlers reach it:
// the experiment's "实物注释编辑框" and the hand-drawing board's box, with
// the board's off-screen canvas that measures its text.

#include <string>

#include "model/records.h"

namespace amp {

class Canvas;

// What an annotation edit box holds while a note is typed.
struct AnnotationBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  FontRecord font;
  std::string text;
};

class AnnotationBoxControls {
 public:
  virtual ~AnnotationBoxControls() = default;

  virtual bool annotation_box_visible() = 0;
  virtual AnnotationBox annotation_box() = 0;
  virtual void hide_annotation_box() = 0;
  virtual void set_annotation_box_text(const std::string& text) = 0;
  virtual void set_annotation_box_font(const FontRecord& font) = 0;
  virtual void resize_annotation_box(int width, int height) = 0;
  // Gives the box the keyboard focus with the caret at the end of its text;
  // returns where the caret stands at the start of the text (the first
  // line's offset inside the box).
  virtual Point refocus_annotation_box() = 0;
  // The board's off-screen canvas, painted whole on every redraw.
  virtual Canvas& back_canvas() = 0;
};

}  // namespace amp
