/*
 * Looks type keys up by linear search in the constant tables, where an unknown key is an ordinary
 * result.
 */
#include "model/type_keys.h"

#include <algorithm>

namespace amp {

const TypeKeyRow* find_type_key(std::string_view key) {
  const auto row = std::ranges::find(kTypeKeys, key, &TypeKeyRow::key);
  return row == kTypeKeys.end() ? nullptr : &*row;
}

Kind kind_of(std::string_view key) {
  const TypeKeyRow* row = find_type_key(key);
  return row == nullptr ? Kind::None : row->kind;
}

// A key without a row in kOldTypeKeys comes back as the caller's own view.
std::string_view current_type_key(std::string_view key) {
  for (const OldTypeKey& row : kOldTypeKeys)
    if (row.old_key == key) return row.key;
  return key;
}

}  // namespace amp
