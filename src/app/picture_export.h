#pragma once
// Saving a board or the simplified diagram as a picture file.

#include <optional>
#include <string>

#include "platform/app_context.h"
#include "platform/canvas_drawing.h"

namespace amp {

// The picture to write for a file name: its format from the name's
// extension (bmp, jpg, jpeg, png, svg, pdf). The file is always the one
// named: the dialog has added the default extension to a bare name and
// asked before replacing it.
struct PictureFile {
  std::string path;
  std::string format;  // Qt's name of a bitmap format ("BMP", "JPG", "PNG"), or "SVG", "PDF"
};
// Nothing for a name whose extension names no format written here.
std::optional<PictureFile> known_picture_file(const std::string& path);
// What the file dialog offers: the formats written here.
extern const char* const kPictureFilter;
// The most pixels a bitmap file is drawn with: 40 million, 160 MB of image
// (a page at 600 dpi is 35 million) besides what its encoder takes, which a
// school computer has to spare. A larger bitmap is refused, with the reason
// and the vector formats, which draw a picture of any size, offered instead.
inline constexpr long long kBitmapPixelBudget = 40'000'000;
// Whether a bitmap of `width` x `height` keeps within the budget.
bool within_bitmap_budget(int width, int height);
// Whether the file's format is a bitmap with more pixels than the budget at
// `width` x `height`.
bool over_bitmap_budget(const PictureFile& file, int width, int height);

// The encoded bytes; nothing when the picture is null or cannot be encoded.
std::optional<std::string> encode_picture(const Picture& picture, const std::string& format);

// The bytes of the file: a bitmap drawn on an image and encoded, or a vector
// picture (SVG, PDF); nothing for an empty drawing, a bitmap over the budget
// or one that cannot be encoded.
std::optional<std::string> picture_file_bytes(const PictureFile& file, const CanvasDrawing& drawing);

// The picture of a source as it is saved and printed: the experiment area
// and the hand drawing cut to what is drawn on them, as the command line
// exports them, and the diagram whole; empty when the diagram's window does not exist.
CanvasDrawing source_drawing(AppContext& context, PictureSource source);

// Writes the drawing into the file `path` in the format its name asks for,
// as the command line and the windows' save buttons do; false, after telling
// the user, for a name of no format written here, a bitmap over the budget or
// a picture that could not be encoded or written.
bool write_picture_file(Services& services, const std::string& path, const CanvasDrawing& drawing);

void save_canvas_picture(AppContext& context, PictureSource source);

}  // namespace amp
