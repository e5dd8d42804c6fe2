/*
 * Refuses to save under a name with more bytes than the file system takes. overlong_file_name()
 * measures the name and words the reason. The constructor keeps the button pressable for such a
 * name, so that accept() can show that reason.
 */
#include "platform/program_file_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "model/numbers.h"
#include "model/ui_text.h"
#include "platform/qt_services.h"
#include "platform/qt_string.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace amp {

std::optional<std::string> overlong_file_name(const QString& path) {
  const QFileInfo file(path);
  // Counted in encoded bytes, not characters: in UTF-8, 100 Chinese characters make 300 bytes,
  // over a limit of 255.
  const long long bytes = QFile::encodeName(file.fileName()).size();
  long most = -1;
#ifdef Q_OS_UNIX
  most = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
#endif
  if (most <= 0) most = 255;  // a folder that is not there yet: the common limit
  if (bytes <= most) return std::nullopt;
  return with_args(
      ui_text("Message", "文件名太长：这个文件名有%1字节，系统最多允许%2字节（一个汉字占3字节）。"),
      {format_int(bytes), format_int(most)});
}

ProgramFileDialog::ProgramFileDialog(QWidget* owner, const QString& title, const QString& filter)
    : QFileDialog(owner, title, QString(), filter) {
  // Must precede the lookups below: the widgets they name belong to Qt's own dialog, not to a
  // native one.
  setOption(QFileDialog::DontUseNativeDialog);
  // Qt greys 保存 out for a name of too many characters: it stays pressable,
  // so that pressing it tells why the name cannot be saved.
  auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (name == nullptr || buttons == nullptr) return;
  // Slots run in the order they were connected, so this follows Qt's own handler and can undo its
  // greying.
  connect(name, &QLineEdit::textChanged, this, [this, buttons] {
    const QStringList chosen = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptSave && !chosen.isEmpty() &&
        overlong_file_name(chosen.constFirst()))
      if (QPushButton* save = buttons->button(QDialogButtonBox::Save)) save->setEnabled(true);
  });
}

void ProgramFileDialog::accept() {
  const QStringList chosen = selectedFiles();
  if (acceptMode() == QFileDialog::AcceptSave && !chosen.isEmpty()) {
    if (const std::optional<std::string> why = overlong_file_name(chosen.constFirst())) {
      QMessageBox::warning(this, message_box_title(MessageTitle::Hint), qstr(*why));
      return;
    }
  }
  // Reached when opening, or with a name that fits; Qt's question before replacing a file comes
  // from here.
  QFileDialog::accept();
}

}  // namespace amp
