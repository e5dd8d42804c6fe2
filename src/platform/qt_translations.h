#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in
// Chinese, to match the rest of the program whatever the system's language.

namespace amp {

// Installs Qt's Chinese translations into the running application; false when
// Qt's translation files are not installed, and Qt then speaks English.
bool install_qt_translations();

}  // namespace amp
