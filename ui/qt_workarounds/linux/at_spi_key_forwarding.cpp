// WORKAROUND for Qt 6.4 (6.4.2 checked), unchanged in the newest qtbase
// source read (a development commit after 6.4,
// src/gui/accessible/linux/qspiapplicationadaptor.cpp); X11 and Wayland,
// wherever Qt's AT-SPI bridge runs. With a screen reader listening, Qt's bridge
// (QSpiApplicationAdaptor, qspiapplicationadaptor.cpp) takes every key the
// platform delivers, asks the accessibility registry whether the screen
// reader claims it (DeviceEventController.NotifyListenersSync), and holds
// the key in one queue until an answer comes. But:
// - it waits 100 ms for each answer; on a timeout it delivers every key
//   waiting, at once;
// - it matches each answer to whichever key heads its queue, not to the key
//   the answer was for;
// - an answer of "consumed" deletes whatever key it is matched to.
// So once one answer is late, the answers that follow land on the wrong
// keys, and a late "no" or a "consumed" for a key already delivered throws
// away a later one: on a busy machine the "9" of "1e39" never reaches the
// box, while Orca has already echoed it. Qt's log then reads "keyEventError
// ... NoReply" and "notifyKeyboardListenerCallback with no queued key".
// Reproduction: a registry that answers a key's question after 100 ms, or
// two questions in the opposite order (qt_key_forwarding_canary has one:
// the second key claimed, the first not, and Qt types the second); type
// "1e39" with a screen reader's listener registered.
//
// Upstream: no report found (searched on 2026-12-13 for
// "QSpiApplicationAdaptor key events NotifyListenersSync timeout" and
// "notifyKeyboardListenerCallback with no queued key" in stored copies of
// public bug threads and pages).
//
// What this does instead: it stands in front of Qt's filter (Qt asks the
// application's filters latest installed first) and asks the registry
// itself, once per key, on its own connection to the accessibility bus. Each
// answer belongs to its own call. Keys reach the window in the order they
// were typed, each once it and every earlier key are settled: claimed in
// time, dropped; answered "no", or not within kAnswerBound, delivered (an
// answer after that is discarded with its call, never applied to another
// key). The original key goes no further, so Qt's forwarding never sees it;
// the copies are posted, not spontaneous, and Qt's filter lets those pass,
// as it does its own.
//
// When it can go: when qt_key_forwarding_canary fails on
// spiForwardingStillMisdeliversAnswers (Qt's own forwarding then matches
// each answer to its key), and Qt delivers a late key in its turn.
//
// Qt's private qt_sendShortcutOverrideEvent (qt_private.h) tries a late
// key's shortcuts; qt_workaround_canaries checks that Qt still honours it.
//
// TOVRIN_QT_KEY_FORWARDING=1 leaves Qt's own forwarding in charge; it exists
// for bench/screen_reader_keys.sh alone, which measures both, and is read in
// one place (QtOwnForwardingForTheBenchmark, below).
#include "ui/qt_workarounds/linux/at_spi_key_forwarding.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "ui/qt_workarounds/qt_private.h"
#include "ui/qt_workarounds/workarounds.h"

