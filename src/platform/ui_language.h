#pragma once
// The user interface's language in the running program: the program's
// translation and Qt's own, and the lookup of the texts the code holds.

#include <QFont>
#include <QString>
#include <string_view>

#include "model/ui_languages.h"
#include "model/ui_text.h"

namespace amp {

// Installs `language` into the running application: Chinese installs Qt's
// Chinese texts (the program's texts are Chinese as written); a translation
// installs the program's translation file from the resources, Qt then
// speaking its own English. Texts the core looks up (model/ui_text.h) follow.
// False when a translation file is missing.
bool install_ui_language(const UiLanguage& language);
// Takes the installed translations out again (tests that switch language).
void remove_ui_language();
// The language the texts are in: the one installed last, Chinese before any
// is and after one fails to install.
const UiLanguage& installed_ui_language();

// Gives `font` the face that the program's own text written in `face` shows
// in: the face itself with Chinese chosen; in another language the Chinese
// faces the program writes in (宋体, 华文中宋) give way to a Latin
// sans-serif, "DejaVu Sans", or the sans-serif that QFont's substitution
// finds where it is not installed. The written face stays the last of the
// font's families: Chinese characters fall back to it, and written_face
// reads it back.
void set_ui_face(QFont& font, const QString& face);
// The face a font was given by set_ui_face (what a file keeps).
QString written_face(const QFont& font);
// QFont(face, point_size) in the face set_ui_face gives.
QFont ui_font(const QString& face, int point_size = -1);

// A text of the code (a source text of `context`) in the installed language.
// lupdate reads a call with a written text as it reads translate().
QString qui(const char* context, std::string_view source);

}  // namespace amp
