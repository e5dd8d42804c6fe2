#pragma once
// The plain records that the two boards hold: components, wires, annotations,
// fonts, arrows and junction nodes. Records refer to each other by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/one_based.h"
#include "model/type_keys.h"

namespace amp {

// The two boards: the experiment area and the hand-drawing board. The numbers
// are the ones the file commands and the settings give them.
enum class Board { Experiment = 1, Drawing = 2 };

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// What a part is to the computation besides its kind: the circuit's power
// source, the multimeter whose probes measure, or an ordinary part.
enum class PartRole : std::uint8_t { Ordinary, Source, Multimeter };

// Whether a meter is ideal. A name read from a file may carry the ideal
// mark elsewhere than in front ("电流表理想1"): such a part is neither ideal
// nor general, and the computation reads no result into it.
enum class Ideal : std::uint8_t { No, Yes, Neither };

// One placed component or hand-drawn symbol. The words are numbered as the
// file format stores them; a real takes two words and is named by the first.
struct ComponentRecord {
  std::string name;                 // word 0: name prefix + serial, the identity
  std::string label;                // word 1: label shown on the board
  int label_ascii = 0;              // word 2: 1 when the label is pure ASCII (never saved)
  std::string type_key;             // word 3
  int word4 = 0;                    // word 4: state, by kind
  int word5 = 0;                    // word 5: auxiliary value, by kind
  int x = 0;                        // word 6: left (pixels; grid column on the hand drawing)
  int y = 0;                        // word 7: top (pixels; grid row on the hand drawing)
  double word8 = 0.0;               // word 8: EMF, needle rest angle, diode colour, metal, motor ticks
  double resistance = 0.0;          // word 10
  double word12 = 0.0;              // word 12: rated current, range in amperes, wire diameter
  double word14 = 0.0;              // word 14: rated voltage, range in volts, wire length
  double word16 = 0.0;              // word 16: rated power, cold resistance, temperature, needle angle
  int resistance_hidden = 0;        // word 18
  int word19 = 0;                   // word 19: picture number (experiment) or orientation code
  int red_probe_x = 0;              // word 20 (multimeter)
  int red_probe_y = 0;              // word 21
  int black_probe_x = 0;            // word 22
  int black_probe_y = 0;            // word 23
  double current = 0.0;             // word 24: computed current (never saved)
  double voltage = 0.0;             // word 26: computed voltage (never saved)
  double multimeter_reading = 0.0;  // word 28: resistance between the probes (never saved)
  int in_circuit = 0;               // word 30: took part in the last solved circuit (never saved)
  // What the name and type key say, settled where a record is made, read,
  // renamed or given another kind (model/part_identity.h); every layer
  // decides by these, the texts are only written and shown.
  Kind kind = Kind::None;
  Ideal ideal = Ideal::No;
  PartRole role = PartRole::Ordinary;

  bool operator==(const ComponentRecord&) const = default;
};

struct WireRecord {
  int number = 0;          // hand drawing: unique wire number; experiment: 0
  OneBased<Point> points;  // first point at end A, last at end B
  int colour = 0;
  std::string end_a;  // terminal text, "" for a free end
  std::string end_b;
  int id = 0;  // identity given by the editor while it holds the wire (never saved)
  bool operator==(const WireRecord&) const = default;
};

struct FontRecord {
  int angle = 0;  // tenths of a degree; never saved
  int bold = 0;
  int italic = 0;
  int strike_out = 0;
  int underline = 0;
  int size = 0;
  std::string face;
  bool operator==(const FontRecord&) const = default;
};

struct AnnotationRecord {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int pad_width = 0;
  int line_height = 0;
  FontRecord font;
  int colour = 0;
  std::string text;
  bool operator==(const AnnotationRecord&) const = default;
};

struct ArrowRecord {
  int type = 0;  // never saved
  int colour = 0;
  int head_length = 0;
  int shaft_width = 0;
  int start_x = 0;
  int start_y = 0;
  int dx = 0;
  int dy = 0;
  bool operator==(const ArrowRecord&) const = default;
};

struct JunctionNodeRecord {
  Point point;
  int dot = 0;
  OneBased<int> starting_wires;
  OneBased<int> ending_wires;
  OneBased<std::string> terminals;
  bool operator==(const JunctionNodeRecord&) const = default;
};

// The position (from 1) of the first part named `name`; 0 when none is.
inline std::size_t position_named(const OneBased<ComponentRecord>& parts, std::string_view name) {
  for (std::size_t i = 1; i <= parts.size(); ++i)
    if (parts.at(i).name == name) return i;
  return 0;
}

// The annotation font every new annotation starts with.
inline FontRecord default_font() {
  FontRecord font;
  font.face = "宋体";
  font.size = 9;
  return font;
}

}  // namespace amp
