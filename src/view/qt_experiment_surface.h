#pragma once
// The experiment view's surface over the main window's widgets, found by
// their names: the hidden "后台画板" becomes an image canvas whose picture the
// visible canvas "显示画板" shows; the hint box, the settings field, the
// annotation box and the annotation page are written as the view asks.

#include <QObject>

#include "platform/experiment_surface.h"
#include "platform/image_canvas.h"
#include "view/canvas_zoom.h"
#include "view/current_dot_layer.h"

class QWidget;

namespace amp {

struct AppContext;

class QtExperimentSurface final : public QObject, public ExperimentSurface {
 public:
  // Installs itself as context.widgets.experiment_surface for the life of
  // `window`; the context's controls (the window itself) show tab pages and
  // the palette.
  QtExperimentSurface(QWidget* window, AppContext& context);
  ~QtExperimentSurface() override;

  Canvas& back_canvas() override;
  void show_back_canvas() override;
  void forget_kept_drawing() override {
    back_.forget_kept();
    if (dots_ != nullptr) dots_->cover().forget_kept();
  }
  void set_hint_box_text(const std::string& text) override;
  std::string hint_box_font_face() override;
  void set_contact_field_text(const std::string& text) override;
  bool annotation_box_visible() override;
  AnnotationBox annotation_box() override;
  void hide_annotation_box() override;
  void set_annotation_box_text(const std::string& text) override;
  void set_annotation_box_face(const std::string& face) override;
  void set_annotation_box_font(const FontRecord& font) override;
  void resize_annotation_box(int width, int height) override;
  Point refocus_annotation_box() override;
  void repaint_annotation_box() override;
  void add_font_family(const std::string& face) override;
  std::vector<std::string> font_families() override;
  void select_font_family(int index) override;
  void set_font_captions(const std::string& face, const std::string& size) override;
  void show_tool_page(int page) override;
  void show_palette() override;

  // The experiment area's zoom and scroll bars.
  CanvasZoom& zoom() { return *zoom_; }
  // The box of everything the experiment draws (board coordinates), at any zoom.
  QRect drawn_extent() const;

 private:
  template <typename T>
  T* control(const char* name) const;
  // Starts, moves on or stops the current animation over the picture just
  // shown on `shown`.
  void show_current_dots(QWidget* shown);

  QWidget* window_;
  AppContext& context_;
  ImageCanvas back_;
  // The current animation's layer over the visible canvas, made when first needed.
  CurrentDotLayer* dots_ = nullptr;
  CanvasZoom* zoom_;
};

}  // namespace amp
