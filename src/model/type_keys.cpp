#include "model/type_keys.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace amp {

namespace {

// A key's length and first bytes in one word: a key of up to kHeadBytes
// bytes is its head, a longer one is compared in full.
constexpr std::size_t kHeadBytes = 7;
constexpr std::uint64_t key_head(std::string_view key) {
  const std::size_t n = std::min(key.size(), kHeadBytes);
  std::uint64_t bytes = 0;  // the first n bytes, the first lowest
  for (std::size_t i = 0; i < n; ++i)
    bytes |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
  return bytes << 8 | (key.size() & 0xFF);
}

constexpr std::array<std::uint64_t, kKindCount> kHeads = [] {
  std::array<std::uint64_t, kKindCount> heads{};
  for (std::size_t row = 0; row < kKindCount; ++row) heads[row] = key_head(kTypeKeys[row].key);
  return heads;
}();

// Rows of kTypeKeys by their head: an open-addressing table of row numbers
// plus one (0 for an empty slot), probed from the head's slot on.
constexpr std::size_t kSlots = 64;
static_assert(kSlots >= 2 * kKindCount);
constexpr std::size_t slot_of(std::uint64_t head) { return (head * 0x9E3779B97F4A7C15ull) >> 58; }

constexpr std::array<std::uint8_t, kSlots> kRowBySlot = [] {
  std::array<std::uint8_t, kSlots> slots{};
  for (std::size_t row = 0; row < kKindCount; ++row) {
    std::size_t at = slot_of(kHeads[row]);
    while (slots[at] != 0) at = (at + 1) % kSlots;
    slots[at] = static_cast<std::uint8_t>(row + 1);
  }
  return slots;
}();

}  // namespace

const TypeKeyRow* find_type_key(std::string_view key) {
  const std::uint64_t head = key_head(key);
  for (std::size_t at = slot_of(head); kRowBySlot[at] != 0; at = (at + 1) % kSlots) {
    const std::size_t row = kRowBySlot[at] - 1u;
    if (kHeads[row] == head && (key.size() <= kHeadBytes || kTypeKeys[row].key == key))
      return &kTypeKeys[row];
  }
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
