#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace amp {
namespace {

constexpr MenuShortcut kMenuShortcuts[] = {
    {"开始新的实验", "Ctrl+N"}, {"打开实验文件", "Ctrl+O"},  {"保存当前实验", "Ctrl+S"},
    {"退出程序", "Ctrl+Q"},     {"开始新的手绘", "Ctrl+N"},  {"打开手绘文件", "Ctrl+O"},
    {"保存手绘文件", "Ctrl+S"}, {"另存为…", "Ctrl+Shift+S"}, {"退出", "Ctrl+Q"},
    {"使用帮助", "F1"},         {"撤销", "Ctrl+Z"},          {"重做", "Ctrl+Y; Ctrl+Shift+Z"},
    {"打印", "Ctrl+P"},         {"实物图", "Ctrl+Shift+E"},  {"电路图", "Ctrl+Shift+D"},
    {"手绘板", "Ctrl+Shift+H"}, {"电路概况", "F9"},
};

}  // namespace

std::span<const MenuShortcut> menu_shortcuts() { return kMenuShortcuts; }

void assign_menu_shortcuts(QWidget* window, const QList<QAction*>& items) {
  for (QAction* action : items) {
    const QByteArray name = action->objectName().toUtf8();
    for (const MenuShortcut& row : kMenuShortcuts) {
      if (std::string_view(name.constData(), std::size_t(name.size())) != row.item) continue;
      action->setShortcuts(QKeySequence::listFromString(
          QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size())), QKeySequence::PortableText));
      action->setShortcutContext(Qt::WindowShortcut);
      window->addAction(action);
    }
  }
}

}  // namespace amp
