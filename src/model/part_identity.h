#pragma once
// A part's typed identity (kind, ideal, role) from its name and type key.
// The texts are read here only: where a record is made or read from a file,
// renamed, or given another kind. Everything else asks the record's fields.

#include <string>
#include <string_view>

#include "model/records.h"

namespace amp {

// The mark a meter's name carries in front while the meter is ideal.
inline constexpr std::string_view kIdealPrefix = "理想";

// The names of the kinds an experiment holds once: the parts so named play
// their roles (the computation's source, the probes' multimeter).
inline constexpr std::string_view kSourceName = "电源1";
inline constexpr std::string_view kMultimeterName = "多用表1";

// What a name says of its part.
constexpr Ideal ideal_of_name(std::string_view name) {
  if (name.starts_with(kIdealPrefix)) return Ideal::Yes;
  return name.find(kIdealPrefix) == std::string_view::npos ? Ideal::No : Ideal::Neither;
}
constexpr PartRole role_of_name(std::string_view name) {
  if (name == kSourceName) return PartRole::Source;
  return name == kMultimeterName ? PartRole::Multimeter : PartRole::Ordinary;
}

// The first of `parts` in `role`; nullptr when none is.
const ComponentRecord* part_in_role(const OneBased<ComponentRecord>& parts, PartRole role);

// Settles the record's kind, idealness and role from its type key and name.
void identify_part(ComponentRecord& part);

// The record under a new name, or of another kind (its type key written
// from the kind), with the identity that follows.
void set_part_name(ComponentRecord& part, std::string name);
void set_part_kind(ComponentRecord& part, Kind kind);

}  // namespace amp
