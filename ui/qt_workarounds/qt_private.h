// Qt's private functions the fence relies on, declared once: Qt's public
// headers do not declare them, and Qt promises nothing about them from one
// version to the next. Each is listed in README.md with the canary that
// fails when Qt stops exporting or honouring it.
#pragma once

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

QT_END_NAMESPACE
