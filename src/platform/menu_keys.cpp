/*
 * Opens pop-up menus from the keyboard in two parts. Shortcuts on the window trigger a menu's
 * button and then select its first enabled item; while a menu is open, an event filter on it takes
 * the sideways arrows, closes it and opens its neighbour the same way. Both parts are children of
 * the window and go with it.
 */
#include "platform/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace amp {
namespace {

// Pops the menu up through its button and puts the keyboard on its first item.
void open_by_keys(const MenuOpener& menu) {
  menu.opener->trigger();
  for (QAction* item : menu.menu->actions())
    if (!item->isSeparator() && item->isEnabled()) return menu.menu->setActiveAction(item);
}

// ← and → in an open menu: the menu beside it, unless → opens the submenu of the item on.
class MenuWalk final : public QObject {
 public:
  MenuWalk(QWidget* window, QList<MenuOpener> menus) : QObject(window), menus_(std::move(menus)) {
    for (const MenuOpener& menu : menus_) menu.menu->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    qsizetype here = 0;
    while (here < menus_.size() && menus_[here].menu != watched) ++here;
    if (here == menus_.size()) return false;
    QAction* on = menus_[here].menu->activeAction();
    if (key == Qt::Key_Right && on != nullptr && on->menu() != nullptr) return false;
    // Going left adds size - 1 instead of subtracting 1, so the index never turns negative before
    // the remainder: with three menus, ← from index 0 gives (0 + 2) % 3 = 2, the last.
    const qsizetype step = key == Qt::Key_Right ? 1 : menus_.size() - 1;
    menus_[here].menu->close();
    open_by_keys(menus_[(here + step) % menus_.size()]);
    return true;
  }

 private:
  QList<MenuOpener> menus_;
};

}  // namespace

void add_menu_keys(QWidget* window, const QList<MenuOpener>& menus) {
  if (menus.isEmpty()) return;
  new MenuWalk(window, menus);
  const auto shortcut = [window](const QKeySequence& keys, const MenuOpener& menu) {
    auto* key = new QShortcut(keys, window);
    key->setContext(Qt::WindowShortcut);
    // The menu entry is captured by value, as the key may be pressed long after the caller's list
    // is gone.
    QObject::connect(key, &QShortcut::activated, window, [menu] { open_by_keys(menu); });
  };
  shortcut(QKeySequence(Qt::Key_F10), menus.front());
  for (const MenuOpener& menu : menus)
    if (const QKeySequence letter = QKeySequence::mnemonic(menu.menu->title()); !letter.isEmpty())
      shortcut(letter, menu);
}

}  // namespace amp
