#pragma once
// One component of the experiment area drawn by its kind and state, and the
// point where its label is written.

#include <optional>

#include "model/records.h"
#include "view/labels.h"

namespace amp {

struct AppContext;
struct AppState;
class Canvas;

// Settles the words of component `index` (1-based) of experiment_components
// that its picture depends on, before it is drawn: a lamp outside the circuit
// loses its brightness class (word 4), a meter's word 16 gets its needle angle,
// a flask's word 14 the top of its liquid column. A selected lamp's state
// goes to the settings field.
void settle_component_words(AppContext& context, int index);

// Draws component `index` (1-based) of experiment_components as its settled
// words show it: its pictures, the fire of a shorted source, the rheostat with
// its label and marks, a meter through draw_meter, the test bench's wire, the
// flask's column and resistance. The multimeter draws nothing here.
void draw_component(const AppState& state, Canvas& canvas, int index);

// Draws the rheostat body with its slider p pixels (percent) from the left.
void draw_rheostat(const AppState& state, Canvas& canvas, int x, int y, int p);

// Where the component's label goes, or nothing for a kind that is labelled
// elsewhere (the rheostat) or not at all (a power source in an unknown state).
std::optional<Point> label_point(const AppState& state, const ComponentRecord& component);
// The box the component's label covers, written on `canvas`; nothing while
// labels are hidden or where none is written.
std::optional<LabelBox> part_label_box(const AppState& state, Canvas& canvas,
                                       const ComponentRecord& component);
// How far the component's label reaches left of the component's left and
// above its top; 0 on a side it does not reach past.
Point label_overhang(const AppState& state, const ComponentRecord& component);

// The picture a lamp shows, and its state afterwards (a lamp outside the
// circuit keeps only a burnt or shorted state).
struct LampLook {
  int picture;
  int state;
};
LampLook lamp_look(const ComponentRecord& lamp, int lamp_burn_unchanged);

// Height in pixels of the flask's liquid column for its temperature (word 16):
// the column stops at 86 degrees and is never negative.
int flask_column_height(double temperature);

}  // namespace amp
