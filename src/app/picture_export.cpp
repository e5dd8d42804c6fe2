/*
 * Turns a drawing into the bytes of a picture file and writes them. The extension of the chosen
 * name picks a row of one format table, and that row decides the route: SVG and PDF are produced
 * from the drawing by a vector writer, while the other formats are drawn on an image and encoded
 * by Qt, within a pixel budget. write_picture_file makes a single attempt and returns false on
 * failure; save_canvas_picture asks for a name and goes round again until the file is written or
 * the user gives up. Both use the same two helpers, which tell the user the reason before they
 * return nothing.
 */
#include "app/picture_export.h"

#include <QBuffer>
#include <QByteArray>

#include "app/file_commands.h"
#include "drawboard/drawboard_picture.h"
#include "model/text.h"
#include "model/ui_text.h"
#include "platform/image_canvas.h"
#include "platform/vector_picture.h"
#include "view/experiment_picture.h"

namespace amp {
namespace {

// The wording of one source's save command. The two texts belong to different contexts, the title
// to "File" and the question to "Message", and have to be looked up there.
struct PictureMode {
  const char* title;
  const char* question;
};

// One row per PictureSource, in its order.
constexpr PictureMode kPictureModes[] = {
    {AMP_TEXT("File", "保存当前实物图："), AMP_TEXT("Message", "成功保存实物图，是否查看？")},
    {AMP_TEXT("File", "保存当前手绘图："), AMP_TEXT("Message", "成功保存手绘图，是否查看？")},
    {AMP_TEXT("File", "保存电路图图片："), AMP_TEXT("Message", "成功保存电路图片，是否查看？")},
};

using VectorWriter = std::optional<std::string> (*)(const CanvasDrawing&);

struct WritableFormat {
  const char* extension;  // lower case
  const char* format;
  VectorWriter vector;  // null for a bitmap, which Qt encodes
};
// Two extensions may share a format: "jpg" and "jpeg" both give "JPG". A lookup by format then
// returns the first such row, so rows of one format must agree on their vector writer.
constexpr WritableFormat kWritableFormats[] = {{"bmp", "BMP", nullptr},   {"jpg", "JPG", nullptr},
                                               {"jpeg", "JPG", nullptr},  {"png", "PNG", nullptr},
                                               {"svg", "SVG", svg_bytes}, {"pdf", "PDF", pdf_bytes}};

// Matches the format's name exactly, capitals included: "PNG" finds a row, "png" does not.
const WritableFormat* find_format(const std::string& format) {
  for (const WritableFormat& row : kWritableFormats)
    if (format == row.format) return &row;
  return nullptr;
}

std::string extension_of(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: in "/a.b/pic" the dot is at 2 and the slash
  // at 4, so there is no extension. A name ending in a dot gives "" as well, which matches no row.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return ascii_lower(path.substr(dot + 1));
}

void tell(Services& services, const std::string& text) {
  services.message_box(text, MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
}

// The picture file a path names for the drawing, or nothing, said in a
// message, when its format is not one that is written or is a bitmap too
// large for the budget.
std::optional<PictureFile> writable_picture_file(Services& services, const std::string& path,
                                                 const CanvasDrawing& drawing) {
  std::optional<PictureFile> file = known_picture_file(path);
  if (!file) {
    tell(services, with_args(ui_text("Message", "不支持的图片格式：%1"), {path}));
  } else if (over_bitmap_budget(*file, drawing.width, drawing.height)) {
    tell(services, with_args(ui_text("Message",
                                     "图片太大：%1 × %2 像素，位图最多 %3 像素。\r\n"
                                     "请保存为 SVG 或 PDF 格式，矢量图形不受大小限制。"),
                             {std::to_string(drawing.width), std::to_string(drawing.height),
                              std::to_string(kBitmapPixelBudget)}));
    // Emptied so that callers have one test for both refusals; the user has been told by then.
    file.reset();
  }
  return file;
}

// The drawing's bytes in the file's format; nothing, after telling the user,
// for an empty drawing or one the format cannot encode.
std::optional<std::string> picture_bytes_or_tell(Services& services, const PictureFile& file,
                                                 const CanvasDrawing& drawing) {
  std::optional<std::string> bytes = picture_file_bytes(file, drawing);
  if (!bytes)
    tell(services, with_args(ui_text("Message", "无法保存图片文件：%1\r\n%2"),
                             {file.path, ui_text("Message", "无法生成图片")}));
  return bytes;
}

}  // namespace

// Pairs of caption and patterns, separated by "|". The last pair admits any name, so the format
// still has to be checked after the dialog closes.
const char* const kPictureFilter =
    AMP_TEXT("File",
             "图片文件(*.BMP)|*.BMP|支持的图象文件(PNG,JPG,BMP)|*.png;*.jpg;*.jpeg;*.bmp|"
             "矢量图形(*.svg)|*.svg|PDF文档(*.pdf)|*.pdf|所有文件(*.*)|*.*");

std::optional<PictureFile> known_picture_file(const std::string& path) {
  const std::string extension = extension_of(path);
  for (const WritableFormat& row : kWritableFormats)
    if (extension == row.extension) return PictureFile{path, row.format};
  return std::nullopt;
}

bool within_bitmap_budget(int width, int height) {
  // Widened before multiplying, since 60000 x 60000 is 3.6 billion and would overflow a 32-bit
  // int. The limit itself is allowed: 8000 x 5000 is exactly 40 million and passes.
  return static_cast<long long>(width) * static_cast<long long>(height) <= kBitmapPixelBudget;
}

bool over_bitmap_budget(const PictureFile& file, int width, int height) {
  const WritableFormat* row = find_format(file.format);
  // A format without a row counts as a bitmap and is held to the budget too.
  return (row == nullptr || row->vector == nullptr) && !within_bitmap_budget(width, height);
}

std::optional<std::string> encode_picture(const Picture& picture, const std::string& format) {
  if (picture.isNull()) return std::nullopt;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, format.c_str())) return std::nullopt;
  return bytes.toStdString();
}

