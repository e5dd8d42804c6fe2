#pragma once
// Finds Chinese in a text meant to be in another language: Han characters,
// Chinese punctuation and full-width forms.

#include <QRegularExpression>
#include <QString>
#include <string>
#include <string_view>

namespace amp::test_support {

// The first line of `utf8` that holds Chinese, or "" when none does.
inline std::string line_with_chinese(std::string_view utf8) {
  static const QRegularExpression chinese(
      QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (line.contains(chinese)) return line.toStdString();
  return "";
}

}  // namespace amp::test_support
