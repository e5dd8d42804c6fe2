#include "compute/terminal_table.h"

#include "compute/reduction.h"
#include "model/terminals.h"
#include "model/text.h"

namespace amp {

namespace {

// The kinds made of two halves, each an element of its own.
bool halved(Kind kind) { return kind == Kind::Rheostat || kind == Kind::DoubleThrowSwitch; }

}  // namespace

TerminalTable::TerminalTable(const OneBased<ComponentRecord>& components, const ComponentCatalog& catalog)
    : catalog_serial_(catalog.serial()), pairs_(components.size()) {
  // Room for every text at once: the index views them in place.
  std::size_t size = 0;
  std::size_t count = 0;
  for (std::size_t i = 1; i <= components.size(); ++i) {
    const std::size_t name = components.at(i).name.size();
    size += 2 * (name + kMarkUp.size());
    count += 2;
    if (halved(catalog.kind(i))) {
      size += 4 * (name + kHalfLeft.size() + kMarkUp.size());
      count += 4;
    }
  }
  texts_.reserve(size);
  terminals_.reserve(count);
  numbers_.reset(count);
  for (std::size_t i = 1; i <= components.size(); ++i) {
    const std::string& name = components.at(i).name;
    std::array<std::size_t, 3>& pairs = pairs_[i - 1];
    pairs = {pair_of(name, ""), kAbsent, kAbsent};
    if (halved(catalog.kind(i))) {
      pairs[kLeft] = pair_of(name, kHalfLeft);
      pairs[kRight] = pair_of(name, kHalfRight);
    }
  }
}

std::size_t TerminalTable::pair_of(std::string_view name, std::string_view half) {
  const std::size_t start = texts_.size();
  texts_.append(name).append(half).append(kMarkUp);
  const std::string_view up(texts_.data() + start, texts_.size() - start);
  if (const std::size_t known = numbers_.find(up, TextIndex::hash_of(up)); known != kAbsent) {
    texts_.resize(start);
    return element(known);
  }
  texts_.resize(start);
  const std::size_t terminals = terminals_.size();
  if (!add_terminal(name, half, kMarkUp) || !add_terminal(name, half, kMarkDown)) {
    terminals_.resize(terminals);
    texts_.resize(start);
    return kAbsent;
  }
  for (std::size_t t = terminals; t < terminals_.size(); ++t) numbers_.insert(text(t), terminals_[t].hash, t);
  return element(terminals);
}

bool TerminalTable::add_terminal(std::string_view name, std::string_view half, std::string_view mark) {
  const std::size_t start = texts_.size();
  texts_.append(name).append(half).append(mark);
  const std::string_view text(texts_.data() + start, texts_.size() - start);
  const std::size_t split = last_char_start(text);
  if (text.substr(split) != mark) return false;
  terminals_.push_back(Terminal{TextIndex::hash_of(text), static_cast<std::uint32_t>(start),
                                static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(split),
                                is_junction_terminal(text) == 1});
  return true;
}

}  // namespace amp
