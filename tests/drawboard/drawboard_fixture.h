#pragma once
// Small hand drawings built in code for the board's tests.

#include <initializer_list>
#include <string>

#include "model/global_state.h"

namespace amp::test {

inline ComponentRecord board_symbol(const std::string& name, int code, int column, int row) {
  ComponentRecord symbol;
  symbol.name = name;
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
