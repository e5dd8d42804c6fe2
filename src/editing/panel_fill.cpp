/*
 * Turns a component record into the texts, captions, colours and enabled flags that the settings
 * panel shows, and into the shorter view of the drawing board's panel. Two tables drive it, one
 * for fields and one for descriptions, and row_for picks a row from either by kind and word 4.
 * fill_settings_panel then goes through the row's cells in PanelRow order, deciding for each
 * whether it is empty, hidden or shown. The enabled flags and the icon set here also govern
 * presses, since panel_row_action reads them back from the view. The lists of categories and
 * captions come from the same field table, so they follow any change to it.
 */
#include "editing/panel_fill.h"

#include <algorithm>
#include <climits>

#include "editing/kind_editing.h"
#include "model/numbers.h"
#include "model/shown_names.h"
#include "model/type_keys.h"
#include "model/ui_text.h"

namespace amp {
namespace {

// What a parameter row shows, read from the record.
enum class Shown {
  Empty,                // the empty text, disabled
  Zero,                 // "0"
  Emf,                  // word 8
  CellCount,            // word 4 as an integer
  StorageCells,         // word 4 - 4 as a real
  Resistance,           // word 10
  SourceResistance,     // word 10, red when above zero
  AmmeterResistance,    // "≈0" for zero, else word 10 in red
  VoltmeterResistance,  // "∞" for zero, else word 10 in red
  BaseResistance,       // word 16
  RoundedResistance,    // word 10 rounded to 6 decimals
  Polarity,             // "┼" / "─" by word 5
  LampState,            // "正常" / "断路" (5) / "短路" (-1)
  ResistorState,        // "正常" (0) / "断路" (1) / "短路" (-1)
  ContactPercent,       // word 4 as an integer
  // Words 14, 12 and 16 mean different things by kind, so these are named after the word and the
  // column or caption says what it is: word 14 is the rated voltage of a Lamp but the wire length
  // of a TestBench.
  Word14,
  Word12,
  Word16,
  DiodeColour,  // word 8: 0 red, 1 yellow, 2 blue
  Metal,        // word 8: 1 to 5
};

// When a field (or the category) is disabled besides its hidden state.
enum class Off { Never, Always, WhenWired, WhenTemperatureLamp };

// How one field of one kind is filled. The default cell is empty and disabled, and `off` counts
// only once a cell has something to show and is not hidden.
struct Cell {
  Shown shown = Shown::Empty;
  Off off = Off::Never;
  bool hidable = false;           // shows "未知", disabled, while word 18 is set
  std::string_view caption = {};  // replaces the default caption
};

// row_for includes both bounds, so these two together take every value of word 4, and one of them
// leaves a range open at that end.
inline constexpr int kAnyState = INT_MIN;
inline constexpr int kAnyStateTop = INT_MAX;

// The ranges of one kind should meet without gap or overlap: row_for takes the first that fits,
// and where none does the panel shows only the name. The power source does it with up to 0, 1 to
// 4, and 5 upwards.
struct PanelKindRow {
  Kind kind;
  int state_min;  // word 4 range the row serves
  int state_max;
  std::string_view category;
  Off category_off;
  // The position of a cell is its PanelRow, because fill_settings_panel casts the index to that
  // type; a cell left out in the middle would move the following ones to the wrong fields.
  std::array<Cell, kPanelRowCount> cells;  // 电压, 电阻, 触点位, 额压, 额流
};

// Written out where a kind has no such field, so that the cells after it keep their columns. A row
// that gives no cells, such as the Multimeter's, gets the same default in all of them.
constexpr Cell kEmpty{};
constexpr std::string_view kPolarityCaption = AMP_TEXT("Panel", "左侧极性(L)：");
constexpr std::string_view kStateCaption = AMP_TEXT("Panel", "元件状态(C)：");
constexpr std::string_view kCellsCaption = AMP_TEXT("Panel", "节数(Ν)：");
// The source's resistance is its internal resistance: the default caption's
// Chinese, which says so beside a source, with a translation of its own.
constexpr std::string_view kInternalResistanceCaption = AMP_TEXT("Panel", "电阻(Ω)：");

// One row per kind (the power source by its cell type).
constexpr PanelKindRow kPanelKinds[] = {
    {Kind::PowerSource,
     kAnyState,
     0,
     AMP_TEXT("Panel", "高能电池"),
     Off::WhenWired,
     {{{Shown::Emf, Off::Never, true},
       {Shown::SourceResistance, Off::Never, true, kInternalResistanceCaption},
       {Shown::Polarity, Off::WhenWired, false, kPolarityCaption},
       kEmpty,
       kEmpty}}},
    {Kind::PowerSource,
     1,
     4,
     AMP_TEXT("Panel", "干电池"),
     Off::WhenWired,
     {{{Shown::CellCount, Off::WhenWired, false, kCellsCaption},
       {Shown::SourceResistance, Off::Never, true, kInternalResistanceCaption},
       {Shown::Polarity, Off::WhenWired, false, kPolarityCaption},
       kEmpty,
       kEmpty}}},
    {Kind::PowerSource,
     5,
     kAnyStateTop,
     AMP_TEXT("Panel", "蓄电池"),
     Off::WhenWired,
     {{{Shown::StorageCells, Off::WhenWired, false, kCellsCaption},
       {Shown::SourceResistance, Off::Never, true, kInternalResistanceCaption},
       {Shown::Polarity, Off::WhenWired, false, AMP_TEXT("Panel", "前方电极(F)：")},
       kEmpty,
       kEmpty}}},
    {Kind::Switch,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "开关"),
     Off::Always,
     {{kEmpty, {Shown::Zero, Off::Always}, kEmpty, kEmpty, kEmpty}}},
    {Kind::DoubleThrowSwitch,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "双掷开关"),
     Off::Always,
     {{kEmpty, {Shown::Zero, Off::Always}, kEmpty, kEmpty, kEmpty}}},
    {Kind::Lamp,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "常规电灯"),
     Off::WhenTemperatureLamp,
     {{kEmpty,
       {Shown::Resistance, Off::Never, true},
       {Shown::LampState, Off::Never, true, kStateCaption},
       {Shown::Word14, Off::Never, true},
       kEmpty}}},
    {Kind::TemperatureLamp,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "变阻电灯"),
     Off::Never,
     {{kEmpty,
       {Shown::BaseResistance, Off::Never, true},
       {Shown::LampState, Off::Never, true, kStateCaption},
       {Shown::Word14, Off::Never, true},
       kEmpty}}},
    {Kind::Bell,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "内击式直流电铃"),
     Off::Always,
     {{kEmpty, {Shown::Resistance, Off::Never, true}, kEmpty, {Shown::Word14, Off::Never, true}, kEmpty}}},
    {Kind::Resistor,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "教学电阻"),
     Off::Always,
     {{kEmpty,
       {Shown::Resistance, Off::Never, true},
       {Shown::ResistorState, Off::Never, true, kStateCaption},
       kEmpty,
       kEmpty}}},
    {Kind::ResistanceBox,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "电阻箱"),
     Off::Always,
     {{kEmpty, {Shown::Resistance}, kEmpty, kEmpty, kEmpty}}},
    {Kind::Rheostat,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "变阻器"),
     Off::Always,
     {{kEmpty, {Shown::Resistance, Off::Never, true}, {Shown::ContactPercent, Off::Always}, kEmpty, kEmpty}}},
    {Kind::Motor,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "电动机"),
     Off::Always,
     {{kEmpty,
       kEmpty,
       kEmpty,
       {Shown::Word14, Off::Never, true},
       {Shown::Word16, Off::Never, true, AMP_TEXT("Panel", "额定功率(W)：")}}}},
    {Kind::Galvanometer,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "灵敏电流计"),
     Off::Always,
     {{kEmpty,
       {Shown::AmmeterResistance, Off::Never, true},
       kEmpty,
       kEmpty,
       {Shown::Word12, Off::Never, true}}}},
    {Kind::Ammeter,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "通用电流表"),
     Off::WhenWired,
     {{kEmpty,
       {Shown::AmmeterResistance, Off::Never, true},
       kEmpty,
       kEmpty,
       {Shown::Word12, Off::Never, true}}}},
    {Kind::TwoRangeAmmeter,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "双量程电流表"),
     Off::WhenWired,
     {{kEmpty, {Shown::AmmeterResistance, Off::Never, true}, kEmpty, kEmpty, {Shown::Word12, Off::Always}}}},
    {Kind::Voltmeter,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "通用电压表"),
     Off::WhenWired,
     {{kEmpty,
       {Shown::VoltmeterResistance, Off::Never, true},
       kEmpty,
       {Shown::Word14, Off::Never, true},
       kEmpty}}},
    {Kind::TwoRangeVoltmeter,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "双量程电压表"),
     Off::WhenWired,
     {{kEmpty,
       {Shown::VoltmeterResistance, Off::Never, true},
       kEmpty,
       {Shown::Word14, Off::Always},
       kEmpty}}},
    {Kind::Multimeter, kAnyState, kAnyStateTop, AMP_TEXT("Panel", "多用表"), Off::Always, {}},
    {Kind::Diode,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "发光二极管"),
     Off::Always,
     {{{Shown::DiodeColour, Off::Never, false, AMP_TEXT("Panel", "颜色(C)：")},
       kEmpty,
       {Shown::Polarity, Off::WhenWired, false, kPolarityCaption},
       kEmpty,
       kEmpty}}},
    {Kind::BindingPost, kAnyState, kAnyStateTop, AMP_TEXT("Panel", "接线柱"), Off::Always, {}},
    {Kind::TestBench,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "电阻测试台"),
     Off::Always,
     {{{Shown::Metal, Off::Never, false, AMP_TEXT("Panel", "金属丝：")},
       {Shown::RoundedResistance, Off::Always, true},
       kEmpty,
       {Shown::Word14, Off::Never, false, AMP_TEXT("Panel", "长度（cm)：")},
       {Shown::Word12, Off::Never, false, AMP_TEXT("Panel", "直径（mm)：")}}}},
    {Kind::Flask,
     kAnyState,
     kAnyStateTop,
     AMP_TEXT("Panel", "电热烧瓶"),
     Off::Always,
     {{kEmpty, {Shown::RoundedResistance}, kEmpty, kEmpty, kEmpty}}},
};
// Unlike the table of presses, this one is checked without a list of exceptions, so a new kind
// needs a row here even if all its fields are empty.
static_assert(rows_name_every_kind(kPanelKinds));

