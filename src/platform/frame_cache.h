#pragma once
// What a canvas keeps from one redraw to the next: a value made once from its
// key and found again while the key is drawn on every redraw. A redraw starts
// with `next_frame`, which drops what the redraw before it did not use, so the
// cache holds about one redraw's worth; a canvas that is never cleared is held
// to `kMaxEntries` the same way.

#include <cstddef>
#include <unordered_map>

namespace amp {

template <typename Key, typename Value, typename Hash>
class FrameCache {
 public:
  static constexpr std::size_t kMaxEntries = 1024;

  // The value kept for `key`, made by `make()` when there is none. The
  // reference holds until the next call of `next_frame` or `clear`.
  template <typename Make>
  const Value& get(const Key& key, Make make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      if (entries_.size() >= kMaxEntries) next_frame();
      found = entries_.emplace(key, Entry{make(), frame_}).first;
    }
    found->second.frame = frame_;
    return found->second.value;
  }

  // Ends a redraw: what it did not use is dropped.
  void next_frame() {
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.frame != frame_; });
    ++frame_;
  }

  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    unsigned long long frame;
  };
  std::unordered_map<Key, Entry, Hash> entries_;
  unsigned long long frame_ = 0;
};

}  // namespace amp
