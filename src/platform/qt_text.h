#pragma once
// The program's UTF-8 texts and annotation fonts as Qt's, and back.

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "model/records.h"

namespace amp {

inline QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The program's texts break lines with CR LF; the widgets want LF alone.
inline QString widget_text(const std::string& text) {
  return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline std::string program_text(const QString& text) {
  return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

inline QFont qt_font(const FontRecord& record) {
  QFont font(QString::fromUtf8(record.face), record.size);
  font.setBold(record.bold != 0);
  font.setItalic(record.italic != 0);
  font.setUnderline(record.underline != 0);
  font.setStrikeOut(record.strike_out != 0);
  return font;
}

inline FontRecord font_record(const QFont& font) {
  FontRecord record;
  record.face = font.family().toStdString();
  record.size = font.pointSize();
  record.bold = font.bold() ? 1 : 0;
  record.italic = font.italic() ? 1 : 0;
  record.underline = font.underline() ? 1 : 0;
  record.strike_out = font.strikeOut() ? 1 : 0;
  return record;
}

}  // namespace amp
