// With English chosen, every window, panel, dialog, menu, tip, hint and
// message the program shows holds no Chinese outside the user's data, and no
// caption is wider than its room or cut short by it, at a small and a large
// screen's size.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/about_window.h"
#include "app/board_commands.h"
#include "app/diagram_window.h"
#include "app/diagram_window_names.h"
#include "app/example_menu.h"
#include "app/file_commands.h"
#include "app/lesson_commands.h"
#include "app/lesson_control_names.h"
#include "app/lesson_editor.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/picture_export.h"
#include "app/print_commands.h"
#include "drawboard/board_keys.h"
#include "drawboard/drawboard_window.h"
#include "editing/annotation_panel.h"
#include "editing/colour_bars.h"
#include "editing/experiment_tools.h"
#include "editing/key_help.h"
#include "editing/lesson_guard.h"
#include "editing/parameter_dialog.h"
#include "editing/parameter_dialog_kinds.h"
#include "editing/parameter_effects.h"
#include "editing/placing.h"
#include "editing/right_button.h"
#include "editing/settings_panel.h"
#include "editing/wire_chooser.h"
#include "model/circuit_file.h"
#include "model/component_factory.h"
#include "model/example_experiments.h"
#include "model/type_keys.h"
#include "platform/control_names.h"
#include "platform/instrument_windows.h"
#include "platform/lesson_file.h"
#include "platform/print_page.h"
#include "platform/qt_services.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"
#include "support/fake_services.h"
#include "support/fixture_files.h"
#include "support/picture_checks.h"

namespace amp {
namespace {

bool has_chinese(const QString& text) {
  static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));
  return text.contains(chinese);
}

// A caption as it shows: a mnemonic's "&" is not drawn, rich text shows its plain text.
QString shown_text(const QString& text, Qt::TextFormat format = Qt::PlainText) {
  if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
    return QTextDocumentFragment::fromHtml(text).toPlainText();
  QString shown = text;
  shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
  return shown;
}

// The widest line of a text in a widget's font.
int text_width(const QWidget* widget, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n"))))
    widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
  return widest;
}

// The widgets a window shows (its own, not another window's), itself first.
QList<QWidget*> shown_widgets(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  return widgets;
}

// The user's data a window shows as stored, and Chinese that names itself:
// the font lists and the boxes showing the chosen font (the fonts' own
// names), the annotation box (the user's note) and 中文 in the language menu.
bool users_data(const QObject* owner, const QString& text) {
  static const QStringList font_lists_and_boxes{
      qstr(control_names::kFontFaceList),         qstr(control_names::kFontSizeList),
      qstr(control_names::kFontFaceLabel),        qstr(control_names::kFontSizeLabel),
      qstr(control_names::kDrawingFontFaceList),  qstr(control_names::kDrawingFontSizeList),
      qstr(control_names::kDrawingFontFaceLabel), qstr(control_names::kDrawingFontSizeLabel)};
  return font_lists_and_boxes.contains(owner->objectName()) ||
         owner->objectName() == qstr(control_names::kAnnotationBox) || text == QStringLiteral("中文");
}

