#include "platform/owned_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace amp {
namespace {

void write_owner(QWidget* window) {
  // Other platforms (the tests' offscreen one among them) may offer the
  // interface without an X server behind it.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr || owner == nullptr || !window->isVisible()) return;
  const auto owner_id = static_cast<xcb_window_t>(owner->winId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner_id);
  xcb_flush(x11->connection());
}

class OwnerWriter final : public QObject {
 public:
  explicit OwnerWriter(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes before the window is mapped: the owner is written once it is.
    if (event->type() == QEvent::Show) {
      QPointer<QWidget> window = static_cast<QWidget*>(watched);
      QMetaObject::invokeMethod(
          this,
          [window] {
            if (window) write_owner(window);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

void keep_above_owner(QWidget* window) { new OwnerWriter(window); }

}  // namespace amp
