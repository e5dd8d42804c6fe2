#pragma once
// Short texts kept one after another in one block, numbered in the order
// they are added: the many names of a walk's results without an allocation
// each, and a list that keeps its room when it is filled again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace amp {

class FlatTexts {
 public:
  // Adds `text` as the next number.
  void add(std::string_view text) {
    chars_.append(text);
    ends_.push_back(chars_.size());
  }
  std::string_view operator[](std::size_t k) const {
    return std::string_view(chars_).substr(ends_[k], ends_[k + 1] - ends_[k]);
  }
  std::size_t size() const { return ends_.size() - 1; }
  // No text, the room kept.
  void clear() {
    chars_.clear();
    ends_.resize(1);
  }
  void reserve(std::size_t texts) { ends_.reserve(texts + 1); }

 private:
  std::string chars_;
  std::vector<std::size_t> ends_{0};  // text k is chars_ from ends_[k] up to ends_[k + 1]
};

}  // namespace amp
