#pragma once
// Texts that stay in place while they are used, kept from one user to the
// next: a text handed out again is one a former user had, emptied, so its
// room is taken again instead of made and freed each time. The pool holds
// as many texts as its busiest user took. The steps' pseudo-components'
// texts are kept by their number instead, made once for every later index.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/terminals.h"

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

// The name and the two ends of the steps' n-th pseudo-component, by n:
// every reduction numbers its new elements from 1 again, so an index kept
// room for takes them as the last one left them, without writing a text.
// They stay in place as long as the list is kept.
class PseudoTexts {
 public:
  struct Texts {
    std::string name;
    std::string up;    // the name and "∧"
    std::string down;  // the name and "∨"
  };
  // The texts of number n, whose name name() gives: each n names one
  // text. Kept small so that it is inlined: nearly always the texts are
  // there, and the name is not asked for.
  template <typename Name>
  const Texts& of(std::size_t number, Name name) {
    if (number < texts_.size() && texts_[number] != nullptr) return *texts_[number];
    return make(number, name());
  }
  friend void swap(PseudoTexts& a, PseudoTexts& b) noexcept { a.texts_.swap(b.texts_); }

 private:
  const Texts& make(std::size_t number, std::string_view name) {
    if (number >= texts_.size()) texts_.resize(number + 1);
    std::unique_ptr<Texts>& texts = texts_[number];
    texts = std::make_unique<Texts>();
    texts->name.assign(name);
    texts->up.reserve(name.size() + kMarkUp.size());
    texts->up.append(name).append(kMarkUp);
    texts->down.reserve(name.size() + kMarkDown.size());
    texts->down.append(name).append(kMarkDown);
    return *texts;
  }

  std::vector<std::unique_ptr<Texts>> texts_;  // nullptr: not asked for yet
};

}  // namespace amp
