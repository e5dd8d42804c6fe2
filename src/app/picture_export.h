#pragma once
// Saving a board or the simplified diagram as a picture file.

#include <optional>
#include <string>

#include "platform/app_context.h"

namespace amp {

// The picture to write for a chosen file name: its format from the name's
// extension where Qt writes it (bmp, jpg, jpeg, png), a BMP picture under any
// other name. The file is always the one chosen: the dialog has added the
// default extension to a bare name and asked before replacing it.
struct PictureFile {
  std::string path;
  std::string format;  // Qt's format name
};
PictureFile picture_file_for(const std::string& chosen_path);
// The encoded bytes; nothing when the picture is null or cannot be encoded.
std::optional<std::string> encode_picture(const Picture& picture, const std::string& format);

void save_canvas_picture(AppContext& context, PictureSource source);

}  // namespace amp
