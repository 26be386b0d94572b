// WORKAROUND for Qt 6.4 (checked on 6.4.2) with IBus: Qt's IBus input
// context asks the daemon about each key and goes on without waiting for the
// answer. A key whose answer has already come back when Qt looks is typed at
// once; one whose answer came a moment earlier waits in the event queue
// until the loop comes round. On a busy machine a fast typist's later key
// thus overtakes earlier ones: "30.57" typed, "730.5" in the box, and since
// every character is a digit nothing is marked. Reproduction:
//     QT_IM_MODULE=ibus, any engine; QLineEdit edit; edit.show();
//     // both cores busy; xdotool key --delay 0 5 0 8 1 period 9 2 7 3 ...
//     // now and then two digits are swapped in the box
// The daemon answers the keys, and sends the text an engine commits, in
// the order typed, and Qt queues what has arrived in that order. So before
// Qt looks at each key from the X server, this hands on what is queued
// from the daemon: every earlier key's answer (and so the key, if the
// engine let it through) and every committed text is dealt with first.
// What it leaves: an earlier answer that comes in after this has run and
// before Qt looks at the new key's own answer, a window of the few
// microseconds between them unless the thread is put off the processor
// there; Qt's plugin gives no way to close it from outside.
//
// Not Qt's IBUS_ENABLE_SYNC_MODE=1, which makes Qt wait for each answer:
// in 6.4.2 the text an engine commits while Qt waits is then held until
// later traffic on the bus, so the key after Enter lands before the
// composition Enter committed ("30san" then 7 gives "307san", every time on
// a busy machine). A user's own setting of that variable is left alone.
//
// Upstream: IBus's reports of fast keys reordered by asynchronous handling,
// ibus/ibus issues 2486 ("Keyboard input gets jumbled when typing fast")
// and 1713; no Qt report found of the plugin's order (searched on
// 2026-12-14 for "ibus key events out of order fast typing" and
// "filterEvent reply.isFinished"). The newest qtbase source read
// (src/plugins/platforminputcontexts/ibus/qibusplatforminputcontext.cpp)
// still types a key whose answer is in at once.
//
// When it can go: qt_ibus_key_order_canary fails on
// asynchronousModeStillTypesInAnswerOrder once Qt types keys in the order
// typed by itself. Then delete this file and make
// KeepInputMethodKeysInOrder do nothing in this room (as windows/none.cpp's
// does); form1_input_method_tests' fast rows stay and must pass. X11 only:
// on Wayland an input method normally speaks to the compositor, not to Qt.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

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
    // D-Bus replies and signals reach this thread as queued calls.
    if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE)
      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return false;
  }
};

}  // namespace

void KeepInputMethodKeysInOrder() {
  static AnswersBeforeTheNextKey filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace tovrin::ui::qt_workarounds
