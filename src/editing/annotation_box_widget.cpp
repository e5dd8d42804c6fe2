/*
 * Builds the plain text editor in which a note is typed; the canvas becomes its Qt parent and so
 * deletes it, and the caller shows it.
 */
#include "editing/annotation_box_widget.h"

#include <QTextEdit>

#include "platform/qt_string.h"

namespace amp {

QTextEdit* make_annotation_box(QWidget* canvas, const char* name) {
  auto* box = new QTextEdit(canvas);
  box->setObjectName(qstr(name));
  box->setFrameShape(QFrame::NoFrame);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QTextEdit::NoWrap);
  box->document()->setDocumentMargin(0);
  box->hide();
  return box;
}

}  // namespace amp