// What a dual-range meter's description says whatever its range.
constexpr std::string_view kTwoRangeAmmeterLines =
    AMP_TEXT("Help",
             "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。\r\n"
             "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
             "  鼠标右击双量程电流表可显示放大的表盘。");
constexpr std::string_view kTwoRangeVoltmeterLines =
    AMP_TEXT("Help",
             "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。\r\n"
             "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n"
             "  鼠标右击双量程电压表可显示放大的表盘。");

// A description: its own text (a source text of "Help"), then the lines it shares.
struct DescriptionRow {
  Kind kind;
  // For the two-range meters word 4 tells the range in use: 0 or less gives the text with the
  // greatest rating, 1 the small range (0.6A or 3V), and 2 or more the large one (3A or 15V).
  int state_min;
  int state_max;
  std::string_view text;
  // Appended directly after `text`, so a text that has shared lines must end with its own line
  // break, as those of the two-range meters do.
  std::string_view shared = {};
};

// One row per kind, and per state where the text tells the cell type or range.
constexpr DescriptionRow kDescriptions[] = {
    {Kind::PowerSource, kAnyState, 0,
     AMP_TEXT("Help", "  高能电池电压和内阻可在设置面板中随意设置。\r\n"
     "  高能电池未连接导线时，在设置面板中可更改电池正负极方向。\r\n"
     "  高能电池未连接导线时，可在设置面板中切换成干电池组或蓄电池组；双击可直接切换成干电池组。")},
    {Kind::PowerSource, 1, 4,
     AMP_TEXT("Help", "  每节干电池电压为1.5伏，内阻可随意设置。\r\n"
     "  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。\r\n"
     "  "
     "干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切"
     "换成蓄电池组。")},
    {Kind::PowerSource, 5, kAnyStateTop,
     AMP_TEXT("Help", "  每节蓄电池电压为2伏，内阻可随意设置。\r\n"
     "  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。\r\n"
     "  "
     "蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切"
     "换成高能电池。")},
    {Kind::Switch, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  用选择工具双击可改变开关的开合状态。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::DoubleThrowSwitch, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  用选择工具双击双掷开关左半侧或右半侧可改变其原有的开合状态。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::Lamp, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  软件默认常规电灯随温度变化电阻基本不变。\r\n"
     "  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
     "＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。\r\n"
     "  上述状态只反映电灯发光颜色，不代表发光强度。\r\n"
     "  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。\r\n"
     "  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::TemperatureLamp, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  变阻电灯模拟现实中的白炽灯电阻随温度增加而增大。\r\n"
     "  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， "
     "＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。\r\n"
     "  上述状态只反映电灯发光颜色，不代表发光强度。\r\n"
     "  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。\r\n"
     "  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::Bell, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  "
     "此电铃不分正负极，通电时电铃内电磁铁吸引金属弹片使弹片末端的小锤敲击铃铛，同时弹片离开电磁铁的电极触点"
     "致电磁铁断电失去磁性，于是弹片重新回位又接触电磁铁电极触点使电磁铁再次通电致小锤再次敲击铃铛，周而复始"
     "，小锤反复敲击铃铛发出连续铃声。\r\n"
     "  "
     "软件默认电铃发声时及不发声时电阻均基本不变。电铃两端电压＜2/3额定电压不发声，≥2/"
     "3额定电压时电铃工作发出铃声。")},
    {Kind::Resistor, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  教学电阻，可在设置面板中设置自定义电阻值及状态。\r\n"
     "  用选择工具双击可把非断路电阻切换成断路电阻，也可把断路电阻切换成正常电阻。\r\n"
     "  用选择工具右击可把非短路电阻切换成短路电阻，也可把短路电阻切换成正常电阻。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::ResistanceBox, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::Rheostat, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  用选择工具拖动变阻器的动触头可改变动触头位置。\r\n"
     "  在文件菜单中可设置是否显示变阻器的各端点标识。\r\n"
     " (鼠标右击实验区可快速切换到选择工具)")},
    {Kind::Motor, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。\r\n"
     "\r\n"
     "  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。")},
    {Kind::Galvanometer, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  量程值为电流计的额定电流值，量程和内阻可随意设置。\r\n"
     "  鼠标右击电流计可显示放大的表盘。")},
    {Kind::Ammeter, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。\r\n"
     "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成双量程电流表。\r\n"
     "  鼠标右击通用电流表可显示放大的表盘。")},
    {Kind::TwoRangeAmmeter, kAnyState, 0,
     AMP_TEXT("Help", "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"), kTwoRangeAmmeterLines},
    {Kind::TwoRangeAmmeter, 1, 1,
     AMP_TEXT("Help", "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。\r\n"), kTwoRangeAmmeterLines},
    {Kind::TwoRangeAmmeter, 2, kAnyStateTop,
     AMP_TEXT("Help", "  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。\r\n"), kTwoRangeAmmeterLines},
    {Kind::Voltmeter, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。\r\n"
     "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成双量程电压表。\r\n"
     "  鼠标右击通用电压表可显示放大的表盘。")},
    {Kind::TwoRangeVoltmeter, kAnyState, 0,
     AMP_TEXT("Help", "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"), kTwoRangeVoltmeterLines},
    {Kind::TwoRangeVoltmeter, 1, 1,
     AMP_TEXT("Help", "  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。\r\n"), kTwoRangeVoltmeterLines},
    {Kind::TwoRangeVoltmeter, 2, kAnyStateTop,
     AMP_TEXT("Help", "  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。\r\n"), kTwoRangeVoltmeterLines},
    {Kind::Multimeter, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。\r\n"
     "  右击多用表可显示放大的多用表窗口以操作各旋钮。\r\n"
     "  "
     "只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。两"
     "表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。")},
    {Kind::Diode, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  软件只模拟发光二极管的单向导通特性和发光特性，导通时电阻约等于零，其他特性均不模拟。\r\n"
     "  发光二极管的长引脚为正极，短引脚为负极。二极管未连接导线时，在设置面板中可更改引脚正负极方向。\r\n"
     "  软件默认只有导线端头或多用表表笔尖与引脚末端相接时才算相连，别的方式均视为不相连。\r\n"
     "  发光二极管颜色可任意设置为以下三种颜色之一：1、红色；2、黄色；3、蓝色。")},
    {Kind::BindingPost, kAnyState, kAnyStateTop, AMP_TEXT("Help", "  接线柱用于连接导线，为电路中的节点，方便电路分析。")},
    {Kind::TestBench, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  "
     "电阻测试台用于研究金属丝电阻与长度、横截面、金属电阻率等因素的关系，软件默认模拟常温下的测试结果。\r\n"
     "  "
     "金属丝材料、长度、直径可在设置面板中设置，长度也可通过移动滑块设置。金属丝可设长度≤82."
     "4历米，金属丝可设直径≤6毫米。")},
    {Kind::Flask, kAnyState, kAnyStateTop,
     AMP_TEXT("Help", "  电热烧瓶用于探究焦耳定律。\r\n"
     "  烧瓶内装50克煤油，默认常温20摄氏度，温度计刻度从0-80摄氏度，电热丝电阻可在设置面板中随意设置。\r\n"
     "  右击电热烧瓶，可显示温度计局部放大图。双击瓶底电阻值标识可弹出电阻值修改窗口。\r\n"
     "  为节约时间，程序不模拟煤油冷却过程，默认当烧瓶电流为零时，煤油即回到常温20摄氏度。")},
};
// Every kind needs a description too; component_description would otherwise return an empty text
// for it.
static_assert(rows_name_every_kind(kDescriptions));

