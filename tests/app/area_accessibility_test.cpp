// The experiment area told to a screen reader through the real window: the
// canvas's accessible children are its items in reading order, with their
// roles, names, states, readings and connections; moving the focus, a
// changed reading and the hint box's new sentence raise accessible events.
// The tree of examples/04 is printed in the test's output.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <vector>

#include "app/example_menu.h"
#include "app/experiment_window.h"
#include "editing/area_keys.h"
#include "editing/scene_summary.h"
#include "model/example_experiments.h"
#include "model/shown_names.h"
#include "platform/accessible_texts.h"
#include "platform/ui_language.h"
#include "support/english_chosen.h"
#include "support/fixture_files.h"
#include "view/area_items.h"

namespace amp::test_support {
namespace {

struct Told {
  QAccessible::Event type;
  QString name;   // of the item or widget the event is about
  QString value;  // a value change's new value
  bool item;      // about an item of the area (no object of its own)
};
std::vector<Told>* g_told = nullptr;

void record(QAccessibleEvent* event) {
  if (g_told == nullptr) return;
  QAccessibleInterface* about = event->accessibleInterface();
  Told told{event->type(), about ? about->text(QAccessible::Name) : QString(), {}, about && !about->object()};
  if (event->type() == QAccessible::ValueChanged)
    told.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  g_told->push_back(told);
}

// A part's name starts with its title, followed by its kind, value and state.
bool named(const QString& name, std::string_view title) {
  const QString t = QString::fromUtf8(title.data(), qsizetype(title.size()));
  return name == t || name.startsWith(t + QStringLiteral("，")) || name.startsWith(t + QStringLiteral(", "));
}

struct ReaderWindow : ExperimentWindow {
  std::vector<Told> told;
  ReaderWindow() {
    QAccessible::setActive(true);
    install_accessible_event_sink(record);
    g_told = &told;
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  ~ReaderWindow() {
    g_told = nullptr;
    install_accessible_event_sink(nullptr);
    QAccessible::setActive(false);
  }
  void open_example_04() { open_installed_example("04_current_and_voltage.aie"); }
  QAccessibleInterface* area() { return QAccessible::queryAccessibleInterface(canvas()); }
  QAccessibleInterface* item(std::string_view name) {
    QAccessibleInterface* a = area();
    for (int k = 0; k < a->childCount(); ++k)
      if (named(a->child(k)->text(QAccessible::Name), name)) return a->child(k);
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }
  bool told_of(QAccessible::Event type, const QString& name) const {
    for (const Told& t : told)
      if (t.type == type && named(t.name, name.toStdString())) return true;
    return false;
  }
};

const char* role_name(QAccessible::Role role) {
  switch (role) {
    case QAccessible::CheckBox:
      return "开关类";
    case QAccessible::Indicator:
      return "仪表";
    case QAccessible::StaticText:
      return "文字";
    default:
      return "图形";
  }
}

TEST(AreaAccessibility, TheTreeOfExample04HasEveryItemWithItsRoleNameStateAndConnections) {
  ReaderWindow w;
  w.open_example_04();
  QAccessibleInterface* area = w.area();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->role(), QAccessible::Canvas);
  EXPECT_EQ(area->text(QAccessible::Name), QStringLiteral("实验区"));
  const std::vector<AreaItem> items = items_in_reading_order(w.state);
  ASSERT_EQ(area->childCount(), static_cast<int>(items.size()));
  std::printf("examples/04 as a screen reader is told it (%d items):\n", area->childCount());
  std::size_t parts = 0;
  for (int k = 0; k < area->childCount(); ++k) {
    QAccessibleInterface* child = area->child(k);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isValid());
    EXPECT_EQ(child->parent(), area);
    EXPECT_EQ(area->indexOfChild(child), k);
    EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << k;
    EXPECT_TRUE(child->rect().isValid()) << k;
    std::printf("  %s｜%s｜%s｜%s\n", role_name(child->role()), qPrintable(child->text(QAccessible::Name)),
                qPrintable(child->text(QAccessible::Value)),
                qPrintable(child->text(QAccessible::Description)));
    if (items[k].kind != AreaItemKind::Part) continue;
    ++parts;
    const ComponentRecord& part = w.state.experiment_components.at(items[k].index);
    EXPECT_TRUE(named(child->text(QAccessible::Name), part.label))
        << child->text(QAccessible::Name).toStdString();
    EXPECT_FALSE(child->text(QAccessible::Description).isEmpty()) << part.name;
  }
  EXPECT_EQ(parts, w.state.experiment_components.size());
  // Every wired part says what its terminals lead to, the source in words of its poles.
  for (const ComponentRecord& part : w.state.experiment_components) {
    QAccessibleInterface* child = w.item(part.label);
    ASSERT_NE(child, nullptr);
    const QString said = child->text(QAccessible::Description);
    EXPECT_TRUE(said.contains(QStringLiteral("接"))) << part.name << ": " << said.toStdString();
  }
}

// A rheostat is named with the resistance its wires take in and where its
// slider stands, the source with its voltage, in the item and in F9's summary.
TEST(AreaAccessibility, ARheostatTellsTheResistanceInTheCircuitAndItsSlider) {
  ReaderWindow w;
  w.place(Kind::PowerSource, {200, 100});
  w.place(Kind::Rheostat, {300, 400});
  ComponentRecord& rheostat = w.state.experiment_components.at(2);
  ASSERT_EQ(rheostat.kind, Kind::Rheostat);
  ASSERT_EQ(rheostat.resistance, 50.0);
  rheostat.word4 = 30;
  struct Wiring {
    std::vector<const char*> posts;  // the rheostat's terminals with a wire
    const char* said;
  };
  const Wiring cases[] = {
      {{"左∧", "右∧"}, "接入电路15欧，触点位置30%"},  // coil's left end and the slider's bar
      {{"右∨", "左∨"}, "接入电路35欧，触点位置30%"},
      {{"左∧", "右∨"}, "接入电路50欧，触点位置30%"},  // the whole coil
      {{"左∧", "右∨", "右∧"}, "50欧，触点位置30%"},   // a divider: no one resistance
      {{}, "50欧，触点位置30%"},
  };
  for (const Wiring& c : cases) {
    SCOPED_TRACE(c.said);
    w.state.experiment_wires = {};
    for (const char* post : c.posts) {
      WireRecord wire;
      wire.end_a = rheostat.name + post;
      wire.points.push_back({0, 0});
      w.state.experiment_wires.push_back(wire);
    }
    const QString name = w.item(shown_part_title(rheostat))->text(QAccessible::Name);
    EXPECT_EQ(name.toStdString(), shown_part_title(rheostat) + "，变阻器，" + c.said);
    const std::string summary = scene_summary(w.state);
    EXPECT_NE(summary.find(shown_part_title(rheostat) + " " + c.said), std::string::npos) << summary;
    EXPECT_NE(summary.find(shown_part_title(w.state.experiment_components.at(1)) + " 6伏"), std::string::npos)
        << summary;
  }
}

TEST(AreaAccessibility, StatesReadingsAndTheirChangesAreTold) {
  ReaderWindow w;
  w.build();  // a source, a switch and a lamp in series, open
  QAccessibleInterface* lamp = w.item("L1");
  QAccessibleInterface* switch_1 = w.item("S1");
  ASSERT_NE(lamp, nullptr);
  ASSERT_NE(switch_1, nullptr);
  EXPECT_EQ(switch_1->role(), QAccessible::CheckBox);
  EXPECT_EQ(switch_1->text(QAccessible::Value), QStringLiteral("断开"));
  EXPECT_FALSE(switch_1->state().checked);
  EXPECT_EQ(lamp->text(QAccessible::Value), QStringLiteral("熄灭"));
  EXPECT_EQ(lamp->text(QAccessible::Description), QStringLiteral("左接线柱接S1右接线柱"));

  w.canvas()->setFocus(Qt::OtherFocusReason);
  w.told.clear();
  focus_area_item(w.window.context(), {AreaItemKind::Part, 2});
  EXPECT_TRUE(w.told_of(QAccessible::Focus, QStringLiteral("S1")));
  EXPECT_TRUE(switch_1->state().focused);
  EXPECT_EQ(w.area()->focusChild(), switch_1);

  // Closing the open circuit's switch changes its state; wiring the lamp back lights it.
  w.told.clear();
  QTest::keyClick(w.canvas(), Qt::Key_Space);
  EXPECT_TRUE(switch_1->state().checked);
  EXPECT_TRUE(w.told_of(QAccessible::StateChanged, QStringLiteral("S1")));
  EXPECT_TRUE(w.told_of(QAccessible::ValueChanged, QStringLiteral("S1")));
  w.told.clear();
  w.wire(kLampDown, kSourceDown, {});
  EXPECT_EQ(lamp->text(QAccessible::Value), QStringLiteral("亮"));
  EXPECT_TRUE(w.told_of(QAccessible::ValueChanged, QStringLiteral("L1")));
  EXPECT_TRUE(w.told_of(QAccessible::DescriptionChanged, QStringLiteral("L1")));
  EXPECT_EQ(lamp->text(QAccessible::Description), QStringLiteral("左接线柱接S1右接线柱，右接线柱接电源负极"));
}

// Every item's name, value and description as the screen reader reads them,
// one line each; a note's name (the user's text) is left out.
std::vector<std::string> told_items(ReaderWindow& w) {
  std::vector<std::string> lines;
  const std::vector<AreaItem> items = items_in_reading_order(w.state);
  for (int k = 0; k < w.area()->childCount(); ++k) {
    QAccessibleInterface* child = w.area()->child(k);
    const bool note = items[k].kind == AreaItemKind::Note;
    lines.push_back((note ? QString() : child->text(QAccessible::Name)).toStdString() + " | " +
                    child->text(QAccessible::Value).toStdString() + " | " +
                    child->text(QAccessible::Description).toStdString());
  }
  return lines;
}

// The connections are whole sentences: in Chinese as they always read, in
// English in English word order, and no item is read out with Chinese.
TEST(AreaAccessibility, ConnectionsAreWholeSentencesInEitherLanguage) {
  ReaderWindow w;
  w.build();
  w.wire(kLampDown, kSourceDown, {});
  const std::vector<AreaItem> items = items_in_reading_order(w.state);
  int wire = -1, note = -1;
  for (int k = 0; k < static_cast<int>(items.size()); ++k) {
    if (items[k].kind == AreaItemKind::Wire && wire < 0) wire = k;
    if (items[k].kind == AreaItemKind::Note) note = k;
  }
  ASSERT_GE(wire, 0);
  ASSERT_GE(note, 0);
  const QString wire_chinese = w.area()->child(wire)->text(QAccessible::Description);
  EXPECT_TRUE(wire_chinese.contains(QStringLiteral("连到"))) << wire_chinese.toStdString();
  EXPECT_EQ(w.area()->child(note)->text(QAccessible::Name), QStringLiteral("注释：注释"));

  const test_support::EnglishChosen english;
  EXPECT_EQ(
      w.item("L1")->text(QAccessible::Description).toStdString(),
      "Left terminal wired to right terminal of S1; right terminal wired to negative terminal of Battery")
      << "a sentence of its own";
  EXPECT_EQ(w.item("S1")->text(QAccessible::Value).toStdString(), "open");
  const QString source = w.item("Battery")->text(QAccessible::Name);
  EXPECT_FALSE(source.startsWith(QStringLiteral("Battery, Battery"))) << "its kind is its title";
  EXPECT_EQ(w.area()->child(note)->text(QAccessible::Name).toStdString(), "Note: 注释")
      << "the note as typed";
  const QString wire_english = w.area()->child(wire)->text(QAccessible::Description);
  EXPECT_TRUE(wire_english.contains(QStringLiteral(" to "))) << wire_english.toStdString();
  w.open_example_04();
  EXPECT_EQ(w.item("A1")->text(QAccessible::Value).toStdString(), "current 0.2 A") << "read after its name";
  // The summary is one run of clauses: no stop doubled and no capital inside.
  const std::string summary = scene_summary(w.state);
  for (const char* wrong : {".;", "..", " Current", " Voltage"})
    EXPECT_EQ(summary.find(wrong), std::string::npos) << wrong << " in " << summary;
  EXPECT_NE(summary.find("A1 current 0.2 A"), std::string::npos) << summary;
  std::vector<std::string> with_chinese;
  for (const std::string& line : told_items(w))
    if (test_support::has_chinese(line)) with_chinese.push_back(line);
  EXPECT_EQ(with_chinese, std::vector<std::string>{});
}

TEST(AreaAccessibility, AMetersChangedReadingRaisesAValueChangeAndTheHintBoxSpeaks) {
  ReaderWindow w;
  w.open_example_04();
  std::vector<std::pair<std::string, QString>> meters;
  for (const ComponentRecord& c : w.state.experiment_components) {
    QAccessibleInterface* item = w.item(c.label);
    if (item->role() == QAccessible::Indicator) meters.emplace_back(c.label, item->text(QAccessible::Value));
  }
  ASSERT_FALSE(meters.empty());
  std::size_t switch_index = 0;
  for (std::size_t i = 1; i <= w.state.experiment_components.size(); ++i)
    if (kind_of(w.state.experiment_components.at(i).type_key) == Kind::Switch) switch_index = i;
  ASSERT_NE(switch_index, 0u) << "examples/04 has a switch";
  w.canvas()->setFocus(Qt::OtherFocusReason);
  focus_area_item(w.window.context(), {AreaItemKind::Part, switch_index});
  w.told.clear();
  QTest::keyClick(w.canvas(), Qt::Key_Space);
  for (const auto& [label, before] : meters) {
    const QString after = w.item(label)->text(QAccessible::Value);
    EXPECT_NE(after, before) << label;
    bool told = false;
    for (const Told& t : w.told)
      told =
          told || (t.type == QAccessible::ValueChanged && t.item && named(t.name, label) && t.value == after);
    EXPECT_TRUE(told) << label << " reads " << after.toStdString();
  }
  bool alert = false;
  for (const Told& t : w.told) alert = alert || (t.type == QAccessible::Alert && !t.item);
  EXPECT_TRUE(alert) << "the hint box's new sentence";
}

}  // namespace
}  // namespace amp::test_support
