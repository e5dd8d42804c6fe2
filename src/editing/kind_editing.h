#pragma once
// What the editing layer does with a part of each kind, one row per kind:
// how the screen reader presents it, the quantity it is known by, what a
// double click and a right release do, the categories its parameter dialog
// offers and how the drawing board's panel names it. A new kind does not
// build until its row is written. What depends on a part's state or on one
// of its terminals (the settings panel's rows and description, the states
// the reader speaks, terminal words, the panel's actions) is in tables of
// its own beside the code that reads it, each checked to name every kind.

#include <string_view>

#include "model/type_keys.h"

namespace amp {

// What the screen reader takes the part for.
enum class ReaderRole { Picture, CheckBox, Indicator };

// The value the reader says after the kind: "6伏", "10欧"; for a slider,
// the resistance between the posts wired and where the slider stands; for
// the multimeter, the range its selector is on.
enum class SpokenQuantity { None, Emf, Resistance, Slider, Selector };

// The select tool's double click on the part; None last, the others in the
// order of their menu captions.
enum class DoubleClick { Switch, DoubleThrow, MeterSwap, SourceStep, Resistor, Lamp, FlaskValue, None };

// The select tool's right release on the part; None last, the others in
// the order of their menu captions. A kind's row holds only what the hand
// does not make: the instrument windows follow its gestures
// (editing/right_button.h, from model's kHandRows).
enum class RightRelease { Short, ResistanceBox, Meter, Multimeter, Flask, None };

// The list of categories the parameter dialog offers for the part.
enum class CategoryChoice { None, Source, Ammeter, Voltmeter, Lamp };

// What a meter becomes on a double click: the other kind of meter, ideal,
// on this range (A or V).
struct MeterSwap {
  Kind becomes = Kind::None;
  double range = 0.0;
};

struct KindEditing {
  Kind kind;
  ReaderRole reader;
  SpokenQuantity quantity;
  DoubleClick double_click;
  RightRelease right_release;
  CategoryChoice categories;
  MeterSwap swap = {};                      // for DoubleClick::MeterSwap
  std::string_view board_category = {};     // empty: the type key itself
  std::string_view board_description = {};  // put before the help text
  // The kind as the reader says it, where its given name's prefix ("理想电压表")
  // differs from what the settings panel shows; empty: the prefix.
  std::string_view reader_kind = {};
};

// The row of `kind`; for Kind::None, a picture that nothing changes.
const KindEditing& kind_editing(Kind kind);

}  // namespace amp
