// The keys a screen reader hears first (ui/qt_workarounds/linux/
// at_spi_key_forwarding.*), driven against a stub accessibility registry on
// the test's private session bus (dbus-run-session): the registry holds
// every question until the test answers it, in the order and with the
// answer each row asks for, or never. What matters is what reaches the box
// (every key not claimed, exactly once, in the order it was typed), what a
// screen reader reads of each key (its name, X's key code, the modifiers
// held with it), and how long a key waits for a registry that never answers.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <algorithm>
#include <memory>

#include "driver_x_keys.h"
#include "form1_driver.h"
#include "ui/qt_workarounds/linux/at_spi_key_forwarding.h"

using tovrin::ui::qt_workarounds::AtSpiKeyForwarding;

namespace {

// Long enough that a question answered "in time" is answered in time on a
// machine loaded by other tests; the rows that leave a question unanswered
// wait this long for it.
constexpr std::chrono::milliseconds kTestBound{5000};
constexpr int kWaitMs = 30000;

struct Question {
  QDBusMessage call;
  unsigned type = 0;  // 0 pressed, 1 released
  int hardware_code = 0;
  int modifiers = 0;  // AT-SPI's bits: 1 Shift, 4 Control, 8 Alt
  QString text;
  bool is_text = false;
};

// AT-SPI's modifier bits (atspi-constants.h, ATSPI_MODIFIER_*).
constexpr int kShiftBit = 1 << 0;

// AT-SPI's registry as far as key events go: DeviceEventController's
// NotifyListenersSync, each call kept for the test to answer.
class StubRegistry : public QDBusVirtualObject {
 public:
  explicit StubRegistry(const QDBusConnection& bus) : bus_(bus) {}

  QList<Question> questions;
  QString signature;  // of the last question

  QString introspect(const QString& /*path*/) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& /*c*/) override {
    if (message.member() != QLatin1String("NotifyListenersSync")) return false;
    signature = message.signature();
    Question question;
    question.call = message;
    const auto event = message.arguments().value(0).value<QDBusArgument>();
    int id = 0, timestamp = 0;
    event.beginStructure();
    event >> question.type >> id >> question.hardware_code >> question.modifiers >>
        timestamp >> question.text >> question.is_text;
    event.endStructure();
    questions.append(question);
    return true;  // answered later, by Answer
  }

  void Answer(int index, bool consumed) {
    bus_.send(questions.at(index).call.createReply(QVariant(consumed)));
  }

 private:
  QDBusConnection bus_;
};

// How the registry answers a row's questions.
enum class Order { kTyped, kReversed, kReleasesFirst };

}  // namespace

class AtSpiKeyForwardingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "no session bus: run under dbus-run-session");
    registry_ = std::make_unique<StubRegistry>(bus);
    QVERIFY(bus.registerService(QStringLiteral("org.a11y.atspi.Registry")));
    QVERIFY(bus.registerVirtualObject(
        QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"), registry_.get()));
  }

  void init() {
    registry_->questions.clear();
    // The forwarding's own connection, as it has one to the accessibility
    // bus beside Qt's.
    QDBusConnection own = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QStringLiteral("forwarding"));
    QVERIFY(own.isConnected());
    forwarding_ = std::make_unique<AtSpiKeyForwarding>(own, kTestBound);
    forwarding_->StepInFront();
    box_ = std::make_unique<QLineEdit>();
    QVERIFY(ShowAndActivate(box_.get()));
    box_->setFocus();
  }

  void cleanup() {
    box_.reset();
    forwarding_.reset();
  }

  void keysReachTheBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("claimed");     // answered "consumed" in time
    QTest::addColumn<QString>("unanswered");  // never answered in time
    QTest::addColumn<QString>("lateClaims");  // answered "consumed" after the bound
    QTest::addColumn<QString>("expected");

    const auto typed = int(Order::kTyped), reversed = int(Order::kReversed),
               releases_first = int(Order::kReleasesFirst);
    QTest::newRow("answered in order, none claimed")
        << "1e39" << typed << "" << "" << "" << "1e39";
    QTest::newRow("answered last key first") << "1e39" << reversed << "" << "" << "" << "1e39";
    QTest::newRow("releases answered before presses, last first")
        << "75.5" << releases_first << "" << "" << "" << "75.5";
    QTest::newRow("a claimed key is not delivered")
        << "12q3" << typed << "q" << "" << "" << "123";
    QTest::newRow("claims answered last key first")
        << "q45w6" << reversed << "qw" << "" << "" << "456";
    QTest::newRow("the last key never answered") << "1e39" << typed << "" << "9" << "" << "1e39";
    QTest::newRow("the first key never answered, the rest last first")
        << "1e39" << reversed << "" << "1" << "" << "1e39";
    QTest::newRow("a late 'consumed' takes nothing")
        << "1e39" << reversed << "" << "" << "9" << "1e39";
    QTest::newRow("a late 'consumed' among claims answered last first")
        << "2q0x5" << reversed << "qx" << "" << "0" << "205";
  }

  // Every question asked once, in the typed order; the box gets exactly
  // the keys not claimed in time, in order; an answer after the bound
  // changes nothing, and the next key after it arrives as it should.
  void keysReachTheBox() {
    QFETCH(QString, typed);
    QFETCH(int, order);
    QFETCH(QString, claimed);
    QFETCH(QString, unanswered);
    QFETCH(QString, lateClaims);
    QFETCH(QString, expected);

    QTest::keyClicks(box_.get(), typed);
    QTRY_COMPARE_WITH_TIMEOUT(registry_->questions.size(), 2 * typed.size(), kWaitMs);
    QCOMPARE(registry_->signature, QStringLiteral("(uiiiisb)"));
    for (int i = 0; i < registry_->questions.size(); ++i) {
      const Question& question = registry_->questions.at(i);
      QCOMPARE(question.text, QString(typed.at(i / 2)));
      QCOMPARE(question.type, unsigned(i % 2));
      QVERIFY(question.is_text);
    }
    QCOMPARE(box_->text(), QString());  // nothing before its answer

    QList<int> answered;
    for (int i = 0; i < registry_->questions.size(); ++i) {
      const QString key = registry_->questions.at(i).text;
      if (!unanswered.contains(key) && !lateClaims.contains(key)) answered << i;
    }
    if (order != int(Order::kTyped)) std::reverse(answered.begin(), answered.end());
    if (order == int(Order::kReleasesFirst))
      std::stable_sort(answered.begin(), answered.end(), [&](int a, int b) {
        return registry_->questions.at(a).type > registry_->questions.at(b).type;
      });
    for (int i : answered) registry_->Answer(i, claimed.contains(registry_->questions.at(i).text));

    QTRY_COMPARE_WITH_TIMEOUT(box_->text(), expected, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(forwarding_->KeysWaiting(), 0, kWaitMs);

    // The late answers now, then one more key, answered "no".
    for (int i = 0; i < registry_->questions.size(); ++i)
      if (lateClaims.contains(registry_->questions.at(i).text)) registry_->Answer(i, true);
    const int asked = int(registry_->questions.size());
    QTest::keyClick(box_.get(), Qt::Key_8);
    QTRY_COMPARE_WITH_TIMEOUT(registry_->questions.size(), asked + 2, kWaitMs);
    registry_->Answer(asked, false);
    registry_->Answer(asked + 1, false);
    QTRY_COMPARE_WITH_TIMEOUT(box_->text(), expected + "8", kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(forwarding_->KeysWaiting(), 0, kWaitMs);
    QCOMPARE(box_->text(), expected + "8");
  }

  // What a screen reader reads of each key, typed on the X server as a
  // person types it: X's name for a key that types no text (Orca binds and
  // speaks keys by those names), X's key code, and the modifiers held with
  // the key, a modifier's own key never counting as holding it.
  void keysAsAScreenReaderReadsThem_data() {
    QTest::addColumn<QByteArray>("chord");
    // One entry per question, "pressed|released name code modifiers", in
    // the order X delivers the keys (xdotool lets go of a chord's keys in
    // the order it pressed them: Shift first).
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("typed");  // what the box has once answered "no"
    const auto both = [](const QString& key) {
      return QStringList{"pressed " + key, "released " + key};
    };
    const QString shift = QString::number(kShiftBit);
    QTest::newRow("Shift alone") << QByteArray("shift") << both(" 50 0") << "";
    QTest::newRow("Shift with a letter")
        << QByteArray("shift+a")
        << QStringList{"pressed  50 0", "pressed A 38 " + shift, "released  50 0",
                       "released a 38 0"}
        << "A";
    QTest::newRow("a letter") << QByteArray("a") << both("a 38 0") << "a";
    QTest::newRow("BackSpace") << QByteArray("BackSpace") << both("BackSpace 22 0") << "";
    QTest::newRow("Delete") << QByteArray("Delete") << both("Delete 119 0") << "";
    QTest::newRow("Return") << QByteArray("Return") << both("Return 36 0") << "";
    QTest::newRow("space") << QByteArray("space") << both("space 65 0") << " ";
    QTest::newRow("Home") << QByteArray("Home") << both("Home 110 0") << "";
    QTest::newRow("Shift with Left")
        << QByteArray("shift+Left")
        << QStringList{"pressed  50 0", "pressed Left 113 " + shift, "released  50 0",
                       "released Left 113 0"}
        << "";
  }
  void keysAsAScreenReaderReadsThem() {
    QFETCH(QByteArray, chord);
    QFETCH(QStringList, questions);
    QFETCH(QString, typed);
    QVERIFY(PressOnServer(box_.get(), chord.constData()));
    QTRY_COMPARE_WITH_TIMEOUT(registry_->questions.size(), questions.size(), kWaitMs);
    QStringList asked;
    for (int i = 0; i < registry_->questions.size(); ++i) {
      const Question& question = registry_->questions.at(i);
      asked << QStringLiteral("%1 %2 %3 %4")
                   .arg(question.type == 0 ? "pressed" : "released", question.text)
                   .arg(question.hardware_code)
                   .arg(question.modifiers);
      QCOMPARE(question.is_text, !question.text.isEmpty());
      registry_->Answer(i, false);
    }
    QCOMPARE(asked, questions);
    QTRY_COMPARE_WITH_TIMEOUT(forwarding_->KeysWaiting(), 0, kWaitMs);
    QCOMPARE(box_->text(), typed);
  }

  // A registry that takes a question and never answers holds each key the
  // forwarding's bound (1.5 s), not D-Bus's default wait for a reply (25 s):
  // the key arrives well inside 10 s, however busy the machine.
  void aStalledRegistryHoldsAKeyOnlyTheBound() {
    QDBusConnection own = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QStringLiteral("forwarding"));
    forwarding_ = std::make_unique<AtSpiKeyForwarding>(own);  // the window's own bound
    forwarding_->StepInFront();
    QElapsedTimer waited;
    waited.start();
    QTest::keyClicks(box_.get(), QStringLiteral("75"));
    QTRY_COMPARE_WITH_TIMEOUT(registry_->questions.size(), 4, kWaitMs);
    QCOMPARE(box_->text(), QString());  // held for the answer
    QTRY_COMPARE_WITH_TIMEOUT(box_->text(), QStringLiteral("75"), 10000);
    qInfo("the stalled keys arrived after %lld ms", waited.elapsed());
  }

  // A key the registry cannot be asked about (no registry on the bus) is
  // delivered, not held.
  void keysWithoutARegistryArrive() {
    QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.a11y.atspi.Registry"));
    QTest::keyClicks(box_.get(), QStringLiteral("42"));
    QTRY_COMPARE_WITH_TIMEOUT(box_->text(), QStringLiteral("42"), kWaitMs);
    QVERIFY(QDBusConnection::sessionBus().registerService(
        QStringLiteral("org.a11y.atspi.Registry")));
  }

 private:
  std::unique_ptr<StubRegistry> registry_;
  std::unique_ptr<AtSpiKeyForwarding> forwarding_;
  std::unique_ptr<QLineEdit> box_;
};

TOVRIN_WINDOW_TEST_MAIN(AtSpiKeyForwardingTest)

#include "at_spi_key_forwarding_test.moc"
