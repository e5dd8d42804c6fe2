#pragma once
// Resistances read from a list of components or records by their places in
// bytes from the list's start: a place is worked out once, as a read is
// made ready, so that each read is a load, with no multiplication by the
// item's size. A place stays true for a copy of the list.

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace amp {

// The place of the resistance of item `index` (from 0) of a list of `Item`s.
template <typename Item>
constexpr std::size_t resistance_place(std::size_t index) {
  static_assert(std::is_standard_layout_v<Item>, "offsetof needs a standard-layout item");
  return index * sizeof(Item) + offsetof(Item, resistance);
}

// The resistance at `place` in the list that starts at `list`.
template <typename Item>
double resistance_at(const Item* list, std::size_t place) {
  double resistance;
  std::memcpy(&resistance, reinterpret_cast<const char*>(list) + place, sizeof resistance);
  return resistance;
}

}  // namespace amp
