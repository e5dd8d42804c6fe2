#pragma once
// Numbers looked up by text, for the computation's per-solve indexes: an
// open-addressing table of views that allocates only when it grows. The
// texts viewed must stay in place while the index is used.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace amp {

class TextIndex {
 public:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

  // Room for `expected` texts before the table grows.
  explicit TextIndex(std::size_t expected = 0);
  // No table at all, for an owner that resets the index before its first
  // use (one that takes a kept table instead allocates none of its own).
  struct Unsized {};
  explicit TextIndex(Unsized) {}
  // Empty, with room for `expected` texts, keeping the table's memory.
  void reset(std::size_t expected);

  // The number stored for `text`, kAbsent when none is.
  std::size_t find(std::string_view text) const;
  // Stores `number` for `text` unless the text has one already; the number
  // stored, and whether it is new.
  std::pair<std::size_t, bool> try_emplace(std::string_view text, std::size_t number);

  // The same with the text's hash taken once by the caller (`hash_of`), for
  // a look-up followed by a store of a text not yet there.
  static std::uint64_t hash_of(std::string_view text);
  std::size_t find(std::string_view text, std::uint64_t hash) const;
  // try_emplace with the hash taken: one look for both.
  std::pair<std::size_t, bool> try_emplace(std::string_view text, std::uint64_t hash, std::size_t number);

 private:
  struct Slot {
    std::string_view text;
    std::uint64_t hash = 0;        // of the text: most other texts differ there
    std::size_t number = kAbsent;  // kAbsent: the slot is free
  };
  // The slot of the text with this hash, or the free one where it would go.
  std::size_t slot_of(std::string_view text, std::uint64_t hash) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two, at most half full
  std::size_t size_ = 0;
};

}  // namespace amp
