#pragma once
// A picture held in memory and drawn on a canvas. A null picture draws nothing.

#include <QImage>

namespace amp {

using Picture = QImage;

}  // namespace amp
