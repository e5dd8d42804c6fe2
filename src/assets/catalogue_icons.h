#pragma once
// The palette's tool icons: 71 x 23, the tool's circuit symbol followed by its caption.

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>

#include "model/board_tool.h"

namespace amp {

enum class Glyph {
  Cell,
  Switch,
  DoubleThrow,
  Lamp,
  Bell,
  Resistor,
  ResistorBox,
  Rheostat,
  Meter,
  Diode,
  Post,
  Bench,
  Flask,
  Text,
  Arrow
};

// A palette entry: its tool (whose shown text is the caption beside the symbol).
struct CatalogueEntry {
  BoardTool tool;
  Glyph glyph;
  const char* letter;  // inside the circle of a meter or motor symbol
};

inline constexpr std::array<CatalogueEntry, 20> kCatalogue{{
    {placing(Kind::PowerSource), Glyph::Cell, ""},
    {placing(Kind::Switch), Glyph::Switch, ""},
    {placing(Kind::DoubleThrowSwitch), Glyph::DoubleThrow, ""},
    {placing(Kind::Lamp), Glyph::Lamp, ""},
    {placing(Kind::Bell), Glyph::Bell, ""},
    {placing(Kind::Resistor), Glyph::Resistor, ""},
    {placing(Kind::ResistanceBox), Glyph::ResistorBox, ""},
    {placing(Kind::Rheostat), Glyph::Rheostat, ""},
    {placing(Kind::Motor), Glyph::Meter, "M"},
    {placing(Kind::Galvanometer), Glyph::Meter, "G"},
    {placing(Kind::TwoRangeAmmeter), Glyph::Meter, "A"},
    {placing(Kind::TwoRangeVoltmeter), Glyph::Meter, "V"},
    {placing(Kind::Multimeter), Glyph::Meter, "Ω"},
    {placing(Kind::Diode), Glyph::Diode, ""},
    {placing(Kind::BindingPost), Glyph::Post, ""},
    {placing(Kind::TemperatureLamp), Glyph::Lamp, "t"},
    {placing(Kind::TestBench), Glyph::Bench, ""},
    {placing(Kind::Flask), Glyph::Flask, ""},
    {{Tool::Annotation}, Glyph::Text, ""},
    {{Tool::Arrow}, Glyph::Arrow, ""},
}};

// Every tool the experiment area's tool box offers but the plain ones
// (select, delete, wire, brush) has its palette entry.
constexpr bool every_drawn_tool_in_catalogue() {
  for (const ExperimentToolRow& row : kExperimentTools) {
    if (row.tool.tool != Tool::Place && row.tool.tool != Tool::Annotation && row.tool.tool != Tool::Arrow)
      continue;
    bool found = false;
    for (const CatalogueEntry& entry : kCatalogue) found = found || entry.tool == row.tool;
    if (!found) return false;
  }
  return true;
}
static_assert(every_drawn_tool_in_catalogue());

inline constexpr int kIconWidth = 71;
inline constexpr int kIconHeight = 23;

// A translated caption as a palette shows it beside a tool's symbol: in
// `font` at the largest pixel size at which it fits `room`, on one line or
// broken in two at a space or a hyphen (a soft hyphen shows as one where it
// breaks); at the smallest size when none fits.
struct FittedCaption {
  QString text;  // its lines
  int size;
};
FittedCaption fitted_caption(const QString& caption, QFont font, QSize room);

// A translated name is longer than the Chinese one its room was made for:
// it is written in a condensed face where the system has one, beside the
// symbol drawn a little smaller, so that it reads at 10 pixels or more.
inline constexpr int kGlyphSquare = 23;
inline constexpr int kTranslatedGlyphSquare = 20;
constexpr int catalogue_caption_left(bool translated) {
  return (translated ? kTranslatedGlyphSquare : kGlyphSquare) + 1;
}
constexpr int catalogue_caption_room(bool translated) { return kIconWidth - catalogue_caption_left(translated) - 2; }
QFont narrow_caption_font(QFont font);
// A translated caption as the main window's palette paints it.
struct PaletteCaption {
  FittedCaption fitted;
  QFont font;  // at the fitted size
};
PaletteCaption palette_caption(const QString& caption);

QImage paint_catalogue_icon(const CatalogueEntry& entry);

}  // namespace amp