namespace tovrin::ui::qt_workarounds {
namespace {

// AT-SPI's names (atspi-constants.h).
constexpr char kRegistry[] = "org.a11y.atspi.Registry";
constexpr char kRegistryPath[] = "/org/a11y/atspi/registry";
constexpr char kControllerPath[] = "/org/a11y/atspi/registry/deviceeventcontroller";
constexpr char kControllerInterface[] = "org.a11y.atspi.DeviceEventController";
enum : unsigned { kPressed = 0, kReleased = 1 };
enum : int { kShift = 0, kShiftLock = 1, kControl = 2, kAlt = 3, kMeta = 4 };
// X's lock modifier in a key's native modifiers.
constexpr quint32 kXLockMask = 1u << 1;

// A key this forwarding delivers: its filter knows it by its type and lets
// it through.
class ForwardedKey : public QKeyEvent {
 public:
  explicit ForwardedKey(const QKeyEvent& key)
      : QKeyEvent(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                  key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                  key.isAutoRepeat(), static_cast<quint16>(key.count()), key.device()) {
    setTimestamp(key.timestamp());
  }
};

// The key's name as the registry's listeners expect it: X's keysym names
// for the keys that type no text, else the text typed. The same names Qt's
// own forwarding sends, so Orca reads a key the same either way.
QString KeyName(const QKeyEvent& key) {
  const bool keypad = key.modifiers() & Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backtab: return QStringLiteral("Backtab");
    case Qt::Key_Control: return QStringLiteral("Control_L");
    case Qt::Key_Left: return keypad ? QStringLiteral("KP_Left") : QStringLiteral("Left");
    case Qt::Key_Right: return keypad ? QStringLiteral("KP_Right") : QStringLiteral("Right");
    case Qt::Key_Up: return keypad ? QStringLiteral("KP_Up") : QStringLiteral("Up");
    case Qt::Key_Down: return keypad ? QStringLiteral("KP_Down") : QStringLiteral("Down");
    case Qt::Key_Enter:
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Backspace: return QStringLiteral("BackSpace");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_PageUp: return keypad ? QStringLiteral("KP_Page_Up") : QStringLiteral("Page_Up");
    case Qt::Key_PageDown:
      return keypad ? QStringLiteral("KP_Page_Down") : QStringLiteral("Page_Down");
    case Qt::Key_Home: return keypad ? QStringLiteral("KP_Home") : QStringLiteral("Home");
    case Qt::Key_End: return keypad ? QStringLiteral("KP_End") : QStringLiteral("End");
    case Qt::Key_Clear:
      if (keypad) return QStringLiteral("KP_Begin");
      break;
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_CapsLock: return QStringLiteral("Caps_Lock");
    case Qt::Key_NumLock: return QStringLiteral("Num_Lock");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    default: break;
  }
  return key.text();
}

// A modifier counts for the key it modifies, not for itself.
int AtSpiModifiers(const QKeyEvent& key) {
  int bits = 0;
  const Qt::KeyboardModifiers held = key.modifiers();
  if ((held & Qt::ShiftModifier) && key.key() != Qt::Key_Shift) bits |= 1 << kShift;
  if (key.nativeModifiers() & kXLockMask) bits |= 1 << kShiftLock;
  if ((held & Qt::ControlModifier) && key.key() != Qt::Key_Control) bits |= 1 << kControl;
  if ((held & Qt::AltModifier) && key.key() != Qt::Key_Alt) bits |= 1 << kAlt;
  if ((held & Qt::MetaModifier) && key.key() != Qt::Key_Meta) bits |= 1 << kMeta;
  return bits;
}

// The question for the registry: AT-SPI's device event, "(uiiiisb)".
QDBusMessage Question(const QKeyEvent& key) {
  QDBusMessage message = QDBusMessage::createMethodCall(
      QLatin1String(kRegistry), QLatin1String(kControllerPath),
      QLatin1String(kControllerInterface), QStringLiteral("NotifyListenersSync"));
  const QString name = KeyName(key);
  QDBusArgument event;
  event.beginStructure();
  event << (key.type() == QEvent::KeyPress ? unsigned{kPressed} : unsigned{kReleased})
        << static_cast<int>(key.nativeVirtualKey()) << static_cast<int>(key.nativeScanCode())
        << AtSpiModifiers(key)
        << static_cast<int>(QDateTime::currentMSecsSinceEpoch())  // as Qt's, truncated
        << name << !name.isEmpty();
  event.endStructure();
  message << QVariant::fromValue(event);
  return message;
}

}  // namespace

AtSpiKeyForwarding::AtSpiKeyForwarding(const QDBusConnection& accessibility_bus,
                                       std::chrono::milliseconds answer_bound, QObject* parent)
    : QObject(parent), bus_(accessibility_bus), answer_bound_(answer_bound) {}

AtSpiKeyForwarding::~AtSpiKeyForwarding() {
  if (QCoreApplication::instance() != nullptr) qApp->removeEventFilter(this);
}

void AtSpiKeyForwarding::StepInFront() {
  // Installing again moves a filter to the front.
  qApp->installEventFilter(this);
}

bool AtSpiKeyForwarding::eventFilter(QObject* target, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && event->spontaneous() && bus_.isConnected()) {
    // Qt tries a key's shortcuts before the key reaches any filter. Taken
    // over here, the key comes on as a plain key press, waits its turn with
    // the keys typed before it, and tries its shortcuts then (Deliver): so
    // Alt+C calculates with every digit typed before it in its box, and a
    // chord the screen reader claims runs no shortcut at all.
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  if (!event->spontaneous()) {
    // A key posted by anyone but this forwarding, reaching this filter,
    // is most likely one Qt's forwarding held: Qt's bridge installed its
    // filter again (when the screen reader's listeners changed) and stands
    // in front. Step back in front for the next key.
    if (dynamic_cast<ForwardedKey*>(event) == nullptr) StepInFront();
    return false;
  }
  if (!bus_.isConnected()) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);

  const std::uint64_t serial = next_serial_++;
  QDBusPendingCall call =
      bus_.asyncCall(Question(key), static_cast<int>(answer_bound_.count()));
  keys_.push_back(Key{serial, QPointer<QObject>(target), std::make_unique<ForwardedKey>(key)});
  auto* watcher = new QDBusPendingCallWatcher(call, this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, serial](QDBusPendingCallWatcher* answered) {
            answered->deleteLater();
            // An error is no answer in time (or no registry): deliver. A
            // reply after the bound never comes here; Qt discards it with
            // its call.
            const QDBusPendingReply<bool> reply = *answered;
            Settle(serial, !reply.isError() && reply.value() ? Fate::kDrop : Fate::kDeliver);
          });
  return true;  // the copy goes on once settled; Qt's filter never sees this one
}

