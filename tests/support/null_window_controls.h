#pragma once
// A main window without widgets, for handlers that take the program's context
// but whose tests look only at the state; it remembers the tab page asked for.

#include "platform/no_window_controls.h"

namespace amp::test_support {

class NullWindowControls final : public NoWindowControls {
 public:
  void show_tab_page(int page) override { tab_page = page; }
  int tab_page = 0;
};

}  // namespace amp::test_support
