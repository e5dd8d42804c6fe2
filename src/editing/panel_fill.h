#pragma once
// What the settings panel shows for a component, computed from its record
// alone: the name, the category, the five parameter rows with their captions,
// texts and enabled states, the resistance text's colour, the hidden-parameter
// icon and the description. The panel's widgets only mirror this view.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "model/ui_text.h"
#include "platform/control_names.h"

namespace amp {

// The five parameter rows of the panel, top to bottom.
enum class PanelRow { Voltage, Resistance, Contact, RatedVoltage, RatedCurrent };
inline constexpr std::size_t kPanelRowCount = 5;

// The hidden-parameter icon "实物问对框": no picture, the green tick (hidden
// parameters shown) or the yellow question mark (hidden).
enum class PanelIcon { None, Tick, Question };

struct PanelField {
  std::string text;
  bool enabled = true;
  bool operator==(const PanelField&) const = default;
};

// Text colours of the resistance field.
inline constexpr int kPanelBlack = 0;
inline constexpr int kPanelRed = 255;

// The labels that hold the rows' captions (object names), top to bottom.
inline constexpr std::array<const char*, kPanelRowCount> kPanelCaptionLabels{
    control_names::kVoltageCaption, control_names::kResistanceCaption, control_names::kContactCaption,
    control_names::kRatedVoltageCaption, control_names::kRatedCurrentCaption};
// The rows' fields, top to bottom.
inline constexpr std::array<const char*, kPanelRowCount> kPanelRowFields{
    control_names::kVoltageField, control_names::kResistanceField, control_names::kContactField,
    control_names::kRatedVoltageField, control_names::kRatedCurrentField};

// Captions of the rows before any kind changes them.
inline constexpr std::array<std::string_view, kPanelRowCount> kDefaultPanelCaptions{
    "电压(Ⅴ)：", "电阻(Ω)：", "触点位置(%)：", "额定电压(V)：", "额定电流(A)："};

struct SettingsPanelView {
  std::string name;  // "名称编辑框": the label; the field is never disabled
  PanelField category;
  // The default captions are the window's own (source texts of "Controls").
  std::array<std::string, kPanelRowCount> captions{
      ui_text("Controls", kDefaultPanelCaptions[0]), ui_text("Controls", kDefaultPanelCaptions[1]),
      ui_text("Controls", kDefaultPanelCaptions[2]), ui_text("Controls", kDefaultPanelCaptions[3]),
      ui_text("Controls", kDefaultPanelCaptions[4])};
  std::array<PanelField, kPanelRowCount> fields;
  int resistance_colour = kPanelBlack;
  PanelIcon icon = PanelIcon::None;
  std::string description;

  PanelField& field(PanelRow row) { return fields[static_cast<std::size_t>(row)]; }
  const PanelField& field(PanelRow row) const { return fields[static_cast<std::size_t>(row)]; }
  const std::string& caption(PanelRow row) const { return captions[static_cast<std::size_t>(row)]; }
  bool operator==(const SettingsPanelView&) const = default;
};

// What the panel's fields show for hidden parameters.
inline constexpr std::string_view kUnknownText = AMP_TEXT("Panel", "未知");

// The panel for component c. `wired` tells whether some wire ends at one of
// its terminals; `temperature_lamp_present` whether the experiment holds a
// temperature-dependent lamp. A type key outside the table gives the name
// alone, with empty enabled fields.
SettingsPanelView fill_settings_panel(const ComponentRecord& c, bool wired, bool temperature_lamp_present);

// What the polarity field shows for c's word 5 (which way its posts are marked).
std::string polarity_text(const ComponentRecord& c);

// True when c's kind has parameters that the icon can hide.
bool has_hidden_parameters(const ComponentRecord& c);

// The description of c's kind (and state, for sources and dual-range meters).
std::string component_description(const ComponentRecord& c);

// The descriptions that a dual-range meter shows after it went back to its
// largest range because neither positive post is wired any more (source
// texts of "Help").
inline constexpr std::string_view kDualAmmeterResetDescription =
    AMP_TEXT("Help",
             "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
             "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
             "  鼠标右击双量程电流表可显示放大的表盘。\r\n"
             "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。");
inline constexpr std::string_view kDualVoltmeterResetDescription =
    AMP_TEXT("Help",
             "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
             "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
             "  鼠标右击双量程电压表可显示放大的表盘。\r\n"
             "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。");

// The small symbol panel of the hand-drawing board.
struct SymbolPanelView {
  std::string name;
  std::string category;
  std::string description;
  bool operator==(const SymbolPanelView&) const = default;
};

// Every kind name the type field of the main window's panel shows, as written
// (the source texts of the context "Panel").
std::vector<std::string_view> panel_categories();
// Every caption a kind puts on `row` in place of the default, as written
// (source texts of "Panel").
std::vector<std::string_view> panel_row_captions(PanelRow row);

// The board's panel for symbol c; `help_text` is the board's symbol help text.
SymbolPanelView fill_symbol_panel(const ComponentRecord& c, std::string_view help_text);

}  // namespace amp
