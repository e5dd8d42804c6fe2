#pragma once
// Qt's own file dialog, as the program asks with it on every desktop.
// Saving, it refuses a name longer than the file system takes and says why:
// Qt's dialog would only grey its button (a name of more characters than
// the limit) or take the name for the save to fail (more bytes than
// characters, as a Chinese name has).

#include <QFileDialog>
#include <optional>
#include <string>

namespace amp {

// Why no file can be made at `path`: its name has more bytes than the file
// system takes in one name. Nothing when it fits.
std::optional<std::string> overlong_file_name(const QString& path);

class ProgramFileDialog final : public QFileDialog {
 public:
  ProgramFileDialog(QWidget* owner, const QString& title, const QString& filter);
  // A save to a name that is too long is refused here, with the reason; the
  // dialog stays open with the name, to be shortened.
  void accept() override;
};

}  // namespace amp
