// Qt's private functions the fence relies on, declared once: Qt's public
// headers do not declare them, and Qt promises nothing about them from one
// version to the next. Each is listed in README.md with the canary that
// fails when Qt stops exporting or honouring it.
#pragma once

#include <QtCore/qeventloop.h>
#include <QtGui/qtguiglobal.h>
#include <QtGlobal>

class QObject;
class QString;

QT_BEGIN_NAMESPACE

// Tries a key's shortcuts as Qt does for a key from the platform: the
// object `o` (the focused one) may claim the key first (a ShortcutOverride
// event it accepts), else a matching shortcut takes it. True when a
// shortcut took it. Exported by QtGui for Qt Test (declared in
// qtestkeyboard.h), and used by Qt Quick the same way; Qt 6.4.2 checked.
// Used by linux/at_spi_key_forwarding.cpp for the keys it delivers late.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep,
                                               ushort count);

// The one member of Qt's platform interface (qpa/qwindowsysteminterface.h,
// not installed with Qt's public headers) the fence calls: delivers every
// event the platform plugin has queued for the window system (keys it has
// decided on, among them) at once, on the GUI thread. Exported by QtGui as
// private API; Qt 6.4.2 checked. Used by linux/ibus_key_order.cpp, so that
// keys decided earlier land before text an input method committed later.
// Nothing in the program includes Qt's own declaration of this class.
class Q_GUI_EXPORT QWindowSystemInterface {
 public:
  static bool sendWindowSystemEvents(QEventLoop::ProcessEventsFlags flags);
};

QT_END_NAMESPACE