// Every text a window shows or reads out that holds Chinese: captions,
// titles, tool tips, accessible names, menu items, edit boxes, list and table
// entries with their headers, the hint box.
QStringList chinese_texts(QWidget* window) {
  QStringList found;
  const auto check = [&found](const QObject* owner, const QString& what, const QString& text) {
    if (has_chinese(text) && !users_data(owner, text))
      found << owner->objectName() + " " + what + ": " + text;
  };
  for (QWidget* widget : shown_widgets(window)) {
    check(widget, QStringLiteral("title"), widget->windowTitle());
    check(widget, QStringLiteral("tip"), widget->toolTip());
    check(widget, QStringLiteral("name"), widget->accessibleName());
    check(widget, QStringLiteral("description"), widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) check(widget, QStringLiteral("text"), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      check(widget, QStringLiteral("text"), button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) check(widget, QStringLiteral("edit"), edit->text());
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
      check(widget, QStringLiteral("edit"), edit->toPlainText());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
      check(widget, QStringLiteral("spin"), spin->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
      check(widget, QStringLiteral("title"), group->title());
    if (auto* box = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < box->count(); ++i) check(widget, QStringLiteral("item"), box->itemText(i));
    // A tab bar the window hides (the side panels' pages follow the tool) shows and reads out nothing.
    if (auto* tabs = qobject_cast<QTabBar*>(widget); tabs != nullptr && tabs->isVisibleTo(window))
      for (int i = 0; i < tabs->count(); ++i) {
        check(widget, QStringLiteral("tab"), tabs->tabText(i));
        check(widget, QStringLiteral("tab tip"), tabs->tabToolTip(i));
      }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view != nullptr && view->model() != nullptr) {
      const QAbstractItemModel* model = view->model();
      for (int column = 0; column < model->columnCount(); ++column)
        check(widget, QStringLiteral("header"), model->headerData(column, Qt::Horizontal).toString());
      for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
          check(widget, QStringLiteral("entry"), model->index(row, column).data().toString());
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) check(widget, QStringLiteral("menu"), menu->title());
    for (QAction* action : widget->actions()) {
      check(action, QStringLiteral("action"), action->text());
      check(action, QStringLiteral("action tip"), action->toolTip());
    }
  }
  return found;
}

// The room a widget gives its one line of text, as its style lays it out.
int text_room(QWidget* widget) {
  QStyle* style = widget->style();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    constexpr int kLineEditMargin = 2;  // QLineEdit's own space on either side of its text
    return style->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - margins.left() -
           margins.right() - 2 * kLineEditMargin;
  }
  if (auto* box = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return field.width() - (box->itemIcon(box->currentIndex()).isNull() ? 0 : box->iconSize().width() + 4);
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  QStyleOptionButton option;
  option.initFrom(widget);
  const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  if (qobject_cast<QRadioButton*>(widget))
    return style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).width() - icon;
  if (qobject_cast<QCheckBox*>(widget))
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, widget).width() - icon;
  if (qobject_cast<QPushButton*>(widget))
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, widget).width() - icon;
  const auto* tool = qobject_cast<QToolButton*>(widget);
  const bool beside = tool == nullptr || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
  return widget->contentsRect().width() - (beside ? icon : 0);
}

// Captions, edit boxes and lists whose text is wider than the room they give it.
QStringList clipped_texts(QWidget* window) {
  QStringList found;
  const auto check = [&found](QWidget* widget, const QString& text, int room) {
    if (!text.isEmpty() && text_width(widget, text) > room) found << widget->objectName() + ": " + text;
  };
  for (QWidget* widget : shown_widgets(window)) {
    if (!widget->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap())
      check(label, shown_text(label->text(), label->textFormat()),
            label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent()));
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && !qobject_cast<QTabBar*>(widget))
      check(button, shown_text(button->text()), text_room(button));
    if (auto* edit = qobject_cast<QLineEdit*>(widget);
        edit != nullptr && edit->echoMode() == QLineEdit::Normal)
      check(edit, edit->text(), text_room(edit));
    if (auto* box = qobject_cast<QComboBox*>(widget); box != nullptr && !box->isEditable())
      check(box, box->currentText(), text_room(box));
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < tabs->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(tabs);
        const int space = 2 * tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, tabs);
        const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
        check(tabs, tabs->tabText(i), tabs->tabRect(i).width() - space / 2 - icon);
      }
  }
  return found;
}

