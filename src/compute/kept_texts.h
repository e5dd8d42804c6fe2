#pragma once
// Texts kept to tell whether a list still holds them, asked one by one by
// their place. A text of up to 16 bytes (names, type keys and terminal
// texts mostly are) is kept as its size and its first and last word, so
// that comparing reads only the text asked about and no copy of it; a
// longer one is kept whole.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace amp {

class KeptTexts {
  // What set_pairs() tells of the sizes when no one asks.
  static constexpr auto kNothingSized = [](std::size_t, std::size_t, std::size_t) {};

 public:
  // Room for `count` texts, each kept by set() before it is asked about.
  void resize(std::size_t count) { entries_.resize(count); }
  // Keeps `text` at 0-based `place` (< size()), once.
  void set(std::size_t place, std::string_view text) { sizes_ |= keep(entries_[place], text); }
  // Keeps the two texts `first` and `second` of each of `items`, in order,
  // as the only texts kept: the list same_pairs() asks about.
  // `sized(i, a, b)` is told the sizes a and b of the two texts of each
  // item i as it is kept, for a reader of the items that tells much from
  // their sizes to read them once.
  template <typename Item, typename Sized = decltype(kNothingSized)>
  void set_pairs(std::span<const Item> items, std::string Item::*first, std::string Item::*second,
                 Sized sized = kNothingSized) {
    entries_.resize(2 * items.size());
    keep_pairs(items, first, second, 0, sized);
  }
  // The same, when the first `count` of `items` have, one by one, the texts
  // `before` keeps for its first pairs (as same_pair_count() tells): their
  // entries are taken from there rather than from the texts again, and
  // `sized` is told of the others only.
  template <typename Item, typename Sized = decltype(kNothingSized)>
  void set_pairs(std::span<const Item> items, std::string Item::*first, std::string Item::*second,
                 const KeptTexts& before, std::size_t count, Sized sized = kNothingSized) {
    entries_.resize(2 * items.size());
    std::copy_n(before.entries_.data(), 2 * count, entries_.data());
    // The texts kept whole stay where the entries taken point.
    whole_ = before.whole_;
    sizes_ = before.sizes_;  // the fewer sizes, the tighter the compare; more are still right
    keep_pairs(items, first, second, count, sized);
  }

  // The number of texts kept.
  std::size_t size() const { return entries_.size(); }

  // True when `text` is the one kept at 0-based `place` (< size()).
  bool same(std::size_t place, std::string_view text) const { return same_entry(entries_[place], text); }

  // True when the texts kept are, in order, the two texts `first` and
  // `second` of each of `items`: what a list was kept as, asked of the list
  // as it now stands.
  template <typename Item>
  bool same_pairs(std::span<const Item> items, std::string Item::*first, std::string Item::*second) const {
    return entries_.size() == 2 * items.size() &&
           first_other_pair(items, first, second) == items.data() + items.size();
  }
  // How many of `items` from the first have, one by one, the two texts
  // `first` and `second` kept for the pair at their place.
  template <typename Item>
  std::size_t same_pair_count(std::span<const Item> items, std::string Item::*first,
                              std::string Item::*second) const {
    return static_cast<std::size_t>(first_other_pair(items, first, second) - items.data());
  }

  // True when the text kept at `place` is the one `other` keeps at
  // `other_place`: the same as same(place, that text), without reading it.
  bool same_as(std::size_t place, const KeptTexts& other, std::size_t other_place) const {
    const Entry& entry = entries_[place];
    const Entry& that = other.entries_[other_place];
    if (entry.size != that.size) return false;
    if (packed(entry.size)) return ((entry.head ^ that.head) | (entry.tail ^ that.tail)) == 0;
    return std::string_view(whole_).substr(entry.head, entry.size) ==
           std::string_view(other.whole_).substr(that.head, that.size);
  }
  // How many texts from `place` on are, one by one, those `other` keeps
  // from `other_place` on.
  std::size_t same_run(std::size_t place, const KeptTexts& other, std::size_t other_place) const {
    const std::size_t most = std::min(size() - place, other.size() - other_place);
    std::size_t k = 0;
    // With every text of both lists in its words, equal entries are equal
    // texts: a block of them is compared at once.
    if (whole_.empty() && other.whole_.empty()) {
      constexpr std::size_t kBlock = 16;
      while (k + kBlock <= most &&
             std::memcmp(&entries_[place + k], &other.entries_[other_place + k], kBlock * sizeof(Entry)) == 0)
        k += kBlock;
    }
    while (k < most && same_as(place + k, other, other_place + k)) ++k;
    return k;
  }

