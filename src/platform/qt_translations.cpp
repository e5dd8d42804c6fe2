/*
 * Creates translators and hands them to the running application; Qt's own texts take the same
 * route as other translations, with their own load function.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace amp {

bool install_translator(const std::function<bool(QTranslator&)>& load) {
  // As parent, the application deletes the translator when it goes; a failure deletes it here at
  // once.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!load(*translator) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

bool install_qt_translations() {
  return install_translator([](QTranslator& translator) {
    // The name is built as qtbase_zh_CN, with shorter forms such as qtbase_zh tried after it.
    return translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  });
}

}  // namespace amp
