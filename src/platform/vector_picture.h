#pragma once
// Drawings written as vector files: lines, shapes and text stay vectors,
// pictures are embedded images. One canvas pixel is one CSS pixel (1/96
// inch), so the texts measure as on the screen.

#include <optional>
#include <string>

#include "platform/canvas_drawing.h"

namespace amp {

// The bytes of an SVG file of the drawing's size; nothing for an empty drawing.
std::optional<std::string> svg_bytes(const CanvasDrawing& drawing);
// The bytes of a PDF file of one page the drawing's size; nothing for an empty drawing.
std::optional<std::string> pdf_bytes(const CanvasDrawing& drawing);

}  // namespace amp