// Serves both tables, as it needs only kind, state_min and state_max from a row. The pointer
// refers into a constant table, so it stays valid and is not the caller's to free; it is null when
// no row fits, which each caller has to test.
template <typename Row, std::size_t N>
const Row* row_for(const Row (&rows)[N], const ComponentRecord& c) {
  const Kind kind = c.kind;
  for (const Row& row : rows)
    if (row.kind == kind && c.word4 >= row.state_min && c.word4 <= row.state_max) return &row;
  return nullptr;
}

// The entry of `names` for a value held as a real, compared with the tolerance.
std::string pick_by_value(double value, std::initializer_list<std::string_view> names, int first) {
  // `first` is the value that the first name stands for. With first at 1 and a value of 3.0, the
  // names for 1 and 2 are passed over and the third is returned.
  int k = first;
  for (std::string_view name : names) {
    if (approx_eq(value, k)) return ui_text("Panel", name);
    ++k;
  }
  // A value that matches no name gives an empty text, not the nearest name. The field itself stays
  // enabled, as that is decided by the cell's Off rule.
  return {};
}

// The colour defaults to black, so the cases of shown_text that return only a text need not name
// one.
struct ShownText {
  std::string text;
  int colour = kPanelBlack;
};

// Reads the value straight from the record and knows nothing of hiding; the caller must deal with
// a hidden cell before calling. The switch has no default, which lets a compiler that warns of
// unhandled enumerators point out a Shown without a case.
ShownText shown_text(Shown shown, const ComponentRecord& c) {
  switch (shown) {
    case Shown::Empty:
      return {};
    case Shown::Zero:
      return {"0"};
    case Shown::Emf:
      return {format_real(c.word8)};
    case Shown::CellCount:
      return {format_int(c.word4)};
    case Shown::StorageCells:
      // Word 4 holds cell type and count in one number, with storage cells starting at 5, so 5 is
      // one cell and 7 is three. Subtracting 4.0 makes it a real for format_real.
      return {format_real(c.word4 - 4.0)};
    case Shown::Resistance:
      return {format_real(c.resistance)};
    case Shown::SourceResistance:
      // Comparing with kTolerance instead of 0 keeps a tiny remainder of a calculation from
      // turning the text red.
      return {format_real(c.resistance), c.resistance > kTolerance ? kPanelRed : kPanelBlack};
    case Shown::AmmeterResistance:
      // Zero marks an ideal ammeter, shown as about zero in black; a resistance that has been
      // given to the meter stands out in red.
      if (approx_zero(c.resistance)) return {"≈0"};
      return {format_real(c.resistance), kPanelRed};
    case Shown::VoltmeterResistance:
      // Here a stored zero means the opposite of what the number says: an ideal voltmeter, shown
      // as infinite. Code that needs the real resistance of a voltmeter cannot take this word as
      // it stands.
      if (approx_zero(c.resistance)) return {"∞"};
      return {format_real(c.resistance), kPanelRed};
    case Shown::BaseResistance:
      return {format_real(c.word16)};
    case Shown::RoundedResistance:
      // Rounding keeps a calculated resistance short: 1.23456789 is shown as 1.234568. Only the
      // text is rounded, and the record keeps its full value.
      return {format_real(round_rule(c.resistance, 6))};
    case Shown::Polarity:
      return {polarity_text(c)};
    case Shown::LampState:
      // Every state other than 5 and -1 reads as normal, so a lamp with word 4 at 2 still shows
      // "正常".
      return {ui_text("Panel", c.word4 == 5 ? "断路" : c.word4 == -1 ? "短路" : "正常")};
    case Shown::ResistorState:
      // Stricter than the lamp: a state outside -1, 0 and 1 gives an empty text. The broken state
      // also has another number here, 1 where the lamps use 5.
      return {c.word4 == 0   ? ui_text("Panel", "正常")
              : c.word4 == 1  ? ui_text("Panel", "断路")
              : c.word4 == -1 ? ui_text("Panel", "短路")
                              : ""};
    case Shown::ContactPercent:
      return {format_int(c.word4)};
    case Shown::Word14:
      return {format_real(c.word14)};
    case Shown::Word12:
      return {format_real(c.word12)};
    case Shown::Word16:
      return {format_real(c.word16)};
    case Shown::DiodeColour:
      // The colours count from 0, whereas the metals below count from 1; the last argument has to
      // agree with how word 8 is stored.
      return {pick_by_value(c.word8, {AMP_TEXT("Panel", "红色"), AMP_TEXT("Panel", "黄色"), AMP_TEXT("Panel", "蓝色")}, 0)};
    case Shown::Metal:
      return {pick_by_value(c.word8,
                            {AMP_TEXT("Panel", "镍铬合金丝"), AMP_TEXT("Panel", "铜镍合金丝"), AMP_TEXT("Panel", "铁丝"),
                             AMP_TEXT("Panel", "铝丝"), AMP_TEXT("Panel", "铜丝")},
                            1)};
  }
  return {};
}

