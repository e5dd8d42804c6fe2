#pragma once
// The circuits that an earlier reader made of damaged files from bug
// reports, which the computation and the diagram builder met: the parts as
// today's reader reads them, and every wire record of five fields as it
// stands, whatever part its ends name. Today's reader skips a wire whose end
// names no part on the board; these circuits keep such wires, so that the
// mends they once needed stay tested.

#include <string>
#include <string_view>

#include "model/circuit_file.h"
#include "model/numbers.h"
#include "support/fixture_files.h"

namespace amp::test_support {

inline GlobalState earlier_circuit(const std::string& fixture, Board board) {
  GlobalState state;
  const std::string text =
      circuit_text_of_file(read_fixture(fixture), kDefaultFileKey).value_or(FileText{}).text;
  parse_circuit_text(state, text, board);
  OneBased<WireRecord>& wires = board == Board::Experiment ? state.experiment_wires : state.drawing_wires;
  wires = {};
  for (const std::string_view record : split_text(text, kRecordEnd)) {
    const std::vector<std::string_view> f = split_text(record, kWireSeparator);
    if (f.size() != 5 || record.find(kComponentSeparator) != std::string_view::npos) continue;
    WireRecord w;
    w.end_a = std::string(f[0]);
    w.end_b = std::string(f[1]);
    for (const std::string_view point : split_text(f[2], kListSeparator)) {
      const std::size_t bar = point.find(kPointSeparator);
      w.points.push_back(Point{static_cast<int>(parse_number(point.substr(0, bar))),
                               static_cast<int>(parse_number(point.substr(bar + 1)))});
    }
    w.colour = static_cast<int>(parse_number(f[3]));
    w.number = static_cast<int>(parse_number(f[4]));
    wires.push_back(std::move(w));
  }
  return state;
}

}  // namespace amp::test_support
