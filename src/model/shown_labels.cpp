/*
 * Serves a part's shown label from the memo entry at its position, remaking the entry when any of
 * its recorded inputs differs.
 */
#include "model/shown_labels.h"

#include "model/shown_names.h"
#include "model/ui_text.h"

namespace amp {

const std::string& ShownLabels::of(const OneBased<ComponentRecord>& parts, std::size_t position) const {
  // Resizing can move or drop entries, which is what ends references returned earlier.
  kept_.resize(parts.size());
  const ComponentRecord& part = parts.at(position);
  Kept& kept = kept_[position - 1];
  const std::uint64_t language = ui_language_serial();
  if (kept.language != language || kept.kind != part.kind || kept.name != part.name ||
      kept.label != part.label) {
    kept = {part.name, part.label, part.kind, language, shown_part_label(part)};
  }
  return kept.shown;
}

}  // namespace amp
