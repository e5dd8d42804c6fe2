/*
 * Builds the dialog once in its constructor, from child widgets at fixed positions that the dialog
 * owns as their parent. Captions go through qui, while object names stay fixed texts whatever the
 * interface language.
 */
#include "app/about_window.h"
#include "platform/ui_language.h"

#include <QLabel>
#include <QPushButton>

namespace amp {

// fill_about_window: the title and version texts; "确定" closes the window.
AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("关于"));
  setWindowTitle(qui("About", "关于"));
  setModal(true);
  setFixedSize(249, 170);
  auto* title = new QLabel(QString::fromUtf8(kAboutTitle), this);
  title->setObjectName(QStringLiteral("软件标题标签"));
  title->setGeometry(20, 20, 209, 40);
  QFont font = title->font();
  font.setPointSize(16);
  font.setBold(true);
  title->setFont(font);
  auto* version = new QLabel(qui("About", kAboutVersion), this);
  version->setObjectName(QStringLiteral("标签1"));
  version->setGeometry(20, 70, 209, 24);
  auto* ok = new QPushButton(qui("Dialog", "确定"), this);
  ok->setObjectName(QStringLiteral("确定"));
  // Centred in the fixed width: 84 + 81 + 84 = 249.
  ok->setGeometry(84, 120, 81, 28);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace amp
