/*
 * Lays out the main window's controls for a given size and fits the component palette to the
 * height that results. relayout_main_window leads: it checks the minimum size, computes the
 * settings from a table, applies them, then fits the palette and redraws the experiment. The
 * palette's buttons are a view onto a longer catalogue: their tags count from 1, and
 * palette_offset shifts a tag to the entry it shows. Fitting and flipping both change that shared
 * state and finish in refresh_palette_buttons, which brings the selection and the display up to
 * date.
 */
#include "app/main_layout.h"

#include "platform/control_names.h"
#include "platform/experiment_area_controls.h"
#include "view/experiment_renderer.h"

namespace amp {
namespace {

enum class Base { Width, Height };

// value := (window width or height) - offset - (the matching frame delta when `framed`)
// - (the side panels' extra width when `beside_panels`).
struct LayoutRow {
  std::string_view control;
  ControlProperty property;
  Base base;
  int offset;
  bool framed;
  bool beside_panels = false;
};

// One row for each property that follows the window. For example, the side tab's left edge in a
// window 1000 wide, with a frame delta of 10 and 30 of extra panel width, is 1000 - 140 - 10 - 30
// = 820.
constexpr LayoutRow kLayoutRows[] = {
    {control_names::kMenuToolBar, ControlProperty::Width, Base::Width, 0, false},
    {control_names::kMainToolBar, ControlProperty::Width, Base::Width, 0, false},
    {control_names::kSideTab, ControlProperty::Left, Base::Width, 140, true, true},
    {control_names::kSideTab, ControlProperty::Height, Base::Height, 143, true},
    {control_names::kComponentPanel, ControlProperty::Height, Base::Height, 143, true},
    {control_names::kAnnotationPanel, ControlProperty::Height, Base::Height, 143, true},
    {control_names::kArrowPanel, ControlProperty::Height, Base::Height, 143, true},
    {kComponentColourBar, ControlProperty::Top, Base::Height, 143 + 24, true},
    {kAnnotationColourBar, ControlProperty::Top, Base::Height, 143 + 24, true},
    {kArrowColourBar, ControlProperty::Top, Base::Height, 143 + 24, true},
    {control_names::kBackCanvas, ControlProperty::Width, Base::Width, 226, true, true},
    {control_names::kBackCanvas, ControlProperty::Height, Base::Height, 148, true},
    {control_names::kCanvas, ControlProperty::Width, Base::Width, 226, true, true},
    {control_names::kCanvas, ControlProperty::Height, Base::Height, 148, true},
    {control_names::kComponentDescription, ControlProperty::Height, Base::Height, 143 + 235, true},
    {control_names::kHintBox, ControlProperty::Top, Base::Height, 77, true},
    {control_names::kHintBox, ControlProperty::Width, Base::Width, 15, true},
    {control_names::kHintMark, ControlProperty::Top, Base::Height, 82, true},
};

// Reads the height back from the computed settings, so the palette is fitted to the very value the
// canvas was given. Without such a setting it is 0, which leaves no room for palette rows.
int canvas_height_of(const std::vector<ControlSetting>& settings) {
  for (const ControlSetting& setting : settings)
    if (setting.control == control_names::kCanvas && setting.property == ControlProperty::Height)
      return setting.value;
  return 0;
}

}  // namespace

std::vector<ControlSetting> main_layout(const AppState& state, Size window) {
  std::vector<ControlSetting> settings;
  for (const LayoutRow& row : kLayoutRows) {
    const bool wide = row.base == Base::Width;
    const int delta = row.framed ? (wide ? state.frame_width_delta : state.frame_height_delta) : 0;
    const int panels = row.beside_panels ? state.side_panel_extra : 0;
    settings.push_back(
        {row.control, row.property, (wide ? window.width : window.height) - row.offset - delta - panels});
  }
  return settings;
}

// Corrects one dimension at a time, height first. A window short in both keeps its width here, and
// the width is found short only when the corrected size is checked again.
std::optional<Size> minimum_size_correction(Size window) {
  if (window.height < kMinimumWindowHeight) return Size{window.width, kMinimumWindowHeight};
  if (window.width < kMinimumWindowWidth) return Size{kMinimumWindowWidth, window.height};
  return std::nullopt;
}

// relayout_main_window reads this flag, so it has to be set before a relayout for that relayout to
// be skipped.
void note_main_window_state(AppState& state, bool minimised) { state.window_minimized = minimised; }

// The result tells the caller what happened: empty when minimised, a correction alone when the
// window is too small, otherwise the settings applied. Nothing is moved or drawn in the first two
// cases. The minimum is checked against the whole window, while the layout uses `area` when one is
// given.
RelayoutResult relayout_main_window(AppContext& context, Size window, std::optional<Size> area) {
  RelayoutResult result;
  if (context.state.window_minimized) return result;
  result.correction = minimum_size_correction(window);
  if (result.correction) return result;
  result.settings = main_layout(context.state, area.value_or(window));
  context.controls.apply_layout(result.settings);
  fit_palette_to_height(context, canvas_height_of(result.settings));
  render_experiment(context, RenderMode::Picture);
  return result;
}

void fit_palette_to_height(AppContext& context, int canvas_height) {
  AppState& state = context.state;
  const int count = static_cast<int>(state.catalogue_buttons.size());
  // As many whole buttons as fit once 160 pixels are set aside, never below 0 nor above the
  // catalogue's count. If a button were 40 high, a canvas of 560 would give 400 / 40 = 10 rows,
  // and a background of 436.
  const int rows = std::min(std::max(0, (canvas_height - 160) / kPaletteButtonHeight), state.catalogue_count);
  state.palette_background_height = kPaletteButtonHeight * rows + 36;
  // The template button is never destroyed.
  for (int k = count; k > std::max(rows, 1); --k) state.catalogue_buttons.erase(static_cast<std::size_t>(k));
  // Buttons are removed from the end and added with the next number, so the tags stay a run from 1
  // without gaps, as palette_entry needs.
  for (int k = count + 1; k <= rows; ++k) state.catalogue_buttons.push_back({k, false});
  const int buttons = static_cast<int>(state.catalogue_buttons.size());
  if (buttons < state.catalogue_count) {
    state.palette_page_label_visible = true;
    // On the last page the offset depends on the number of buttons, so it is worked out again to
    // keep the last entry on the last button. With 30 entries, 10 buttons need an offset of 20,
    // and 12 buttons one of 18.
    if (state.palette_page_label_up) state.palette_offset = state.catalogue_count - buttons;
  } else {
    state.palette_page_label_visible = false;
    state.palette_page_label_up = false;
    // The whole catalogue fits, so an offset left from a smaller window would push the first
    // entries out of view.
    state.palette_offset = 0;
  }
  refresh_palette_buttons(context);
}

// Switches between the start of the catalogue and its end. With 30 entries and 20 buttons the
// offset goes from 0 to 10, so the second page shows entries 11 to 30 and shares 11 to 20 with the
// first.
void flip_palette_page(AppContext& context) {
  AppState& state = context.state;
  if (state.palette_offset == 0) {
    state.palette_offset = state.catalogue_count - static_cast<int>(state.catalogue_buttons.size());
    state.palette_page_label_up = true;
  } else {
    state.palette_offset = 0;
    state.palette_page_label_up = false;
  }
  refresh_palette_buttons(context);
}

// Entries count from 1, which leaves 0 free to mean that the button has nothing to show;
// refresh_palette_buttons relies on this before it looks up a name.
int palette_entry(const AppState& state, int button) {
  const int entry = button + state.palette_offset;
  return state.catalogue_names.contains_index(entry) && entry <= state.catalogue_count ? entry : 0;
}

int refresh_palette_buttons(AppContext& context) {
  AppState& state = context.state;
  for (PaletteButton& button : state.catalogue_buttons) {
    const int entry = palette_entry(state, button.tag);
    // The selection is derived from the current tool's name each time, so it follows the tool to
    // another button when the page turns and vanishes when its entry is out of view.
    button.selected =
        entry != 0 && state.catalogue_names.at(static_cast<std::size_t>(entry)) == state.current_tool;
  }
  context.controls.show_palette();
  return static_cast<int>(state.catalogue_buttons.size());
}

}  // namespace amp
