#pragma once
// What a canvas keeps from one redraw to the next: a value made from its key,
// kept once the key is drawn a second time (in the same redraw or the next),
// so that a picture made for one draw only (a copy of another canvas) is
// never kept. A redraw starts with `next_frame`, which drops what the redraw
// before it did not use, so the cache holds about one redraw's worth; a
// canvas that is never cleared is held to `kMaxEntries` keys the same way.

#include <cstddef>
#include <optional>
#include <unordered_map>

namespace amp {

template <typename Key, typename Value, typename Hash>
class FrameCache {
 public:
  static constexpr std::size_t kMaxEntries = 1024;

  // The value for `key`, made by `make()` when none is kept. The reference
  // holds until the next call.
  template <typename Make>
  const Value& get(const Key& key, Make make) {
    if (auto found = kept_.find(key); found != kept_.end()) {
      found->second.frame = frame_;
      return found->second.value;
    }
    if (kept_.size() + seen_.size() >= kMaxEntries) next_frame();
    if (auto seen = seen_.find(key); seen != seen_.end()) {
      seen_.erase(seen);
      return kept_.emplace(key, Entry{make(), frame_}).first->second.value;
    }
    seen_.emplace(key, frame_);
    once_.emplace(make());
    return *once_;
  }

  // Ends a redraw: what it did not use is dropped.
  void next_frame() {
    std::erase_if(kept_, [this](const auto& entry) { return entry.second.frame != frame_; });
    std::erase_if(seen_, [this](const auto& entry) { return entry.second != frame_; });
    once_.reset();
    ++frame_;
  }

  void clear() {
    kept_.clear();
    seen_.clear();
    once_.reset();
  }

  // How many values are kept.
  std::size_t size() const { return kept_.size(); }

 private:
  struct Entry {
    Value value;
    unsigned long long frame;
  };
  std::unordered_map<Key, Entry, Hash> kept_;
  std::unordered_map<Key, unsigned long long, Hash> seen_;  // drawn once, in the frame given
  std::optional<Value> once_;                               // the last value made and not kept
  unsigned long long frame_ = 0;
};

}  // namespace amp
