#pragma once
// Tests that look at the program in English: English chosen for as long as
// a test needs it, and whether a text it shows still holds Chinese.

#include <QRegularExpression>
#include <QString>
#include <string>

#include "platform/ui_language.h"

namespace amp::test_support {

// English installed while it lives; Chinese, the program's own texts, again after.
struct EnglishChosen {
  EnglishChosen() { install_ui_language(*ui_language_option("en")); }
  ~EnglishChosen() { install_ui_language(ui_language_stored("")); }
  EnglishChosen(const EnglishChosen&) = delete;
  EnglishChosen& operator=(const EnglishChosen&) = delete;
};

// Chinese characters or full-width punctuation anywhere in the text.
inline bool has_chinese(const QString& text) {
  static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));
  return text.contains(chinese);
}
inline bool has_chinese(const std::string& text) { return has_chinese(QString::fromStdString(text)); }

}  // namespace amp::test_support
