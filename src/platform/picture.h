#pragma once
// A picture held in memory and drawn on a canvas. A null picture draws nothing.

#include <QImage>

#include "model/one_based.h"

namespace amp {

using Picture = QImage;

// Entry `index` of a picture table, or a null picture when the index (taken
// from a record or a file) lies outside the table: the caller draws nothing
// instead of stopping the program.
inline const Picture& picture_at(const OneBased<Picture>& table, long long index) {
  static const Picture none;
  return table.contains_index(index) ? table.at(static_cast<std::size_t>(index)) : none;
}

}  // namespace amp