std::optional<std::string> picture_file_bytes(const PictureFile& file, const CanvasDrawing& drawing) {
  if (drawing.empty()) return std::nullopt;
  const WritableFormat* row = find_format(file.format);
  if (row != nullptr && row->vector != nullptr) return row->vector(drawing);
  // Tested before the canvas is made, so that an oversized image is not allocated even when a
  // caller has skipped the check.
  if (over_bitmap_budget(file, drawing.width, drawing.height)) return std::nullopt;
  ImageCanvas canvas(drawing.width, drawing.height);
  drawing.draw(canvas);
  return encode_picture(canvas.image(), file.format);
}

CanvasDrawing source_drawing(AppContext& context, PictureSource source) {
  switch (source) {
    case PictureSource::ExperimentArea:
      return drawn_experiment_area(context.state);
    case PictureSource::HandDrawing:
      return drawboard_drawing(context.state);
    case PictureSource::Diagram:
      // The diagram is not drawn from the state like the other two; its drawing comes from the
      // controls below.
      break;
  }
  return context.controls.canvas_drawing(source);
}

bool write_picture_file(Services& services, const std::string& path, const CanvasDrawing& drawing) {
  // The name and size are settled first, so a refused drawing is neither encoded nor written.
  const std::optional<PictureFile> file = writable_picture_file(services, path, drawing);
  if (!file) return false;
  const std::optional<std::string> bytes = picture_bytes_or_tell(services, *file, drawing);
  if (!bytes) return false;
  const FileWrite written = services.write_file(file->path, *bytes);
  if (!written)
    tell(services,
         with_args(ui_text("Message", "无法保存图片文件：%1\r\n%2"), {file->path, written.failure}));
  return static_cast<bool>(written);
}

void save_canvas_picture(AppContext& context, PictureSource source) {
  // The sources count from 1 and the rows from 0, so the source with value 1 takes row 0. A new
  // source needs a row at the matching place, or the index runs past the table.
  const PictureMode& row = kPictureModes[static_cast<std::size_t>(source) - 1];
  // Made once, before the first dialog, so each retry checks and saves the same drawing.
  const CanvasDrawing drawing = source_drawing(context, source);
  std::optional<PictureFile> file;
  for (;;) {
    // A name of a format that is not written, or of a bitmap too large,
    // brings the dialog back.
    do {
      const std::optional<std::string> chosen = choose_file(
          context,
          {FileDialogType::Save, ui_text("File", row.title), "bmp", ui_text("File", kPictureFilter)});
      if (!chosen) return;
      file = writable_picture_file(context.services, *chosen, drawing);
    } while (!file);
    const std::optional<std::string> bytes = picture_bytes_or_tell(context.services, *file, drawing);
    // Ends the command instead of asking for another name; the reason has been shown.
    if (!bytes) return;
    // As with the circuit files: the user hears why and may save it elsewhere.
    const WriteOutcome written =
        write_or_offer_elsewhere(context, file->path, *bytes,
                                 AMP_TEXT("Message", "无法保存图片文件：%1\r\n%2\r\n要另存为其他文件吗？"));
    if (written == WriteOutcome::Written) break;
    if (written == WriteOutcome::GivenUp) return;
  }
  // Reached only after a successful write. Anything but Yes leaves the file unopened.
  if (context.services.message_box(ui_text("Message", row.question), MessageTitle::Program,
                                   MessageButtons::YesNoDefaultNo,
                                   MessageIcon::Question) == MessageAnswer::Yes)
    open_document(context.services, file->path);
}

}  // namespace amp
