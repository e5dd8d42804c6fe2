#pragma once
// The parts' labels as the board shows them, kept between paints. A part's
// label is made (shown_part_label) the first time it is asked for, and made
// again only once the part's name, label or kind, or the language, changed:
// a paint reads the kept text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/one_based.h"
#include "model/records.h"

namespace amp {

class ShownLabels {
 public:
  // The shown label of the part at 1-based `position` of `parts`, as
  // shown_part_label makes it. Good until the next call.
  const std::string& of(const OneBased<ComponentRecord>& parts, std::size_t position) const;

 private:
  // What a label was made from, and the label.
  struct Kept {
    std::string name;
    std::string label;
    Kind kind = Kind::None;
    std::uint64_t language = 0;
    std::string shown;
  };
  // A memo behind a reading call: one entry for each part, by position.
  mutable std::vector<Kept> kept_;
};

}  // namespace amp
