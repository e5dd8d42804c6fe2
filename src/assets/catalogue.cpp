/*
 * Ties the picture painters to the members of AppState. Constant rows pair a pointer to a member
 * with its painter, size and variant. Building the catalogue paints the icons and single pictures
 * at once, while loading the picture sets installs painters that look up the family covering an
 * index when a picture is asked for. Forgetting walks the same rows.
 */
#include "assets/catalogue.h"

#include <QBuffer>
#include <array>

#include "assets/bell_sound.h"
#include "assets/catalogue_icons.h"
#include "assets/instrument_art.h"
#include "assets/picture_tables.h"
#include "assets/probe_leads.h"
#include "platform/app_state.h"

namespace amp {
namespace {

// A picture table of the state and the family of entries that fills it.
struct PictureSetRow {
  PictureTable AppState::*table;
  PictureFamily family;
};

// A table may have several rows, as thermometer_pictures has for indices 1 to 6 and for 7. Their
// ranges must not overlap, because the first row that covers an index is used.
const std::array<PictureSetRow, 7> kPictureSets{{
    {&AppState::multimeter_knob_pictures, {1, 20, 65, 64, 0, paint_multimeter_knob, 0}},
    {&AppState::multimeter_screw_pictures, {1, 10, 17, 16, 0, paint_zero_screw, 2}},
    {&AppState::meter_screw_pictures, {1, 10, 13, 13, 0, paint_zero_screw, 1}},
    {&AppState::meter_window_screw_pictures, {1, 10, 47, 47, 0, paint_zero_screw, 0}},
    {&AppState::thermometer_pictures, {1, 6, 65, 150, 0, paint_thermometer_section, 0}},
    {&AppState::thermometer_pictures, {7, 7, 15, 1, 0, paint_liquid_strip, 0}},
    {&AppState::meter_face_pictures, {1, 5, 441, 232, 0, paint_meter_face, 0}},
}};

// A single picture of the state: its size, painter and variant.
struct SinglePictureRow {
  Picture AppState::*picture;
  int width;
  int height;
  PicturePainter paint;
  int variant;
};

const std::array<SinglePictureRow, 13> kSinglePictures{{
    {&AppState::colour_bar_bitmap, 130, 24, paint_colour_bar, 0},
    {&AppState::zeroing_marker_picture, 5, 5, paint_zeroing_marker, 0},
    {&AppState::screw_turn_left_picture, 87, 77, paint_screw_turn_arrow, 0},
    {&AppState::screw_turn_right_picture, 87, 77, paint_screw_turn_arrow, 1},
    {&AppState::red_probe_picture, 81, 81, paint_probe, 0},
    {&AppState::black_probe_picture, 81, 81, paint_probe, 1},
    {&AppState::fire_picture, 35, 57, paint_fire, 0},
    {&AppState::palette_down_arrow_picture, 23, 24, paint_page_arrow, 0},
    {&AppState::palette_up_arrow_picture, 23, 24, paint_page_arrow, 1},
    {&AppState::brush_cursor_picture, 32, 32, paint_cursor, 0},
    {&AppState::eraser_cursor_picture, 32, 32, paint_cursor, 1},
    {&AppState::parameters_shown_picture, 12, 12, paint_parameter_icon, 0},
    {&AppState::parameters_hidden_picture, 12, 12, paint_parameter_icon, 1},
}};

// Both ends belong to the family: 1 to 6 covers 6 but not 7.
bool covers(const PictureFamily& family, std::size_t index) {
  return static_cast<int>(index) >= family.first && static_cast<int>(index) <= family.last;
}

// The painter gets a variant counted from 0 within the family, while the size is looked up by the
// table's own index: index 3 of a family starting at 1 paints variant 2.
Picture paint_family_entry(const PictureFamily& family, std::size_t index) {
  const int i = static_cast<int>(index);
  return family.paint(i - family.first, family.parameter, family_picture_size(family, i));
}

OneBased<int> one_based(const std::vector<int>& values) {
  OneBased<int> result;
  for (const int value : values) result.push_back(value);
  return result;
}

std::string png_bytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace

void load_picture_sets(AppState& state) {
  state.component_pictures.set_painter([](std::size_t index) {
    for (const PictureFamily& family : kComponentPictureFamilies)
      if (covers(family, index)) return paint_family_entry(family, index);
    return Picture();
  });
  // A table with two rows has its painter set twice, to the same effect: the painter captures the
  // table's member pointer and searches all rows, not just the current one.
  for (const PictureSetRow& row : kPictureSets)
    (state.*row.table).set_painter([table = row.table](std::size_t index) {
      for (const PictureSetRow& other : kPictureSets)
        if (other.table == table && covers(other.family, index))
          return paint_family_entry(other.family, index);
      // An index that no family covers gives a default Picture.
      return Picture();
    });
  state.red_lead_offsets = one_based(red_lead_offsets_at_rest());
  state.black_lead_offsets = one_based(black_lead_offsets_at_rest());
  // The lists hold two numbers for each point, so 10 numbers make 5 points; they must be filled
  // before they are counted.
  state.red_lead_point_count = static_cast<int>(state.red_lead_offsets.size() / 2);
  state.black_lead_point_count = static_cast<int>(state.black_lead_offsets.size() / 2);
  state.bell_sound = bell_wave_bytes();
}

void forget_painted_pictures(AppState& state) {
  state.component_pictures.forget_painted();
  for (const PictureSetRow& row : kPictureSets) (state.*row.table).forget_painted();
}

void build_component_catalogue(AppState& state) {
  state.catalogue_names = OneBased<BoardTool>(kCatalogue.size());
  state.catalogue_icons = OneBased<std::string>(kCatalogue.size());
  // The state's lists count from 1 and kCatalogue from 0, so slot 1 takes the power source and
  // slot 20 the arrow.
  for (std::size_t i = 1; i <= kCatalogue.size(); ++i) {
    state.catalogue_names.at(i) = kCatalogue[i - 1].tool;
    // The caption is painted into the icon in the language installed at this moment, so a later
    // change of language needs the icons built again.
    state.catalogue_icons.at(i) = png_bytes(paint_catalogue_icon(kCatalogue[i - 1]));
  }
  state.catalogue_count = static_cast<int>(kCatalogue.size());
  state.current_tool = placing(Kind::PowerSource);
  state.palette_offset = 0;
  for (const SinglePictureRow& row : kSinglePictures)
    state.*row.picture = row.paint(row.variant, 0, QSize(row.width, row.height));
}

}  // namespace amp