// Tool buttons whose caption shows fewer rows than the same text drawn with
// room to spare: its tops or its descenders cut by the room the button's
// style gives it. The caption's rows are what the button paints with its
// text and not without it; the text drawn free is in the caption's colour
// on the button's background, so its faintest rows blend alike.
QStringList cut_captions(QWidget* window) {
  QStringList found;
  for (QWidget* widget : shown_widgets(window)) {
    auto* button = qobject_cast<QToolButton*>(widget);
    if (button == nullptr || !button->isVisibleTo(window) || button->text().isEmpty()) continue;
    const QString text = button->text();
    const QImage shown = button->grab().toImage();
    button->setText({});
    const QImage bare = button->grab().toImage();
    button->setText(text);
    const QRgb background = bare.pixel(0, 0);
    QImage free(button->width(), 3 * button->fontMetrics().height(), shown.format());
    free.fill(background);
    QPainter painter(&free);
    painter.setFont(button->font());
    painter.setPen(button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::ButtonText));
    painter.drawText(free.rect(), Qt::AlignCenter, text);
    painter.end();
    if (test_support::inked_rows(shown.rect(),
                                 [&](int x, int y) { return shown.pixel(x, y) != bare.pixel(x, y); }) <
        test_support::inked_rows(free.rect(), [&](int x, int y) { return free.pixel(x, y) != background; }))
      found << (button->objectName().isEmpty() ? button->parentWidget() : button)->objectName() + ": " + text;
  }
  return found;
}

// The main window as a pupil has it, and what the walk has found in the
// sights it has been shown.
struct Walk {
  AppState state;
  test_support::FakeServices services;
  MainWindow window{state, services};
  QStringList found;

  explicit Walk(QSize size) {
    window.initialise();
    window.resize(size);
    window.show();
    QApplication::processEvents();
  }
  AppContext& context() { return window.context(); }

  // Looks at a window or panel as it shows now.
  void look(const QString& sight, QWidget* widget) {
    QApplication::processEvents();
    for (const QString& text : chinese_texts(widget)) found << sight + " Chinese: " + text;
    for (const QString& text : clipped_texts(widget)) found << sight + " clipped: " + text;
    for (const QString& text : cut_captions(widget)) found << sight + " cut: " + text;
  }
  // Looks at the modal window that `open` brings up, then closes it.
  void look_at_modal(const QString& sight, const std::function<void()>& open) {
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      seen = true;
      look(sight, modal);
      modal->close();
    });
    open();
    if (!seen) found << sight + ": no window came up";
  }
  // The message boxes and file dialogs raised so far, as QtServices shows them.
  void look_at_messages(const QString& sight) {
    for (const test_support::MessageBoxCall& call : services.message_boxes)
      for (const QString& text : {qstr(call.text), message_box_title(call.title_id)})
        if (has_chinese(text)) found << sight + " message: " + text;
    for (const FileDialogRequest& request : services.file_dialogs) {
      const std::unique_ptr<QFileDialog> dialog = make_file_dialog(&window, request);
      dialog->show();
      look(sight + " file dialog", dialog.get());
    }
    services.message_boxes.clear();
    services.file_dialogs.clear();
  }

  std::size_t add(std::string_view key, Board board = Board::Experiment) {
    auto& parts = board == Board::Experiment ? state.experiment_components : state.drawing_components;
    parts.push_back(create_component_record(state, services.random(), key, board, 1, 100, 100));
    return parts.size();
  }
  // The index of the experiment's first part of one of `kinds`.
  std::size_t part_of(std::initializer_list<Kind> kinds) {
    for (std::size_t i = 1; i <= state.experiment_components.size(); ++i)
      if (std::ranges::find(kinds, kind_of(state.experiment_components.at(i).type_key)) != kinds.end())
        return i;
    ADD_FAILURE() << "no such part";
    return 1;
  }
  // Swaps the ends of the wires at part i's "∧" and "∨" terminals.
  void reverse(std::size_t i) {
    const std::string& part = state.experiment_components.at(i).name;
    for (WireRecord& w : state.experiment_wires)
      for (std::string* end : {&w.end_a, &w.end_b})
        if (*end == part + "∧")
          *end = part + "∨";
        else if (*end == part + "∨")
          *end = part + "∧";
  }
  void open_example(const char* file) {
    ASSERT_TRUE(open_experiment_bytes(
        context(), test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + file), file));
  }
};

struct Sight {
  const char* name;
  void (*show)(Walk& walk, const QString& name);
};

// The main window's side pages; the annotation page once more with each of its switches on.
void look_at_main_window(Walk& walk, const QString& name) {
  auto* tabs = walk.window.findChild<QTabWidget*>(qstr(control_names::kSideTab));
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    walk.look(name + " page " + QString::number(page), &walk.window);
  }
  tabs->setCurrentIndex(1);
  for (const FontFlag flag : {FontFlag::Bold, FontFlag::Italic, FontFlag::Underline})
    toggle_annotation_font_flag(walk.context(), flag);
  walk.look(name + " switches on", &walk.window);
}

