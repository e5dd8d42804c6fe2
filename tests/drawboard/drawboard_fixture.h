#pragma once
// Small hand drawings built in code for the board's tests.

#include <initializer_list>
#include <string>

#include "model/global_state.h"
#include "model/part_identity.h"
#include "model/type_keys.h"

namespace amp::test {

// The type key of the kind whose names begin as this one does ("双掷开关1":
// "双掷"), the longest such beginning deciding.
inline std::string symbol_type_key(const std::string& name) {
  const TypeKeyRow* found = nullptr;
  for (const TypeKeyRow& row : kTypeKeys)
    if (name.starts_with(row.name_prefix) &&
        (found == nullptr || row.name_prefix.size() > found->name_prefix.size()))
      found = &row;
  return found != nullptr ? std::string(found->key) : std::string();
}

inline ComponentRecord board_symbol(const std::string& name, int code, int column, int row) {
  ComponentRecord symbol;
  symbol.name = name;
  symbol.type_key = symbol_type_key(name);
  identify_part(symbol);
  symbol.word19 = code;
  symbol.x = column;
  symbol.y = row;
  return symbol;
}

inline WireRecord board_wire(int number, std::initializer_list<Point> points) {
  WireRecord wire;
  wire.number = number;
  for (const Point& p : points) wire.points.push_back(p);
  return wire;
}

}  // namespace amp::test
