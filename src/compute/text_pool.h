#pragma once
// Texts that stay in place while they are used, kept from one user to the
// next: a text handed out again is one a former user had, emptied, so its
// room is taken again instead of made and freed each time. The pool holds
// as many texts as its busiest user took.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace amp {

class TextPool {
 public:
  // An empty text, in place until the pool is reset.
  std::string& next() {
    if (texts_ == nullptr) texts_ = std::make_unique<std::deque<std::string>>();
    if (used_ == texts_->size()) {
      ++used_;
      return texts_->emplace_back();
    }
    std::string& text = (*texts_)[used_++];
    text.clear();
    return text;
  }
  // The same holding `value`.
  std::string& next(std::string_view value) { return next().assign(value); }
  // Every text handed out is free again; their room is kept.
  void reset() { used_ = 0; }
  friend void swap(TextPool& a, TextPool& b) noexcept {
    a.texts_.swap(b.texts_);
    std::swap(a.used_, b.used_);
  }

 private:
  // Made when the first text is asked for: a pool that only ever takes
  // another's room (the index's, from its room) allocates nothing itself.
  std::unique_ptr<std::deque<std::string>> texts_;
  std::size_t used_ = 0;
};

}  // namespace amp
