#include "platform/control_rows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

#include "platform/accessible_texts.h"
#include "platform/qt_text.h"
#include "platform/ui_language.h"

namespace amp {

namespace {

// The label fills the area and grows to the height its text needs; a scroll
// bar comes only when that is more than the area. The area draws nothing of
// its own, so a text that fits looks as a plain label's.
QWidget* scrolling_label(const QString& text, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  area->viewport()->setAutoFillBackground(false);
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  area->setWidget(label);
  label->setAutoFillBackground(false);  // setWidget turns it on
  // A move over the text goes on to the area, as it would over a plain label.
  area->viewport()->setMouseTracking(true);
  label->setMouseTracking(true);
  return area;
}

// Two small buttons, one step up and one step down.
QWidget* spinner(const ControlRow& row, QWidget* parent) {
  auto* widget = new QWidget(parent);
  for (int step : {1, -1}) {
    auto* button = new QToolButton(widget);
    button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    button->setGeometry(0, step > 0 ? 0 : row.height / 2, row.width, row.height / 2);
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("step", step);
    button->setAccessibleName(qui("Accessible", step > 0 ? kStepUpName : kStepDownName));
  }
  return widget;
}

}  // namespace

QWidget* make_control(const ControlRow& row, QWidget* parent) {
  QWidget* widget = nullptr;
  const QString text = qui("Controls", row.text);
  switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::ColourBar: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(row.height > 24);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::ScrollingLabel:
      widget = scrolling_label(text, parent);
      break;
    case ControlKind::Caption:
      widget = new QLabel(text, parent);
      break;
    case ControlKind::Separator: {
      auto* line = new QFrame(parent);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      widget = line;
      break;
    }
    case ControlKind::Canvas:
    case ControlKind::HiddenCanvas: {
      auto* canvas = new QLabel(parent);
      // White through the palette, not a style sheet: a sheet would pass to
      // the menus that pop up over the canvas, leaving them frameless and
      // their highlighted row white on white.
      canvas->setAutoFillBackground(true);
      QPalette white = canvas->palette();
      white.setColor(QPalette::Window, Qt::white);
      canvas->setPalette(white);
      canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      canvas->setVisible(row.kind == ControlKind::Canvas);
      widget = canvas;
      break;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(row.kind == ControlKind::ReadOnlyEdit);
      widget = edit;
      break;
    }
    case ControlKind::Radio:
      widget = new QRadioButton(text, parent);
      break;
    case ControlKind::Spinner:
      widget = spinner(row, parent);
      break;
    case ControlKind::HiddenList:
      widget = new QListWidget(parent);
      widget->hide();
      break;
    case ControlKind::HintBox: {
      auto* box = new QTextEdit(parent);
      box->setReadOnly(true);
      widget = box;
      break;
    }
  }
  widget->setObjectName(qstr(row.name));
  widget->setGeometry(row.left, row.top, row.width, row.height);
  return widget;
}

}  // namespace amp
