#include "compute/text_index.h"

#include <cstdint>
#include <cstring>

namespace amp {

// Eight bytes at a time, each word mixed in by a multiply.
std::uint64_t TextIndex::hash_of(std::string_view text) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = text.size() * kMix;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    hash = (hash ^ word) * kMix;
    hash ^= hash >> 32;
  }
  std::uint64_t tail = 0;
  for (std::size_t shift = 0; i < text.size(); ++i, shift += 8)
    tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << shift;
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

std::size_t TextIndex::slot_of(std::string_view text, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].number != kAbsent && (slots_[at].hash != hash || slots_[at].text != text))
    at = (at + 1) & mask;
  return at;
}

std::size_t TextIndex::find(std::string_view text) const { return find(text, hash_of(text)); }

std::size_t TextIndex::find(std::string_view text, std::uint64_t hash) const {
  return slots_[slot_of(text, hash)].number;
}

std::pair<std::size_t, bool> TextIndex::try_emplace(std::string_view text, std::size_t number) {
  const std::uint64_t hash = hash_of(text);
  if (const std::size_t known = find(text, hash); known != kAbsent) return {known, false};
  insert(text, hash, number);
  return {number, true};
}

std::size_t TextIndex::free_slot_of(std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].number != kAbsent) at = (at + 1) & mask;
  return at;
}

void TextIndex::insert(std::string_view text, std::uint64_t hash, std::size_t number) {
  if (2 * (size_ + 1) > slots_.size()) grow();
  slots_[free_slot_of(hash)] = {text, hash, number};
  ++size_;
}

void TextIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.number != kAbsent) slots_[free_slot_of(slot.hash)] = slot;
}

}  // namespace amp
