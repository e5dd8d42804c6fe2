#include "platform/qt_services.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <iostream>

#include "model/text.h"
#include "model/ui_text.h"
#include "platform/atomic_file.h"
#include "platform/file_reading.h"
#include "platform/looping_sound.h"
#include "platform/print_page.h"
#include "platform/program_file_dialog.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {
namespace {

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Where the bell's module may be: beside the program in a build tree, in the
// program's library folder once installed (the path from bin/ is set by the build).
QStringList sound_module_folders() {
  const QString program_folder = QCoreApplication::applicationDirPath();
  return {program_folder, QDir::cleanPath(program_folder + "/" + AMPELUNE_SOUND_MODULE_FROM_PROGRAM)};
}

QSettings user_settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Brantivo", "pomrabent");
}

struct ButtonRow {
  MessageButtons buttons;
  QMessageBox::StandardButtons qt_buttons;
  QMessageBox::StandardButton default_button;
};
constexpr ButtonRow kButtonRows[] = {
    {MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Ok},
    {MessageButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
    {MessageButtons::YesNoDefaultNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
    {MessageButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
    {MessageButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
};

struct IconRow {
  MessageIcon icon;
  QMessageBox::Icon qt_icon;
};
constexpr IconRow kIconRows[] = {
    {MessageIcon::None, QMessageBox::NoIcon},       {MessageIcon::Information, QMessageBox::Information},
    {MessageIcon::Question, QMessageBox::Question}, {MessageIcon::Warning, QMessageBox::Warning},
    {MessageIcon::Critical, QMessageBox::Critical},
};

// Writes the file a print dialog offers for printing to a PDF file (the
// toolkit offers one in the working or the home folder) as each print dialog
// opened from the preview is first shown; the user may still change it.
class PdfFileOffer final : public QObject {
 public:
  PdfFileOffer(QPrintPreviewDialog* preview, QString file) : QObject(preview), file_(std::move(file)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QPrintDialog*>(watched);
    if (event->type() != QEvent::Show || dialog == nullptr || dialog->parent() != parent() ||
        offered_.contains(dialog))
      return false;
    offered_.insert(dialog);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(file_);
    return false;
  }

 private:
  QString file_;
  QSet<const QObject*> offered_;
};

MessageAnswer answer_of(int pressed) {
  switch (pressed) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      // exec() returns 0 when the box's event loop ended before any button
      // was pressed (or could not start, as while the program is quitting).
      return MessageAnswer::None;
  }
}

}  // namespace

QString qt_file_filter(const std::string& filter) {
  const QStringList parts = qstr(filter).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    const QString shown = "(" + patterns.simplified() + ")";
    // A description that already ends in its patterns is not given them twice.
    entries << (parts[i].endsWith(shown) ? parts[i] : parts[i] + " " + shown);
  }
  return entries.join(";;");
}

QString filter_extension(const QString& qt_filter, const QString& fallback) {
  const qsizetype open = qt_filter.lastIndexOf('(');
  const QString first = qt_filter.mid(open + 1).chopped(1).section(' ', 0, 0);
  if (open < 0 || !first.startsWith(QStringLiteral("*.")) || first.size() < 3) return fallback;
  const QString extension = first.mid(2);
  const bool plain = std::none_of(extension.cbegin(), extension.cend(),
                                  [](QChar c) { return c == '*' || c == '?' || c == '['; });
  return plain ? extension.toLower() : fallback;
}

std::unique_ptr<QFileDialog> make_file_dialog(QWidget* owner, const FileDialogRequest& request) {
  auto dialog =
      std::make_unique<ProgramFileDialog>(owner, qstr(request.title), qt_file_filter(request.filter));
  // A name typed without an extension takes the chosen type's: "bridge" with
  // the PNG type chosen is bridge.png, not the request's default bridge.bmp.
  QObject::connect(
      dialog.get(), &QFileDialog::filterSelected, dialog.get(),
      [target = dialog.get(), fallback = qstr(request.default_extension)](const QString& chosen) {
        target->setDefaultSuffix(filter_extension(chosen, fallback));
      });
  const bool save = request.type == FileDialogType::Save;
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(qstr(request.default_extension));
  dialog->setDirectory(request.folder.empty() ? QDir::homePath() : qstr(request.folder));
  if (!request.name.empty()) dialog->selectFile(qstr(request.name));
  // With the completion's pop-up up as the dialog closes, Qt's bridge tells the
  // window beneath of no activation: a screen reader would hear nothing after
  // opening. While one listens, the name is typed without completion.
  if (QAccessible::isActive())
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setCompleter(nullptr);
  return dialog;
}

QString message_box_title(MessageTitle title) {
  const MessageTitleText& text = message_title_text(title);
  return text.context == nullptr ? qstr(text.source) : qui(text.context, text.source);
}

QtServices::QtServices() {
  // The window the user works in, kept as the focus moves: a dialog that a
  // window opened itself (the board's wire chooser) and closed leaves no
  // window active, and the box that follows belongs to that window.
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    QObject::connect(application, &QApplication::focusChanged, &focus_watch_, [this](QWidget*, QWidget* now) {
      if (now != nullptr && now->window()->windowType() == Qt::Window) worked_in_ = now->window();
    });
}

QWidget* QtServices::dialog_owner() {
  // A modal dialog that is up owns the box, so the box never falls behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // The drawing board or the diagram window, say: a dialog of the main window
  // would bring the main window over it.
  if (QWidget* active = QApplication::activeWindow()) worked_in_ = active;
  if (worked_in_ != nullptr && worked_in_->isVisible()) return worked_in_;
  return owner_;
}
QtServices::~QtServices() { delete page_; }

MessageAnswer QtServices::message_box(const std::string& text, MessageTitle title, MessageButtons buttons,
                                      MessageIcon icon) {
  if (headless_) {
    std::cerr << text << '\n';
    for (const ButtonRow& row : kButtonRows)
      if (row.buttons == buttons) return answer_of(row.default_button);
    return answer_of(QMessageBox::Ok);
  }
  QMessageBox box(dialog_owner());
  box.setText(qstr(text));
  // Qt would title a box given none by the application's name, which names
  // the settings and the desktop entry, not the program the user sees.
  box.setWindowTitle(message_box_title(title));
  for (const IconRow& row : kIconRows)
    if (row.icon == icon) box.setIcon(row.qt_icon);
  for (const ButtonRow& row : kButtonRows) {
    if (row.buttons != buttons) continue;
    box.setStandardButtons(row.qt_buttons);
    box.setDefaultButton(row.default_button);
  }
  const QPointer<QWidget> owner = box.parentWidget();
  const MessageAnswer answer = answer_of(box.exec());
  // The keys go back to the window the box belonged to, to the control that had them there.
  if (owner != nullptr && owner->isVisible() && QApplication::activeModalWidget() == nullptr)
    owner->activateWindow();
  return answer;
}

std::optional<std::string> QtServices::file_dialog(const FileDialogRequest& request) {
  if (headless_) return std::nullopt;
  const std::unique_ptr<QFileDialog> dialog = make_file_dialog(dialog_owner(), request);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return utf8(dialog->selectedFiles().constFirst());
}

void QtServices::print_preview(const PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(qstr(job.document_name));
  printer.setPageOrientation(job.drawing.width > job.drawing.height ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
  QPrintPreviewDialog dialog(&printer, dialog_owner());
  if (!job.pdf_file.empty()) new PdfFileOffer(&dialog, qstr(job.pdf_file));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this, &job](QPrinter* target) {
    if (print_job(*target, job)) return;
    const QString file = target->outputFileName();
    message_box(file.isEmpty() ? ui_text("Message", "无法打印。")
                               : with_args(ui_text("Message", "无法打印到文件：%1"), {utf8(file)}),
                MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Warning);
  });
  dialog.exec();
}

