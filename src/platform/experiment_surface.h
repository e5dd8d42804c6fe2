#pragma once
// The main window's controls that the experiment view draws on and writes
// to. The Qt main window implements it by mirroring into its widgets; tests
// use a double over a recording canvas. The view reaches it through
// context.widgets.experiment_surface; the pointers and tool radios are the editing
// tools' controls (context.widgets.experiment_area).

#include <string>
#include <vector>

#include "model/records.h"
#include "platform/annotation_box_controls.h"

namespace amp {

class ExperimentSurface : public AnnotationBoxControls {
 public:
  virtual ~ExperimentSurface() = default;

  // Copies the whole off-screen canvas "后台画板" onto the visible canvas
  // "显示画板" at (0, 0).
  virtual void show_back_canvas() = 0;
  // Lets the off-screen canvas forget what it keeps to redraw faster (the
  // pictures, wires and texts of the board as last drawn): the board was
  // emptied, so none of it is drawn again.
  virtual void forget_kept_drawing() = 0;

  // The hint box "实物提示超级编辑框".
  virtual void set_hint_box_text(const std::string& text) = 0;
  // The face of the hint box's default character format.
  virtual std::string hint_box_font_face() = 0;
  // The state field "触点位编辑框" of the settings panel.
  virtual void set_contact_field_text(const std::string& text) = 0;

  // The annotation edit box (shown, read, hidden, emptied, given a font,
  // sized and focused as AnnotationBoxControls).
  virtual void set_annotation_box_face(const std::string& face) = 0;
  virtual void repaint_annotation_box() = 0;

  // The annotation page: font list "实物字体名列表框" and captions
  // "实物字体名标签", "实物字体大小标签".
  virtual void add_font_family(const std::string& face) = 0;
  virtual std::vector<std::string> font_families() = 0;
  virtual void select_font_family(int index) = 0;  // 1-based
  virtual void set_font_captions(const std::string& face, const std::string& size) = 0;

  // Page of the tab "实物选择夹" (0 components, 1 annotations, 2 arrows).
  virtual void show_tool_page(int page) = 0;
  // The palette buttons' selection, mirrored from catalogue_buttons.
  virtual void show_palette() = 0;
};

}  // namespace amp
