#pragma once
// Small records for tests that lay out a board by hand.

#include <string>

#include "model/part_identity.h"
#include "model/records.h"

namespace amp::test_support {

inline ComponentRecord part(std::string name, std::string key) {
  ComponentRecord record;
  record.name = std::move(name);
  record.type_key = std::move(key);
  identify_part(record);
  return record;
}

inline WireRecord wire(std::string a, std::string b, int number = 0) {
  WireRecord record;
  record.number = number;
  record.end_a = std::move(a);
  record.end_b = std::move(b);
  return record;
}

}  // namespace amp::test_support
