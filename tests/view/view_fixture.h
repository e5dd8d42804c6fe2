/*
 * Supports tests of drawing code: a test fills the state through the fixture's add and add_wire,
 * runs the code on the context, then reads the result from the fake surface. What lands on the
 * canvas comes back through drawn_pictures and drawn_texts, in the order the recording canvas
 * returns its calls; other surface calls leave counters, lists or last values. The constructor
 * joins the parts by pointing the context at the surface and giving each picture its own width.
 */
#pragma once
// A main window double over a recording canvas, and a state whose pictures
// tell themselves apart by their natural width, so that a recorded picture
// call names the picture it drew.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/part_identity.h"
#include "model/text.h"
#include "platform/app_context.h"
#include "platform/experiment_surface.h"
#include "platform/recording_canvas.h"
#include "support/fake_services.h"
#include "support/null_window_controls.h"

namespace amp {

// Natural widths of the single pictures and the first entry of each set.
inline constexpr int kMeterScrewBase = 100;
// Entry i of a set is base + i pixels wide, so 203 names the third knob picture. Widths stay
// unique only while each set has fewer than 100 entries; single pictures start at 500.
inline constexpr int kKnobBase = 200;
inline constexpr int kMultimeterScrewBase = 300;
inline constexpr int kThermometerBase = 400;
inline constexpr int kFire = 500;
inline constexpr int kZeroingMarker = 501;
inline constexpr int kRedProbe = 502;
inline constexpr int kBlackProbe = 503;

// The setters write into the same fields that the getters return, so code that changes the
// annotation box and reads it back sees its own change. Nothing here makes the box visible: a test
// sets box_visible itself.
class FakeSurface final : public ExperimentSurface {
 public:
  RecordingCanvas canvas{1200, 900};
  int shows = 0;
  int kept_drawing_forgotten = 0;
  std::vector<std::string> hint_writes;
  // Starts with a marker text so that a test can tell a field never written from one written with
  // an empty string.
  std::string contact_field = "untouched";
  bool box_visible = false;
  AnnotationBox box;
  int box_repaints = 0;
  int box_focuses = 0;
  Point box_caret{2, 1};
  std::vector<std::string> families;
  std::vector<int> selected_families;
  std::string face_caption;
  std::string size_caption;
  std::string hint_face = "宋体";
  int tab_page = -1;
  int palette_shows = 0;

  Canvas& back_canvas() override { return canvas; }
  void show_back_canvas() override { ++shows; }
  void forget_kept_drawing() override { ++kept_drawing_forgotten; }
  void set_hint_box_text(const std::string& text) override { hint_writes.push_back(text); }
  std::string hint_box_font_face() override { return hint_face; }
  void set_contact_field_text(const std::string& text) override { contact_field = text; }
  bool annotation_box_visible() override { return box_visible; }
  AnnotationBox annotation_box() override { return box; }
  void hide_annotation_box() override { box_visible = false; }
  void set_annotation_box_text(const std::string& text) override { box.text = text; }
  void set_annotation_box_face(const std::string& face) override { box.font.face = face; }
  void set_annotation_box_font(const FontRecord& font) override { box.font = font; }
  void resize_annotation_box(int width, int height) override {
    box.width = width;
    box.height = height;
  }
  Point refocus_annotation_box() override {
    ++box_focuses;
    return box_caret;
  }
  void repaint_annotation_box() override { ++box_repaints; }
  void add_font_family(const std::string& face) override { families.push_back(face); }
  std::vector<std::string> font_families() override { return families; }
  // Keeps only the index and does not check it against families, so a selection outside the list
  // is recorded too.
  void select_font_family(int index) override { selected_families.push_back(index); }
  void set_font_captions(const std::string& face, const std::string& size) override {
    face_caption = face;
    size_caption = size;
  }
  void show_tool_page(int page) override { tab_page = page; }
  void show_palette() override { ++palette_shows; }

  // Gives an empty string both before the first write and after a write of empty text; the size of
  // hint_writes tells the two apart.
  std::string hint_box() const { return hint_writes.empty() ? "" : hint_writes.back(); }
};

inline Picture picture_of_width(int width) { return Picture(width, 1, QImage::Format_ARGB32); }

inline void fill_set(PictureTable& set, int base) {
  // Picture tables count from 1 and include size() itself as the last index.
  for (std::size_t i = 1; i <= set.size(); ++i) set.set(i, picture_of_width(base + static_cast<int>(i)));
}

// A recorded picture call: where it went, its drawn size and which picture.
struct DrawnPicture {
  int x;
  int y;
  int width;
  int height;
  int transparent;
  int id;
  bool operator==(const DrawnPicture&) const = default;
};

inline std::vector<DrawnPicture> drawn_pictures(const RecordingCanvas& canvas) {
  std::vector<DrawnPicture> pictures;
  for (const CanvasCall& call : canvas.calls_of("picture")) {
    // The id is the seventh argument, the picture's natural width, while width and height are the
    // size it was drawn at. The sixth argument is left out, so a scaled picture still names its
    // source.
    pictures.push_back({call.args[0], call.args[1], call.args[2], call.args[3], call.args[4], call.args[6]});
  }
  return pictures;
}

inline std::vector<std::string> drawn_texts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const CanvasCall& call : canvas.calls_of("text")) texts.push_back(call.text);
  return texts;
}

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    // The surface is declared after the context, so its address is stored here in the body, when
    // both are already built.
    context.widgets.experiment_surface = &surface;
    fill_set(state.component_pictures, 0);
    fill_set(state.meter_screw_pictures, kMeterScrewBase);
    fill_set(state.multimeter_knob_pictures, kKnobBase);
    fill_set(state.multimeter_screw_pictures, kMultimeterScrewBase);
    fill_set(state.thermometer_pictures, kThermometerBase);
    state.fire_picture = picture_of_width(kFire);
    state.zeroing_marker_picture = picture_of_width(kZeroingMarker);
    state.red_probe_picture = picture_of_width(kRedProbe);
    state.black_probe_picture = picture_of_width(kBlackProbe);
    state.wire_width = 4;
    state.labels_visible = 1;
    state.help_text = "help";
  }

  // The new record; the reference holds until the next component is added.
  ComponentRecord& add(const std::string& type_key, const std::string& name, const std::string& label, int x,
                       int y) {
    ComponentRecord c;
    c.type_key = type_key;
    c.name = name;
    c.label = label;
    // Derived from the label once; a test that later changes the label must set this flag again
    // itself.
    c.label_ascii = is_ascii(label) ? 1 : 0;
    c.x = x;
    c.y = y;
    // The call gets only the record, so the type key and name are filled in first.
    identify_part(c);
    state.experiment_components.push_back(c);
    return state.experiment_components.back();
  }

  // The default two points serve tests where only the ends matter. The end names are stored
  // unchecked against the components.
  void add_wire(std::string end_a, std::string end_b, std::vector<Point> points = {{0, 0}, {10, 10}}) {
    WireRecord wire;
    for (const Point& p : points) wire.points.push_back(p);
    wire.end_a = std::move(end_a);
    wire.end_b = std::move(end_b);
    state.experiment_wires.push_back(wire);
  }

  AppState state;
  test_support::FakeServices services;
  test_support::NullWindowControls controls;
  AppContext context{state, services, controls};
  FakeSurface surface;
};

}  // namespace amp
