/*
 * Builds a tab with one panel per page inside a client widget, fills panels and client with the
 * controls of the rows, then sizes the panels for their texts. The panels enter a name map first,
 * because rows and sizing look them up there.
 */
#include "editing/side_tab.h"

#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <string>

#include "editing/side_panel_room.h"
#include "platform/qt_string.h"

namespace amp {

QTabWidget* make_side_tab(QWidget* client, const char* name, std::span<const SideTabPage> pages,
                          QSize panel_size, std::span<const ControlRow> rows,
                          const FirstPanelExtra& first_panel_extra) {
  auto* tab = new QTabWidget(client);
  tab->setObjectName(qstr(name));
  tab->setDocumentMode(true);
  tab->tabBar()->hide();
  std::map<std::string, QWidget*> parents = {{"", client}};
  for (const SideTabPage& page_row : pages) {
    auto* page = new QWidget;
    tab->addTab(page, page_row.title);
    auto* panel = new QWidget(page);
    panel->setObjectName(qstr(page_row.name));
    panel->setGeometry(QRect(QPoint(0, 0), panel_size));
    parents[page_row.name] = panel;
  }
  // at() throws std::out_of_range for a parent that is neither a page's name nor "".
  for (const ControlRow& row : rows) make_control(row, parents.at(row.parent));
  // Measures finished controls, so it follows the rows; front() needs at least one page.
  const int extra = first_panel_extra(parents.at(pages.front().name));
  for (const SideTabPage& page : pages)
    make_room_in_panel(parents.at(page.name), rows, &page == &pages.front() ? extra : 0);
  return tab;
}

}  // namespace amp
