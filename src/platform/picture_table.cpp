/*
 * Reading an entry through at() paints it once and keeps the result in the mutable table, even for
 * a const caller; all() fills the whole table this way. Pictures given to set() outlast
 * forget_painted(), which empties the others.
 */
#include "platform/picture_table.h"

#include <algorithm>

#include "model/one_based.h"

namespace amp {

const Picture& PictureTable::at(std::size_t i) const {
  if (i - 1 >= entries_.size()) index_out_of_range(i, entries_.size());  // i = 0 wraps round
  Entry& entry = entries_[i - 1];
  // With no painter the entry stays unpainted, so a painter set later still gets its turn.
  if (!entry.painted && painter_) {
    entry.picture = painter_(i);
    entry.painted = true;
  }
  return entry.picture;
}

void PictureTable::set(std::size_t i, Picture picture) {
  if (i - 1 >= entries_.size()) index_out_of_range(i, entries_.size());  // i = 0 wraps round
  entries_[i - 1] = {std::move(picture), true, true};
}

void PictureTable::forget_painted() {
  for (Entry& entry : entries_)
    if (!entry.set) entry = {};
}

std::size_t PictureTable::painted_count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.painted; }));
}

std::vector<Picture> PictureTable::all() const {
  std::vector<Picture> pictures;
  for (std::size_t i = 1; i <= entries_.size(); ++i) pictures.push_back(at(i));
  return pictures;
}

}  // namespace amp
