// The words the pictures paint follow the language of the user interface:
// with English chosen no picture of a part, a meter, an instrument face, the
// palette or the board paints Chinese.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "assets/art.h"
#include "assets/catalogue.h"
#include "assets/catalogue_icons.h"
#include "assets/drawboard_symbols.h"
#include "assets/instruments/instrument_window_art.h"
#include "platform/app_state.h"
#include "support/english_chosen.h"
#include "support/picture_checks.h"

namespace amp {
namespace {

QStringList* g_painted = nullptr;

void keep(const QString& text) {
  if (g_painted != nullptr) g_painted->append(text);
}

// Every text the program's pictures paint, each picture painted afresh.
QStringList painted_texts() {
  QStringList painted;
  g_painted = &painted;
  const art::CaptionSink before = art::install_caption_sink(keep);
  AppState state;
  build_component_catalogue(state);
  load_picture_sets(state);
  for (PictureTable AppState::*table : {&AppState::component_pictures, &AppState::multimeter_knob_pictures,
                                        &AppState::multimeter_screw_pictures, &AppState::meter_screw_pictures,
                                        &AppState::meter_window_screw_pictures,
                                        &AppState::thermometer_pictures, &AppState::meter_face_pictures})
    (state.*table).all();
  paint_drawboard_symbols();
  paint_multimeter_window_face();
  for (int position = 1; position <= 20; ++position) paint_multimeter_window_knob(position);
  paint_resistance_box_face();
  for (int digit = 0; digit <= 9; ++digit) paint_resistance_knob(digit);
  art::install_caption_sink(before);
  g_painted = nullptr;
  return painted;
}

QStringList chinese_among(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts)
    if (test_support::has_chinese(text)) found << text;
  return found;
}

// The words on the pictures, in Chinese and as English paints them in the same room.
struct WordsRow {
  const char* chinese;
  const char* english;
};
constexpr WordsRow kWords[] = {
    {"高能", "Power"},
    {"电池", "Supply"},
    {"温变", "Hot"},
    {"电阻箱", "Resistance box"},
    {"×量程", "× range"},
    {"Ω调零", "Ω zero"},
    {"电阻箱  0～9999.9Ω", "Resistance box  0–9999.9 Ω"},
};

TEST(PictureWords, ChinesePaintsItsWordsAndEnglishPaintsNoChinese) {
  const QStringList chinese = painted_texts();
  for (const WordsRow& row : kWords)
    EXPECT_TRUE(chinese.contains(QString::fromUtf8(row.chinese))) << row.chinese;
  const test_support::EnglishChosen english_chosen;
  const QStringList english = painted_texts();
  EXPECT_EQ(chinese_among(english).join(" | ").toStdString(), "");
  for (const WordsRow& row : kWords)
    EXPECT_TRUE(english.contains(QString::fromUtf8(row.english))) << row.english;
  EXPECT_EQ(english.size(), chinese.size()) << "the same pictures paint as many texts";
}

// In English every palette button paints its part's whole name, broken at
// most once, at a size that reads (10 px, the Chinese names' 11 or 12 beside)
// and within its room.
TEST(PictureWords, PaletteNamesFitWholeInEnglish) {
  const test_support::EnglishChosen english_chosen;
  for (const CatalogueEntry& entry : kCatalogue) {
    const QString translated = qui("Controls", experiment_tool_row(entry.tool).shown);
    const QString name = QString(translated).remove(QChar(0x00AD));
    const auto [fitted, font] = palette_caption(translated);
    const QStringList lines = fitted.text.split(u'\n');
    const QFontMetrics metrics(font);
    EXPECT_GE(fitted.size, 10) << name.toStdString();
    EXPECT_LE(lines.size(), 2) << name.toStdString();
    for (const QString& line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), catalogue_caption_room(true)) << line.toStdString();
    EXPECT_LE(lines.size() * metrics.lineSpacing(), kIconHeight) << name.toStdString();
    QString joined = fitted.text;
    joined.replace(QStringLiteral("-\n"),
                   name.contains(QStringLiteral("-")) ? QStringLiteral("-") : QString());
    joined.replace(u'\n', u' ');
    EXPECT_EQ(joined.toStdString(), name.toStdString());
  }
}

// In English a palette button's name, on one line or two, is painted with
// every row of its letters: as tall as the same lines painted with room to
// spare, none cut at the top or bottom of the icon or of the box it is
// centred in.
TEST(PictureWords, PaletteNamesPaintEveryRowInEnglish) {
  const test_support::EnglishChosen english_chosen;
  constexpr int kGlyphRoom = catalogue_caption_left(true);  // the symbol's square and the column beside it
  for (const CatalogueEntry& entry : kCatalogue) {
    const auto [fitted, font] = palette_caption(qui("Controls", experiment_tool_row(entry.tool).shown));
    QImage free = art::canvas(kIconWidth, 3 * kIconHeight);
    {
      QPainter painter(&free);
      art::smooth(painter);
      painter.setFont(font);
      // Centred on a row's middle, as on the icon: the same rows antialiased.
      painter.drawText(QRectF(0, 0, kIconWidth, 3 * kIconHeight), Qt::AlignCenter, fitted.text);
    }
    const QImage icon = paint_catalogue_icon(entry);
    const int whole = test_support::inked_rows(
        free.rect(), [&free](int x, int y) { return qAlpha(free.pixel(x, y)) != 0; });
    ASSERT_GT(whole, 0) << fitted.text.toStdString();
    EXPECT_GE(test_support::inked_rows(icon.rect().adjusted(kGlyphRoom, 0, 0, 0),
                                       [&icon](int x, int y) { return qAlpha(icon.pixel(x, y)) != 0; }),
              whole)
        << fitted.text.toStdString();
  }
}

}  // namespace
}  // namespace amp