void AtSpiKeyForwarding::Settle(std::uint64_t serial, Fate fate) {
  auto key = std::find_if(keys_.begin(), keys_.end(),
                          [serial](const Key& k) { return k.serial == serial; });
  if (key == keys_.end()) return;
  key->fate = fate;
  DeliverSettled();
}

void AtSpiKeyForwarding::DeliverSettled() {
  // Taken off the queue before it is delivered: a key may open a modal box,
  // whose event loop settles and delivers the keys after it meanwhile.
  while (!keys_.empty() && keys_.front().fate != Fate::kWaiting) {
    Key key = std::move(keys_.front());
    keys_.pop_front();
    if (key.fate == Fate::kDeliver && key.target) Deliver(key.target.data(), *key.copy);
  }
}

void AtSpiKeyForwarding::Deliver(QObject* target, QKeyEvent& key) {
  // A press first tries its shortcuts, as Qt does for a key from the
  // platform: the focused control may claim the key (ShortcutOverride),
  // else a matching shortcut takes it. Sent, not posted, so that a shortcut
  // never overtakes a key delivered before it.
  if (key.type() == QEvent::KeyPress) {
    QObject* focus = QGuiApplication::focusObject();
    if (qt_sendShortcutOverrideEvent(focus != nullptr ? focus : target, key.timestamp(),
                                     key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                                     static_cast<ushort>(key.count())))
      return;
  }
  QCoreApplication::sendEvent(target, &key);
}

namespace forwarding_detail {

// Starts the forwarding when the accessibility bridge comes on, and keeps
// it in front of Qt's filter.
class ForwardingStarter : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  explicit ForwardingStarter(QObject* parent) : QObject(parent) {}
  ~ForwardingStarter() override { QAccessible::removeActivationObserver(this); }

  void accessibilityActiveChanged(bool active) override {
    // Qt's bridge installs its own filter just after telling its
    // observers, so this waits for the event loop's next turn.
    if (active) QTimer::singleShot(0, this, [this] { Start(); });
  }

  void Start() {
    if (forwarding_ == nullptr) {
      const QString address = AccessibilityBusAddress();
      if (address.isEmpty()) return;
      QDBusConnection bus =
          QDBusConnection::connectToBus(address, QStringLiteral("tovrin-key-forwarding"));
      if (!bus.isConnected()) return;
      forwarding_ = new AtSpiKeyForwarding(bus, AtSpiKeyForwarding::kAnswerBound, this);
      // Qt's bridge installs its filter again when listeners come or go;
      // step back in front once it has.
      for (const char* change : {"EventListenerRegistered", "EventListenerDeregistered"})
        bus.connect(QLatin1String(kRegistry), QLatin1String(kRegistryPath),
                    QLatin1String(kRegistry), QLatin1String(change), this,
                    SLOT(ListenersChanged()));
    }
    forwarding_->StepInFront();
  }

 private slots:
  // Qt's bridge answers the same signal on its own connection, and which
  // of the two comes first is not known: step in front now and once more
  // after the events already queued. Should Qt still get ahead, the
  // forwarding notices at the next key (eventFilter) and steps back.
  void ListenersChanged() {
    forwarding_->StepInFront();
    QTimer::singleShot(0, this, [this] { forwarding_->StepInFront(); });
  }

 private:
  static QString AccessibilityBusAddress() {
    const QString from_environment = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!from_environment.isEmpty()) return from_environment;
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return {};
    return answer.arguments().constFirst().toString();
  }

  AtSpiKeyForwarding* forwarding_ = nullptr;
};

}  // namespace forwarding_detail

namespace {

// The benchmark's switch, and the only one the program reads: with
// TOVRIN_QT_KEY_FORWARDING=1, bench/screen_reader_keys.sh measures Qt's own
// forwarding in the same program, beside this one. Nothing else sets it.
bool QtOwnForwardingForTheBenchmark() {
  return qEnvironmentVariable("TOVRIN_QT_KEY_FORWARDING") == QLatin1String("1");
}

}  // namespace

void ForwardKeysToScreenReader() {
  if (QtOwnForwardingForTheBenchmark()) return;
  auto* starter = new forwarding_detail::ForwardingStarter(qApp);
  QAccessible::installActivationObserver(starter);
  if (QAccessible::isActive()) starter->accessibilityActiveChanged(true);
}

}  // namespace tovrin::ui::qt_workarounds

#include "at_spi_key_forwarding.moc"
