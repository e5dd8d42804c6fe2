/*
 * Checks the painted pictures against fixed numbers: their sizes, the catalogue's order, colour
 * bar pixels, wire anchors and the ends of the needle scales. The expectations sit in constant
 * tables, and some rows name an AppState member through a pointer to member, so that one loop can
 * walk many fields. The fixture's tests read one AppState built once for the suite, and pictures
 * painted for one test stay there for the next. The loading test builds its own state, since it
 * counts paintings from zero. The last test writes a sheet to be judged by eye.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSize>
#include <cmath>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "assets/drawboard_symbols.h"
#include "assets/picture_tables.h"
#include "model/geometry.h"
#include "model/needle_geometry.h"
#include "platform/app_state.h"
#include "platform/image_canvas.h"

namespace amp {
namespace {

// Pictures first to last, both ends included and counted from 1, share one width and height in
// pixels. A row with first equal to last stands for a single picture.
struct SizeRow {
  int first;
  int last;
  int width;
  int height;
};

// The sizes the drawing code places and cuts the component pictures by.
constexpr SizeRow kComponentSizes[] = {
    {1, 2, 75, 110},    {3, 4, 153, 80},    {5, 10, 153, 113},  {11, 11, 150, 45},  {12, 12, 210, 74},
    {13, 13, 28, 33},   {14, 17, 165, 118}, {18, 22, 149, 180}, {23, 23, 72, 34},   {24, 24, 144, 34},
    {25, 25, 216, 34},  {26, 26, 288, 34},  {27, 27, 72, 34},   {28, 28, 144, 34},  {29, 29, 216, 34},
    {30, 30, 288, 34},  {31, 31, 175, 112}, {32, 32, 140, 251}, {33, 36, 206, 80},  {37, 37, 154, 121},
    {38, 49, 100, 158}, {50, 55, 200, 200}, {56, 56, 99, 44},   {57, 62, 153, 113}, {63, 63, 578, 48},
    {64, 64, 36, 48},   {65, 65, 40, 48},   {66, 66, 120, 416}, {67, 67, 4, 2},
};

// count is the length of the whole table, while sizes covers only the range that shares one size.
// A table with pictures of two sizes therefore takes two rows with the same count.
struct TableRow {
  const char* name;
  PictureTable AppState::*table;
  std::size_t count;
  SizeRow sizes;
};

// The thermometer table has 7 pictures: 1 to 6 are 65 x 150 and 7 is 15 x 1, hence its two rows.
// Keep exactly one row per table that starts at picture 1, because the contact sheet uses that row
// to take the table in once.
const TableRow kTables[] = {
    {"multimeter_knob_pictures", &AppState::multimeter_knob_pictures, 20, {1, 20, 65, 64}},
    {"multimeter_screw_pictures", &AppState::multimeter_screw_pictures, 10, {1, 10, 17, 16}},
    {"meter_screw_pictures", &AppState::meter_screw_pictures, 10, {1, 10, 13, 13}},
    {"meter_window_screw_pictures", &AppState::meter_window_screw_pictures, 10, {1, 10, 47, 47}},
    {"thermometer_pictures", &AppState::thermometer_pictures, 7, {1, 6, 65, 150}},
    {"thermometer_pictures", &AppState::thermometer_pictures, 7, {7, 7, 15, 1}},
    {"meter_face_pictures", &AppState::meter_face_pictures, 5, {1, 5, 441, 232}},
};

// A picture held directly in AppState and not in a table, so it has no number and is found by its
// member pointer alone.
struct SingleRow {
  const char* name;
  Picture AppState::*picture;
  int width;
  int height;
};

const SingleRow kSingles[] = {
    {"colour_bar_bitmap", &AppState::colour_bar_bitmap, 130, 24},
    {"zeroing_marker_picture", &AppState::zeroing_marker_picture, 5, 5},
    {"screw_turn_right_picture", &AppState::screw_turn_right_picture, 87, 77},
    {"screw_turn_left_picture", &AppState::screw_turn_left_picture, 87, 77},
    {"red_probe_picture", &AppState::red_probe_picture, 81, 81},
    {"black_probe_picture", &AppState::black_probe_picture, 81, 81},
    {"fire_picture", &AppState::fire_picture, 35, 57},
    {"palette_down_arrow_picture", &AppState::palette_down_arrow_picture, 23, 24},
    {"palette_up_arrow_picture", &AppState::palette_up_arrow_picture, 23, 24},
    {"brush_cursor_picture", &AppState::brush_cursor_picture, 32, 32},
    {"eraser_cursor_picture", &AppState::eraser_cursor_picture, 32, 32},
};

// The tests share one state so that the catalogue and pictures are not built again for each of
// them. They should only read it: a change made in one test would be seen by those that run after
// it.
class PicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    state_ = new AppState;
    build_component_catalogue(*state_);
    load_picture_sets(*state_);
  }
  static void TearDownTestSuite() {
    delete state_;
    state_ = nullptr;
  }
  static inline AppState* state_ = nullptr;
};

// Loading gives the tables their painters and paints nothing: a picture is
// painted when first read, each the same as the family's painter makes it.
TEST(PictureLoading, TablesPaintEachPictureWhenFirstRead) {
  // A state of its own, because the fixture's may already hold pictures painted for other tests
  // and the counts below must start at zero.
  AppState state;
  load_picture_sets(state);
  EXPECT_EQ(state.component_pictures.painted_count(), 0u);
  for (const TableRow& row : kTables) EXPECT_EQ((state.*row.table).painted_count(), 0u) << row.name;
  // Picture 7 lies in the size row for 5 to 10, hence the 153 x 113 given to the painter below. It
  // is held by reference so that its address can be compared with that of a later read.
  const Picture& lamp = state.component_pictures.at(7);
  EXPECT_EQ(state.component_pictures.painted_count(), 1u);
  EXPECT_EQ(lamp, paint_lamp(2, 0, QSize(153, 113)));
  EXPECT_EQ(state.thermometer_pictures.at(7), paint_liquid_strip(0, 0, QSize(15, 1)));
  // Equal addresses show that the second read returned the kept picture; comparing contents would
  // also pass for a fresh but identical painting.
  EXPECT_EQ(&state.component_pictures.at(7), &lamp) << "painted once and kept";
  // An emptied board lets them go; they are painted again when next read.
  forget_painted_pictures(state);
  // The picture that lamp refers to has been let go by now, so lamp must not be read from here on.
  EXPECT_EQ(state.component_pictures.painted_count(), 0u);
  EXPECT_EQ(state.thermometer_pictures.painted_count(), 0u);
  EXPECT_EQ(state.component_pictures.at(7), paint_lamp(2, 0, QSize(153, 113)));
}

TEST_F(PicturesTest, EveryTableHasItsCountAndEveryPictureItsSize) {
  // The rows of kComponentSizes run from 1 to 67 without a gap, so with this count no component
  // picture goes unmeasured. A wrong count ends the test here, before the loop asks for numbers
  // the table may lack.
  ASSERT_EQ(state_->component_pictures.size(), 67u);
  for (const SizeRow& row : kComponentSizes)
    for (int i = row.first; i <= row.last; ++i)
      EXPECT_EQ(state_->component_pictures.at(i).size(), QSize(row.width, row.height))
          << "component picture " << i;
  for (const TableRow& row : kTables) {
    const PictureTable& table = (*state_).*row.table;
    ASSERT_EQ(table.size(), row.count) << row.name;
    for (int i = row.sizes.first; i <= row.sizes.last; ++i)
      EXPECT_EQ(table.at(i).size(), QSize(row.sizes.width, row.sizes.height)) << row.name << " " << i;
  }
  for (const SingleRow& row : kSingles)
    EXPECT_EQ(((*state_).*row.picture).size(), QSize(row.width, row.height)) << row.name;
}

TEST_F(PicturesTest, CatalogueListsTheTwentyToolsWithIconsAndStartsWithThePowerSource) {
  const std::vector<std::string> names{"电源",     "开关",     "双掷",     "电灯",   "电铃",
                                       "电阻",     "电阻箱",   "变阻器",   "电动机", "流计单",
                                       "流表双",   "压表双",   "多用表",   "二极管", "接线柱",
                                       "温变电灯", "电阻测试", "电热烧瓶", "注释",   "箭头"};
  std::vector<std::string> stored;
  for (const BoardTool tool : state_->catalogue_names) stored.emplace_back(experiment_tool_row(tool).stored);
  // The lists are compared whole, so a swapped, missing or added tool fails, and names can then be
  // used to label the icons.
  ASSERT_EQ(stored, names);
  EXPECT_EQ(state_->catalogue_count, 20);
  EXPECT_EQ(state_->current_tool, placing(Kind::PowerSource));
  EXPECT_EQ(state_->palette_offset, 0);
  // Icon numbers start at 1 and names at 0, so a failure of icon 1 is reported as names[0]. The
  // icons are kept as encoded image bytes; bytes that cannot be decoded give a null image of size
  // 0 x 0, which fails the size check.
  for (std::size_t i = 1; i <= 20; ++i) {
    const QImage icon = QImage::fromData(QByteArray::fromStdString(state_->catalogue_icons.at(i)));
    EXPECT_EQ(icon.size(), QSize(71, 23)) << names[i - 1];
  }
}

TEST_F(PicturesTest, ColourBarCornersAreTheFixedGreys) {
  ImageCanvas canvas(130, 24);
  canvas.picture(0, 0, state_->colour_bar_bitmap);
  // 250 * 65536 + 250 * 256 + 250 = 16448250, the same number in whichever order red and blue are
  // packed.
  EXPECT_EQ(canvas.pixel(0, 0), 16448250);  // (250, 250, 250)
  EXPECT_EQ(canvas.pixel(0, 23), 0);
  EXPECT_EQ(canvas.pixel(9, 0), 16448250) << "the grey strip is 10 columns wide";
  // The strip fills columns 0 to 9, so column 10 is the first of the hues. The mask keeps only the
  // low byte of the colour number, which has to be full.
  EXPECT_EQ(canvas.pixel(10, 11) & 0xFF, 255) << "the hues start at pure red";
}

// A wire anchor lies on something drawn (a post, a leg, a clip), never on
// see-through picture, for every kind whose anchors are fixed.
TEST_F(PicturesTest, TerminalPostsLieOnTheWireAnchors) {
  // x and y are pixels from the picture's top left corner. A picture has one row for each anchor
  // tested on it, as picture 12 has four.
  struct Anchor {
    int picture;
    int x;
    int y;
  };
  const Anchor anchors[] = {
      {1, 21, 5},    {1, 54, 5},    {3, 23, 62},   {4, 129, 62},   {33, 23, 62},  {34, 94, 67},
      {35, 182, 62}, {5, 22, 96},   {10, 128, 96}, {57, 22, 96},   {37, 62, 105}, {37, 89, 105},
      {11, 26, 22},  {11, 123, 22}, {31, 20, 48},  {31, 154, 48},  {12, 48, 56},  {12, 9, 12},
      {12, 200, 12}, {12, 160, 56}, {14, 28, 89},  {17, 104, 103}, {18, 29, 139}, {18, 121, 139},
      {21, 74, 139}, {22, 74, 139}, {56, 49, 23},  {64, 17, 17},   {65, 26, 17},  {66, 40, 225},
      {66, 80, 225}, {50, 115, 60}, {50, 38, 48},  {53, 39, 51},   {53, 116, 63}, {51, 116, 60},
      {51, 138, 47}, {54, 137, 49}, {54, 116, 64}, {52, 115, 60},  {52, 84, 21},  {55, 85, 23},
      {55, 115, 63}, {38, 42, 157}, {38, 58, 143}, {40, 43, 143},  {40, 60, 157}, {23, 1, 17},
      {26, 287, 17},
  };
  for (const Anchor& anchor : anchors) {
    const QImage& picture = state_->component_pictures.at(anchor.picture);
    // The 5 x 5 square around the anchor is tested, so an anchor that only just touches a post's
    // edge fails too.
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int x = anchor.x + dx;
        const int y = anchor.y + dy;
        // Part of the square may fall outside the picture. Picture 26 is 288 wide with an anchor
        // at x = 287, so columns 288 and 289 are skipped and 285 to 287 are still tested.
        if (!picture.rect().contains(x, y)) continue;
        EXPECT_EQ(qAlpha(picture.pixel(x, y)), 255)
            << "picture " << anchor.picture << " at " << x << ", " << y << " beside its anchor";
      }
  }
}

// The scale's end marks lie where the needle points at rest and at full
// scale, with the angles, pivots and radii the needle drawing uses.
TEST_F(PicturesTest, ScaleEndMarksLieUnderTheNeedle) {
  // Angles are in degrees, and sweep is added to zero to reach full scale. The picture is only
  // pointed to, so it must outlive the list of dials.
  struct Dial {
    const Picture* picture;
    double pivot_x, pivot_y, radius, zero, sweep;
  };
  std::vector<Dial> dials;
  for (int i = 18; i <= 22; ++i)
    dials.push_back({&state_->component_pictures.at(i), kAreaMeterNeedle.pivot.x, kAreaMeterNeedle.pivot.y,
                     64, kMeterZeroedRest, kMeterSweep});
  // This local list keeps the faces alive, since the dials point into it until the end of the
  // test.
  const std::vector<Picture> faces = state_->meter_face_pictures.all();
  for (const Picture& face : faces)
    dials.push_back(
        {&face, kMeterWindowNeedle.pivot.x, kMeterWindowNeedle.pivot.y, 205, kMeterZeroedRest, kMeterSweep});
  // kMultimeterFullScale goes in as the sweep, so the end mark is looked for at kMultimeterRest +
  // kMultimeterFullScale.
  dials.push_back({&state_->component_pictures.at(32), kAreaMultimeterNeedle.pivot.x,
                   kAreaMultimeterNeedle.pivot.y, 48, kMultimeterRest, kMultimeterFullScale});
  for (const Dial& d : dials)
    for (const double angle : {d.zero, d.zero + d.sweep}) {
      // y grows downwards in a picture, so angles increase clockwise and -90 would give the point
      // straight above the pivot.
      const double radians = angle * degrees_to_radians;
      const int x = static_cast<int>(std::lround(d.pivot_x + std::cos(radians) * d.radius));
      const int y = static_cast<int>(std::lround(d.pivot_y + std::sin(radians) * d.radius));
      // Starts at white and takes the darkest of 3 x 3 pixels, so a thin mark one pixel away from
      // the rounded point still counts.
      int darkest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(d.picture->pixel(x + dx, y + dy)));
      EXPECT_LT(darkest, 128) << d.picture->width() << " x " << d.picture->height() << " at " << angle
                              << " degrees";
    }
}

// One sheet with every picture, for looking at them all at once.
TEST_F(PicturesTest, ContactSheetShowsEveryPicture) {
  std::vector<QImage> all;
  for (const Picture& picture : state_->component_pictures.all()) all.push_back(picture);
  // The thermometer's second row starts at 7 and is passed over, otherwise that table would be on
  // the sheet twice.
  for (const TableRow& row : kTables)
    if (row.sizes.first == 1)
      for (const Picture& picture : ((*state_).*row.table).all()) all.push_back(picture);
  for (const Picture& picture : paint_drawboard_symbols()) all.push_back(picture);
  for (const SingleRow& row : kSingles) all.push_back((*state_).*row.picture);
  for (const std::string& icon : state_->catalogue_icons)
    all.push_back(QImage::fromData(QByteArray::fromStdString(icon)));
  const int width = 1400;
  int x = 0;
  int y = 0;
  int row_height = 0;
  QImage sheet(width, 3000, QImage::Format_RGB32);
  sheet.fill(QColor(200, 215, 200));
  QPainter painter(&sheet);
  for (const QImage& picture : all) {
    // Pictures fill a row from the left with gaps of 6. One 65 wide at x = 1340 would end at 1405,
    // past 1400, so it starts a new row below the tallest picture of the last one.
    if (x + picture.width() > width) {
      x = 0;
      y += row_height + 6;
      row_height = 0;
    }
    painter.drawImage(x, y, picture);
    x += picture.width() + 6;
    row_height = std::max(row_height, picture.height());
  }
  painter.end();
  // y is still the top of the last row, so that row's height is added before the unused part is
  // cut off.
  const QImage used = sheet.copy(0, 0, width, y + row_height);
  // The macro has to be a string literal, as it is joined to the file name by standing next to it.
  // save returns false when the file cannot be written, which fails the test.
  EXPECT_TRUE(used.save(AMPELUNE_BUILD_DIR "/contact_sheet.png"));
}

}  // namespace
}  // namespace amp