// Applies one rule to a field or to the category, which is why both conditions are passed in
// whatever the rule. On a wired Ammeter the category (WhenWired) is disabled, while its resistance
// (Never) can still be pressed.
bool switched_off(Off off, bool wired, bool temperature_lamp_present) {
  switch (off) {
    case Off::Never:
      return false;
    case Off::Always:
      return true;
    case Off::WhenWired:
      return wired;
    case Off::WhenTemperatureLamp:
      return temperature_lamp_present;
  }
  return false;
}

}  // namespace

// Any word 5 other than 0 counts as the second polarity. Which side the sign describes depends on
// the row's caption: the left one for dry cells, the front electrode for storage cells.
std::string polarity_text(const ComponentRecord& c) { return c.word5 == 0 ? "┼" : "─"; }

std::string component_description(const ComponentRecord& c) {
  const DescriptionRow* row = row_for(kDescriptions, c);
  // A record of Kind::None, for one, has no row and gets an empty description.
  if (row == nullptr) return {};
  // The two parts are separate source texts, so each is translated by itself and they are joined
  // afterwards.
  const std::string text = ui_text("Help", row->text);
  return row->shared.empty() ? text : text + ui_text("Help", row->shared);
}

// Looks at the kind's cells and not at word 18, so it says whether hiding has any meaning for the
// part, not whether it is in force. It is true for a TestBench, whose resistance cell is hidable,
// and false for a ResistanceBox.
bool has_hidden_parameters(const ComponentRecord& c) {
  const PanelKindRow* row = row_for(kPanelKinds, c);
  return row &&
         std::any_of(row->cells.begin(), row->cells.end(), [](const Cell& cell) { return cell.hidable; });
}

