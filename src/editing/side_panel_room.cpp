#include "editing/side_panel_room.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <iterator>
#include <vector>

#include "editing/panel_fill.h"
#include "platform/control_names.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

constexpr int kPanelRightEdge = 124;  // where the design's fields and captions end
constexpr int kMarkWidth = 20;        // narrower controls at the right edge are marks, which move
constexpr int kLineEditMargin = 2;    // QLineEdit's own space on either side of its text

// The width a line edit needs to show `text` whole.
int edit_width_for(const QLineEdit* edit, const QString& text) {
  const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
  const QMargins margins = edit->textMargins();
  return edit->fontMetrics().horizontalAdvance(text) + 2 * (frame + kLineEditMargin) + margins.left() +
         margins.right();
}

QWidget* child(QWidget* panel, const char* name) { return panel->findChild<QWidget*>(qstr(name)); }

// The captions a settings panel's row shows in place of its own, by the
// label's name: none for any other label.
std::vector<std::string_view> captions_in_place_of(const char* label) {
  for (std::size_t k = 0; k < kPanelRowCount; ++k)
    if (std::string_view(kPanelCaptionLabels[k]) == label)
      return panel_row_captions(static_cast<PanelRow>(k));
  return {};
}

// A translated caption wider than its room (or than the text it translates,
// where that is wider) grows to its text, and the next control on its line
// gives up what the caption now covers of it. The captions a kind shows in
// its place count as well.
void fit_caption(QWidget* panel, const ControlRow& row, std::span<const ControlRow> rows) {
  auto* caption = qobject_cast<QLabel*>(child(panel, row.name));
  if (caption == nullptr || caption->wordWrap()) return;
  const QFontMetrics metrics = caption->fontMetrics();
  const auto overflow_of = [&](const QString& shown, const QString& written) {
    return metrics.horizontalAdvance(shown) - std::max(caption->width(), metrics.horizontalAdvance(written));
  };
  int overflow = overflow_of(caption->text(), qstr(row.text));
  for (const std::string_view other : captions_in_place_of(row.name))
    overflow = std::max(overflow, overflow_of(qui("Panel", other), qstr(other)));
  if (overflow <= 0) return;
  caption->resize(caption->width() + overflow, caption->height());
  const ControlRow* next = nullptr;
  for (const ControlRow& other : rows)
    if (other.top == row.top && other.left >= row.left + row.width &&
        (next == nullptr || other.left < next->left))
      next = &other;
  QWidget* field = next != nullptr ? child(panel, next->name) : nullptr;
  const int covered = field != nullptr ? caption->x() + caption->width() - field->x() : 0;
  if (covered > 0)
    field->setGeometry(field->x() + covered, field->y(), field->width() - covered, field->height());
}

// How much wider a caption row must be for its widest caption shown and,
// beside it, a field as wide as designed (or as the hidden value's word, if
// wider): none where the texts shown need no more than the texts as
// written, or than the row's room.
int row_extra(const QWidget* panel, std::size_t row) {
  const char* label_name = kPanelCaptionLabels[row];
  const auto* caption = panel->findChild<const QLabel*>(qstr(label_name));
  const QLineEdit* field = nullptr;
  for (const QLineEdit* edit : panel->findChildren<const QLineEdit*>())
    if (caption != nullptr && edit->y() == caption->y() && edit->x() >= caption->x() + caption->width())
      field = edit;
  if (field == nullptr) return 0;
  const QFontMetrics metrics = caption->fontMetrics();
  int written = metrics.horizontalAdvance(qstr(kDefaultPanelCaptions[row]));
  int shown = metrics.horizontalAdvance(caption->text());
  for (const std::string_view other : captions_in_place_of(label_name)) {
    written = std::max(written, metrics.horizontalAdvance(qstr(other)));
    shown = std::max(shown, metrics.horizontalAdvance(qui("Panel", other)));
  }
  written += std::max(field->width(), edit_width_for(field, qstr(kUnknownText)));
  shown += std::max(field->width(), edit_width_for(field, qui("Panel", kUnknownText)));
  const int room = field->x() + field->width() - caption->x();
  return std::max(0, shown - std::max(room, written));
}

}  // namespace

int settings_panel_extra(const QWidget* panel) {
  const auto* field = panel->findChild<const QLineEdit*>(qstr(control_names::kCategoryField));
  int written = field->width(), shown = 0;
  for (const std::string_view category : panel_categories()) {
    written = std::max(written, edit_width_for(field, qstr(category)));
    shown = std::max(shown, edit_width_for(field, qui("Panel", category)));
  }
  int extra = shown > written ? shown - field->width() : 0;
  for (std::size_t row = 0; row < kPanelRowCount; ++row) extra = std::max(extra, row_extra(panel, row));
  return extra;
}

void make_room_in_panel(QWidget* panel, std::span<const ControlRow> all_rows, int extra) {
  std::vector<ControlRow> rows;
  std::ranges::copy_if(all_rows, std::back_inserter(rows),
                       [panel](const ControlRow& row) { return qstr(row.parent) == panel->objectName(); });
  panel->resize(panel->width() + extra, panel->height());
  for (const ControlRow& row : rows) {
    QWidget* widget = child(panel, row.name);
    if (widget == nullptr || row.kind == ControlKind::ColourBar || row.left + row.width < kPanelRightEdge)
      continue;
    if (row.width < kMarkWidth)
      widget->move(widget->x() + extra, widget->y());
    else
      widget->resize(widget->width() + extra, widget->height());
  }
  for (const ControlRow& row : rows)
    if ((row.kind == ControlKind::Label || row.kind == ControlKind::Caption) && row.height <= 24)
      fit_caption(panel, row, rows);
}

}  // namespace amp
