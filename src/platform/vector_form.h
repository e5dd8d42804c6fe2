#pragma once
// A picture painted in code can carry its painting (a QPicture of its
// strokes, without its background), so that a vector device draws it as
// vectors instead of embedding the bitmap. The painting travels inside the
// picture's own text data; a plain bitmap carries none.

#include <QPicture>
#include <optional>

#include "platform/picture.h"

namespace amp {

void attach_vector_form(Picture& picture, const QPicture& form);
std::optional<QPicture> vector_form(const Picture& picture);

}  // namespace amp
