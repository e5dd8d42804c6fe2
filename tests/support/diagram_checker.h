#pragma once
// Reads a drawn diagram back and checks it against the circuit it was built
// from: the diagram is drawn on a recording canvas, the wires, dots and
// symbol leads that touch are joined, and the terminals of real parts that
// end up joined must be exactly those that share a node of the prepared
// node list; every real part the build kept must be drawn exactly once.

#include <string>
#include <vector>

#include "diagram/diagram_builder.h"
#include "diagram/render/node_renderer.h"
#include "platform/recording_canvas.h"

namespace amp::test_support {

struct DrawnDiagram {
  std::vector<CanvasCall> calls;
  std::vector<DrawnLeaf> leaves;
  DiagramLayout layout;
  NetList markers;  // as built, before drawing emptied them
};

// How wires are read back: as touching when an end of one lies on the other
// or a pixel from it (the coordinates as drawn), or as painted, pixel by
// pixel, with the dots checked too (painted_wires.h).
enum class WireReading { Touching, Painted };

// Plans and draws the build as the window does.
DrawnDiagram draw_for_check(const DiagramBuild& build, const OneBased<ThreeTerminalCase>& cases,
                            int power_direction);

// The faults found, one sentence each; empty when the drawing agrees.
std::vector<std::string> check_drawn_diagram(const DiagramBuild& build, const DrawnDiagram& drawn,
                                             WireReading reading = WireReading::Touching);

}  // namespace amp::test_support
