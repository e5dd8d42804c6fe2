#include "platform/accessible_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "platform/accessible_combo_box.h"
#include "platform/accessible_line_edit.h"
#include "platform/qt_text.h"
#include "platform/told_events.h"
#include "platform/ui_language.h"

namespace amp {

void describe_controls(QWidget* window, std::span<const AccessibleText> rows) {
  for (const AccessibleText& row : rows) {
    QList<QWidget*> controls = window->findChildren<QWidget*>(qstr(row.control));
    if (window->objectName() == qstr(row.control)) controls.prepend(window);
    for (QWidget* control : controls) {
      if (control->window() != window) continue;  // a control of another window it owns
      if (!row.name.empty()) control->setAccessibleName(qui("Accessible", row.name));
      if (!row.description.empty()) control->setAccessibleDescription(qui("Accessible", row.description));
      if (row.caption_label.empty()) continue;
      if (auto* label = window->findChild<QLabel*>(qstr(row.caption_label))) label->setBuddy(control);
    }
  }
}

namespace {
AccessibleEventSink g_sink = nullptr;

class NamedApplication final : public QAccessibleApplication {
 public:
  explicit NamedApplication(QString name) : name_(std::move(name)) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? name_ : QAccessibleApplication::text(t);
  }

 private:
  QString name_;
};

class PushButtonAccessible final : public QAccessibleWidget {
 public:
  explicit PushButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    return t == QAccessible::Name && text.isEmpty() ? button()->text() : text;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      button()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The notification that says a sentence; kept out of sight and focus.
class NotificationAccessible final : public QAccessibleWidget {
 public:
  explicit NotificationAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

QString& application_name() {
  static QString name;
  return name;
}
// The property that marks a button read as a push button.
constexpr const char* kReadAsPushButton = "readAsPushButton";
// The object name of a window's notifications, the property with the one
// whose turn is next, and how many take turns.
constexpr const char* kNotice = "notice";
constexpr const char* kNoticeTurn = "noticeTurn";
constexpr int kNotices = 4;

QAccessibleInterface* accessible_of(const QString&, QObject* object) {
  if (object == QCoreApplication::instance() && !application_name().isEmpty())
    return new NamedApplication(application_name());
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button != nullptr && button->property(kReadAsPushButton).toBool())
    return new PushButtonAccessible(button);
  if (auto* widget = qobject_cast<QWidget*>(object);
      widget != nullptr && widget->objectName() == QLatin1String(kNotice))
    return new NotificationAccessible(widget);
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return line_edit_accessible(edit);
  if (auto* box = qobject_cast<QComboBox*>(object); box != nullptr && !box->isEditable())
    return combo_box_accessible(box);
  return nullptr;
}

}  // namespace

void install_accessible_interfaces() {
  static const bool installed = (QAccessible::installFactory(accessible_of), true);
  (void)installed;
  tell_assistive_technology_only_what_counts();  // again in front of a handler put in its place
}

namespace {

// Takes a window's description away as it is left and brings it back with
// the next input it gets.
class QuietDescription final : public QObject {
 public:
  explicit QuietDescription(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    // A pop-up list takes the keys while the window stays active in Qt's
    // sense; a screen reader hears the window come back as the list closes.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
      if (now != window_->windowHandle() && window_->isActiveWindow()) quiet();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::ActivationChange && !window_->isActiveWindow())
      quiet();
    const bool input = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
    if (input && !description_.isEmpty() && window_->isActiveWindow() && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      qApp->removeEventFilter(this);
      window_->setAccessibleDescription(std::exchange(description_, {}));
    }
    return false;
  }

 private:
  void quiet() {
    if (window_->accessibleDescription().isEmpty()) return;
    description_ = window_->accessibleDescription();
    window_->setAccessibleDescription({});
    qApp->installEventFilter(this);
  }

  QWidget* window_;
  QString description_;
};

}  // namespace

void keep_description_from_repeating(QWidget* window) { new QuietDescription(window); }

void name_application_for_assistive_technology(std::string_view name) {
  install_accessible_interfaces();
  application_name() = qstr(name);
}

void read_as_push_button(QAbstractButton* button) {
  install_accessible_interfaces();
  button->setProperty(kReadAsPushButton, true);
}

