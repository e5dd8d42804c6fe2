#include "view/dial_words.h"

#include <array>
#include <cmath>
#include <vector>

#include "model/multimeter_dial.h"
#include "model/numbers.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// The figure the needle points at, by what the range measures: its pattern
// (%1 the figure) and how many of the dial's unit make the value's.
struct FigureRow {
  MultimeterKind kind;
  std::string_view words;
  double per_value;
};
constexpr auto kFigures = std::to_array<FigureRow>({
    {MultimeterKind::Resistance, AMP_TEXT("Reading", "指针读数%1欧"), 1.0},
    {MultimeterKind::Voltage, AMP_TEXT("Reading", "指针读数%1伏"), 1.0},
    {MultimeterKind::Current, AMP_TEXT("Reading", "指针读数%1毫安"), 1000.0},
});

std::string needle_words(const DialReading& reading, const ReadingStyle& style) {
  switch (reading.place) {
    case DialPlace::PastLeft:
      return ui_text("Reading", "指针偏出刻度左端");
    case DialPlace::PastRight:
      return ui_text("Reading", "指针偏出刻度右端");
    case DialPlace::PastFigures:
      //: The multimeter's needle between the ohms scale's highest figure and its infinity mark.
      return ui_text("Reading", "指针在刻度数字以外，无法读数");
    case DialPlace::OnScale:
      break;
  }
  if (std::isinf(reading.value)) return ui_text("Reading", "指针读数无穷大");
  for (const FigureRow& row : kFigures)
    if (row.kind == reading.kind)
      return with_args(ui_text("Reading", row.words),
                       {format_reading(reading.value * row.per_value, style.figures)});
  return {};
}

}  // namespace

std::string dial_words(const ComponentRecord& multimeter, const ReadingStyle& style) {
  const DialReading reading = multimeter_dial_reading(multimeter);
  std::vector<std::string> said;
  if (reading.kind != MultimeterKind::None) said.push_back(needle_words(reading, style));
  said.push_back(multimeter_rest_zeroed(multimeter) ? ui_text("Reading", "指针已调零")
                                                    : ui_text("Reading", "指针未调零"));
  if (reading.kind == MultimeterKind::Resistance)
    said.push_back(multimeter_ohms_zeroed(multimeter) ? ui_text("Reading", "欧姆调零已调好")
                                                      : ui_text("Reading", "欧姆调零未调好"));
  //: Between what the multimeter's dial shows: "指针读数25欧，指针已调零".
  return joined_texts(said, ui_text("Reading", "，"));
}

}  // namespace amp
