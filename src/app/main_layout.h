#pragma once
// The main window's layout from its size: the minimum size, the controls that
// follow the window's right and bottom edges, and the component palette that
// holds as many tool buttons as the canvas height allows.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/app_context.h"

namespace amp {

inline constexpr int kMinimumWindowWidth = 850;
inline constexpr int kMinimumWindowHeight = 650;

// Palette button k (1-based) lies at left 5, top 220 + 24 (k - 1), 77 x 24.
inline constexpr int kPaletteLeft = 5;
inline constexpr int kPaletteTop = 220;
inline constexpr int kPaletteButtonWidth = 77;
inline constexpr int kPaletteButtonHeight = 24;

enum class ControlProperty { Left, Top, Width, Height };

// One property of one control set from the window's size.
struct ControlSetting {
  std::string_view control;
  ControlProperty property;
  int value;
  bool operator==(const ControlSetting&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The properties of every control that follows the window's size.
std::vector<ControlSetting> main_layout(const AppState& state, Size window);
// The size the window must take first when it is smaller than the minimum:
// the height is corrected before the width, one correction per size change.
std::optional<Size> minimum_size_correction(Size window);

// Records on every position change whether the window is minimised.
void note_main_window_state(AppState& state, bool minimised);

// The result of a size change: a correction to apply, or the layout.
struct RelayoutResult {
  std::optional<Size> correction;
  std::vector<ControlSetting> settings;
};
// Handles a size change: nothing while minimised; the minimum-size correction
// of the window when due (the caller resizes the window); otherwise the
// controls are laid out in `area` (the window less the panels docked beside
// them; the whole window when none is), the palette refit to the new canvas
// height and the experiment redrawn at that size.
RelayoutResult relayout_main_window(AppContext& context, Size window,
                                    std::optional<Size> area = std::nullopt);

// Makes as many palette buttons as the canvas height allows (at most the
// catalogue), shows or hides the page label and keeps the last tool on the
// last button while the palette is paged down.
void fit_palette_to_height(AppContext& context, int canvas_height);
// Gives every palette button the check state of its tool for the current
// offset; returns the number of palette buttons.
int refresh_palette_buttons(AppContext& context);
// The page label: the palette shows its last entries, or its first ones again.
void flip_palette_page(AppContext& context);
// The catalogue entry that palette button k shows (0 when it shows none).
int palette_entry(const AppState& state, int button);

}  // namespace amp