std::vector<std::string_view> panel_categories() {
  std::vector<std::string_view> categories;
  // One entry per row and not per kind, so the power source contributes three. They are source
  // texts in table order, still to be translated for display.
  for (const PanelKindRow& row : kPanelKinds) categories.push_back(row.category);
  return categories;
}

std::vector<std::string_view> panel_row_captions(PanelRow row) {
  std::vector<std::string_view> captions;
  for (const PanelKindRow& kind : kPanelKinds) {
    const std::string_view caption = kind.cells[static_cast<std::size_t>(row)].caption;
    // Captions repeat across kinds, so each is kept once, at its first place in the table. For
    // Contact this gives three: the left polarity, the front electrode and the part's state. Cells
    // on the default caption add nothing.
    if (!caption.empty() && std::ranges::find(captions, caption) == captions.end())
      captions.push_back(caption);
  }
  return captions;
}

SettingsPanelView fill_settings_panel(const ComponentRecord& c, bool wired, bool temperature_lamp_present) {
  SettingsPanelView view;
  // Set before the lookup so that a part without a row still shows its name, with the rest of the
  // view at its defaults.
  view.name = shown_part_label(c);
  const PanelKindRow* row = row_for(kPanelKinds, c);
  if (!row) return view;
  view.category = {ui_text("Panel", row->category),
                   !switched_off(row->category_off, wired, temperature_lamp_present)};
  // The flag in the record counts only for a kind with something to hide; set on a Switch it is
  // ignored, and the icon stays a tick.
  const bool hidden = has_hidden_parameters(c) && c.resistance_hidden != 0;
  // The icon is more than a picture: panel_row_action refuses the rows that need a tick while the
  // question mark is shown.
  view.icon = hidden ? PanelIcon::Question : PanelIcon::Tick;
  for (std::size_t k = 0; k < kPanelRowCount; ++k) {
    const Cell& cell = row->cells[k];
    // Without a caption of its own the cell leaves the view's default caption in place.
    if (!cell.caption.empty()) view.captions[k] = ui_text("Panel", cell.caption);
    PanelField& field = view.fields[k];
    // Tested before hiding, so an empty field stays blank instead of showing "未知". It is disabled
    // whatever its Off rule says.
    if (cell.shown == Shown::Empty) {
      field = {"", false};
      continue;
    }
    // Only hidable cells are masked: dry cells with hidden parameters still show their count and
    // polarity, and just the resistance reads "未知". Leaving the loop step here also skips the
    // colour below, so a red text cannot give away that the hidden resistance is above zero.
    if (hidden && cell.hidable) {
      field = {ui_text("Panel", kUnknownText), false};
      continue;
    }
    ShownText shown = shown_text(cell.shown, c);
    // The text is moved out of `shown`, but its colour is a plain int and can still be read on the
    // next line.
    field = {std::move(shown.text), !switched_off(cell.off, wired, temperature_lamp_present)};
    // The view holds a single colour, for the resistance field, so the colour of any other cell is
    // dropped.
    if (static_cast<PanelRow>(k) == PanelRow::Resistance) view.resistance_colour = shown.colour;
  }
  // Chosen by kind and word 4 alone, so hidden parameters do not change it.
  view.description = component_description(c);
  return view;
}

SymbolPanelView fill_symbol_panel(const ComponentRecord& c, std::string_view help_text) {
  // Starts from the translated type key and the caller's help text, and lets the kind's row
  // override them. `help_text` is copied and not translated here, so the caller has to pass it
  // ready to show.
  SymbolPanelView view{shown_part_label(c), ui_text("Controls", c.type_key), std::string(help_text)};
  const KindEditing& row = kind_editing(c.kind);
  // A TwoRangeAmmeter is thus shown under "电流表", the same category as an Ammeter, while a Lamp,
  // with no entry in its row, keeps its type key.
  if (!row.board_category.empty()) view.category = ui_text("Panel", row.board_category);
  // The kind's own line goes in front of the help text and has to end with a line break, as the
  // Switch's does, or the two would run together.
  if (!row.board_description.empty())
    view.description = ui_text("Help", row.board_description) + view.description;
  return view;
}

}  // namespace amp