// The settings panel showing each kind's fields.
void look_at_settings_panel(Walk& walk, const QString& name) {
  for (const TypeKeyRow& row : kTypeKeys) {
    show_component_panel(walk.context(), Board::Experiment, int(walk.add(row.key)));
    walk.look(name + " " + qstr(row.key),
              walk.window.findChild<QWidget*>(qstr(control_names::kComponentPanel)));
  }
}

// The board with the symbol panel showing each kind the board draws.
void look_at_drawing_board(Walk& walk, const QString& name) {
  open_drawboard(walk.context());
  QWidget* board = drawboard_window(walk.context());
  auto* pages = board->findChild<QTabWidget*>(qstr(control_names::kDrawingSideTab));
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    walk.look(name + " page " + QString::number(page), board);
  }
  pages->setCurrentIndex(0);
  for (const TypeKeyRow& row : kTypeKeys) {
    if (!row.on_drawing_board) continue;
    show_component_panel(walk.context(), Board::Drawing, int(walk.add(row.key, Board::Drawing)));
    walk.look(name + " " + qstr(row.key), board);
  }
}

// The instrument windows, each opened as the right button opens it on its part.
void look_at_instruments(Walk& walk, const QString& name) {
  for (const char* key : {"流表双", "压表单", "多用表", "电阻箱"})
    right_click_part(walk.context(), walk.add(key));
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &walk.window && top->isVisible()) walk.look(name + " " + top->objectName(), top);
}

void look_at_diagram(Walk& walk, const QString& name) {
  walk.open_example("02_series_lamps.aie");
  show_diagram_window(walk.context(), Board::Experiment);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == qstr(control_names::kDiagramWindow) && top->isVisible()) walk.look(name, top);
  walk.look_at_messages(name);
}

// The name of the experiment's first part of a kind.
std::string first_part(const AppState& state, std::initializer_list<Kind> kinds) {
  for (const ComponentRecord& c : state.experiment_components)
    if (std::ranges::find(kinds, kind_of(c.type_key)) != kinds.end()) return c.name;
  ADD_FAILURE() << "no such part";
  return {};
}

// A lesson over the experiment open now, with a task on its lamp and one on its ammeter.
Lesson walk_lesson(const AppState& state) {
  Lesson lesson;
  lesson.title = "Light the lamp";
  for (const Lock lock : {Lock::Parts, Lock::Wires, Lock::Moves, Lock::Parameters})
    lesson.locks.set(lock, true);
  const std::string lamp = first_part(state, {Kind::Lamp});
  const std::string meter = first_part(state, {Kind::Ammeter, Kind::TwoRangeAmmeter});
  lesson.tasks = {{"Light the lamp", {CheckKind::LampLit, lamp, "", 0, 0, "", 0}},
                  {"Read the current", {CheckKind::Reading, meter, "", 0.1, 0.3, "", 0}}};
  lesson.experiment = circuit_file_bytes(state, Board::Experiment, kDefaultFileKey);
  return lesson;
}

void look_at_lesson_panel(Walk& walk, const QString& name) {
  walk.open_example("02_series_lamps.aie");
  walk.services.files["/class/lesson.ail"] = lesson_file_bytes(walk_lesson(walk.state));
  ASSERT_TRUE(open_lesson_at(walk.context(), "/class/lesson.ail"));
  walk.look(name, walk.window.findChild<QDockWidget*>(qstr(control_names::kLessonPanel)));
  // Each lock's refusal, in the hint box and beside the pointer.
  for (const LessonChange change : {LessonChange::AddPart, LessonChange::DeletePart, LessonChange::Wire,
                                    LessonChange::MovePart, LessonChange::Parameter}) {
    EXPECT_FALSE(lesson_allows(walk.context(), change));
    walk.look(name + " refusal", &walk.window);
    if (auto* tip = walk.window.findChild<QWidget*>(qstr(control_names::kPointerTip)))
      walk.look(name + " refusal tip", tip);
  }
  walk.look_at_messages(name);
}

