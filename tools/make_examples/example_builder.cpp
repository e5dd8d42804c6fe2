/*
 * Builds an experiment in memory and turns it into the bytes of a circuit file. Placing a part
 * returns its 1-based index, which wires and probes then use to name a terminal, so parts come
 * first. Both resolve their terminals through the same anchor lookup, which also claims a meter's
 * post when one is given. Bad input throws, so a mistaken example stops the build.
 */
#include "example_builder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "editing/wire_tool.h"
#include "model/circuit_file.h"
#include "model/component_factory.h"
#include "model/type_keys.h"
#include "platform/image_canvas.h"
#include "view/annotation_editing.h"

namespace amp::examples {

namespace {

// Drawn wires keep a point every few pixels, as the wire tool samples them.
constexpr int kWireStep = 5;
constexpr int kNoteColour = 0x800000;  // dark blue
constexpr int kNoteSize = 11;

// Leaves out `from`, which the caller has already stored, and ends exactly on `to`. A run of 12 px
// gives 12 / 5 = 2 steps, at 6 and 12; a zero-length run still adds one point.
void append_segment(OneBased<Point>& points, Point from, Point to) {
  const int steps = std::max(1, std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / kWireStep);
  for (int k = 1; k <= steps; ++k)
    points.push_back(Point{from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps});
}

}  // namespace

ExampleBuilder::ExampleBuilder(std::size_t language) : language_(language) { state_.manual_zeroing = 0; }

std::size_t ExampleBuilder::place(std::string_view type_key, int x, int y) {
  const TypeKeyRow* type = find_type_key(type_key);
  if (type == nullptr) throw std::invalid_argument("no such part: " + std::string(type_key));
  int& counter = state_.experiment_counters.at(static_cast<std::size_t>(type->counter_index));
  // A part allowed once keeps number 1; the others count up from the last number of their kind.
  counter = type->one_only ? 1 : counter + 1;
  state_.experiment_components.push_back(
      create_component_record(state_, random_, type_key, Board::Experiment, counter, x, y));
  const std::size_t index = state_.experiment_components.size();
  // The size after the push is the new part's 1-based index; a multimeter placed later takes over
  // this field.
  if (kind_of(type_key) == Kind::Multimeter) state_.multimeter_index = static_cast<int>(index);
  return index;
}

Point ExampleBuilder::anchor(End end) {
  ComponentRecord& component = part(end.part);
  const std::optional<TerminalHit> hit = terminal_with_mark(component, end.mark, end.post);
  if (!hit) throw std::invalid_argument(component.name + " has no terminal " + std::string(end.mark));
  // Taking the post changes the meter's record, so asking for an anchor with a post is not a mere
  // query.
  if (end.post != kPostNone && !take_meter_post(component, end.post))
    throw std::invalid_argument(component.name + ": the other post is taken");
  return hit->anchor;
}

void ExampleBuilder::wire(End a, End b, std::initializer_list<Point> corners) {
  WireRecord wire;
  Point at = anchor(a);
  wire.points.push_back(at);
  for (const Point& corner : corners) {
    append_segment(wire.points, at, corner);
    at = corner;
  }
  append_segment(wire.points, at, anchor(b));
  wire.end_a = part(a.part).name + std::string(a.mark);
  wire.end_b = part(b.part).name + std::string(b.mark);
  // Stored last, so a terminal that cannot be resolved throws before any wire is added.
  state_.experiment_wires.push_back(std::move(wire));
}

void ExampleBuilder::probe(int probe, End target) {
  const Point tip = anchor(target);
  // The multimeter must be placed before its probes, since its index comes from the state.
  ComponentRecord& meter = part(static_cast<std::size_t>(state_.multimeter_index));
  (probe == 1 ? meter.red_probe_x : meter.black_probe_x) = tip.x;
  (probe == 1 ? meter.red_probe_y : meter.black_probe_y) = tip.y;
  // The contact is a wire record with two ends but no points: it joins the probe to the terminal
  // without a drawn path.
  WireRecord contact;
  contact.end_a = probe == 1 ? kProbe1Terminal : kProbe2Terminal;
  contact.end_b = part(target.part).name + std::string(target.mark);
  state_.experiment_wires.push_back(std::move(contact));
}

void ExampleBuilder::note(int x, int y, const Written& text, const Written& ending) {
  // An empty text is refused for the chosen language; an empty ending is allowed, being the
  // default.
  if (text.at(language_).empty())
    throw std::invalid_argument("a note has no text in " + std::string(kUiLanguages[language_].option));
  AnnotationRecord note;
  note.font = default_font();
  note.font.size = kNoteSize;
  note.text = std::string(text.at(language_)) + std::string(ending.at(language_));
  // One pixel is enough, as the canvas is used here for measuring text and not for drawing.
  ImageCanvas canvas(1, 1);
  const AnnotationMeasure measure = measure_annotation_box(note.text, canvas, note.font);
  // The box the program measures holds the line of most bytes; a line of
  // fewer but wider letters ("ohms range “×10”") would run past it.
  int widest = measure.width - measure.pad_width;
  for (const std::string& line : annotation_lines(note.text))
    widest = std::max(widest, canvas.text_width(line));
  note.x = x;
  note.y = y;
  note.width = widest;
  note.height = measure.height - 8;
  note.pad_width = measure.pad_width;
  note.line_height = measure.line_height;
  note.colour = kNoteColour;
  state_.experiment_annotations.push_back(std::move(note));
}

std::string ExampleBuilder::file_bytes() const {
  return circuit_file_bytes(state_, Board::Experiment, kDefaultFileKey);
}

}  // namespace amp::examples
