#include "compute/text_index.h"

#include <cstdint>
#include <cstring>

namespace amp {

// Eight bytes at a time, each word mixed in by a multiply.
std::uint64_t TextIndex::hash_of(std::string_view text) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::uint64_t hash = size * kMix;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * kMix;
    hash ^= hash >> 32;
  }
  // The bytes left, as one word.
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes + i, size - i);
  hash ^= tail;
  // Every bit of the words reaches the low bits, which pick the slot.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ull;
  return hash ^ (hash >> 33);
}

TextIndex::TextIndex(std::size_t expected) { reset(expected); }

void TextIndex::reset(std::size_t expected) {
  std::size_t capacity = 16;
  while (capacity < 2 * expected) capacity *= 2;
  // A table of that size that holds nothing is empty already.
  if (size_ == 0 && slots_.size() == capacity) return;
  slots_.assign(capacity, Slot{});
  size_ = 0;
}

std::size_t TextIndex::find(std::string_view text) const { return find(text, hash_of(text)); }

std::pair<std::size_t, bool> TextIndex::try_emplace(std::string_view text, std::size_t number) {
  return try_emplace(text, hash_of(text), number);
}

std::pair<std::size_t, bool> TextIndex::try_emplace(std::string_view text, std::uint64_t hash,
                                                    std::size_t number) {
  // Room first, so that the slot found is where a new text stays.
  if (2 * (size_ + 1) > slots_.size()) grow();
  Slot& slot = slots_[slot_of(text, hash)];
  if (slot.number != kAbsent) return {slot.number, false};
  slot = {text, hash, number};
  ++size_;
  return {number, true};
}

std::size_t TextIndex::find(std::string_view text, std::uint64_t hash) const {
  return slots_[slot_of(text, hash)].number;
}

std::size_t TextIndex::slot_of(std::string_view text, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].number != kAbsent && (slots_[at].hash != hash || slots_[at].text != text))
    at = (at + 1) & mask;
  return at;
}

void TextIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.number != kAbsent) slots_[slot_of(slot.text, slot.hash)] = slot;
}

}  // namespace amp
