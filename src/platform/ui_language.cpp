/*
 * Switches the application's language by replacing its translators, and chooses font faces to
 * suit. The two halves meet in `installed`, which installing sets and set_ui_face reads. The
 * core's lookup and qui both ask QCoreApplication::translate, so they follow the translators in
 * place.
 */
#include "platform/ui_language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string>

#include "model/ui_text.h"
#include "platform/qt_translations.h"

namespace amp {
namespace {

UiLanguage installed = kUiLanguages[0];

std::string lookup_in_qt(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

bool install_ui_language(const UiLanguage& language) {
  // Also puts `installed` back to the first language, which is what stays reported if a load below
  // fails or the language has no translation file.
  remove_ui_language();
  set_text_lookup(&lookup_in_qt);
  if (language.translations.empty()) return install_qt_translations();
  const QString file = QStringLiteral(":/i18n/") + QString::fromUtf8(language.translations.data(),
                                                                     qsizetype(language.translations.size()));
  if (!install_translator([&file](QTranslator& translator) { return translator.load(file); })) return false;
  installed = language;
  return true;
}

void remove_ui_language() {
  installed = kUiLanguages[0];
  // Finds translators by parentage, which install_translator sets up; any other translator beneath
  // the application goes too. The list is separate from the children, so deleting them does not
  // disturb the loop.
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

const UiLanguage& installed_ui_language() { return installed; }

void set_ui_face(QFont& font, const QString& face) {
  const bool chinese_face = face == QStringLiteral("宋体") || face == QStringLiteral("华文中宋");
  if (installed.translations.empty() || !chinese_face) {
    font.setFamily(face);
    return;
  }
  font.setFamilies({QStringLiteral("DejaVu Sans"), face});
  font.setStyleHint(QFont::SansSerif);
}

QString written_face(const QFont& font) {
  // For the families "DejaVu Sans", "宋体" this gives "宋体", where family() would give the first.
  return font.families().isEmpty() ? font.family() : font.families().last();
}

QFont ui_font(const QString& face, int point_size) {
  QFont font(face, point_size);
  set_ui_face(font, face);
  return font;
}

QString qui(const char* context, std::string_view source) {
  // The copy supplies the terminating null that a string_view need not have.
  return QCoreApplication::translate(context, std::string(source).c_str());
}

}  // namespace amp
