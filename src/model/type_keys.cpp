#include "model/type_keys.h"

namespace amp {

const TypeKeyRow* find_type_key(std::string_view key) {
  // The last byte first: most keys differ there, which spares a full compare.
  for (const TypeKeyRow& row : kTypeKeys)
    if (row.key.size() == key.size() && !key.empty() && row.key.back() == key.back() && row.key == key)
      return &row;
  return nullptr;
}

Kind kind_of(std::string_view key) {
  const TypeKeyRow* row = find_type_key(key);
  return row == nullptr ? Kind::None : row->kind;
}

std::string_view current_type_key(std::string_view key) {
  for (const OldTypeKey& row : kOldTypeKeys)
    if (row.old_key == key) return row.key;
  return key;
}

}  // namespace amp