 private:
  // The first of `items` whose two texts `first` and `second` are not
  // those kept for the pair at its place (the end of the shorter list when
  // there is none), asked in one loop. The loop is the tighter the fewer
  // the sizes of the texts kept: all of 8 to 16 bytes (terminal texts
  // mostly are), all of 4 to 16, or any.
  template <typename Item>
  const Item* first_other_pair(std::span<const Item> items, std::string Item::*first,
                               std::string Item::*second) const {
    const auto each = [&](auto same_text) {
      const Entry* entry = entries_.data();
      const Item* item = items.data();
      const Item* const end = item + std::min(items.size(), entries_.size() / 2);
      for (; item != end; ++item, entry += 2)
        if (!same_text(entry[0], item->*first) || !same_text(entry[1], item->*second)) break;
      return item;
    };
    if (sizes_ == kLong)
      return each([](const Entry& entry, std::string_view text) {
        return text.size() == entry.size && same_words(entry, words_of_long(text));
      });
    if ((sizes_ & kOther) == 0)
      return each([](const Entry& entry, std::string_view text) {
        return text.size() == entry.size && same_words(entry, words_of_most(text));
      });
    return each([this](const Entry& entry, std::string_view text) { return same_entry(entry, text); });
  }
  // Keeps the texts of `items` from the `from`th on, in the entries sized for them all.
  template <typename Item, typename Sized>
  void keep_pairs(std::span<const Item> items, std::string Item::*first, std::string Item::*second,
                  std::size_t from, Sized sized) {
    // Held locally: the entries written cannot change them.
    Entry* entry = entries_.data() + 2 * from;
    std::uint8_t sizes = sizes_;
    for (std::size_t i = from; i < items.size(); ++i) {
      const Item& item = items[i];
      sizes |= keep(entry[0], item.*first);
      sizes |= keep(entry[1], item.*second);
      sized(i, entry[0].size, entry[1].size);
      entry += 2;
    }
    sizes_ = sizes;
  }
  // Whether a text of n bytes is held in its entry's two words (its first
  // and last 8 bytes, or 4 for a shorter one, or all of a text of less
  // than 4 in the first) rather than kept whole.
  static bool packed(std::size_t n) { return n <= 16; }
  struct Entry {
    // Made unset by resize(), so that sizing the list writes nothing: set()
    // writes every entry before it is read.
    Entry() {}  // NOLINT(modernize-use-equals-default): `= default` would zero it
    Entry(std::uint64_t head_word, std::uint64_t tail_word, std::size_t bytes)
        : head(head_word), tail(tail_word), size(bytes) {}
    std::uint64_t head;  // the first word; for a text kept whole, where it starts in whole_
    std::uint64_t tail;  // the last word
    std::size_t size;
  };
  static_assert(std::has_unique_object_representations_v<Entry>, "entries are compared as bytes");
  // The entry of a text of 4 to 16 bytes (most texts): its first and last
  // 8 bytes, or 4 for a text of less than 8.
  static Entry words_of_most(std::string_view text) {
    return text.size() >= 8 ? words_of_long(text) : end_words<std::uint32_t>(text);
  }
  // The entry of a text of 8 to 16 bytes: its first and last 8 bytes.
  static Entry words_of_long(std::string_view text) { return end_words<std::uint64_t>(text); }
  // The entry of a text of at least sizeof(Word) bytes: its first and last Word.
  template <typename Word>
  static Entry end_words(std::string_view text) {
    const std::size_t n = text.size();
    Word head, tail;
    std::memcpy(&head, text.data(), sizeof(Word));
    std::memcpy(&tail, text.data() + n - sizeof(Word), sizeof(Word));
    return {head, tail, n};
  }
  // The entry of a packed text. Every byte of an entry follows from the
  // text, so that equal texts have equal entries: a text of less than 4
  // bytes is held in the first word.
  static Entry words_of(std::string_view text) {
    const std::size_t n = text.size();
    if (n >= 4) return words_of_most(text);
    Entry entry{0, 0, n};
    if (n > 0) std::memcpy(&entry.head, text.data(), n);
    return entry;
  }
  // Whether two entries of packed texts of the same size hold the same words.
  static bool same_words(const Entry& entry, const Entry& words) {
    return ((words.head ^ entry.head) | (words.tail ^ entry.tail)) == 0;
  }
  // same() for the entry at a place.
  bool same_entry(const Entry& entry, std::string_view text) const {
    const std::size_t n = text.size();
    if (n != entry.size) return false;
    if (n < 4 || n > 16) return same_other(entry, text);
    return same_words(entry, words_of_most(text));
  }
  // same() for a text of less than 4 or more than 16 bytes, of the entry's size.
  bool same_other(const Entry& entry, std::string_view text) const {
    if (!packed(text.size())) return text == std::string_view(whole_).substr(entry.head, text.size());
    return same_words(entry, words_of(text));
  }
  // Writes the entry of `text` and tells its size as a bit of sizes_.
  std::uint8_t keep(Entry& entry, std::string_view text) {
    const std::size_t n = text.size();
    // Most texts are of 8 to 16 bytes: told first, by one compare.
    if (n - 8 <= 8) {
      entry = words_of_long(text);
      return kLong;
    }
    entry = packed(n) ? words_of(text) : kept_whole(text);
    return n >= 4 && n < 8 ? kShort : kOther;
  }
  // The entry of a text kept whole, which is appended to whole_.
  Entry kept_whole(std::string_view text) {
    const Entry entry{whole_.size(), 0, text.size()};  // head: where it starts in whole_
    whole_.append(text);
    return entry;
  }
  std::vector<Entry> entries_;
  std::string whole_;  // the texts kept whole (never empty), one after another
  // The sizes of the texts kept, as bits: 8 to 16 bytes, 4 to 7, any other.
  static constexpr std::uint8_t kLong = 1, kShort = 2, kOther = 4;
  std::uint8_t sizes_ = 0;
};

}  // namespace amp