void look_at_lesson_editor(Walk& walk, const QString& name) {
  walk.open_example("02_series_lamps.aie");
  LessonEditor editor(walk.state, walk_lesson(walk.state), &walk.window);
  editor.show();
  walk.look(name, &editor);
  // Each kind of check with its fields, and with its part chosen.
  auto* checks = editor.findChild<QComboBox*>(qstr(control_names::kLessonCheckKind));
  for (int kind = 0; kind < checks->count(); ++kind) {
    checks->setCurrentIndex(kind);
    walk.look(name + " " + checks->currentText(), &editor);
  }
}

void look_at_about_window(Walk& walk, const QString& name) {
  AboutWindow about(&walk.window);
  about.show();
  walk.look(name, &about);
}

// Every kind of parameter dialog over a part it edits.
void look_at_parameter_dialogs(Walk& walk, const QString& name) {
  walk.state.selected_component = int(walk.add("流表单"));
  for (std::size_t k = 0; k < dialog_kind_count(); ++k) {
    walk.state.parameter_dialog_kind = dialog_kind_at(k).kind;
    ParameterDialog dialog(walk.context(), &walk.window);
    dialog.show();
    walk.look(name + " " + qstr(dialog_kind_at(k).caption), &dialog);
    // Its refusals: a negative number, and a number over its limit.
    const DialogKindRow& row = dialog_kind_at(k);
    if (row.group == DialogGroup::Choice || row.group == DialogGroup::Label) continue;
    for (const double typed : {-1.0, row.limit * 10}) {
      DialogInput input;
      input.text = std::to_string(typed);
      apply_parameter_edit(walk.context(), input);
    }
  }
  EXPECT_GT(walk.services.message_boxes.size(), dialog_kind_count());
  walk.look_at_messages(name);
}

void look_at_keyboard_windows(Walk& walk, const QString& name) {
  walk.open_example("02_series_lamps.aie");
  walk.look_at_modal(name + " key help", [&] { show_key_help(&walk.window, board_key_help()); });
  const WireChoices choices = wire_choices(walk.state, 1);
  WireChooser chooser(choices, &walk.window);
  chooser.show();
  walk.look(name + " wire chooser", &chooser);
}

// The hint box's sentences for typical circuits, and the messages of opening them.
void look_at_hints(Walk& walk, const QString& name) {
  for (const char* example : {"01_lamp_and_switch.aie", "04_current_and_voltage.aie",
                              "10_multimeter_ohms.aie", "11_electric_heating.aie", "15_short_circuit.aie"}) {
    walk.open_example(example);
    walk.look(name + " " + example, walk.window.findChild<QWidget*>(qstr(control_names::kHintBox)));
  }
  QWidget* hints = walk.window.findChild<QWidget*>(qstr(control_names::kHintBox));
  ASSERT_TRUE(open_experiment_bytes(walk.context(),
                                    test_support::read_fixture("diode_beside_burnt_lamps.aie"), "burnt.aie"));
  walk.look(name + " burnt lamps", hints);
  walk.open_example("02_series_lamps.aie");
  right_click_part(walk.context(), walk.part_of({Kind::Lamp}));  // the right button shorts the lamp
  walk.look(name + " shorted lamp", hints);
  walk.open_example("04_current_and_voltage.aie");
  walk.reverse(walk.part_of({Kind::Ammeter, Kind::TwoRangeAmmeter}));
  walk.reverse(walk.part_of({Kind::Voltmeter, Kind::TwoRangeVoltmeter}));
  recompute_circuit(walk.context());
  walk.look(name + " meters reversed", hints);
  // What the colour bar does with each tool, and what the hidden-parameter icon means.
  for (const Tool tool : {Tool::Wire, Tool::Annotation, Tool::Arrow, Tool::Select}) {
    walk.state.current_tool = BoardTool{tool};
    show_colour_bar_usage(walk.context());
    walk.look(name + " colour bar", hints);
  }
  walk.state.selected_component = int(walk.part_of({Kind::Ammeter, Kind::TwoRangeAmmeter}));
  show_hidden_parameters_hint(walk.context());
  walk.look(name + " hidden parameters", hints);
  walk.look_at_messages(name);
}

