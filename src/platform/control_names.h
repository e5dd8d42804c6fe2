/*
 * Gives the object names of two windows' widgets as compile-time constants and checks a controls
 * table against them. For a table row, make_control copies the row's name into the widget's object
 * name, so a lookup finds the widget when it asks for the same characters. The names are gathered
 * into lists; has_every_control walks a list and has has_control scan the table for each name.
 * Adding a name that the check should cover takes three steps: the constant, its entry in the
 * right list and the row in the table. A constant left out of the lists still compiles, but its
 * row is not checked for.
 */
#pragma once
// The object names that code finds the two boards' windows' controls by. The
// names are the controls' identifiers only: no caption, tip or accessible
// name comes from them. A name that is a row of a window's controls table is
// listed in that window's check below, and the table's source refuses to
// build without the row.

#include <string_view>

namespace amp::control_names {

// Rows of the main window's controls table.
inline constexpr char kCanvas[] = "显示画板";
// Where the row's kind is HiddenCanvas, make_control builds the same white QLabel as for Canvas
// but sets it invisible, so finding it by this name does not mean it is on screen.
inline constexpr char kBackCanvas[] = "后台画板";
inline constexpr char kFocusField[] = "焦点编辑框";
inline constexpr char kHintBox[] = "实物提示超级编辑框";
inline constexpr char kHintMark[] = "提示状态标签";
inline constexpr char kToolBoxTop[] = "工具箱顶标签";
inline constexpr char kToolBoxBottom[] = "工具箱底标签";
// This radio and the next two are the ones whose check marks
// ExperimentAreaControls::set_tool_radios sets, in the order select, erase, wire.
inline constexpr char kSelectRadio[] = "实物_选择";
inline constexpr char kDeleteRadio[] = "实物_删除";
inline constexpr char kWireRadio[] = "实物_导线";
inline constexpr char kWireColourLabel[] = "实物导线标签";
// ControlKind has no value for a panel, so make_control builds none. This name and the next two
// can meet the check through the parent column of the rows that lie on the panel; a panel that
// loses its last row then fails it.
inline constexpr char kComponentPanel[] = "元件设置分组框";
inline constexpr char kAnnotationPanel[] = "实物注释分组框";
inline constexpr char kArrowPanel[] = "实物箭头分组框";
// The three settings titles differ just by their ending: none here, 1 for the annotation title and
// 2 for the arrow title. The usage titles follow the same pattern, so a dropped digit still gives
// a valid name, but of another control.
inline constexpr char kSettingsTitle[] = "标签_设置";
inline constexpr char kVoltageCaption[] = "电压标签";
inline constexpr char kVoltageField[] = "电压编辑框";
inline constexpr char kResistanceCaption[] = "电阻标签";
inline constexpr char kResistanceField[] = "电阻值编辑框";
inline constexpr char kContactCaption[] = "触点位标签";
inline constexpr char kContactField[] = "触点位编辑框";
inline constexpr char kRatedVoltageCaption[] = "额压标签";
inline constexpr char kRatedVoltageField[] = "额压编辑框";
inline constexpr char kRatedCurrentCaption[] = "额流标签";
inline constexpr char kRatedCurrentField[] = "额流编辑框";
inline constexpr char kHiddenParametersIcon[] = "实物问对框";
inline constexpr char kComponentSeparator[] = "标签3";
inline constexpr char kDescriptionTitle[] = "标签_说明";
// Where the row's kind is ScrollingLabel, the name goes to the QScrollArea and not to the QLabel
// inside it. A lookup by this name that asks for a QLabel then finds nothing; the text is reached
// through the area's widget.
inline constexpr char kComponentDescription[] = "元件说明标签";
inline constexpr char kAnnotationSettingsTitle[] = "标签_设置1";
inline constexpr char kFontFaceLabel[] = "实物字体名标签";
inline constexpr char kFontFaceDropDown[] = "实物字体名下拉标签";
inline constexpr char kFontSizeLabel[] = "实物字体大小标签";
// Spelled without the 体 that kFontSizeLabel and kFontSizeList have, so it cannot be built from
// their names.
inline constexpr char kFontSizeDropDown[] = "实物字大小下拉标签";
inline constexpr char kBoldCaption[] = "粗体项目标签";
inline constexpr char kItalicCaption[] = "倾斜项目标签";
inline constexpr char kUnderlineCaption[] = "下划线项目标签";
inline constexpr char kAnnotationSeparator[] = "标签4";
inline constexpr char kAnnotationUsageTitle[] = "标签_说明1";
inline constexpr char kAnnotationUsage[] = "注释说明标签";
// A row of kind HiddenList becomes a QListWidget that starts hidden and empty, as make_control
// does not use the row's text for it; filling and showing it is left to the window.
inline constexpr char kFontFaceList[] = "实物字体名列表框";
inline constexpr char kFontSizeList[] = "实物字体大小列表框";
inline constexpr char kArrowSettingsTitle[] = "标签_设置2";
// The canvas that ExperimentAreaControls::show_arrow_preview draws its sample arrow on.
inline constexpr char kArrowPreview[] = "实物箭头画板";
// For a row of kind Spinner, the name belongs to the plain widget around two tool buttons. The
// buttons get no object name and are told apart by their "step" property, 1 for up and -1 for
// down.
inline constexpr char kArrowTypeSpinner[] = "实物箭类调节器";
inline constexpr char kArrowHeadField[] = "实物箭刃编辑框";
inline constexpr char kArrowHeadSpinner[] = "实物箭刃调节器";
inline constexpr char kArrowShaftField[] = "实物箭柄编辑框";
// The field for the same setting says 箭柄 where this says 箭粗, unlike the head's pair, which share
// 箭刃. Neither shaft name can be derived from the other.
inline constexpr char kArrowShaftSpinner[] = "实物箭粗调节器";
inline constexpr char kArrowSeparator[] = "标签5";
inline constexpr char kArrowUsageTitle[] = "标签_说明2";
inline constexpr char kArrowUsage[] = "箭头说明标签";

// Rows of both windows' controls tables.
inline constexpr char kPaletteTop[] = "元件箱顶标签";
// This name and the others in this group occur in both windows, so a search must start from the
// window that is meant; one from a common ancestor could return the other window's control.
inline constexpr char kPaletteBottom[] = "元件箱底标签";
inline constexpr char kNameCaption[] = "名称标签";
inline constexpr char kNameField[] = "名称编辑框";
inline constexpr char kCategoryCaption[] = "类别标签";
inline constexpr char kCategoryField[] = "类别编辑框";
inline constexpr char kBoldValue[] = "粗体标签";
inline constexpr char kItalicValue[] = "倾斜标签";
inline constexpr char kUnderlineValue[] = "下划线标签";

// Rows of the drawing board window's controls table.
inline constexpr char kDrawingSelectRadio[] = "手绘_选择";
inline constexpr char kDrawingDeleteRadio[] = "手绘_删除";
inline constexpr char kDrawingWireRadio[] = "手绘_导线";
inline constexpr char kDrawingWireColourLabel[] = "手绘导线标签";
// A table row here, while the main window makes its counterpart, kPageLabel, in code. That is why
// this name is in a checked list and kPageLabel is not.
inline constexpr char kDrawingPageLabel[] = "手绘上下标签";
inline constexpr char kDrawingHintBox[] = "手绘提示超级编辑框";
inline constexpr char kTurnLeftLabel[] = "逆时针标签";
inline constexpr char kTurnRightLabel[] = "顺时针标签";
inline constexpr char kFlipLeftRightLabel[] = "左右翻标签";
inline constexpr char kFlipUpDownLabel[] = "上下翻标签";
inline constexpr char kGridMark[] = "手绘问对框";
inline constexpr char kSymbolDescription[] = "手绘元说明标签";
inline constexpr char kDrawingFontFaceLabel[] = "手绘字体名标签";
inline constexpr char kDrawingFontFaceDropDown[] = "手绘字体名下拉标签";
inline constexpr char kDrawingFontSizeLabel[] = "手绘字体大小标签";
inline constexpr char kDrawingFontSizeDropDown[] = "手绘字大小下拉标签";
// Three names lie close together: 粗体项标签 here, 粗体项目标签 for the main window's caption and 粗体标签 for
// the value in both windows. The italic and underline names repeat the pattern.
inline constexpr char kDrawingBoldCaption[] = "粗体项标签";
inline constexpr char kDrawingItalicCaption[] = "倾斜项标签";
inline constexpr char kDrawingUnderlineCaption[] = "下划线项标签";
inline constexpr char kDrawingFontFaceList[] = "手绘字体名列表框";
inline constexpr char kDrawingFontSizeList[] = "手绘字体大小列表框";
inline constexpr char kDrawingArrowPreview[] = "手绘箭头画板";
inline constexpr char kDrawingArrowTypeLabel[] = "手绘箭头类型标签";
// Not the main window's name with the prefix exchanged: that one has 箭类 where this has 箭头. Use the
// constants rather than swapping 实物 for 手绘.
inline constexpr char kDrawingArrowTypeSpinner[] = "手绘箭头调节器";
inline constexpr char kDrawingArrowHeadField[] = "手绘箭刃编辑框";
inline constexpr char kDrawingArrowHeadSpinner[] = "手绘箭刃调节器";
inline constexpr char kDrawingArrowShaftField[] = "手绘箭柄编辑框";
inline constexpr char kDrawingArrowShaftSpinner[] = "手绘箭粗调节器";

// What each window's controls table must hold: a row of that name, or a
// panel its rows lie on. The rows both windows have are listed once, in
// kBothWindowsRows, and both tables are checked against it.
inline constexpr std::string_view kBothWindowsRows[] = {kPaletteTop, kPaletteBottom,   kNameCaption,
                                                        kNameField,  kCategoryCaption, kCategoryField,
                                                        kBoldValue,  kItalicValue,     kUnderlineValue};
// Each entry is a view of a constant above, which lives as long as the program, so the views stay
// valid. The order does not matter to the check, since the whole table is searched for each name.
inline constexpr std::string_view kMainWindowRows[] = {kCanvas,
                                                       kBackCanvas,
                                                       kFocusField,
                                                       kHintBox,
                                                       kHintMark,
                                                       kToolBoxTop,
                                                       kToolBoxBottom,
                                                       kSelectRadio,
                                                       kDeleteRadio,
                                                       kWireRadio,
                                                       kWireColourLabel,
                                                       kComponentPanel,
                                                       kAnnotationPanel,
                                                       kArrowPanel,
                                                       kSettingsTitle,
                                                       kVoltageCaption,
                                                       kVoltageField,
                                                       kResistanceCaption,
                                                       kResistanceField,
                                                       kContactCaption,
                                                       kContactField,
                                                       kRatedVoltageCaption,
                                                       kRatedVoltageField,
                                                       kRatedCurrentCaption,
                                                       kRatedCurrentField,
                                                       kHiddenParametersIcon,
                                                       kComponentSeparator,
                                                       kDescriptionTitle,
                                                       kComponentDescription,
                                                       kAnnotationSettingsTitle,
                                                       kFontFaceLabel,
                                                       kFontFaceDropDown,
                                                       kFontSizeLabel,
                                                       kFontSizeDropDown,
                                                       kBoldCaption,
                                                       kItalicCaption,
                                                       kUnderlineCaption,
                                                       kAnnotationSeparator,
                                                       kAnnotationUsageTitle,
                                                       kAnnotationUsage,
                                                       kFontFaceList,
                                                       kFontSizeList,
                                                       kArrowSettingsTitle,
                                                       kArrowPreview,
                                                       kArrowTypeSpinner,
                                                       kArrowHeadField,
                                                       kArrowHeadSpinner,
                                                       kArrowShaftField,
                                                       kArrowShaftSpinner,
                                                       kArrowSeparator,
                                                       kArrowUsageTitle,
                                                       kArrowUsage};
// Holds just the names that are the drawing board's own. A full check of its table needs
// kBothWindowsRows as well.
inline constexpr std::string_view kDrawboardWindowRows[] = {kDrawingSelectRadio,
                                                            kDrawingDeleteRadio,
                                                            kDrawingWireRadio,
                                                            kDrawingWireColourLabel,
                                                            kDrawingPageLabel,
                                                            kDrawingHintBox,
                                                            kTurnLeftLabel,
                                                            kTurnRightLabel,
                                                            kFlipLeftRightLabel,
                                                            kFlipUpDownLabel,
                                                            kGridMark,
                                                            kSymbolDescription,
                                                            kDrawingFontFaceLabel,
                                                            kDrawingFontFaceDropDown,
                                                            kDrawingFontSizeLabel,
                                                            kDrawingFontSizeDropDown,
                                                            kDrawingBoldCaption,
                                                            kDrawingItalicCaption,
                                                            kDrawingUnderlineCaption,
                                                            kDrawingFontFaceList,
                                                            kDrawingFontSizeList,
                                                            kDrawingArrowPreview,
                                                            kDrawingArrowTypeLabel,
                                                            kDrawingArrowTypeSpinner,
                                                            kDrawingArrowHeadField,
                                                            kDrawingArrowHeadSpinner,
                                                            kDrawingArrowShaftField,
                                                            kDrawingArrowShaftSpinner};

// Controls the main window makes in code.
inline constexpr char kMainWindow[] = "窗口";
// The names in this group are in none of the lists, so a mismatch between the code that names the
// widget and the code that looks for it shows up at run time, not in the build.
inline constexpr char kSideTab[] = "实物选择夹";
// The box that ExperimentAreaControls::open_annotation_box opens empty and gives the keyboard
// focus.
inline constexpr char kAnnotationBox[] = "实物注释编辑框";
inline constexpr char kPageLabel[] = "实物上下标签";
inline constexpr char kMainToolBar[] = "实物工具条";
inline constexpr char kPartButton[] = "实物父按钮";
inline constexpr char kPointerTip[] = "指针提示";

// Controls the drawing board window makes in code.
inline constexpr char kDrawboardWindow[] = "电路图手绘板";
// The main window's canvas is a table row, but this one is made in code, so the drawing board's
// list does not ask for it.
inline constexpr char kDrawingCanvas[] = "前绘画板";
inline constexpr char kDrawingAnnotationBox[] = "手绘注释编辑框";
inline constexpr char kDrawingSideTab[] = "手绘选择夹";
inline constexpr char kDrawingToolBar[] = "手绘工具条";
// Does not begin with kDrawingPaletteButton: 手绘父按钮 has 父 where the numbered names, such as 手绘按钮2,
// go straight on. A search by that prefix therefore passes this button over.
inline constexpr char kDrawingPartButton[] = "手绘父按钮";
// The palette's further buttons: this name followed by the button's tag (2, 3, ...).
inline constexpr char kDrawingPaletteButton[] = "手绘按钮";

// Both windows' menu tool bar.
inline constexpr char kMenuToolBar[] = "菜单工具条";

// Whether `rows` (a window's controls table) has a row named `name` or lays
// rows on a panel of that name.
template <typename Rows>
constexpr bool has_control(const Rows& rows, std::string_view name) {
  // The views make == compare characters; comparing the char pointers would compare addresses.
  // Building a view reads up to the terminating zero, so name and parent must not be null in any
  // row. The whole name must match: 粗体标签 is not found in a row named 粗体项标签.
  for (const auto& row : rows)
    if (std::string_view(row.name) == name || std::string_view(row.parent) == name) return true;
  // Also the answer for a table without rows.
  return false;
}
// Works one way: each listed name must be in the table, but a row whose name is not listed passes
// unnoticed. Being constexpr, it can be evaluated while compiling if the table is a constant too.
// Rows may be any range whose elements have name and parent, so this header need not include the
// row type.
template <typename Rows, typename Names>
constexpr bool has_every_control(const Rows& rows, const Names& names) {
  // Stops at the first name not found, so a false result does not tell which name it was.
  for (std::string_view name : names)
    if (!has_control(rows, name)) return false;
  // An empty list of names gives true, whatever the table holds.
  return true;
}

}  // namespace amp::control_names
