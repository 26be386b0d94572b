// The window's keys handed to the screen reader, one answer per key: see
// at_spi_key_forwarding.cpp for the fault of Qt's own forwarding that this
// replaces. Declared here so that a test can drive it on a bus of its own;
// the window starts it through workarounds.h (ForwardKeysToScreenReader).
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>

class QEvent;
class QKeyEvent;

namespace tovrin::ui::qt_workarounds {

class AtSpiKeyForwarding : public QObject {
 public:
  // How long a key waits for the screen reader's answer before it is
  // delivered anyway. An idle Orca answers within a few milliseconds, so
  // the bound costs nothing there. A busy one answers only after the events
  // queued before the key: in the screen-reader test on a loaded machine
  // the questions took a median 17 ms to reach Orca, but one in ten more
  // than 570 ms and the slowest 890 ms (Qt's 100 ms would have delivered all
  // of those before Orca could claim them). A key delivered before its
  // answer lets Orca's own commands (Orca+T) type into the box, so the bound
  // clears that with room to spare, and still bounds the wait for a screen
  // reader that answers late or never.
  static constexpr std::chrono::milliseconds kAnswerBound{1500};

  // Asks the registry on `accessibility_bus` about each key.
  explicit AtSpiKeyForwarding(const QDBusConnection& accessibility_bus,
                              std::chrono::milliseconds answer_bound = kAnswerBound,
                              QObject* parent = nullptr);
  ~AtSpiKeyForwarding() override;

  // Makes this the application's first event filter, ahead of Qt's own
  // forwarding. Qt asks the latest installed filter first, and Qt's bridge
  // installs its filter again whenever the screen reader's listeners
  // change, so this is called again then.
  void StepInFront();

  // Keys asked about and not yet delivered or dropped.
  int KeysWaiting() const { return static_cast<int>(keys_.size()); }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  enum class Fate { kWaiting, kDeliver, kDrop };
  struct Key {
    std::uint64_t serial;
    QPointer<QObject> target;
    std::unique_ptr<QKeyEvent> copy;
    Fate fate = Fate::kWaiting;
  };

  void Settle(std::uint64_t serial, Fate fate);
  void DeliverSettled();
  static void Deliver(QObject* target, QKeyEvent& key);

  QDBusConnection bus_;
  std::chrono::milliseconds answer_bound_;
  std::uint64_t next_serial_ = 0;
  std::deque<Key> keys_;  // in the order they were typed
};

}  // namespace tovrin::ui::qt_workarounds