// Messages of refusals and failures, and the file dialogs.
void look_at_messages(Walk& walk, const QString& name) {
  AppContext& context = walk.context();
  open_experiment_bytes(context, "not an experiment", "damaged.aie");
  walk.state.experiment_components.push_back(
      create_component_record(walk.state, walk.services.random(), "电灯", Board::Experiment, 1, 100, 100));
  show_diagram_window(context, Board::Experiment);  // a lamp alone: refused
  walk.state.selected_component = int(walk.add("电阻"));
  walk.state.parameter_dialog_kind = DialogKind::Resistance;
  for (const char* typed : {"abc", "0"}) {
    DialogInput input;
    input.text = typed;
    apply_parameter_edit(context, input);
  }
  walk.services.fail_writes = true;
  walk.services.dialog_answers = {"/work/circuit.aie"};
  save_circuit_file_as(context, Board::Experiment);
  for (const Kind one_only : {Kind::PowerSource, Kind::Multimeter, Kind::Diode, Kind::TemperatureLamp})
    for (const int x : {100, 400}) place_component(context, one_only, x, 300);  // the second is refused
  walk.services.shell_opens = false;
  open_document(walk.services, "/work/circuit.png");
  walk.services.answers = {MessageAnswer::Cancel};
  new_experiment(context);
  open_circuit_file(context, Board::Experiment);
  open_lesson(context);
  walk.services.files["/class/damaged.ail"] = "{";
  open_lesson_at(context, "/class/damaged.ail");
  walk.look_at_messages(name);
}

// An example opened from the menu: the window's caption, the name of the
// printed page and the name the save dialog offers.
void look_at_menu_example(Walk& walk, const QString& name) {
  const std::string file(kExampleExperiments.front().file_name);
  walk.services.files[examples_folder(walk.services) + "/" + file] =
      test_support::read_file_bytes(std::string(AMPELUNE_EXAMPLES) + "/" + file);
  open_example(walk.context(), 0);
  walk.look(name, &walk.window);
  walk.services.on_print = [&walk, &name](const PrintJob& job) {
    if (has_chinese(qstr(job.file_name))) walk.found << name + " printed: " + qstr(job.file_name);
  };
  print_canvas_picture(walk.context(), PictureSource::ExperimentArea);
  EXPECT_EQ(walk.services.print_previews, 1);
  // The dialogs are looked at, then cancelled.
  save_circuit_file_as(walk.context(), Board::Experiment);
  save_canvas_picture(walk.context(), PictureSource::ExperimentArea);
  EXPECT_EQ(walk.services.file_dialogs.size(), 2u);
  walk.look_at_messages(name);
}

// Every tool of the main window's tool box and palette, and of the board's,
// chosen by its button: the hint boxes say how each is used.
void look_at_tools(Walk& walk, const QString& name) {
  open_drawboard(walk.context());
  // The tool boxes' radio buttons and the palettes' buttons.
  const auto is_tool = [](const QString& object_name) {
    static const QStringList tools{
        qstr(control_names::kSelectRadio),        qstr(control_names::kDeleteRadio),
        qstr(control_names::kWireRadio),          qstr(control_names::kDrawingSelectRadio),
        qstr(control_names::kDrawingDeleteRadio), qstr(control_names::kDrawingWireRadio),
        qstr(control_names::kPartButton),         qstr(control_names::kDrawingPartButton)};
    return tools.contains(object_name) || object_name.startsWith(qstr(control_names::kDrawingPaletteButton));
  };
  int tools = 0;
  for (QWidget* window : {static_cast<QWidget*>(&walk.window), drawboard_window(walk.context())})
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!is_tool(button->objectName()) || !button->isVisibleTo(window)) continue;
      button->click();
      walk.look(name + " " + button->objectName() + " " + button->text(), window);
      ++tools;
    }
  EXPECT_GT(tools, 30);
  walk.look_at_messages(name);
}

