/*
 * Copies a font record field by field into a QFont and back; the face goes through ui_font and
 * written_face, so a face replaced for display is still read back as it was written.
 */
#pragma once
// The program's annotation fonts as Qt's, and back, and its texts (qt_string.h).

#include <QFont>
#include <QString>
#include <string>

#include "model/records.h"
#include "platform/qt_string.h"
#include "platform/ui_language.h"

namespace amp {

inline QFont qt_font(const FontRecord& record) {
  QFont font = ui_font(QString::fromUtf8(record.face), record.size);
  font.setBold(record.bold != 0);
  font.setItalic(record.italic != 0);
  font.setUnderline(record.underline != 0);
  font.setStrikeOut(record.strike_out != 0);
  return font;
}

inline FontRecord font_record(const QFont& font) {
  FontRecord record;
  record.face = written_face(font).toStdString();
  // A font whose size was set in pixels has a pointSize() of -1, which the record would then keep.
  record.size = font.pointSize();
  record.bold = font.bold() ? 1 : 0;
  record.italic = font.italic() ? 1 : 0;
  record.underline = font.underline() ? 1 : 0;
  record.strike_out = font.strikeOut() ? 1 : 0;
  return record;
}

}  // namespace amp
