#include "model/type_keys.h"

#include <array>
#include <cstdint>

namespace amp {

namespace {

// A key's length and first bytes in one word: keys that differ there (all
// of them) are told apart without comparing texts.
constexpr std::uint64_t key_head(std::string_view key) {
  std::uint64_t head = key.size();
  for (std::size_t i = 0; i < key.size() && i < 7; ++i)
    head |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * (i + 1));
  return head;
}

constexpr std::array<std::uint64_t, kKindCount> kKeyHeads = [] {
  std::array<std::uint64_t, kKindCount> heads{};
  for (std::size_t i = 0; i < kKindCount; ++i) heads[i] = key_head(kTypeKeys[i].key);
  return heads;
}();

}  // namespace

const TypeKeyRow* find_type_key(std::string_view key) {
  const std::uint64_t head = key_head(key);
  for (std::size_t i = 0; i < kKindCount; ++i)
    if (kKeyHeads[i] == head && kTypeKeys[i].key == key) return &kTypeKeys[i];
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