std::string QtServices::setting(const std::string& name, const std::string& fallback) {
  const QVariant value = user_settings().value(qstr(name));
  return value.isValid() ? utf8(value.toString()) : fallback;
}

void QtServices::set_setting(const std::string& name, const std::string& value) {
  user_settings().setValue(qstr(name), qstr(value));
}

FileRead QtServices::read_file(const std::string& path, std::size_t limit) {
  return read_regular_file(path, limit);
}

std::optional<std::string> unusable_path(const std::string& path) {
  if (survives_qt_string(path)) return std::nullopt;
  return with_args(ui_text("Message", "文件名中有无法识别的字符：%1"), {escaped_bytes(path)});
}

FileWrite QtServices::write_file(const std::string& path, const std::string& bytes) {
  // Never another file than the one named.
  if (std::optional<std::string> why = unusable_path(path)) return {std::move(*why)};
  return save_file_atomically(qstr(path), bytes);
}

bool QtServices::file_exists(const std::string& path) {
  return survives_qt_string(path) && QFileInfo(qstr(path)).isFile();
}

bool QtServices::open_with_shell(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qstr(path)));
}

bool QtServices::show_page(const std::string& path) {
  // The help document, a few hundred kB: far below this.
  constexpr std::size_t kMostPageSize = 16 * 1024 * 1024;
  if (headless_) return false;
  const FileRead page = read_regular_file(path, kMostPageSize);
  if (!page) return false;
  if (page_ == nullptr) {
    page_ = new QTextBrowser(owner_);
    page_->setWindowFlag(Qt::Window);
    page_->setAttribute(Qt::WA_DeleteOnClose);
    page_->setObjectName(QStringLiteral("帮助页"));
    page_->setOpenExternalLinks(true);
    page_->resize(800, 600);
  }
  page_->setHtml(qstr(page.bytes));
  page_->setWindowTitle(page_->documentTitle());
  page_->show();
  page_->raise();
  page_->activateWindow();
  return true;
}

double QtServices::seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

std::string QtServices::md5_hex(const std::string& bytes) {
  const QByteArray data(bytes.data(), qsizetype(bytes.size()));
  return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toStdString();
}

void QtServices::play_looping_sound(const std::string& wave_bytes) {
  stop_sound();
  // QSoundEffect plays from a URL; the bytes go to a private temporary file.
  auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/pomrabent-XXXXXX.wav");
  if (!file->open()) return;
  file->write(wave_bytes.data(), qint64(wave_bytes.size()));
  file->flush();
  sound_file_ = std::move(file);
  sound_ = start_looping_sound(sound_module_folders(), sound_file_->fileName());
}

void QtServices::stop_sound() {
  sound_.reset();
  sound_file_.reset();
}

std::string QtServices::program_folder() { return utf8(QCoreApplication::applicationDirPath()); }

std::string QtServices::user_cache_folder() {
  // ~/.cache/Brantivo/pomrabent on Linux; the temporary folder when there is no home to write in.
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (!cache.isEmpty() && QDir().mkpath(cache)) return utf8(cache);
  return utf8(QDir::tempPath());
}

std::vector<std::string> QtServices::command_line_arguments() { return arguments_; }

}  // namespace amp
