#pragma once
// The canvas the program draws on: a QImage painted with aliased QPainter
// calls, so every pixel is exact and the same on every machine. It paints by
// the rules of painter_rules.h and keeps what it painted between redraws.
// Until something is drawn after a clear the canvas is blank, all its
// background colour, and needs no pixels: they are filled in when the first
// thing is drawn (or the image is read), so an empty board costs no image.

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "model/board_view.h"
#include "platform/canvas.h"
#include "platform/frame_cache.h"
#include "platform/painter_rules.h"

namespace amp {

class ImageCanvas final : public CanvasState {
 public:
  ImageCanvas(int width, int height, int background = 0xFFFFFF);

  int width() const override { return size_.width(); }
  int height() const override { return size_.height(); }
  // Changes the size; the new canvas is cleared to the background colour.
  void resize(int width, int height, int background = 0xFFFFFF);

  // Shows the board zoomed and scrolled as `view` says: everything is drawn
  // at the zoomed scale (lines, shapes and text as strokes of the zoomed
  // size, pictures scaled smoothly) and moved by the scroll, while the
  // drawing code keeps drawing in board coordinates on a canvas of the same
  // size. What the canvas keeps stays valid: pictures are kept by the size
  // they are drawn at, the pixels of chains and texts only for the plain view.
  void set_view(const BoardView& view) { view_ = view; }
  const BoardView& view() const { return view_; }
  // The box, in board coordinates, of everything drawn since the last clear.
  QRect drawn_box() const { return drawn_box_; }

  // Clearing starts a redraw: the chains, pictures and text lines that the
  // previous redraw did not draw are forgotten.
  void clear(int colour) override;
  // Nothing was drawn since the last clear: the canvas is all background().
  bool blank() const { return blank_; }
  int background() const { return background_; }
  // Lets a blank canvas's pixels go (nothing otherwise), for a window that
  // shows the background without them; drawing makes them again.
  void let_go_of_pixels();
  // How a window that shows the image through a shared copy lets go of it.
  // A redraw asks for it before it paints, so that it paints over the same
  // pixels instead of a new image as large as the canvas each time (which
  // costs the time to allocate it and leaves the heap full of holes of its
  // size); the window shows nothing new until the redraw ends anyway.
  void set_release_shown(std::function<void()> release) { release_shown_ = std::move(release); }
  // Forgets every chain, picture and text line kept for the next redraw (and
  // the chains' mask), for when what they showed is gone for good.
  void forget_kept();
  void point(int x, int y, int colour) override;
  void line(int x1, int y1, int x2, int y2) override;
  // The pixels a chain covers are kept by its points and pen, so that a chain
  // drawn again on the next redraw (an unchanged wire) is filled from them
  // instead of painting its many short lines again.
  void polyline(const int* xy, int point_count) override;
  void ellipse(int x1, int y1, int x2, int y2) override;
  void arc(int x1, int y1, int x2, int y2, int start_x, int start_y, int end_x, int end_y) override;
  void round_rectangle(int x1, int y1, int x2, int y2, int corner_width, int corner_height) override;
  void polygon(const int* xy, int point_count) override;
  void picture(int x, int y, const Picture& picture, int width = 0, int height = 0,
               int transparent_colour = kNoTransparentColour, int raster_op = kRasterCopy) override;
  void text(int x, int y, const std::string& text) override;
  int text_width(const std::string& text) override;
  int text_height(const std::string& text) override;

  // A box of the board, its edges included.
  struct BoardBox {
    long long left;
    long long top;
    long long right;
    long long bottom;
  };

  // The colour of the pixel (blue*65536 + green*256 + red); -1 outside the canvas.
  int pixel(int x, int y) const;
  // The canvas as an image (a blank one's pixels are filled in for it).
  const QImage& image() const;
  // The canvas as the bytes of a BMP file.
  std::string bmp_bytes() const;

 private:
  // A run of pixels [left, right) of one row.
  struct Span {
    int y;
    int left;
    int right;
  };
  struct ChainKey {
    std::vector<int> xy;
    int pen_width;
    int pen_type;
    bool operator==(const ChainKey&) const = default;
  };
  struct ChainKeyHash {
    std::size_t operator()(const ChainKey& key) const;
  };
  // A picture as drawn: its cache key (which changes when it is modified), the
  // drawn size, the transparent colour and whether it is copied (then kept
  // premultiplied, which QPainter blends without converting).
  struct PictureKey {
    qint64 picture;
    int width;
    int height;
    int transparent_colour;
    bool copied;
    bool operator==(const PictureKey&) const = default;
  };
  struct PictureKeyHash {
    std::size_t operator()(const PictureKey& key) const;
  };
  struct TextKey {
    CanvasFont font;
    std::string line;
    bool operator==(const TextKey&) const = default;
  };
  struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
  };
  // A line of text as the font paints it: its box and the pixels it covers
  // there. Glyphs that are not all whole pixels (a font drawn smoothed after
  // all) are painted afresh each time instead.
  struct KeptText {
    int width;
    int height;
    bool whole_pixels;
    std::vector<Span> spans;  // from the box's top-left corner
  };

  // The pixels the chain's lines in sight cover, painted line by line on a mask.
  std::vector<Span> chain_spans(const int* xy, int point_count, const std::vector<char>& in_sight);
  // The box of the board the canvas shows, widened by the pen's reach.
  BoardBox sight() const;
  // For each line of the chain, whether it meets sight().
  std::vector<char> segments_in_sight(const int* xy, int point_count) const;
  // The line measured and painted on a mask of its box.
  KeptText kept_text(const std::string& line) const;
  // Fills the spans moved by (dx, dy), where they lie on the canvas.
  void fill_spans(const std::vector<Span>& spans, long long dx, long long dy, QRgb colour);
  bool zoomed() const { return !view_.plain(); }
  // A painter on the pixels, set to the view.
  void paint_viewed(const std::function<void(QPainter&)>& paint);
  // Where a box of the board lies on the canvas.
  QRect window_box(const QRect& board_box) const;
  // Adds a box of the board to what is drawn; false when none of it is in sight.
  bool shown(const QRect& board_box);
  // The box of the points (x, y pairs) with the pen's reach.
  QRect points_box(const int* xy, int point_count) const;
  void zoomed_chain(const int* xy, int point_count, const std::vector<char>& in_sight);
  void zoomed_picture(const QRect& box, const Picture& picture, QSize size, int transparent_colour,
                      int raster_op);
  void zoomed_text_line(int x, int y, const QSize& box, const std::string& line);
  // The image to draw on, no longer blank: a blank canvas's pixels are
  // filled with its background first.
  QImage& pixels();
  // Fills a blank canvas's pixels with its background, in an image of its own.
  void fill_blank() const;

  QSize size_;
  BoardView view_;
  QRect drawn_box_;
  // Fonts are measured on it: an image made with the canvas, so with its resolution.
  QImage probe_;
  mutable QImage image_;  // the pixels; stale or none while the canvas is blank
  int background_ = 0xFFFFFF;
  mutable bool blank_ = true;    // nothing drawn since the last clear
  mutable bool filled_ = false;  // the blank canvas's pixels hold its background
  std::function<void()> release_shown_;
  QImage mask_;                  // as large as the canvas, white except while a chain is painted on it
  bool chains_painted_ = false;  // a chain was painted on the mask since the last clear
  FrameCache<ChainKey, std::vector<Span>, ChainKeyHash> chains_;
  FrameCache<PictureKey, QImage, PictureKeyHash> pictures_;
  FrameCache<TextKey, KeptText, TextKeyHash> texts_;
};

}  // namespace amp
