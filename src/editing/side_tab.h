#pragma once
// The side tab beside a board's canvas, as the main window and the
// hand-drawing board both make it: one page per side panel, the tab bar
// hidden (the pages follow the chosen tool), every control made from the
// window's rows, and the panels given room for a translation's texts.

#include <QSize>
#include <QString>
#include <functional>
#include <span>

#include "platform/control_rows.h"

class QTabWidget;
class QWidget;

namespace amp {

struct SideTabPage {
  const char* name;  // the panel's object name, which its rows give as their parent
  QString title;     // what the page's tab reads
};

// How much wider than designed the first panel must be, once its controls are made.
using FirstPanelExtra = std::function<int(const QWidget* first_panel)>;

// Makes the tab `name` in `client` with a page for each of `pages`, each
// holding its panel at the page's corner, `panel_size` large; then every row
// of `rows` in its panel ("" for the client); then room in every panel, the
// first widened by what `first_panel_extra` measures of it.
QTabWidget* make_side_tab(QWidget* client, const char* name, std::span<const SideTabPage> pages,
                          QSize panel_size, std::span<const ControlRow> rows,
                          const FirstPanelExtra& first_panel_extra);

}  // namespace amp
