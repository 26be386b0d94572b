// WORKAROUND for Qt 6.4 (checked on 6.4.2) with IBus on X11: Qt's IBus
// input context by default asks the daemon about each key and goes on
// without waiting for the answer. A key whose answer has already come back
// when Qt looks is typed at once; one whose answer came a moment earlier
// waits in the event queue until the loop comes round. On a busy machine a
// fast typist's later key thus overtakes earlier ones: "30.57" typed,
// "730.5" in the box, and since every character is a digit nothing is
// marked. Reproduction:
//     QT_IM_MODULE=ibus, any engine; QLineEdit edit; edit.show();
//     // both cores busy; xdotool key --delay 0 5 0 8 1 period 9 2 7 3 ...
//     // now and then two digits are swapped in the box
//
// The mend has two halves.
//  1. Before the QApplication is made, IBUS_ENABLE_SYNC_MODE=1, Qt's own
//     switch (read once, when its input context starts) to wait for the
//     daemon's answer to each key before it looks at the next. Keys then
//     come in the order typed. A user's own setting of the variable, either
//     way, is left alone.
//  2. Waiting alone is not enough. A key the engine lets through waits in
//     Qt's queue for the window system, while the text an engine commits
//     (Enter ending a composition) comes as a D-Bus signal just before the
//     answer to the key, reaches this thread as a queued call, and goes
//     into the box directly when delivered. Delivered when the event loop
//     comes round, it lands after keys the X server sent later ("30san"
//     then 7 gave "307san" on a busy machine); delivered before the keys
//     still in the window system's queue, it lands before earlier ones
//     ("san307"). So before Qt looks at each key from the X server, this
//     delivers the window system's queue, then the queued calls.
// With sync mode alone, or with async mode and the queued calls alone,
// form1_input_method_tests fails on a busy machine. Sync mode stays even
// though the deliveries do most of the work: asking without waiting leaves
// an earlier answer that comes in after the deliveries and before Qt looks
// at the new key's own answer free to land after it.
//
// Upstream: IBus's reports of fast keys reordered by asynchronous handling,
// ibus/ibus issues 2486 ("Keyboard input gets jumbled when typing fast")
// and 1713; no Qt report found of the plugin's order (searched on
// 2026-12-14 for "ibus key events out of order fast typing" and
// "filterEvent reply.isFinished"). The newest qtbase source read
// (src/plugins/platforminputcontexts/ibus/qibusplatforminputcontext.cpp)
// still types a key whose answer is in at once.
//
// When it can go: qt_ibus_key_order_canary's row "asking without waiting,
// Qt's default, types in answer order" fails once Qt keeps keys in the
// order typed by itself (its IBUS_ENABLE_SYNC_MODE=1 row fails if Qt stops
// honouring the switch this relies on). Then delete this file and make
// both functions do nothing in this room (as windows/none.cpp's do);
// form1_input_method_tests' fast rows and its Enter rows stay and must
// pass. X11 only: on Wayland an input method normally speaks to the
// compositor, not to Qt.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

#include "ui/qt_workarounds/qt_private.h"
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui::qt_workarounds {
namespace {

class AnswersBeforeTheNextKey : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message,
                         qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") return false;
    const auto kind =
        static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f;
    if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
      // First the keys already decided on, which wait in Qt's queue for
      // the window system, then what has come from the daemon since (D-Bus
      // signals and replies reach this thread as queued calls).
      QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    return false;
  }
};

}  // namespace

void AskInputMethodInTurn() {
  if (!qEnvironmentVariableIsSet("IBUS_ENABLE_SYNC_MODE"))
    qputenv("IBUS_ENABLE_SYNC_MODE", "1");
}

void KeepInputMethodKeysInOrder() {
  static AnswersBeforeTheNextKey filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace tovrin::ui::qt_workarounds
