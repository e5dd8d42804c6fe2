/*
 * Ties a top-level window to its owner and works out what surrounds it when it opens. An event
 * filter reacts to each show: it sets the transient parent at once and queues the X11 property
 * write for after the mapping. A second filter turns a plain Esc into a close. The opening room is
 * measured afresh on every call from the screen, the window frames and the owner's visible
 * controls. Both filters are children of the window they watch, so nobody else has to delete them.
 */
#include "platform/owned_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "platform/control_names.h"
#include "platform/qt_string.h"

namespace amp {
namespace {

void write_owner(QWidget* window) {
  // Other platforms (the tests' offscreen one among them) may offer the
  // interface without an X server behind it.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const QWindow* handle = window->windowHandle();
  // By the time the queued call runs the window may be hidden again, so its state is checked anew
  // here.
  if (x11 == nullptr || x11->connection() == nullptr || handle == nullptr || !window->isVisible()) return;
  const QWindow* owner = handle->transientParent();
  if (owner == nullptr || owner->handle() == nullptr) return;
  const auto owner_id = static_cast<xcb_window_t>(owner->winId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(handle->winId()),
                      XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner_id);
  // xcb only buffers the request; without the flush it could wait there until something else is
  // sent.
  xcb_flush(x11->connection());
}

class OwnerKeeper final : public QObject {
 public:
  OwnerKeeper(QWidget* window, QWidget* owner) : QObject(window), owner_(owner) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes once the window's QWindow exists and before it is
    // mapped, which on X11 takes the owner away again: it is written once the
    // window is mapped.
    if (event->type() != QEvent::Show || owner_ == nullptr) return false;
    QPointer<QWidget> window = static_cast<QWidget*>(watched);
    // The owner may be a child widget, and only its top-level window is sure to have the QWindow
    // needed here.
    QWindow* owner = owner_->window()->windowHandle();
    if (window->windowHandle() == nullptr || owner == nullptr) return false;
    window->windowHandle()->setTransientParent(owner);
    QMetaObject::invokeMethod(
        this,
        [window] {
          if (window) write_owner(window);
        },
        Qt::QueuedConnection);
    // The show event is only observed, so the window still handles it.
    return false;
  }

 private:
  QPointer<QWidget> owner_;
};

FrameMargins margins_of(const QWidget* window) {
  // QRect's right and bottom are the last pixel inside, for both rectangles alike, so the
  // differences are exact margins: a frame from x = 100 around a client from x = 104 gives 4 on
  // the left.
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

FrameMargins expected_frame(const QWidget* window, const QWidget* owner) {
  const FrameMargins own = margins_of(window);
  if (own.top > 0) return own;
  FrameMargins guess = owner != nullptr ? margins_of(owner) : FrameMargins{};
  if (guess.top <= 0) guess.top = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  // Added on all four sides of the guess: an owner with a top margin of 30 and no side borders
  // gives 4, 34, 4, 4.
  constexpr int kBorder = 4;
  return {guess.left + kBorder, guess.top + kBorder, guess.right + kBorder, guess.bottom + kBorder};
}

// The owner's control of that name, while it is in sight.
const QWidget* shown_control(const QWidget* owner, const char* name) {
  if (owner == nullptr || !owner->isVisible() || owner->isMinimized()) return nullptr;
  const auto* control = owner->findChild<QWidget*>(qstr(name));
  return control != nullptr && control->isVisible() ? control : nullptr;
}

// Each mark is set on its own, in global coordinates; a control that is out of sight leaves its
// mark at the default.
MainWindowMarks marks_of(const QWidget* owner) {
  MainWindowMarks marks;
  if (const QWidget* bar = shown_control(owner, control_names::kMainToolBar))
    marks.tool_bar_bottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
  if (const QWidget* panel = shown_control(owner, control_names::kSideTab))
    marks.settings_left = panel->mapToGlobal(QPoint(0, 0)).x();
  return marks;
}

// A key that no control of the window took comes to the window itself.
class EscapeCloser final : public QObject {
 public:
  explicit EscapeCloser(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Esc with a modifier held, such as Shift, passes through.
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    // The window's own close event still runs and may refuse; the key counts as handled either
    // way.
    window_->close();
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

void close_on_escape(QWidget* window) { new EscapeCloser(window); }

OpeningRoom opening_room(const QWidget* window, const QWidget* owner) {
  const QRect free = window->screen()->availableGeometry();
  return {{free.x(), free.y(), free.width(), free.height()}, expected_frame(window, owner), marks_of(owner)};
}

void keep_above_owner(QWidget* window, QWidget* owner) {
  if (owner != nullptr) new OwnerKeeper(window, owner);
}

}  // namespace amp
