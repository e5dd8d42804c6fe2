#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in
// Chinese, to match the rest of the program whatever the system's language.

#include <QTranslator>
#include <functional>

namespace amp {

// Installs a translator into the running application, which owns it so that
// it lives as long as the texts it translates; `load` fills it. False, and
// nothing installed, when loading or installing fails.
bool install_translator(const std::function<bool(QTranslator&)>& load);

// Installs Qt's Chinese translations into the running application; false when
// Qt's translation files are not installed, and Qt then speaks English.
bool install_qt_translations();

}  // namespace amp
