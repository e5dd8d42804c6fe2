/*
 * Splits a component name into its kind's counter and its serial, then lifts that counter if the
 * serial is higher. The name tests choose the kind and mark where the serial begins.
 */
#include "model/component_counters.h"

#include <algorithm>
#include <string>

#include "model/numbers.h"

namespace amp {
namespace {

// The part of the name that holds the serial ("" when the marker is missing).
std::string_view serial_text(const NameTest& test, std::string_view name) {
  if (test.serial_after.empty()) return name.substr(test.text.size());
  // For "理想电流表2" the marker "表" is found and "2" remains.
  const std::size_t at = name.find(test.serial_after);
  return at == std::string_view::npos ? std::string_view() : name.substr(at + test.serial_after.size());
}

}  // namespace

std::optional<CounterSerial> counter_of_name(std::string_view name) {
  const NameTest* test = name_test_for(name);
  if (test == nullptr) return std::nullopt;
  const int serial = saturate_to_int(parse_number(serial_text(*test, name)));
  // Clamping keeps a negative or huge typed number from spoiling the counter.
  return CounterSerial{kTypeKeys[kind_index(test->kind)].counter_index, std::clamp(serial, 0, kMaxSerial)};
}

void raise_counter(OneBased<int>& counters, std::string_view name) {
  const std::optional<CounterSerial> found = counter_of_name(name);
  if (!found || !counters.contains_index(found->counter_index)) return;
  int& counter = counters.at(static_cast<std::size_t>(found->counter_index));
  // Taking the maximum makes the order of names irrelevant.
  counter = std::max(counter, found->serial);
}

}  // namespace amp
