#pragma once
// The program's UTF-8 texts as Qt's strings, and back. Qt's core alone, so
// that code built without the GUI (the lesson fuzzer) can use it too.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace amp {

inline QString qstr(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Whether bytes (a file's name as given on the command line) come back the
// same through a Qt string in the local encoding, as every file Qt opens or
// writes is named: bytes that do not would name another file.
inline bool survives_qt_string(std::string_view bytes) {
  const QByteArray given(bytes.data(), qsizetype(bytes.size()));
  return QString::fromLocal8Bit(given).toLocal8Bit() == given;
}

// The program's texts break lines with CR LF; the widgets want LF alone.
inline QString widget_text(const std::string& text) {
  return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline std::string program_text(const QString& text) {
  return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

}  // namespace amp
