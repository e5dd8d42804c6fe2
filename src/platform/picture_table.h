#pragma once
// A numbered table of constant pictures painted on first use: an entry is
// painted by the table's painter the first time anything reads it and kept
// from then on, so a picture the pupil never places costs no memory.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/picture.h"

namespace amp {

class PictureTable {
 public:
  // Paints entry `index` (1-based).
  using Painter = std::function<Picture(std::size_t index)>;

  PictureTable() = default;
  explicit PictureTable(std::size_t size) : entries_(size) {}

  std::size_t size() const { return entries_.size(); }
  bool contains_index(long long i) const { return static_cast<std::size_t>(i) - 1 < entries_.size(); }

  // Entries not yet painted are painted by `painter` when first read.
  void set_painter(Painter painter) { painter_ = std::move(painter); }

  // Entry i, painted now when it has not been; a null picture while the
  // table has no painter.
  const Picture& at(std::size_t i) const;
  const Picture& operator[](std::size_t i) const { return at(i); }
  // Sets entry i to `picture`, which the painter no longer replaces.
  void set(std::size_t i, Picture picture);
  // Drops the painted entries (not those set), to be painted again when next
  // read: for when nothing shows them any more.
  void forget_painted();
  // How many entries have been painted or set.
  std::size_t painted_count() const;

  // Every entry, all painted (the pictures test and contact sheet read them so).
  std::vector<Picture> all() const;

 private:
  struct Entry {
    Picture picture;
    bool painted = false;
    bool set = false;
  };
  mutable std::vector<Entry> entries_;
  Painter painter_;
};

// Entry `index` of a table, or a null picture when the index (taken from a
// record or a file) lies outside it.
inline const Picture& picture_at(const PictureTable& table, long long index) {
  static const Picture none;
  return table.contains_index(index) ? table.at(static_cast<std::size_t>(index)) : none;
}

}  // namespace amp