void tell_assistive_technology(QAccessibleEvent& event) {
  if (g_sink != nullptr)
    g_sink(&event);
  else
    QAccessible::updateAccessibility(&event);
}

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Shows `text` on the next of `window`'s notifications. A screen reader asks
// a notification its name once it comes to the event: a sentence that
// followed at once would take the name of one not yet read. Sentences take
// turns among a few notifications.
void show_notice(QWidget* window, const QString& text) {
  QList<QWidget*> notices =
      window->findChildren<QWidget*>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly);
  const int turn = window->property(kNoticeTurn).toInt();
  if (notices.size() <= turn) {
    auto* notice = new QWidget(window);
    notice->setObjectName(QLatin1String(kNotice));
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setGeometry(0, 0, 0, 0);
    notices.push_back(notice);
  }
  QWidget* notice = notices.at(turn);
  window->setProperty(kNoticeTurn, (turn + 1) % kNotices);
  // Hidden, named, shown again: each sentence appears anew.
  notice->hide();
  notice->setAccessibleName(text);
  notice->show();
}

// Whether a sentence for the window must wait: no window of the program is
// active (a dialog closing, its window not yet active again), or a dialog
// stands over it. A screen reader drops a notification that comes among the
// many events of a window coming back; a modal dialog's own sentences are
// said at once.
bool must_wait(const QWidget* window) {
  const QWidget* modal = QApplication::activeModalWidget();
  return QApplication::activeWindow() == nullptr || (modal != nullptr && modal != window);
}

// Sentences that must wait, shown once a window is active and has told
// where its focus is.
class PendingNotices final : public QObject {
 public:
  void add(QWidget* window, const QString& text) {
    if (sentences_.empty()) qApp->installEventFilter(this);
    sentences_.emplace_back(window, text);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The window's focus is told by calls queued as it comes back: the
    // sentences come after them, the last of that burst of events.
    if (event->type() == QEvent::WindowActivate)
      QMetaObject::invokeMethod(
          this, [this] { QMetaObject::invokeMethod(this, &PendingNotices::show_all, Qt::QueuedConnection); },
          Qt::QueuedConnection);
    return false;
  }

 private:
  void show_all() {
    std::vector<std::pair<QPointer<QWidget>, QString>> waiting;
    for (auto& [window, text] : std::exchange(sentences_, {})) {
      if (window == nullptr) continue;
      if (must_wait(window))
        waiting.emplace_back(window, text);
      else
        show_notice(window, text);
    }
    sentences_ = std::move(waiting);
    if (sentences_.empty()) qApp->removeEventFilter(this);
  }
  std::vector<std::pair<QPointer<QWidget>, QString>> sentences_;
};
#endif

}  // namespace

void announce_to_assistive_technology(QWidget* window, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QWidget* focus = window->focusWidget();
  QAccessibleAnnouncementEvent event(focus != nullptr ? focus : window, text);
  tell_assistive_technology(event);
#else
  install_accessible_interfaces();
  static PendingNotices pending;
  if (must_wait(window))
    pending.add(window, text);
  else
    show_notice(window, text);
#endif
}

void tell_choices(QComboBox* box) {
  install_accessible_interfaces();  // the box reads its choice (accessible_combo_box.h)
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
    if (box->hasFocus()) announce_to_assistive_technology(box->window(), box->currentText());
  });
}

namespace {

// Tells a view's current row again once the view has told its own focus.
class CurrentRowTeller final : public QObject {
 public:
  explicit CurrentRowTeller(QAbstractItemView* view) : QObject(view), view_(view) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      QMetaObject::invokeMethod(this, &CurrentRowTeller::tell, Qt::QueuedConnection);
    return false;
  }

 private:
  void tell() {
    QAbstractItemModel* model = view_->model();
    if (!view_->hasFocus() || model == nullptr || model->rowCount(view_->rootIndex()) == 0) return;
    if (!view_->currentIndex().isValid()) view_->setCurrentIndex(model->index(0, 0, view_->rootIndex()));
    // Made current again, the row is told by the view itself, as the keys'
    // moves are: a screen reader follows them from there. The selection and
    // what the view's owner hears of its current row stay as they were.
    const QModelIndex row = view_->currentIndex();
    const QSignalBlocker quiet(view_);
    view_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    view_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
  }

  QAbstractItemView* view_;
};

}  // namespace

void tell_current_row_on_focus(QAbstractItemView* view) { new CurrentRowTeller(view); }

AccessibleEventSink install_accessible_event_sink(AccessibleEventSink sink) {
  const AccessibleEventSink was = g_sink;
  g_sink = sink;
  return was;
}

}  // namespace amp
