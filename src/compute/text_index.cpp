#include "compute/text_index.h"

#include <cstdint>

namespace amp {

namespace {

std::uint64_t text_hash(std::string_view text) {  // FNV-1a
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash ^ (hash >> 29);
}

}  // namespace

TextIndex::TextIndex(std::size_t expected) {
  std::size_t capacity = 16;
  while (capacity < 2 * expected) capacity *= 2;
  slots_.resize(capacity);
}

std::size_t TextIndex::slot_of(std::string_view text) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(text_hash(text)) & mask;
  while (slots_[at].number != kAbsent && slots_[at].text != text) at = (at + 1) & mask;
  return at;
}

std::size_t TextIndex::find(std::string_view text) const { return slots_[slot_of(text)].number; }

std::pair<std::size_t, bool> TextIndex::try_emplace(std::string_view text, std::size_t number) {
  std::size_t at = slot_of(text);
  if (slots_[at].number != kAbsent) return {slots_[at].number, false};
  if (2 * (size_ + 1) > slots_.size()) {
    grow();
    at = slot_of(text);
  }
  slots_[at] = {text, number};
  ++size_;
  return {number, true};
}

void TextIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.number != kAbsent) slots_[slot_of(slot.text)] = slot;
}

}  // namespace amp
