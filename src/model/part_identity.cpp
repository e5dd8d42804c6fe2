/*
 * Keeps a record's typed fields in step with its name and type key, so that a search by role
 * compares an enum and reads no text.
 */
#include "model/part_identity.h"

#include <utility>

namespace amp {

void identify_part(ComponentRecord& part) {
  part.kind = kind_of(part.type_key);
  part.ideal = ideal_of_name(part.name);
  part.role = role_of_name(part.name);
}

// The result points into `parts` itself, so it lasts only while that list keeps its items in
// place.
const ComponentRecord* part_in_role(const OneBased<ComponentRecord>& parts, PartRole role) {
  for (const ComponentRecord& part : parts)
    if (part.role == role) return &part;
  return nullptr;
}

void set_part_name(ComponentRecord& part, std::string name) {
  part.name = std::move(name);
  part.ideal = ideal_of_name(part.name);
  part.role = role_of_name(part.name);
}

void set_part_kind(ComponentRecord& part, Kind kind) {
  part.type_key = std::string(type_key_of(kind));
  part.kind = kind;
}

}  // namespace amp