const Sight kSights[] = {
    {"main window", look_at_main_window},
    {"settings panel", look_at_settings_panel},
    {"drawing board", look_at_drawing_board},
    {"instrument windows", look_at_instruments},
    {"diagram window", look_at_diagram},
    {"lesson panel", look_at_lesson_panel},
    {"lesson editor", look_at_lesson_editor},
    {"about window", look_at_about_window},
    {"parameter dialogs", look_at_parameter_dialogs},
    {"keyboard windows", look_at_keyboard_windows},
    {"hint box", look_at_hints},
    {"messages", look_at_messages},
    {"example from the menu", look_at_menu_example},
    {"tools", look_at_tools},
};

// The walk's checks find what they look for: Chinese in a caption, and a
// caption or an edit box's text wider than its room, a caption cut short.
TEST(EnglishWalkChecks, FindChineseTextsWiderThanTheirRoomAndCutCaptions) {
  QWidget window;
  auto* chinese = new QLabel(QStringLiteral("电灯"), &window);
  chinese->setObjectName(QStringLiteral("chinese"));
  auto* label = new QLabel(QStringLiteral("A caption far wider than its room"), &window);
  label->setObjectName(QStringLiteral("label"));
  label->setGeometry(0, 30, 40, 20);
  auto* edit = new QLineEdit(QStringLiteral("Two-Range Voltmeter"), &window);
  edit->setObjectName(QStringLiteral("edit"));
  edit->setGeometry(0, 60, 60, 20);
  // A caption under an icon, in a button as tall as it asks and in one too short for it.
  for (const bool squeezed : {false, true}) {
    auto* button = new QToolButton(&window);
    button->setObjectName(squeezed ? QStringLiteral("squeezed") : QStringLiteral("roomy"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(window.style()->standardIcon(QStyle::SP_FileIcon));
    button->setIconSize(QSize(16, 16));
    button->setText(QStringLiteral("Diagram"));
    const QSize asked = button->sizeHint();
    button->setGeometry(squeezed ? 100 : 0, 90, asked.width(), squeezed ? 32 : asked.height());
  }
  window.resize(200, 200);
  EXPECT_EQ(chinese_texts(&window), QStringList{QStringLiteral("chinese text: 电灯")});
  EXPECT_EQ(clipped_texts(&window), QStringList({QStringLiteral("label: A caption far wider than its room"),
                                                 QStringLiteral("edit: Two-Range Voltmeter")}));
  EXPECT_EQ(cut_captions(&window), QStringList{QStringLiteral("squeezed: Diagram")});
}

// The main tool bar's captions are whole in Chinese as well.
TEST(MainToolBar, CaptionsAreWholeInChinese) {
  Walk walk(QSize(1366, 768));
  EXPECT_EQ(cut_captions(&walk.window).join("\n").toStdString(), "");
}

struct WalkCase {
  QSize screen;
  Sight sight;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.sight.name << " at " << c.screen.width() << "x" << c.screen.height();
}

class EnglishWalk : public ::testing::TestWithParam<WalkCase> {
 protected:
  EnglishWalk() { install_ui_language(*ui_language_option("en")); }
  ~EnglishWalk() override { install_ui_language(ui_language_stored("")); }
};

TEST_P(EnglishWalk, ShowsNoChineseAndNoCaptionWiderThanItsRoom) {
  const WalkCase& c = GetParam();
  Walk walk(c.screen);
  c.sight.show(walk, QString::fromUtf8(c.sight.name));
  EXPECT_TRUE(walk.found.isEmpty()) << walk.found.join("\n").toStdString();
}

std::vector<WalkCase> walk_cases() {
  std::vector<WalkCase> cases;
  for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
    for (const Sight& sight : kSights) cases.push_back({screen, sight});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EverySight, EnglishWalk, ::testing::ValuesIn(walk_cases()),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                           QString name = QString::fromUtf8(info.param.sight.name) + " " +
                                          QString::number(info.param.screen.width());
                           return name.replace(' ', '_').toStdString();
                         });

}  // namespace
}  // namespace amp
